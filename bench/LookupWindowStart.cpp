// The program's start-up up to the first frame of the lookup window: the application,
// the window fonts and the program's windows over the built-in tables, as the program
// makes them; then it quits and prints the window's size, which its twin
// EmptyWindowStart takes, or ends at the frame when its argument says "exit". No web
// address is opened.
#include "app/ProgramWindows.h"
#include "bench/FirstFrame.h"
#include "core/BuiltInTables.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <cstdio>

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    skyvarna::ProgramWindows windows(skyvarna::loadReferenceTables(), [](const std::string&) {
        return skyvarna::LinkOutcome::Opened;
    });
    skyvarna::LookupWindow& window = windows.lookupWindow();
    skyvarna::bench::showUntilFirstFrame(
        window, skyvarna::bench::firstFrameEnd(argc == 2 ? argv[1] : nullptr));
    const int code = skyvarna::SkyvarnaApplication::exec();
    std::printf("%d %d\n", window.width(), window.height());
    return code;
}
