// The program: the application object with the window fonts, the windows over the
// built-in tables, then the event loop until the lookup window closes.
#include "BuiltInTables.h"
#include "Fonts.h"
#include "OpenInBrowser.h"
#include "ProgramWindows.h"
#include "SkyvarnaApplication.h"

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    skyvarna::ProgramWindows windows(
        skyvarna::loadReferenceTables(),
        [](const std::string& address) { skyvarna::OpenInBrowser(address); });
    windows.AirportForm().show();
    return skyvarna::SkyvarnaApplication::exec();
}
