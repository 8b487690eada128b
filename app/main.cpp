// The program: the command line when its options are given, without a window; without a
// display one line that says so; else the application object with the window fonts, the
// windows over the built-in tables and the desktop's search services, then the event loop
// until the lookup window closes. Started by the bus for those services, it shows its
// window only when asked to.
#include "app/DisplayCheck.h"
#include "app/LookupWindowRequests.h"
#include "app/ProgramWindows.h"
#include "core/BuiltInTables.h"
#include "lookup/CommandLine.h"
#include "lookup/DesktopSearch.h"
#include "platform/OpenInBrowser.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

int main(int argc, char** argv)
{
    if (skyvarna::wantsCommandLine(argc, argv))
        return skyvarna::runCommandLine(argc, argv, "skyvarna");
    if (!skyvarna::displayFound(argc, argv))
        return 1;
    const bool byTheBus = skyvarna::startedByTheBus(argc, argv);
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    const skyvarna::ReferenceTables tables = skyvarna::loadReferenceTables();
    const skyvarna::OpenAddress open = &skyvarna::OpenInBrowser;
    skyvarna::ProgramWindows windows(tables, open);
    skyvarna::LookupWindowRequests requests(tables, windows.lookupWindow());
    const auto search = skyvarna::startDesktopSearch(tables, requests, open, byTheBus);
    if (!byTheBus)
        windows.lookupWindow().show();
    return skyvarna::SkyvarnaApplication::exec();
}
