// The line edit as the lookup logic's text box: bytes in and out, and its change event.
#include "ui/ControlAdapters.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace skyvarna {
namespace {

class LineEditTextBoxTest : public ::testing::Test
{
protected:
    QLineEdit edit;
    LineEditTextBox box{edit};
    QSignalSpy changes{&edit, &QLineEdit::textChanged};
};

TEST_F(LineEditTextBoxTest, ClearingRaisesTheChangeAlsoWhenAlreadyEmpty)
{
    std::vector<std::string> handed;
    QObject context;
    box.onChange(context, [&](std::string_view text) { handed.emplace_back(text); });
    box.clear();
    EXPECT_EQ(handed, std::vector<std::string>{""});
    EXPECT_EQ(changes.count(), 0) << "the line edit's text did not change";
    box.setText("AQJ\xA0: Aqaba");
    box.clear();
    EXPECT_EQ(handed, (std::vector<std::string>{"", "AQJ\xA0: Aqaba", ""}));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(LineEditTextBoxTest, ClearingAnEmptyBoxHandsNothingOnOnceTheContextIsGone)
{
    std::vector<std::string> handed;
    {
        QObject context;
        box.onChange(context, [&](std::string_view text) { handed.emplace_back(text); });
    }
    box.clear();
    box.setText("FRA");
    EXPECT_TRUE(handed.empty());
}

TEST_F(LineEditTextBoxTest, SettingTheShownTextDoesNothing)
{
    box.setText("FRA : Frankfurt");
    edit.setCursorPosition(4);
    box.setText("FRA : Frankfurt");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(edit.cursorPosition(), 4);
}

TEST_F(LineEditTextBoxTest, TextGoesInAndOutAsWindows1251Bytes)
{
    std::vector<std::string> handed;
    QObject context;
    box.onChange(context, [&](std::string_view text) { handed.emplace_back(text); });
    box.setText("\xCC\xEE\xF1\xEA\xE2\xE0\xA0X"); // Москва, a no-break space, X
    EXPECT_EQ(edit.text(), QString::fromUtf16(u"Москва\u00A0X"));
    EXPECT_EQ(edit.cursorPosition(), 0) << "shown from its first character";
    edit.setText(QString::fromUtf16(u"Фр中"));
    EXPECT_EQ(handed, (std::vector<std::string>{"\xCC\xEE\xF1\xEA\xE2\xE0\xA0X", "\xD4\xF0\x1A"}))
        << "each change hands its text on once, as bytes";
}

} // namespace
} // namespace skyvarna
