// A window moved between a screen of 1x and one of 2x: its window font and its pictures
// follow the screen it is on. The test has a desktop of its own, those two screens side
// by side.
#include "core/BuiltInTables.h"
#include "tests/ui/TextInk.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One row per window under test, each control given by its object name. The window name does
// double duty: window() picks the widget by it, and it becomes the suffix of the test's name.
struct WindowCase
{
    const char* window;
    const char* textControl; // shows the window font
    const char* picture;

    // GoogleTest finds this by argument-dependent lookup and prints the window's name for a failed
    // case, where it would otherwise dump the struct's bytes.
    friend void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.window; }
};

/// The lookup window shown on the 1x screen with a search typed; the About window too
/// when asked for.
class ScreenChange : public testing::Test
{
protected:
    ScreenChange()
    {
        show(form);
        // By name, where "frankfurt" finds a row for the detail line.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("byNameButton")),
                          Qt::LeftButton);
        auto* search = form.findChild<QLineEdit*>(QStringLiteral("searchBox"));
        QTest::keyClicks(search, QStringLiteral("frankfurt"));
        QTest::keyClick(search, Qt::Key_Down); // the focus, and with it the caret, leaves
    }

    static void show(QWidget& window)
    {
        // Set before the window is shown, so that it first appears on the 1x screen. Screen 0 has
        // to be that one, since the tests expect a ratio of 1 there.
        window.setScreen(QGuiApplication::screens().at(0));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    static void moveTo(QWidget& window, int screen)
    {
        window.setScreen(QGuiApplication::screens().at(screen));
        // Lets the events that follow the change of screen be handled before the caller measures
        // anything.
        QCoreApplication::processEvents();
    }

    skyvarna::LookupWindow form{skyvarna::loadReferenceTables(),
                                [](const std::string&) { return skyvarna::LinkOutcome::Opened; }};
};

class ScreenChangeTest : public ScreenChange, public testing::WithParamInterface<WindowCase>
{
protected:
    QWidget& window()
    {
        if (std::string(GetParam().window) == "lookupWindow")
            return form;
        skyvarna::AboutWindow& about = form.aboutWindow();
        if (!about.isVisible())
            show(about);
        return about;
    }
    template <class Widget> Widget& control(const char* name)
    {
        return *window().findChild<Widget*>(QString::fromLatin1(name));
    }
};

TEST_P(ScreenChangeTest, TheWindowFontAndThePicturesFollowTheScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The second visit to screen 0 checks the way back: a font or picture that changes once and
    // then stays at 2x fails there.
    for (const int screen : {0, 1, 0}) {
        moveTo(window(), screen);
        const qreal ratio = screen == 0 ? 1.0 : 2.0;
        SCOPED_TRACE(ratio);
        ASSERT_EQ(window().devicePixelRatioF(), ratio);
        const QWidget& text = control<QWidget>(GetParam().textControl);
        // Two conditions compared with each other: at 1x the family must be this one, at 2x it
        // must be another.
        EXPECT_EQ(text.font().family() == QStringLiteral("MS Sans Serif"), ratio == 1.0)
            << "the bitmap face at 1x only";
        EXPECT_EQ(control<QLabel>(GetParam().picture).pixmap().devicePixelRatio(), ratio);
    }
}

TEST_F(ScreenChange, TheSearchTextGrowsOnTheDenserScreen)
{
    auto& search = *form.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    const QRect inside = search.rect().adjusted(3, 3, -3, -3);
    moveTo(form, 0);
    const skyvarna::TextInk at1x = skyvarna::textInk(search, inside);
    moveTo(form, 1);
    const skyvarna::TextInk at2x = skyvarna::textInk(search, inside);
    ASSERT_GT(at1x.height, 0);
    EXPECT_NEAR(double(at2x.height) / at1x.height, 2.0, 0.3);
    EXPECT_NEAR(double(at2x.width) / at1x.width, 2.0, 0.3);
}

TEST_F(ScreenChange, TheDetailLineStaysAsBoldOnTheDenserScreen)
{
    auto& detail = *form.findChild<QLineEdit*>(QStringLiteral("detailLine"));
    for (const int there : {1, 0}) {
        SCOPED_TRACE(there);
        moveTo(form, 1 - there);
        const skyvarna::TextInk here = skyvarna::textInk(detail, detail.rect());
        moveTo(form, there);
        const skyvarna::TextInk moved = skyvarna::textInk(detail, detail.rect());
        const double scale = form.devicePixelRatioF() / (there == 1 ? 1.0 : 2.0);
        ASSERT_GT(here.pixels, 0);
        EXPECT_GT(moved.pixels / (here.pixels * scale * scale), 0.85) << "share of ink";
    }
}

/// A dark palette, as a desktop switched from light to dark hands it over.
QPalette darkPalette()
{
    QPalette dark(QColor(0x38, 0x38, 0x38), QColor(0x30, 0x30, 0x30));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return dark;
}

TEST_F(ScreenChange, EveryColourItDrawsFollowsALivePaletteChange)
{
    auto& detail = *form.findChild<QLineEdit*>(QStringLiteral("detailLine"));
    auto& search = *form.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    auto& frame = *form.findChild<QWidget*>(QStringLiteral("hullwayFrame"));
    const QPalette light = QApplication::palette();
    const QPalette dark = darkPalette();
    for (const int screen : {1, 0}) {
        SCOPED_TRACE(screen);
        moveTo(form, screen);
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        // Nothing of the detail line is darker than the window behind it: its text is
        // light now, both strikes of it.
        const QImage line =
            form.grab(QRect(detail.mapTo(&form, QPoint()), detail.size())).toImage();
        int darker = 0;
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                darker += qGray(line.pixel(x, y)) < qGray(dark.color(QPalette::Window).rgb()) - 8;
        EXPECT_EQ(darker, 0) << "pixels darker than the window";
        // The first banner's picture leaves the bottom row of its frame's inside bare.
        const QImage banner =
            form.grab(QRect(frame.mapTo(&form, QPoint(88, 65)), QSize(1, 1))).toImage();
        EXPECT_EQ(QColor(banner.pixel(0, 0)), dark.color(QPalette::Button)) << "the button face";
        EXPECT_EQ(search.palette().color(QPalette::Inactive, QPalette::Highlight),
                  dark.color(QPalette::Inactive, QPalette::Base))
            << "the search box's selection, hidden in the box's own colours";
        QApplication::setPalette(light);
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ScreenChangeTest,
                         testing::Values(WindowCase{"lookupWindow", "searchBox", "hullwayBanner"},
                                         WindowCase{"aboutWindow", "infoPanel", "picture"}),
                         [](const auto& instance) { return std::string(instance.param.window); });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Qt picks its platform when the application object is built, so this must come before it. The
    // macro has to be a string literal, as it is joined to the one before it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SKYVARNA_TWO_SCREENS);
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    return RUN_ALL_TESTS();
}
