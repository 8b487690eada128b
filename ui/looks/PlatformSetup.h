// What the program sets up in its own way on each system, one file per system beside
// this one (PlatformSetupLinux.cpp, PlatformSetupWindows.cpp), chosen by the build.
#pragma once

#include <QFont>

class QStyle;

namespace skyvarna {

/// Runs before the application object is made, which starts Qt's font database.
void prepareForQt();

/// The style the program's style draws through, made for it; null for the one Qt would
/// choose.
QStyle* makeBaseStyle();

/// How the program's fonts are hinted: as the system's font configuration says on Linux;
/// on Windows, whose FreeType engine hints fully by default (wider advances, heavier
/// bold), vertically only, as Debian's font configuration hints them.
QFont::HintingPreference textHinting();

} // namespace skyvarna
