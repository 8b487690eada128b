// The search through the real window: typing into the search box, clicks in the list
// and the list's own keys.
#include "tests/ui/LookupWindowFixture.h"

namespace skyvarna::fixture {
namespace {

using namespace std::chrono_literals;

using LookupWindowSearchTest = LookupWindowTest;

TEST_F(LookupWindowSearchTest, TypingFindsTheFirstRowBeginningWithTheText)
{
    const struct
    {
        const char16_t* typed;
        int row;
        int top;
    } cases[] = {
        {u"f", 21, 21},
        {u"fr", 22, 22},
        {u"FR", 22, 22},
        {u"Fr", 22, 22},
        {u"fR", 22, 22},
        {u"FRA ", 22, 22},
        {u"AQJ\u00A0", 17, 17}, // the code is followed by a
                                // no-break space
        {u"zt", 39, 25},        // on the last page, which cannot scroll further
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        searchBox().clear();
        typeCharacters(searchBox(), typed);
        EXPECT_EQ(searchBox().text(), typed);
        EXPECT_EQ(list().selectedRow(), c.row);
        EXPECT_EQ(list().topRow(), c.top);
        EXPECT_EQ(detail(), row(c.row));
    }
}

TEST_F(LookupWindowSearchTest, TextThatBeginsNoRowShowsRowZeroAndNoDetail)
{
    const QString misses[] = {QStringLiteral("FRA:"), QStringLiteral(" AAE"),
                              QStringLiteral("AQJ "), QString::fromUtf16(u"中"),
                              QString::fromUtf16(u"Фр")};
    for (const QString& text : misses) {
        SCOPED_TRACE(text.toStdString());
        searchBox().clear();
        typeCharacters(searchBox(), text);
        EXPECT_EQ(list().selectedRow(), 0);
        EXPECT_EQ(list().topRow(), 0);
        EXPECT_EQ(detail(), "");
    }
}

TEST_F(LookupWindowSearchTest, DeletingTheLastCharacterEmptiesTheDetailLine)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("z"));
    ASSERT_EQ(list().selectedRow(), 37);
    QTest::keyClick(&searchBox(), Qt::Key_Backspace);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(list().topRow(), 0);
    EXPECT_EQ(detail(), "");
}

TEST_F(LookupWindowSearchTest, AfterAClickInTheListASingleMatchIsOnlyScrolledIntoView)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("AQ"));
    ASSERT_EQ(list().selectedRow(), 17);
    ASSERT_EQ(list().topRow(), 17);
    clickRow(20);
    EXPECT_EQ(detail(), row(20));
    clickSearchBoxEnd();
    EXPECT_EQ(focus(), &searchBox());
    QTest::keyClicks(&searchBox(), QStringLiteral("J"));
    EXPECT_EQ(searchBox().text(), QStringLiteral("AQJ"));
    EXPECT_EQ(list().selectedRow(), 17);
    EXPECT_EQ(list().topRow(), 17 - 14) << "the Aqaba row is the last visible row";
    EXPECT_EQ(detail(), row(17));

    // The click is used up: the next single match becomes the top row again.
    searchBox().clear();
    QTest::keyClicks(&searchBox(), QStringLiteral("AQJ"));
    EXPECT_EQ(list().topRow(), 17);
}

TEST_F(LookupWindowSearchTest, AfterAClickInTheListSeveralMatchesMakeTheLowestTheTopRow)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("F"));
    clickRow(30);
    clickSearchBoxEnd();
    QTest::keyClicks(&searchBox(), QStringLiteral("R"));
    EXPECT_EQ(list().selectedRow(), 22);
    EXPECT_EQ(list().topRow(), 22);
}

TEST_F(LookupWindowSearchTest, BackspaceInTheListReturnsToTheSearchBoxAndTheFirstRow)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    QTest::keyClick(&searchBox(), Qt::Key_Down);
    ASSERT_EQ(focus(), &list());
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_EQ(list().selectedRow(), 23);

    keyClickAt(list(), Qt::Key_Backspace, QStringLiteral("\b"), 1s);
    EXPECT_EQ(focus(), &searchBox());
    EXPECT_EQ(searchBox().text(), QStringLiteral("fr")) << "no search runs";
    EXPECT_EQ(searchBox().selectedText(), QStringLiteral("fr"));
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), row(0));

    // The click of the list is pending: the single match is only scrolled into view.
    QTest::keyClicks(&searchBox(), QStringLiteral("y"));
    EXPECT_EQ(searchBox().text(), QStringLiteral("y"));
    EXPECT_EQ(list().selectedRow(), 36);
    EXPECT_EQ(list().topRow(), 36 - 14);
}

TEST_F(LookupWindowSearchTest, BackspaceRightAfterTypingInTheListKeepsThePrefix)
{
    QTest::keyClick(&searchBox(), Qt::Key_Down);
    keyClicksAt(list(), u"fr", 1s);
    ASSERT_EQ(list().selectedRow(), 22);
    keyClickAt(list(), Qt::Key_Backspace, QStringLiteral("\b"), 1s + 100ms);
    EXPECT_EQ(focus(), &searchBox());
    EXPECT_EQ(list().selectedRow(), 21) << "the type-ahead text is F again";
    EXPECT_EQ(detail(), row(21));
}

TEST_F(LookupWindowSearchTest, TypingIntoTheListShowsTheRowWithoutSearching)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("z"));
    QTest::keyClick(&searchBox(), Qt::Key_Up);
    keyClicksAt(list(), u"ho", 1s);
    EXPECT_EQ(list().selectedRow(), 29);
    EXPECT_EQ(detail(), row(29));
    EXPECT_EQ(searchBox().text(), QStringLiteral("z"));
}

TEST_F(LookupWindowSearchTest, TextTypedIntoTheDetailLineIsReplacedByTheNextRow)
{
    detailLine().setFocus();
    QTest::keyClicks(&detailLine(), QStringLiteral("scribble"));
    clickRow(0);
    EXPECT_EQ(detail(), row(0));
    EXPECT_EQ(detailLine().cursorPosition(), 0) << "the row shows from its beginning";
}

} // namespace
} // namespace skyvarna::fixture
