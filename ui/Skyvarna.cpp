// The program: the application object with the window fonts, the windows over the
// built-in tables, then the event loop until the lookup window closes.
#include "core/BuiltInTables.h"
#include "platform/OpenInBrowser.h"
#include "ui/Fonts.h"
#include "ui/ProgramWindows.h"
#include "ui/SkyvarnaApplication.h"

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    skyvarna::ProgramWindows windows(skyvarna::loadReferenceTables(), &skyvarna::OpenInBrowser);
    windows.AirportForm().show();
    return skyvarna::SkyvarnaApplication::exec();
}
