// How each system's fonts are made ready for the program, one file per system beside
// this one (SystemFontsLinux.cpp, SystemFontsWindows.cpp), chosen by the build.
#pragma once

#include <QFont>

namespace skyvarna {

/// Runs before the application object is made, which starts Qt's font database.
void prepareFontsForQt();

/// How the program's fonts are hinted: as the system's font configuration says on Linux;
/// on Windows, whose FreeType engine hints fully by default (wider advances, heavier
/// bold), vertically only, as Debian's font configuration hints them.
QFont::HintingPreference textHinting();

} // namespace skyvarna
