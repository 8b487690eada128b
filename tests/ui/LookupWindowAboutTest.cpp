// "About.." makes the About window when first chosen and shows that same window modally
// at every choice.
#include "LookupWindowFixture.h"
#include "Unit1.h"

#include <QTimer>

namespace skyvarna {
namespace {

using LookupWindowAbout = fixture::LookupWindow;

TEST_F(LookupWindowAbout, IsMadeOnFirstUseAndShownModallyEachTime)
{
    int made = 0;
    TForm1* about = nullptr;
    form.setAboutWindow([&] {
        ++made;
        about = new TForm1([](const std::string&) {}, &form);
        return about;
    });
    EXPECT_EQ(made, 0) << "nothing is made before the command";

    for (int choice = 1; choice <= 2; ++choice) {
        SCOPED_TRACE(choice);
        QWidget* shownModally = nullptr;
        QTimer::singleShot(0, &form, [&] {
            shownModally = QApplication::activeModalWidget();
            if (shownModally)
                shownModally->close();
        });
        action("AirportsAZ1").trigger();
        EXPECT_EQ(made, 1);
        EXPECT_EQ(shownModally, about);
        EXPECT_FALSE(about->isVisible());
    }
}

} // namespace
} // namespace skyvarna
