// The Qt result list: the core's contract, rows on screen, and which selections count
// as the user's, driven by real mouse and key events.
#include "ui/controls/ResultListView.h"

#include "tests/support/LookupFixture.h"
#include "tests/support/ResultListContract.h"
#include "tests/ui/TimedKeys.h"
#include "tests/ui/WindowSystemInput.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace skyvarna {

namespace contract {
namespace {

// Runs a shared contract suite on the list twice, once shown and once never shown, then drives a
// shown list with mouse, keys, scroll bar and direct calls. The two factories hand the typed suite
// a fresh list for each call. The later tests share a fixture that fills the list, selects row 0,
// shows it and waits for exposure before any input. A spy counts the list's selectedByUser
// signals, so each test can check both where the selection ends and whether the move counted as
// the user's.
struct ListViewFactory
{
    static std::unique_ptr<ResultListView> make()
    {
        auto list = std::make_unique<ResultListView>();
        list->resize(524, 199);
        list->show();
        return list;
    }
};

using ListViewType = ::testing::Types<ListViewFactory>;
INSTANTIATE_TYPED_TEST_SUITE_P(QtList, ResultListContract, ListViewType);

/// The same contract on a list that was never shown and has not laid out its rows.
struct HiddenListViewFactory
{
    static std::unique_ptr<ResultListView> make()
    {
        auto list = std::make_unique<ResultListView>();
        list->resize(524, 199);
        return list;
    }
};

using HiddenListViewType = ::testing::Types<HiddenListViewFactory>;
// The prefix has to differ from the one above: googletest builds the suite names from it, and both
// instantiations use the same suite.
INSTANTIATE_TYPED_TEST_SUITE_P(HiddenQtList, ResultListContract, HiddenListViewType);

} // namespace
} // namespace contract

namespace {

using namespace std::chrono_literals;

class ResultListViewTest : public ::testing::Test
{
protected:
    // The spy is connected before this body runs, so a signal raised by the filling or by
    // selectRow(0) would already be in the count that the tests expect to start at 0. The wait
    // uses EXPECT because a fatal ASSERT cannot return from a constructor.
    ResultListViewTest()
    {
        list.resize(524, 199);
        list.replaceRows(fixture::codeTable());
        list.selectRow(0);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    /// The middle of row `index` as it stands in the list now.
    QPoint rowCentre(int index) const
    {
        // The rectangle is in viewport coordinates and depends on the scroll position, so ask
        // after scrolling. With row 10 on top, row 12 spans y 26 to 38 and its centre is at y 32.
        return list.visualRect(list.model()->index(index, 0)).center();
    }
    void clickRow(int index)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(index));
    }

    ResultListView list;
    // Declared after the list because it is constructed from it, and so destroyed before it.
    QSignalSpy clicks{&list, &ResultListView::selectedByUser};
};

TEST_F(ResultListViewTest, FifteenRowsOfThirteenPixelsFillTheFrame)
{
    EXPECT_EQ(list.visibleRows(), 15);
    EXPECT_EQ(list.frameWidth(), 2);
    // 195 pixels of rows and a 2 pixel frame above and below make the fixture's height of 199.
    EXPECT_EQ(list.viewport()->height(), 15 * 13);
    list.setTopRow(4);
    for (int shown = 0; shown < 15; ++shown) {
        SCOPED_TRACE(shown);
        const QRect rect = list.visualRect(list.model()->index(4 + shown, 0));
        EXPECT_EQ(rect.top(), shown * 13);
        EXPECT_EQ(rect.height(), 13);
    }
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST_F(ResultListViewTest, EachRowIsDrawnInItsOwnLineTheSelectedOneInTheHighlight)
{
    list.selectRow(1);
    const QImage image = list.viewport()->grab().toImage();
    // One row is 13 pixels at 1x and 26 at 2x. Row numbers serve as line numbers below because the
    // list is still scrolled to the top.
    const int line = qRound(13 * image.devicePixelRatio()); // in the picture's pixels
    // The highlight is the style's blue, its text light; other rows are dark on white.
    const auto pixels = [&](int row, auto test) {
        int count = 0;
        for (int y = row * line; y < (row + 1) * line; ++y)
            for (int x = 0; x < image.width(); ++x)
                count += test(image.pixel(x, y)) ? 1 : 0;
        return count;
    };
    // White, grey and black have nearly equal red and blue, so only a clearly blue pixel passes.
    const auto highlight = [](QRgb c) { return qBlue(c) > qRed(c) + 60; };
    const auto dark = [](QRgb c) { return qGray(c) < 100; };
    // Meaningful for the selected row only, as the white ground of the other rows would pass too.
    const auto light = [](QRgb c) { return qGray(c) > 230; };
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixels(row, highlight), 0);
        EXPECT_GT(pixels(row, dark), 20) << "the row's text";
    }
    // A quarter of the row is left for the text and its blended edges.
    EXPECT_GT(pixels(1, highlight), image.width() * line * 3 / 4) << "across the row";
    EXPECT_GT(pixels(1, light), 20) << "the selected row's text";
    // This also limits the highlight colour: a navy of 0, 0, 128 has a grey of 20 and would count
    // as dark.
    EXPECT_EQ(pixels(1, dark), 0);
}

TEST_F(ResultListViewTest, AShortListHasNoScrollBar)
{
    list.replaceRows(fixture::nameTable());
    // Lets queued layout work run before the scroll bar is asked whether it is visible.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

TEST_F(ResultListViewTest, EveryMouseClickOnARowIsTheUsersSelection)
{
    list.setTopRow(10);
    clickRow(12);
    EXPECT_EQ(list.selectedRow(), 12);
    EXPECT_EQ(clicks.count(), 1);
    clickRow(12);
    EXPECT_EQ(clicks.count(), 2) << "a click on the selected row counts as well";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(12));
    EXPECT_EQ(list.selectedRow(), 12);
    // In Qt a row can be current without being selected, so the selection model is asked as well.
    EXPECT_TRUE(list.selectionModel()->isRowSelected(12))
        << "Ctrl does not take the selection away";
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, rowCentre(14));
    EXPECT_EQ(list.selectedRow(), 12) << "the right button selects nothing";
    // Two plain clicks and the Ctrl click make three; the right click adds none.
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(list.topRow(), 10);
}

TEST_F(ResultListViewTest, ADoubleClickSelectsItsRowFirst)
{
    QSignalSpy doubleClicks(&list, &ResultListView::doubleClickedByUser);
    // No row has this number, so the check below also fails if the signal never comes.
    int selectedAtDoubleClick = -1;
    QObject::connect(&list, &ResultListView::doubleClickedByUser,
                     [&] { selectedAtDoubleClick = list.selectedRow(); });
    fixture::doubleClick(*list.viewport(), rowCentre(3));
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_EQ(selectedAtDoubleClick, 3);
    // A lower bound, because the double-click holds two presses and either may count as a
    // selection.
    EXPECT_GE(clicks.count(), 1);
    EXPECT_EQ(doubleClicks.count(), 1) << "one double-click, not one per press";
}

TEST_F(ResultListViewTest, NavigationKeysMoveTheRowAndRaiseTheClick)
{
    // A page key first goes to the edge of the page in view, then moves 14 rows, keeping one row
    // of the old page: 1 to 14, then 14 to 28 with row 14 on top. End shows the last 15 of 40
    // rows, hence top 25.
    const struct
    {
        Qt::Key key;
        int selected;
        int top;
    } steps[] = {
        {Qt::Key_Up, 0, 0},                                    // the first row stays
        {Qt::Key_Down, 1, 0},       {Qt::Key_PageDown, 14, 0}, // to the page's last row
        {Qt::Key_PageDown, 28, 14}, {Qt::Key_Down, 29, 15},    {Qt::Key_PageUp, 15, 15},
        {Qt::Key_PageUp, 1, 1},     {Qt::Key_End, 39, 25},     {Qt::Key_Down, 39, 25},
        {Qt::Key_Home, 0, 0},
    };
    int expectedClicks = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        // Read before the key is sent, since a key that leaves the row in place, such as Up on row
        // 0, must not add to the count.
        const int before = list.selectedRow();
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(list.selectedRow(), step.selected);
        EXPECT_EQ(list.topRow(), step.top);
        if (step.selected != before)
            ++expectedClicks;
        EXPECT_EQ(clicks.count(), expectedClicks) << "only a move of the row is a selection";
    }
}

TEST_F(ResultListViewTest, TheProgramsOwnSelectionAndScrollingRaiseNoClick)
{
    list.selectRow(30);
    list.setTopRow(3);
    list.selectRow(-1);
    list.replaceRows(fixture::airlineTable());
    list.selectRow(2);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ResultListViewTest, TheScrollBarScrollsWithoutSelecting)
{
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The bar counts in rows and pages by all 15, so row 0 is now out of view but still selected.
    EXPECT_EQ(list.topRow(), 15);
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ResultListViewTest, TypeAheadMakesTheFoundRowCurrentAsTheUsersSelection)
{
    QTest::keyClicks(&list, QStringLiteral("fr"));
    EXPECT_EQ(list.selectedRow(), 22);
    // Each letter that finds a row raises its own signal, the first one included.
    EXPECT_EQ(clicks.count(), 2);

    fixture::keyClicksAt(list, u"r", 500ms);
    EXPECT_EQ(list.selectedRow(), 22) << "no row begins with R alone";
    EXPECT_EQ(clicks.count(), 2);

    fixture::keyClickAt(list, Qt::Key_unknown, QString::fromUtf16(u"中"), 1000ms);
    EXPECT_EQ(list.selectedRow(), 22) << "a character without a byte finds nothing";

    fixture::keyClickAt(list, Qt::Key_Backspace, QStringLiteral("\b"), 1500ms);
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(list.topRow(), 0);
    // The count was 2 before the character without a byte, so that key and Backspace together add
    // just one.
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ResultListViewTest, AltWithALetterIsNotTyping)
{
    // Typed without Alt, an F would find a row and raise a signal, as in the type-ahead test.
    QTest::keyClick(&list, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ResultListViewTest, DeleteTypesNoCharacterBetweenTheLetters)
{
    QTest::keyClicks(&list, QStringLiteral("f"));
    // The keyboard of the X window system gives Delete the text of the DEL character.
    QTest::sendKeyEvent(QTest::Click, &list, Qt::Key_Delete, QStringLiteral("\x7f"),
                        Qt::NoModifier);
    // Sent again as the keypad's Delete, which differs only in its modifier.
    QTest::sendKeyEvent(QTest::Click, &list, Qt::Key_Delete, QStringLiteral("\x7f"),
                        Qt::KeypadModifier);
    QTest::keyClicks(&list, QStringLiteral("r"));
    // Had either Delete joined the typed text, the R would not have continued the F and FRA would
    // not be found. The count of 2 is that of the two letters alone.
    EXPECT_EQ(list.selectedRow(), 22) << "FRA";
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
} // namespace skyvarna
