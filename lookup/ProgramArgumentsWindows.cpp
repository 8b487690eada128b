// Windows: the program's command line in UTF-16, split by the shell's own rules.
#include "lookup/CodePages.h"
#include "lookup/ProgramArguments.h"

#include <windows.h>
// The shell's declarations need the Windows types above.
#include <shellapi.h>

namespace skyvarna {

std::vector<std::string> programArguments(int, char**)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; arguments && i < count; ++i)
        utf8.push_back(toCodePage(CP_UTF8, arguments[i]));
    LocalFree(arguments);
    return utf8;
}

} // namespace skyvarna
