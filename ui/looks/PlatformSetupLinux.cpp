// Linux: fontconfig's configuration is read ahead of Qt, through the same library Qt
// reads it with, and the windows take the desktop's own style.
#include "ui/looks/FontConfiguration.h"
#include "ui/looks/PlatformSetup.h"

namespace skyvarna {

void prepareForQt()
{
    useFontConfiguration();
}

QStyle* makeBaseStyle()
{
    return nullptr;
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace skyvarna
