// Windows: Windows' own style lights the row under the mouse pointer and draws the
// list's selection in its own colours; Qt's own style, Linux's, draws the windows as they
// are laid out there, the selection in the system's highlight colour.
#include "ui/looks/SystemStyle.h"

#include <QStyleFactory>

namespace skyvarna {

QStyle* makeBaseStyle()
{
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace skyvarna
