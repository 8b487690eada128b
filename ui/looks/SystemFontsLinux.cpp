// Linux: fontconfig's configuration is read ahead of Qt, through the same library Qt
// reads it with, and it says how the fonts are hinted.
#include "ui/looks/FontConfiguration.h"
#include "ui/looks/SystemFonts.h"

namespace skyvarna {

void prepareFontsForQt()
{
    useFontConfiguration();
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace skyvarna
