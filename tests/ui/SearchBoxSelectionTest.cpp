// The search box's selection as the user sees it: the whole text selected whenever the
// box is entered from the keyboard, a click placing the caret, and no selection shown
// while the focus is elsewhere.
#include "tests/ui/LookupWindowFixture.h"
#include "ui/forms/AboutWindow.h"

#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace skyvarna::fixture {
namespace {

class SearchBoxSelectionTest : public LookupWindowTest
{
protected:
    /// A key pressed and released at the window, as the window system delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    /// Pixels of the search box as drawn now that are in a selection's colour.
    int selectedPixels()
    {
        const QImage image = searchBox().grab().toImage();
        // The colours in which Qt draws a selection, whatever the box's own palette says.
        const QPalette palette = QApplication::palette(&searchBox());
        const QRgb highlights[] = {palette.color(QPalette::Active, QPalette::Highlight).rgb(),
                                   palette.color(QPalette::Inactive, QPalette::Highlight).rgb()};
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += std::ranges::count(highlights, image.pixel(x, y) | 0xff000000u) ? 1 : 0;
        return count;
    }
};

TEST_F(SearchBoxSelectionTest, EnteredFromTheKeyboardItSelectsItsWholeText)
{
    const struct
    {
        const char* from;
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } entries[] = {
        {"Shift+Tab from Exit", "exitButton", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Tab from the list", "resultList", Qt::Key_Tab, Qt::NoModifier},
        {"Left from Exit", "exitButton", Qt::Key_Left, Qt::NoModifier},
        {"Backspace in the list", "resultList", Qt::Key_Backspace, Qt::NoModifier},
    };
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    for (const auto& e : entries) {
        SCOPED_TRACE(e.from);
        clickSearchBoxEnd();
        ASSERT_FALSE(searchBox().hasSelectedText()) << "a click places the caret";
        child<QWidget>(e.control).setFocus();
        press(e.key, e.modifiers);
        ASSERT_EQ(focus(), &searchBox());
        EXPECT_EQ(searchBox().selectedText(), QStringLiteral("fr"));
        EXPECT_GT(selectedPixels(), 0);
    }
    press(Qt::Key_A);
    EXPECT_EQ(searchBox().text(), QStringLiteral("a")) << "the next key replaces the text";
}

TEST_F(SearchBoxSelectionTest, WithoutTheFocusItShowsNoSelection)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(searchBox().selectedText(), QStringLiteral("fr"));
    ASSERT_GT(selectedPixels(), 0) << "shown while it has the focus";

    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), &button("exitButton"));
    EXPECT_EQ(selectedPixels(), 0) << "the focus on a button";

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_GT(selectedPixels(), 0) << "back with the focus";

    // Another window in front: the About window takes the focus.
    int aboutShowing = -1;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == &form.aboutWindow(); }));
        EXPECT_FALSE(searchBox().hasFocus());
        aboutShowing = selectedPixels();
        form.aboutWindow().close();
    });
    action("aboutItem").trigger();
    EXPECT_EQ(aboutShowing, 0) << "while the About window is in front";
    EXPECT_EQ(searchBox().selectedText(), QStringLiteral("fr")) << "hidden, not lost";
}

} // namespace
} // namespace skyvarna::fixture
