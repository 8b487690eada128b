// The program: without a display one line that says so, else the application object with the window
// fonts, the windows over the built-in tables, then the event loop until the lookup window closes.
#include "core/BuiltInTables.h"
#include "platform/OpenInBrowser.h"
#include "ui/DisplayCheck.h"
#include "ui/Fonts.h"
#include "ui/ProgramWindows.h"
#include "ui/SkyvarnaApplication.h"

int main(int argc, char** argv)
{
    if (!skyvarna::displayFound(argc, argv))
        return 1;
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    skyvarna::ProgramWindows windows(skyvarna::loadReferenceTables(), &skyvarna::OpenInBrowser);
    windows.AirportForm().show();
    return skyvarna::SkyvarnaApplication::exec();
}
