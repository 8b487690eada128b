// Focus and keys in the lookup window: Tab order, the arrow keys between search box and
// list, the arrow-key navigation of the buttons, and Enter, Space and Escape.
#include "tests/ui/LookupWindowFixture.h"

#include <QKeySequence>
#include <QSignalSpy>

namespace skyvarna::fixture {
namespace {

using KeyboardTest = LookupWindow;

/// The object names of the controls Tab (or Shift+Tab) visits from the search box.
std::vector<std::string> tabWalk(bool forward, int steps)
{
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        names.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    return names;
}

TEST_F(KeyboardTest, TabVisitsTheEnabledControlsInTheirOrder)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(tabWalk(true, 7),
              (Names{"Button1", "Button3", "Button4", "Edit2", "ListBox1", "Edit1", "Button1"}));
    Edit1().setFocus();
    EXPECT_EQ(tabWalk(false, 7),
              (Names{"ListBox1", "Edit2", "Button4", "Button3", "Button1", "Edit1", "ListBox1"}));

    QTest::mouseClick(&button("Button4"), Qt::LeftButton); // airline mode: "Goto URL" enabled
    EXPECT_EQ(tabWalk(true, 8), (Names{"Button1", "Button2", "Button3", "Edit2", "Button5",
                                       "ListBox1", "Edit1", "Button1"}));
}

TEST_F(KeyboardTest, UpOrDownInTheSearchBoxOnlyMovesTheFocusToTheList)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int rowAfterSecond;
    } cases[] = {{Qt::Key_Down, Qt::NoModifier, 23},
                 {Qt::Key_Up, Qt::NoModifier, 21},
                 {Qt::Key_Down, Qt::ShiftModifier, 23},
                 {Qt::Key_Up, Qt::ControlModifier, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        Edit1().setFocus();
        Edit1().clear();
        QTest::keyClicks(&Edit1(), QStringLiteral("fr"));
        QTest::keyClick(&Edit1(), c.key, c.modifiers);
        EXPECT_EQ(focus(), &list());
        EXPECT_EQ(list().selectedRow(), 22);
        EXPECT_EQ(detail(), row(22));
        QTest::keyClick(&list(), c.key);
        EXPECT_EQ(list().selectedRow(), c.rowAfterSecond);
        EXPECT_EQ(detail(), row(c.rowAfterSecond));
    }
}

TEST_F(KeyboardTest, OtherKeysLeaveTheFocusInTheSearchBox)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("fra"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Return,
                        Qt::Key_Escape}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(&Edit1(), key);
        EXPECT_EQ(focus(), &Edit1());
    }
    EXPECT_EQ(Edit1().text(), QStringLiteral("fra"));
    EXPECT_EQ(list().selectedRow(), 22);
}

TEST_F(KeyboardTest, ArrowKeysOnAButtonWalkTheControlsAndStopOnTheBannerStrip)
{
    using Names = std::vector<std::string>;
    // Airline mode: every button but "Air Companies" is enabled.
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    button("Button1").setFocus();
    Names forward;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Right : Qt::Key_Down);
        forward.push_back(focus()->objectName().toStdString());
    }
    EXPECT_EQ(forward, (Names{"Button2", "Button3", "Edit2", "Edit2"}))
        << "the detail line keeps its arrow keys";

    button("Button5").setFocus();
    Names around;
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        around.push_back(focus()->objectName().toStdString());
    }
    EXPECT_EQ(around, (Names{"Panel4", "Button5", "ListBox1"}))
        << "it goes round from the last control to the first";
    child<QWidget>("Panel4").setFocus();
    QTest::keyClick(&child<QWidget>("Panel4"), Qt::Key_Left);
    EXPECT_EQ(focus(), &Edit2());
    child<QWidget>("Panel4").setFocus();
    QTest::keyClick(&child<QWidget>("Panel4"), Qt::Key_Tab);
    EXPECT_EQ(focus(), &button("Button5")) << "Tab goes on from the strip in tab order";
    child<QWidget>("Panel4").setFocus();
    QTest::keyClick(&child<QWidget>("Panel4"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), &Edit2());
}

TEST_F(KeyboardTest, ArrowNavigationSkipsDisabledButtonsAndSelectsTheSearchText)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("fr"));
    button("Button3").setFocus(); // by-code mode: "Search by Abbreviation" is disabled
    QTest::keyClick(&button("Button3"), Qt::Key_Up);
    EXPECT_EQ(focus(), &button("Button1"));
    QTest::keyClick(&button("Button1"), Qt::Key_Left);
    EXPECT_EQ(focus(), &Edit1());
    EXPECT_EQ(Edit1().selectedText(), QStringLiteral("fr"));

    child<QWidget>("Panel4").setFocus();
    QTest::keyClick(&child<QWidget>("Panel4"), Qt::Key_Down);
    EXPECT_EQ(focus(), &list()) << "Goto URL is disabled outside airline mode";
}

TEST_F(KeyboardTest, EnterAndSpaceClickTheFocusedButton)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::mouseClick(&button("Button2"), Qt::LeftButton); // back to by-code mode
        button("Button3").setFocus();
        QTest::keyClick(&button("Button3"), key);
        EXPECT_FALSE(button("Button3").isEnabled()) << "by-name mode";
    }
}

TEST_F(KeyboardTest, EnterAndEscapeElsewhereStartNothing)
{
    QSignalSpy exits(&button("Button1"), &QPushButton::clicked);
    for (QWidget* widget : {static_cast<QWidget*>(&Edit1()), static_cast<QWidget*>(&list()),
                            static_cast<QWidget*>(&Edit2())}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Escape);
    }
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(button("Button2").isEnabled()) << "still by-code mode";
}

} // namespace
} // namespace skyvarna::fixture
