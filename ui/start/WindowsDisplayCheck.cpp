// Windows: the program always runs on the desktop of the session that starts it.
#include "ui/start/DisplayCheck.h"

namespace skyvarna {

bool displayFound(int, const char* const*)
{
    return true;
}

} // namespace skyvarna
