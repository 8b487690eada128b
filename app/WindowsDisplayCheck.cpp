// Windows: the program always runs on the desktop of the session that starts it.
#include "app/DisplayCheck.h"

namespace skyvarna {

bool displayFound(int, const char* const*)
{
    return true;
}

} // namespace skyvarna
