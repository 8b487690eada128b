// The launcher's steps: read the command, cut out the program, start it on the address.
#include "platform/OpenInBrowser.h"

namespace skyvarna {

void OpenInBrowser(BrowserPlatform& platform, const std::string& address)
{
    // A web link that fails has no visible effect, so no error may reach the click
    // handler that called us, whatever its type.
    try {
        const std::string command = platform.readHtmlOpenCommand();
        if (command.empty())
            return;
        // The start is asked for even with an empty path: what that does is the system's.
        platform.startProgram(ProgramPathFromCommand(command), address);
    } catch (...) {
    }
}

void OpenInBrowser(const std::string& address)
{
    OpenInBrowser(systemBrowserPlatform(), address);
}

} // namespace skyvarna
