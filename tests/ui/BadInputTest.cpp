// Input that no one types but anyone may paste: a megabyte of text, characters that
// Windows-1251 lacks, control characters, long runs of Backspace. After every keystroke
// the window stays consistent: one row selected, on screen as in the logic, and the
// detail line showing that row or nothing.
#include "core/UpperText.h"
#include "tests/ui/LookupWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <random>

namespace skyvarna::fixture {
namespace {

class BadInputTest : public LookupWindowTest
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
        const std::string folded = UpperText(toWindows1251(searchBox().text().toStdU16String()));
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
    searchBox().setFocus();
    paste(searchBox(), pasted);
    ASSERT_EQ(searchBox().text().size(), kMegabyte) << "the search box cut the pasted text";
    expectSearchOutcome();

    // Backspace from the end keeps the text longer than every row: still no match.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(&searchBox(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectSearchOutcome());
    }
    // Replacing the whole text brings the search back.
    QTest::keyClick(&searchBox(), Qt::Key_A, Qt::ControlModifier);
    paste(searchBox(), QStringLiteral("fr"));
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
        searchBox().clear();
        typeAsOneKey(searchBox(), text);
        EXPECT_EQ(searchBox().text(), text);
        expectSearchOutcome();
        paste(searchBox(), text);
        EXPECT_EQ(searchBox().text(), text + text);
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
        searchBox().clear();
        paste(searchBox(), text);
        expectSearchOutcome();
        EXPECT_EQ(list().selectedRow(), 0);
        typeAsOneKey(searchBox(), text);
        expectSearchOutcome();
    }
}

TEST_F(BadInputTest, LongRunsOfBackspaceEndAtRowZero)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fra"));
    ASSERT_EQ(list().selectedRow(), 22);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(&searchBox(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectSearchOutcome());
    }
    EXPECT_EQ(searchBox().text(), QString());
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), "");

    // In the list, Backspace takes the type-ahead back to row 0, as a choice of the user.
    QTest::keyClicks(&searchBox(), QStringLiteral("z"));
    clickRow(20);
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(&list(), Qt::Key_Backspace);
        ASSERT_NO_FATAL_FAILURE(expectConsistent());
    }
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(detail(), row(0));
    EXPECT_EQ(searchBox().text(), QStringLiteral("z"));
}

// A long run of the user's actions in random order, the same run every time: typing and
// Backspace in both the search box and the list, clicks on rows, the list's keys and the
// mode buttons, checked after each one.
TEST_F(BadInputTest, ARandomRunOfActionsKeepsTheWindowConsistent)
{
    std::mt19937 random(20261222);
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const QString letters = QString::fromUtf16(u"afrqzAFRQZ j\u0444\u4E2D");
    const Qt::Key listKeys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    const char* const modeButtons[] = {"byCodeButton", "byNameButton", "airlinesButton"};
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        // Far apart: every letter typed into the list starts its type-ahead afresh.
        const std::chrono::milliseconds at = std::chrono::seconds(step + 1);
        const QString searchText = searchBox().text();
        const int action = pick(7);
        switch (action) {
        case 0:
            typeAsOneKey(searchBox(), QString(letters[pick(int(letters.size()))]));
            break;
        case 1:
            QTest::keyClick(&searchBox(), Qt::Key_Backspace);
            break;
        case 2:
            clickRow(list().topRow() + pick(std::min(list().rowCount(), list().visibleRows())));
            break;
        case 3:
            QTest::keyClick(&list(), listKeys[pick(int(std::size(listKeys)))]);
            break;
        case 4:
            keyClickAt(list(), Qt::Key_Backspace, QStringLiteral("\b"), at);
            break;
        case 5:
            keyClickAt(list(), Qt::Key_unknown, QString(letters[pick(int(letters.size()))]), at);
            break;
        default: {
            QPushButton& mode = button(modeButtons[pick(3)]);
            const bool switches = mode.isEnabled();
            QTest::mouseClick(&mode, Qt::LeftButton);
            if (switches) {
                // A switch empties the search box and shows the new table's first row.
                EXPECT_EQ(searchBox().text(), QString());
                EXPECT_EQ(list().selectedRow(), 0);
                EXPECT_EQ(detail(), row(0));
            }
            break;
        }
        }
        // Typing in the search box searches, unless Backspace found the box empty.
        if (action <= 1 && searchBox().text() != searchText) {
            ASSERT_NO_FATAL_FAILURE(expectSearchOutcome());
        }
        ASSERT_NO_FATAL_FAILURE(expectConsistent());
    }
}

} // namespace
} // namespace skyvarna::fixture
