// A chosen result in the running program: the search services of this test's own
// program, on its own session bus, called through gdbus as the desktop calls them, show
// the row in the one lookup window, opening it if it is not yet on the screen.
#include "app/LookupWindowRequests.h"
#include "app/ProgramWindows.h"
#include "core/BuiltInTables.h"
#include "core/Windows1251.h"
#include "lookup/DesktopSearch.h"
#include "tests/lookup/BusCalls.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/LookupWindow.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

using namespace testing;

class SearchWindowTest : public ::testing::Test
{
protected:
    SearchWindowTest()
    {
        // The window takes the bus name once the event loop runs.
        EXPECT_TRUE(QTest::qWaitFor([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kBusName).value();
        }));
    }

    template <class Widget> Widget& child(const char* name)
    {
        auto* widget = form().findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    LookupWindow& form() { return windows.lookupWindow(); }
    ResultListView& list() { return child<ResultListView>("resultList"); }
    std::string search()
    {
        return toWindows1251(child<QLineEdit>("searchBox").text().toStdU16String());
    }
    std::string detail()
    {
        return toWindows1251(child<QLineEdit>("detailLine").text().toStdU16String());
    }
    bool inMode(const char* disabledButton)
    {
        return !child<QPushButton>(disabledButton).isEnabled();
    }
    /// The lookup windows of the program, shown or not.
    static int lookupWindows()
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<LookupWindow*>(window) ? 1 : 0;
        return count;
    }

    void expectShows(const char* disabledButton, const std::string& row, int index)
    {
        EXPECT_TRUE(form().isVisible());
        EXPECT_TRUE(inMode(disabledButton));
        EXPECT_EQ(list().selectedRow(), index);
        EXPECT_EQ(list().topRow(), index);
        EXPECT_EQ(search(), row);
        EXPECT_EQ(detail(), row);
        EXPECT_EQ(lookupWindows(), 1);
    }

    const ReferenceTables tables = loadReferenceTables();
    std::vector<std::string> opened;
    const OpenAddress record = [this](const std::string& address) {
        opened.push_back(address);
        return LinkOutcome::Opened;
    };
    ProgramWindows windows{tables, record};
    LookupWindowRequests requests{tables, windows.lookupWindow()};
    std::unique_ptr<QObject> service = startDesktopSearch(tables, requests, record, false);
};

TEST_F(SearchWindowTest, AChosenResultOpensTheWindowInItsModeWithTheRowSelected)
{
    ASSERT_FALSE(form().isVisible());
    const std::string row(tables.nameTable.row(532));
    ASSERT_FALSE(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("ActivateResult"),
                           {QStringLiteral("name:532"), QStringLiteral("['frankfurt']"),
                            QStringLiteral("0")})
                     .isEmpty());
    expectShows("byNameButton", row, 532);
}

TEST_F(SearchWindowTest, WithTheWindowOpenTheRowShowsThereInItsMode)
{
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QTest::keyClicks(&child<QLineEdit>("searchBox"), QStringLiteral("zzz"));
    const struct
    {
        QString path;
        QString interface;
        QString method;
        QStringList arguments;
        const char* disabledButton;
        int index;
        const Table& table;
    } cases[] = {
        {kProviderPath, kProviderInterface, QStringLiteral("ActivateResult"),
         strings({"airline:128", "['angel']", "0"}), "airlinesButton", 128, tables.airlineTable},
        {kRunnerPath, kRunnerInterface, QStringLiteral("Run"), strings({"code:511", "''"}),
         "byCodeButton", 511, tables.codeTable},
        // The mode that the window shows already: the row is typed afresh.
        {kRunnerPath, kRunnerInterface, QStringLiteral("Run"), strings({"code:684", "''"}),
         "byCodeButton", 684, tables.codeTable},
        {kProviderPath, kProviderInterface, QStringLiteral("ActivateResult"),
         strings({"code:684", "['ict']", "0"}), "byCodeButton", 684, tables.codeTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.method + u' ' + c.arguments.join(u' ')).toStdString());
        ASSERT_FALSE(gdbusCall(c.path, c.interface, c.method, c.arguments).isEmpty());
        expectShows(c.disabledButton, std::string(c.table.row(c.index)), c.index);
    }
}

TEST_F(SearchWindowTest, ASearchLaunchedFromTheShellIsTypedIntoTheSearchBox)
{
    ASSERT_FALSE(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("LaunchSearch"),
                           {QStringLiteral("['fr', 'a']"), QStringLiteral("0")})
                     .isEmpty());
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(inMode("byCodeButton"));
    EXPECT_EQ(search(), "fr a");
    EXPECT_EQ(detail(), "");
    ASSERT_FALSE(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("LaunchSearch"),
                           {QStringLiteral("['fra']"), QStringLiteral("0")})
                     .isEmpty());
    EXPECT_EQ(search(), "fra");
    EXPECT_EQ(list().selectedRow(), 511);
    EXPECT_EQ(detail(), std::string(tables.codeTable.row(511)));
    // The same text again, after the user moved on in the list: searched afresh.
    QTest::keyClick(&list(), Qt::Key_Down);
    ASSERT_EQ(list().selectedRow(), 512);
    ASSERT_FALSE(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("LaunchSearch"),
                           {QStringLiteral("['fra']"), QStringLiteral("0")})
                     .isEmpty());
    EXPECT_EQ(list().selectedRow(), 511);
    EXPECT_EQ(detail(), std::string(tables.codeTable.row(511)));
}

TEST_F(SearchWindowTest, KRunnersWebSiteActionOpensTheAirlinesAddressAndNoWindow)
{
    const struct
    {
        QStringList arguments;
        std::vector<std::string> opened;
    } cases[] = {
        {strings({"airline:127", "'open-website'"}), {"http://www.angelair.co.th/"}},
        // Only airlines have a web site; no action of another name opens anything.
        {strings({"code:511", "'open-website'"}), {}},
        {strings({"airline:127", "'open'"}), {}},
        {strings({"airline:707", "'open-website'"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        opened.clear();
        ASSERT_FALSE(
            gdbusCall(kRunnerPath, kRunnerInterface, QStringLiteral("Run"), c.arguments).isEmpty());
        EXPECT_EQ(opened, c.opened);
        EXPECT_FALSE(form().isVisible());
    }
}

TEST_F(SearchWindowTest, AnIdentifierOfNoRowChangesNothing)
{
    for (const char* id : {"'code:1947'", "'bogus'", "''"}) {
        SCOPED_TRACE(id);
        ASSERT_FALSE(
            gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("ActivateResult"),
                      {QString::fromLatin1(id), QStringLiteral("['x']"), QStringLiteral("0")})
                .isEmpty());
        ASSERT_FALSE(gdbusCall(kRunnerPath, kRunnerInterface, QStringLiteral("Run"),
                               {QString::fromLatin1(id), QStringLiteral("''")})
                         .isEmpty());
        EXPECT_FALSE(form().isVisible());
    }
}

} // namespace
} // namespace skyvarna
