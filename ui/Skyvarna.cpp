// The program: the application object, the lookup window (the main window), the About
// window made when first shown, the wheel filter, then the event loop until the lookup
// window closes.
#include "BuiltInTables.h"
#include "Fonts.h"
#include "OpenInBrowser.h"
#include "SkyvarnaApplication.h"
#include "Unit1.h"
#include "Unit25.h"
#include "WheelToArrowKeys.h"

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::loadWindowFonts();

    const skyvarna::OpenAddress open = [](const std::string& address) {
        skyvarna::OpenInBrowser(address);
    };
    TAirportForm AirportForm(skyvarna::loadReferenceTables(), open);
    AirportForm.setAboutWindow([&] { return new TForm1(open, &AirportForm); });

    // Installed last, so that it sees every event the loop takes.
    skyvarna::WheelToArrowKeys wheelFilter;
    application.installEventFilter(&wheelFilter);

    AirportForm.show();
    return skyvarna::SkyvarnaApplication::exec();
}
