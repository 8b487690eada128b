// Windows: the program always runs on the desktop of the session that starts it.
#include "app/DisplayCheck.h"

namespace skyvarna {

std::optional<std::string> missingDisplay(int, const char* const*)
{
    return std::nullopt;
}

} // namespace skyvarna
