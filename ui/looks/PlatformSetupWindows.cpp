// Windows: no fontconfig; Qt draws the text with its FreeType engine, which the built-in
// qt.conf names (ui/windows/qt.conf). Windows' own style lights the row under the mouse
// pointer and draws the list's selection in its own colours; Qt's own style, Linux's,
// draws the windows as they are laid out there, the selection in the system's highlight
// colour.
#include "ui/looks/PlatformSetup.h"

#include <QStyleFactory>

namespace skyvarna {

void prepareForQt()
{
    // Nothing: Qt reads its font engine from the built-in qt.conf as it starts.
}

QStyle* makeBaseStyle()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

QFont::HintingPreference textHinting()
{
    return QFont::PreferVerticalHinting;
}

} // namespace skyvarna
