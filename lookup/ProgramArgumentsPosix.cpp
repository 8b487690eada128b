// Linux: the arguments are the bytes the program was given.
#include "lookup/ProgramArguments.h"

namespace skyvarna {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

} // namespace skyvarna
