// The search through the real window: typing into the search box, clicks in the list
// and the list's own keys.
#include "tests/ui/LookupWindowFixture.h"

namespace skyvarna::fixture {
namespace {

using namespace std::chrono_literals;

using LookupWindowSearchTest = LookupWindow;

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
        Edit1().clear();
        typeCharacters(Edit1(), typed);
        EXPECT_EQ(Edit1().text(), typed);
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
        Edit1().clear();
        typeCharacters(Edit1(), text);
        EXPECT_EQ(list().selectedRow(), 0);
        EXPECT_EQ(list().topRow(), 0);
        EXPECT_EQ(detail(), "");
    }
}

TEST_F(LookupWindowSearchTest, DeletingTheLastCharacterEmptiesTheDetailLine)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("z"));
    ASSERT_EQ(list().selectedRow(), 37);
    QTest::keyClick(&Edit1(), Qt::Key_Backspace);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(list().topRow(), 0);
    EXPECT_EQ(detail(), "");
}

TEST_F(LookupWindowSearchTest, AfterAClickInTheListASingleMatchIsOnlyScrolledIntoView)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("AQ"));
    ASSERT_EQ(list().selectedRow(), 17);
    ASSERT_EQ(list().topRow(), 17);
    clickRow(20);
    EXPECT_EQ(detail(), row(20));
    clickSearchBoxEnd();
    EXPECT_EQ(focus(), &Edit1());
    QTest::keyClicks(&Edit1(), QStringLiteral("J"));
    EXPECT_EQ(Edit1().text(), QStringLiteral("AQJ"));
    EXPECT_EQ(list().selectedRow(), 17);
    EXPECT_EQ(list().topRow(), 17 - 14) << "the Aqaba row is the last visible row";
    EXPECT_EQ(detail(), row(17));

    // The click is used up: the next single match becomes the top row again.
    Edit1().clear();
    QTest::keyClicks(&Edit1(), QStringLiteral("AQJ"));
    EXPECT_EQ(list().topRow(), 17);
}

TEST_F(LookupWindowSearchTest, AfterAClickInTheListSeveralMatchesMakeTheLowestTheTopRow)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("F"));
    clickRow(30);
    clickSearchBoxEnd();
    QTest::keyClicks(&Edit1(), QStringLiteral("R"));
    EXPECT_EQ(list().selectedRow(), 22);
    EXPECT_EQ(list().topRow(), 22);
}

TEST_F(LookupWindowSearchTest, BackspaceInTheListReturnsToTheSearchBoxAndTheFirstRow)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("fr"));
    QTest::keyClick(&Edit1(), Qt::Key_Down);
    ASSERT_EQ(focus(), &list());
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_EQ(list().selectedRow(), 23);

    now += 1s;
    QTest::keyClick(&list(), Qt::Key_Backspace);
    EXPECT_EQ(focus(), &Edit1());
    EXPECT_EQ(Edit1().text(), QStringLiteral("fr")) << "no search runs";
    EXPECT_EQ(Edit1().selectedText(), QStringLiteral("fr"));
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), row(0));

    // The click of the list is pending: the single match is only scrolled into view.
    QTest::keyClicks(&Edit1(), QStringLiteral("y"));
    EXPECT_EQ(Edit1().text(), QStringLiteral("y"));
    EXPECT_EQ(list().selectedRow(), 36);
    EXPECT_EQ(list().topRow(), 36 - 14);
}

TEST_F(LookupWindowSearchTest, BackspaceRightAfterTypingInTheListKeepsThePrefix)
{
    QTest::keyClick(&Edit1(), Qt::Key_Down);
    QTest::keyClicks(&list(), QStringLiteral("fr"));
    ASSERT_EQ(list().selectedRow(), 22);
    now += 100ms;
    QTest::keyClick(&list(), Qt::Key_Backspace);
    EXPECT_EQ(focus(), &Edit1());
    EXPECT_EQ(list().selectedRow(), 21) << "the type-ahead text is F again";
    EXPECT_EQ(detail(), row(21));
}

TEST_F(LookupWindowSearchTest, TypingIntoTheListShowsTheRowWithoutSearching)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("z"));
    QTest::keyClick(&Edit1(), Qt::Key_Up);
    now += 1s;
    QTest::keyClicks(&list(), QStringLiteral("ho"));
    EXPECT_EQ(list().selectedRow(), 29);
    EXPECT_EQ(detail(), row(29));
    EXPECT_EQ(Edit1().text(), QStringLiteral("z"));
}

TEST_F(LookupWindowSearchTest, TextTypedIntoTheDetailLineIsReplacedByTheNextRow)
{
    Edit2().setFocus();
    QTest::keyClicks(&Edit2(), QStringLiteral("scribble"));
    clickRow(0);
    EXPECT_EQ(detail(), row(0));
    EXPECT_EQ(Edit2().cursorPosition(), 0) << "the row shows from its beginning";
}

} // namespace
} // namespace skyvarna::fixture
