// Centring on the desktop.
#include "DesktopCentre.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace skyvarna {

void centreOnDesktop(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = window.frameGeometry().size();
    window.move(std::max(desktop.left(), desktop.left() + desktop.width() / 2 - outer.width() / 2),
                std::max(desktop.top(), desktop.top() + desktop.height() / 2 - outer.height() / 2));
}

} // namespace skyvarna
