// A shown lookup window over the small tables (or any others), with a recorder for the addresses it
// opens, which answers as told, and its controls found by name.
#pragma once

#include "core/Windows1251.h"
#include "tests/support/LookupFixture.h"
#include "tests/ui/TimedKeys.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/LookupWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace skyvarna::fixture {

class LookupWindowTest : public ::testing::Test
{
protected:
    /// The small tables of the core's tests unless told otherwise.
    explicit LookupWindowTest(const ReferenceTables& tables = {codeTable(), nameTable(),
                                                               airlineTable()})
        : form(tables, [this](const std::string& address) {
              opened.push_back(address);
              return outcome;
          })
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class Widget> Widget& child(const char* name)
    {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    QLineEdit& searchBox() { return child<QLineEdit>("searchBox"); }
    QLineEdit& detailLine() { return child<QLineEdit>("detailLine"); }
    ResultListView& list() { return child<ResultListView>("resultList"); }
    QPushButton& button(const char* name) { return child<QPushButton>(name); }
    QAction& action(const char* name) { return child<QAction>(name); }

    /// The detail line's text as row bytes.
    std::string detail() { return toWindows1251(detailLine().text().toStdU16String()); }
    std::string row(int index) { return std::string(list().rowText(index)); }

    void clickRow(int index)
    {
        const QPoint at = list().visualRect(list().model()->index(index, 0)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, at);
    }
    /// A click into the search box behind its last character.
    void clickSearchBoxEnd()
    {
        QTest::mouseClick(&searchBox(), Qt::LeftButton, {}, QPoint(searchBox().width() - 5, 10));
    }
    /// Types characters that have no key of their own on a Latin keyboard.
    static void typeCharacters(QWidget& widget, QStringView text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    std::vector<std::string> opened;
    /// What the recorder answers for each address.
    LinkOutcome outcome = LinkOutcome::Opened;
    LookupWindow form;
};

} // namespace skyvarna::fixture
