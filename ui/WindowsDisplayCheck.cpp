// Windows: the program always runs on the desktop of the session that starts it.
#include "ui/DisplayCheck.h"

namespace skyvarna {

bool displayFound(int, const char* const*)
{
    return true;
}

} // namespace skyvarna
