// The program: the command line when its options are given, without a window; without a
// display one line that says so, and, started by the bus, the desktop's search services
// without a window; else the application object with the window fonts, the windows over
// the built-in tables and the desktop's search services, then the event loop until the
// lookup window closes; the services go on the bus after the window's first frame.
// Started by the bus for those services, it shows its window only when asked to.
#include "app/DisplayCheck.h"
#include "app/LookupWindowRequests.h"
#include "app/ProgramWindows.h"
#include "app/SearchWithoutDisplay.h"
#include "core/BuiltInTables.h"
#include "lookup/CommandLine.h"
#include "lookup/DesktopSearch.h"
#include "platform/OpenInBrowser.h"
#include "ui/looks/FirstFrame.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (skyvarna::wantsCommandLine(argc, argv))
        return skyvarna::runCommandLine(argc, argv, "skyvarna");
    const bool byTheBus = skyvarna::startedByTheBus(argc, argv);
    if (const std::optional<std::string> missing = skyvarna::missingDisplay(argc, argv)) {
        if (byTheBus)
            return skyvarna::serveWithoutDisplay(argc, argv, *missing);
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    const skyvarna::ReferenceTables tables = skyvarna::loadReferenceTables();
    const skyvarna::OpenAddress open = &skyvarna::OpenInBrowser;
    skyvarna::ProgramWindows windows(tables, open);
    skyvarna::LookupWindowRequests requests(tables, windows.lookupWindow());
    std::unique_ptr<QObject> search;
    if (byTheBus) {
        search = skyvarna::startDesktopSearch(tables, requests, open, true);
    } else {
        // The window the user started goes on the bus once it is on the screen: the
        // connection and its round trips do not delay its first frame.
        windows.lookupWindow().show();
        skyvarna::afterFirstFrame(windows.lookupWindow(), [&] {
            search = skyvarna::startDesktopSearch(tables, requests, open, false);
        });
    }
    return skyvarna::SkyvarnaApplication::exec();
}
