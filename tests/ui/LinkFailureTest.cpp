// A web link that no browser opens: a message box over the window that asked names the
// address and what to do, and the window goes on; an error from the launcher is shown
// in the error box whatever way the handler was reached.
#include "core/WebAddresses.h"
#include "tests/ui/AboutWindowFixture.h"
#include "tests/ui/LookupWindowFixture.h"
#include "tests/ui/MessageBoxCatcher.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/forms/LinkFailureBox.h"

#include <QLabel>
#include <QToolButton>
#include <functional>
#include <stdexcept>

namespace skyvarna::fixture {
namespace {

TEST(LinkFailureText, NamesTheAddressAndWhatToDo)
{
    EXPECT_EQ(linkFailureText("http://www.airalps.at", LinkOutcome::NoBrowser),
              QStringLiteral("No web browser could be started for http://www.airalps.at. Choose "
                             "a default web browser in your system's settings."));
    EXPECT_EQ(linkFailureText("http://www.airalps.at", LinkOutcome::BrowserFailed),
              QStringLiteral("The web browser chosen for web links could not be started for "
                             "http://www.airalps.at. Check that it is installed, or choose "
                             "another default web browser in your system's settings."));
    // The address's bytes are the rows' Windows-1251.
    EXPECT_TRUE(linkFailureText("http://\xEF\xF0.example", LinkOutcome::NoBrowser)
                    .contains(QStringLiteral("http://пр.example")));
}

class LookupWindowLinkFailure : public LookupWindowTest
{
protected:
    struct Link
    {
        const char* name;
        std::function<void()> click;
        const char* address;
    };

    std::vector<Link> links()
    {
        const auto clickPicture = [this](const char* name) {
            QTest::mouseClick(&child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 20));
        };
        return {
            {"Goto URL", [this] { QTest::mouseClick(&button("gotoUrlButton"), Qt::LeftButton); },
             "http://www.airalps.at"},
            {"a double-click on a row",
             [this] {
                 doubleClick(*list().viewport(),
                             list().visualRect(list().model()->index(2, 0)).center());
             },
             "http://www.airnewzealand.co.nz/"},
            {"the first banner", [=] { clickPicture("hullwayBanner"); },
             "http://www.hullway.example"},
            {"the second banner", [=] { clickPicture("keelnetBanner"); },
             "http://www.keelnet.example"},
            {"the third banner", [=] { clickPicture("seavoxBanner"); },
             "http://www.tolvane.example"},
        };
    }
};

TEST_F(LookupWindowLinkFailure, EachLinkThatNoBrowserOpensIsReportedOverTheWindow)
{
    for (const LinkOutcome failure : {LinkOutcome::NoBrowser, LinkOutcome::BrowserFailed}) {
        for (const Link& link : links()) {
            SCOPED_TRACE(link.name);
            QTest::mouseClick(&button("byCodeButton"), Qt::LeftButton);
            QTest::mouseClick(&button("airlinesButton"), Qt::LeftButton);
            outcome = failure;
            MessageBoxCatcher catcher;
            catcher.arm();
            link.click();
            EXPECT_EQ(catcher.boxes, 1);
            EXPECT_EQ(catcher.over, &form);
            EXPECT_EQ(catcher.caption, QStringLiteral("Skyvarna"));
            EXPECT_EQ(catcher.icon, QMessageBox::Warning);
            EXPECT_EQ(catcher.text, linkFailureText(link.address, failure));

            // The window goes on: the next search finds its row.
            QTest::keyClicks(&searchBox(), QStringLiteral("lan"));
            EXPECT_EQ(detail(), "LANExpress  www.lan.com/www");
        }
    }
}

TEST_F(LookupWindowLinkFailure, AnOpenedLinkShowsNoMessage)
{
    for (const Link& link : links()) {
        SCOPED_TRACE(link.name);
        QTest::mouseClick(&button("airlinesButton"), Qt::LeftButton);
        MessageBoxCatcher catcher;
        catcher.arm();
        link.click();
        QCoreApplication::processEvents();
        EXPECT_EQ(catcher.boxes, 0);
        EXPECT_EQ(opened.back(), link.address);
    }
}

} // namespace
} // namespace skyvarna::fixture

namespace skyvarna {
namespace {

using fixture::MessageBoxCatcher;

TEST_F(AboutWindowTest, EachLinkThatNoBrowserOpensIsReportedOverTheAboutWindow)
{
    auto* image = control<QLabel>("picture");
    auto* website = control<QToolButton>("websiteButton");
    ASSERT_TRUE(image && website);
    const std::pair<const char*, std::function<void()>> links[] = {
        {"the picture",
         [&] {
             QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                                image->mapTo(&form, QPoint(40, 40)));
         }},
        {"the website button", [&] { QTest::mouseClick(website, Qt::LeftButton); }},
    };
    outcome = LinkOutcome::BrowserFailed;
    for (const auto& [name, click] : links) {
        SCOPED_TRACE(name);
        const bool closed = showModalAnd([&] {
            MessageBoxCatcher catcher;
            catcher.arm();
            click();
            EXPECT_EQ(catcher.over, &form);
            EXPECT_EQ(catcher.text, linkFailureText(std::string(PublisherURL), outcome));
            EXPECT_TRUE(form.isVisible()) << "the About window stays open";
        });
        EXPECT_FALSE(closed);
    }
}

// A handler reached by a direct call, not through the event loop, whose own guard would
// catch the error too: the handler's guard shows it, and nothing escapes the call.
TEST(LinkErrors, AnErrorFromTheLauncherIsShownWhicheverWindowAskedAndNothingEscapes)
{
    const auto throwing = [](const std::string& address) -> LinkOutcome {
        throw std::runtime_error("no browser for " + address);
    };
    LookupWindow lookup({fixture::codeTable(), fixture::nameTable(), fixture::airlineTable()},
                        throwing);
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    lookup.findChild<QPushButton*>(QStringLiteral("airlinesButton"))->click();
    AboutWindow about(throwing);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Goto URL",
         [&] { lookup.findChild<QPushButton*>(QStringLiteral("gotoUrlButton"))->click(); }},
        {"the About window's website button",
         [&] { about.findChild<QToolButton*>(QStringLiteral("websiteButton"))->click(); }},
        {"the About window's picture",
         [&] {
             QMetaObject::invokeMethod(about.findChild<QLabel*>(QStringLiteral("picture")),
                                       "doubleClicked");
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        MessageBoxCatcher catcher;
        catcher.arm();
        bool escaped = false;
        try {
            call();
        } catch (...) {
            escaped = true;
        }
        EXPECT_FALSE(escaped);
        EXPECT_EQ(catcher.icon, QMessageBox::Critical);
        EXPECT_TRUE(catcher.text.startsWith(QStringLiteral("no browser for http://")));
    }
}

} // namespace
} // namespace skyvarna
