// Windows: no fontconfig; Qt draws the text with its FreeType engine, which the built-in
// qt.conf names (ui/windows/qt.conf).
#include "ui/looks/SystemFonts.h"

namespace skyvarna {

void prepareFontsForQt()
{
    // Nothing: Qt reads its font engine from the built-in qt.conf as it starts.
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferVerticalHinting;
}

} // namespace skyvarna
