// Input that no one types but anyone may paste: a megabyte of text, characters that
// Windows-1251 lacks, control characters, long runs of Backspace. After every keystroke
// the window stays consistent: one row selected, on screen as in the logic, and the
// detail line showing that row or nothing.
#include "LookupWindowFixture.h"
#include "UpperText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

namespace skyvarna::fixture {
namespace {

class BadInputTest : public LookupWindow
{
protected:
    void expectConsistent()
    {
        const int selected = list().selectedRow();
        ASSERT_GE(selected, 0);
        ASSERT_LT(selected, list().rowCount());
        const QModelIndexList shown = list().selectionModel()->selectedIndexes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().row(), selected);
        const std::string detailText = detail();
        EXPECT_TRUE(detailText.empty() || detailText == row(selected))
            << "detail line shows neither the selected row nor nothing";
    }

    /// After a change of the search text: the lowest row that begins with the text as
    /// the search reads it (Windows-1251 bytes, folded), or row 0 and no detail.
    void expectSearchOutcome()
    {
        expectConsistent();
        const std::string folded = UpperText(toWindows1251(Edit1().text()));
        int lowest = -1;
        for (int i = 0; !folded.empty() && i < list().rowCount() && lowest < 0; ++i) {
            if (row(i).size() >= folded.size() &&
                UpperText(row(i).substr(0, folded.size())) == folded)
                lowest = i;
        }
        EXPECT_EQ(list().selectedRow(), lowest < 0 ? 0 : lowest);
        EXPECT_EQ(detail(), lowest < 0 ? std::string() : row(lowest));
    }

    static void paste(QWidget& widget, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    }
    /// One key press whose text is `text` whole, as an input method sends an emoji.
    static void typeAsOneKey(QWidget& widget, const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text, Qt::NoModifier);
    }
};

TEST_F(BadInputTest, AMegabytePastedIntoTheSearchBoxIsSearchedWhole)
{
    constexpr qsizetype kMegabyte = 1 << 20;
    const QString pasted = QStringLiteral("FRA ") + QString(kMegabyte - 4, u'x');
    Edit1().setFocus();
    paste(Edit1(), pasted);
    ASSERT_EQ(Edit1().text().size(), kMegabyte) << "the search box cut the pasted text";
    expectSearchOutcome();

    // Backspace from the end keeps the text longer than every row: still no match.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(&Edit1(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectSearchOutcome());
    }
    // Replacing the whole text brings the search back.
    QTest::keyClick(&Edit1(), Qt::Key_A, Qt::ControlModifier);
    paste(Edit1(), QStringLiteral("fr"));
    expectSearchOutcome();
    EXPECT_EQ(list().selectedRow(), 22);
}

TEST_F(BadInputTest, CharactersOutsideTheCodePageFindNoRowAndStayInTheBox)
{
    const QString texts[] = {
        QString::fromUtf16(u"\U0001F600"),         // an emoji, a surrogate pair
        QString::fromUtf16(u"FR\U0001F600"),       // after a matching start
        QString::fromUtf16(u"\u65E5\u672C\u8A9E"), // CJK
        QString::fromUtf16(u"FRA\u4E2D"),
        QString::fromUtf16(u"\u20AC\u2116"), // in the code page: euro and numero signs
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Edit1().clear();
        typeAsOneKey(Edit1(), text);
        EXPECT_EQ(Edit1().text(), text);
        expectSearchOutcome();
        paste(Edit1(), text);
        EXPECT_EQ(Edit1().text(), text + text);
        expectSearchOutcome();
    }
    // The same characters typed into the list go to its type-ahead.
    clickRow(20);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        typeAsOneKey(list(), text);
        expectConsistent();
    }
}

TEST_F(BadInputTest, ControlCharactersAreSearchedLikeAnyOtherByte)
{
    const QString texts[] = {
        QStringLiteral("\x01"
                       "FRA"),
        QStringLiteral("FRA\x7F"),
        QStringLiteral("\x1B"),
        QString::fromUtf16(u"FR\0A", 4), // a NUL does not end the text: "FR" alone would match
        QString::fromUtf16(u"\0", 1),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Edit1().clear();
        paste(Edit1(), text);
        expectSearchOutcome();
        EXPECT_EQ(list().selectedRow(), 0);
        typeAsOneKey(Edit1(), text);
        expectSearchOutcome();
    }
}

TEST_F(BadInputTest, LongRunsOfBackspaceEndAtRowZero)
{
    QTest::keyClicks(&Edit1(), QStringLiteral("fra"));
    ASSERT_EQ(list().selectedRow(), 22);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(&Edit1(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectSearchOutcome());
    }
    EXPECT_EQ(Edit1().text(), QString());
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), "");

    // In the list, Backspace takes the type-ahead back to row 0, as a choice of the user.
    QTest::keyClicks(&Edit1(), QStringLiteral("z"));
    clickRow(20);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(&list(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectConsistent());
    }
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), row(0));
    EXPECT_EQ(Edit1().text(), QStringLiteral("z"));
}

} // namespace
} // namespace skyvarna::fixture
