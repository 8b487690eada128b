// Linux: the windows take the desktop's own style.
#include "ui/looks/SystemStyle.h"

namespace skyvarna {

QStyle* makeBaseStyle()
{
    return nullptr;
}

} // namespace skyvarna
