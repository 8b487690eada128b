// The program: the command line when its options are given, without a window; else the
// application object with the window fonts, the windows over the built-in tables, then
// the event loop until the lookup window closes.
#include "core/BuiltInTables.h"
#include "lookup/CommandLine.h"
#include "platform/OpenInBrowser.h"
#include "ui/Fonts.h"
#include "ui/ProgramWindows.h"
#include "ui/SkyvarnaApplication.h"

int main(int argc, char** argv)
{
    if (skyvarna::wantsCommandLine(argc, argv))
        return skyvarna::runCommandLine(argc, argv);
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    skyvarna::ProgramWindows windows(
        skyvarna::loadReferenceTables(),
        [](const std::string& address) { skyvarna::OpenInBrowser(address); });
    windows.AirportForm().show();
    return skyvarna::SkyvarnaApplication::exec();
}
