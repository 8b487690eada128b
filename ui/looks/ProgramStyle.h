// The program's style: the system's style (ui/looks/SystemStyle.h), with one picture
// read only when it is first drawn.
#pragma once

#include <QProxyStyle>

namespace skyvarna {

/// The style that Qt would choose (a style asked for on the command line or in
/// QT_STYLE_OVERRIDE, else the desktop's), drawing every control as that style does.
/// The one difference: the icon of the menu bar's overflow button, which Qt fetches as
/// the menu bar is made and which shows only when the bar is too narrow for its
/// entries, is read from its file when it is first drawn. Reading it makes Qt's image
/// reader load every image plugin, a few percent of the program's start-up.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace skyvarna
