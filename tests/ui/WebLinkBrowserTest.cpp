// The windows' links through the real launcher to a browser of a desktop of the test's
// own: the user's choice for web links is one recording program, the choice for HTML
// files another. Every link opens the first, with its scheme, a text-mode one in a
// terminal; without a browser, its program gone or nothing registered, the window says
// so and the HTML files' editor is not started.
#include "platform/OpenInBrowser.h"
#include "tests/platform/RecordingDesktop.h"
#include "tests/support/LookupFixture.h"
#include "tests/ui/MessageBoxCatcher.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LinkFailureBox.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

namespace fs = std::filesystem;
using testing::Arguments;
using testing::RecordingDesktop;
using testing::writeFile;

class WebLinksInTheBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop().clearRuns();
        writeFile(browserEntry(), "[Desktop Entry]\nType=Application\nName=Web Browser\n"
                                  "Exec=skyvarna-test-browser --new-tab %u\n"
                                  "MimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
        writeFile(applications() / "skyvarna-html-editor.desktop",
                  "[Desktop Entry]\nType=Application\nName=HTML Editor\n"
                  "Exec=skyvarna-html-editor %f\nMimeType=text/html;\n");
        writeFile(desktop().root() / "config/mimeapps.list",
                  "[Default Applications]\ntext/html=skyvarna-html-editor.desktop\n"
                  "x-scheme-handler/https=skyvarna-test-browser.desktop\n");
        ASSERT_TRUE(desktop().indexEntries());
        ASSERT_EQ(desktop().webBrowserEntryOnceSettled(browserEntry().string()),
                  browserEntry().string());
    }

    static const RecordingDesktop& desktop() { return RecordingDesktop::get(); }
    static fs::path applications() { return desktop().applications(); }
    static fs::path browserEntry() { return applications() / "skyvarna-test-browser.desktop"; }

    template <class Widget> static Widget& child(QWidget& window, const char* name)
    {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    LookupWindow lookup{{fixture::codeTable(), fixture::nameTable(), fixture::airlineTable()},
                        &OpenInBrowser};
};

TEST_F(WebLinksInTheBrowser, EveryLinkOpensTheWebLinkChoiceWithItsScheme)
{
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    QTest::mouseClick(&child<QPushButton>(lookup, "airlinesButton"), Qt::LeftButton);
    QTest::mouseClick(&child<QPushButton>(lookup, "gotoUrlButton"), Qt::LeftButton);
    auto& list = child<QAbstractItemView>(lookup, "resultList");
    fixture::doubleClick(*list.viewport(), list.visualRect(list.model()->index(3, 0)).center());
    for (const char* banner : {"hullwayBanner", "keelnetBanner", "seavoxBanner"})
        QTest::mouseClick(&child<QWidget>(lookup, banner), Qt::LeftButton, {}, QPoint(20, 20));
    AboutWindow about(&OpenInBrowser);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(&child<QToolButton>(about, "websiteButton"), Qt::LeftButton);
    QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {},
                       child<QLabel>(about, "picture").mapTo(&about, QPoint(40, 40)));

    std::vector<Arguments> expected;
    for (const char* address :
         {"http://www.airalps.at", "http://airtwo.example/", "http://www.hullway.example",
          "http://www.keelnet.example", "http://www.tolvane.example", "http://www.tolvane.example",
          "http://www.tolvane.example"})
        expected.push_back({"skyvarna-test-browser", "--new-tab", address});
    std::vector<Arguments> runs;
    for (const testing::Run& run : desktop().runsOnceThereAre(expected.size()))
        runs.push_back(run.arguments);
    std::sort(expected.begin(), expected.end());
    std::sort(runs.begin(), runs.end());
    EXPECT_EQ(runs, expected);
}

// A text-mode browser's entry asks for a terminal, in which GLib starts it.
TEST_F(WebLinksInTheBrowser, ATextModeBrowserOpensInATerminal)
{
    writeFile(browserEntry(), "[Desktop Entry]\nType=Application\nName=Text Browser\n"
                              "Exec=skyvarna-test-browser %u\nTerminal=true\n"
                              "MimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    QTest::mouseClick(&child<QPushButton>(lookup, "airlinesButton"), Qt::LeftButton);
    QTest::mouseClick(&child<QPushButton>(lookup, "gotoUrlButton"), Qt::LeftButton);
    const std::vector<testing::Run> runs = desktop().runsOnceThereAre(1);
    ASSERT_EQ(runs.size(), 1u);
    const Arguments expected = {(desktop().binFolder() / "gnome-terminal").string(), "--",
                                "skyvarna-test-browser", "http://www.airalps.at"};
    EXPECT_EQ(runs[0].arguments, expected);
}

// Where no browser is left for web links, the HTML files' editor is not one: the window
// says that no browser opens the link.
TEST_F(WebLinksInTheBrowser, WithoutABrowserTheWindowSaysSoAndGoesOn)
{
    struct Case
    {
        const char* shape;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the chosen browser's program is gone, an HTML editor beside it",
         [] {
             writeFile(browserEntry(), "[Desktop Entry]\nType=Application\nName=Web Browser\n"
                                       "Exec=skyvarna-uninstalled-browser %u\n"
                                       "MimeType=x-scheme-handler/https;x-scheme-handler/http;\n");
         }},
        {"nothing registered",
         [] {
             fs::remove_all(applications());
             fs::create_directories(applications());
             fs::remove(desktop().root() / "config/mimeapps.list");
         }},
    };
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    QTest::mouseClick(&child<QPushButton>(lookup, "airlinesButton"), Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        c.make();
        ASSERT_TRUE(desktop().indexEntries());
        ASSERT_EQ(desktop().webBrowserEntryOnceSettled(""), "");
        fixture::MessageBoxCatcher catcher;
        catcher.arm();
        QTest::mouseClick(&child<QPushButton>(lookup, "gotoUrlButton"), Qt::LeftButton);
        EXPECT_EQ(catcher.over, &lookup);
        EXPECT_EQ(catcher.text, linkFailureText("http://www.airalps.at", LinkOutcome::NoBrowser));
        EXPECT_TRUE(lookup.isVisible());
        EXPECT_TRUE(desktop().runsOnceThereAre(0).empty());
    }
}

} // namespace
} // namespace skyvarna

// The desktop's folders are set before anything reads them, the application's start-up
// included.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    skyvarna::testing::RecordingDesktop::get();
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    return RUN_ALL_TESTS();
}
