// The program's start-up up to the first frame of the lookup window: the application,
// the window fonts, the lookup window with the built-in tables, the hidden About window
// and the wheel filter, as the program builds them; then it quits and prints the
// window's size, which its twin EmptyWindowStart takes. No web address is opened.
#include "BuiltInTables.h"
#include "FirstFrame.h"
#include "Fonts.h"
#include "SkyvarnaApplication.h"
#include "Unit1.h"
#include "Unit25.h"
#include "WheelToArrowKeys.h"

#include <cstdio>

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::loadWindowFonts();

    const skyvarna::OpenAddress open = [](const std::string&) {};
    TAirportForm AirportForm(skyvarna::loadReferenceTables(), open);
    AirportForm.setAboutWindow([&] { return new TForm1(open, &AirportForm); });
    skyvarna::WheelToArrowKeys wheelFilter;
    application.installEventFilter(&wheelFilter);

    skyvarna::bench::showUntilFirstFrame(AirportForm);
    const int code = skyvarna::SkyvarnaApplication::exec();
    std::printf("%d %d\n", AirportForm.width(), AirportForm.height());
    return code;
}
