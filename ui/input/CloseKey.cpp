// The Alt+F4 shortcut.
#include "ui/input/CloseKey.h"

#include <QShortcut>
#include <QWidget>

namespace skyvarna {

void closeOnAltF4(QWidget& window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, &QWidget::close);
}

} // namespace skyvarna
