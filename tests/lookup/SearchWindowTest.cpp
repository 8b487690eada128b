// A chosen result in the running program: the search services of this test's own
// program, on its own session bus, called through gdbus as the desktop calls them, show
// the row in the one lookup window, opening it if it is not yet on the screen; a web site
// that no browser opens is told over the window, or by a notification without it.
#include "app/LookupWindowRequests.h"
#include "app/ProgramWindows.h"
#include "core/BuiltInTables.h"
#include "core/Windows1251.h"
#include "lookup/DesktopSearch.h"
#include "tests/lookup/BusCalls.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/LinkFailureBox.h"
#include "ui/forms/LookupWindow.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

using namespace testing;

/// The desktop's notification service, on the test's bus: it keeps what it is asked to
/// show.
class NotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationService()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        EXPECT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                       QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    ~NotificationService() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    std::vector<std::string> shown; ///< each notification's summary and body

public slots:
    uint Notify(const QString& /*appName*/, uint /*replacesId*/, const QString& /*appIcon*/,
                const QString& summary, const QString& body, const QStringList& /*actions*/,
                const QVariantMap& /*hints*/, int /*expireTimeout*/)
    {
        shown.push_back((summary + u'\n' + body).toStdString());
        return static_cast<uint>(shown.size());
    }
};

class SearchWindowTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the service has already been started when
    // the wait begins. A constructor cannot use ASSERT, so a name that never appears is only
    // reported here.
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

    // The row must be selected and also be the topmost one in view, with its full text in both
    // boxes. The count of windows shows that no second lookup window was made for the result.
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
    /// What the recorder answers for each address.
    LinkOutcome outcome = LinkOutcome::Opened;
    const OpenAddress record = [this](const std::string& address) {
        opened.push_back(address);
        return outcome;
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
        // The list belongs to the fixture and would otherwise carry addresses from one case into
        // the next.
        opened.clear();
        ASSERT_FALSE(
            gdbusCall(kRunnerPath, kRunnerInterface, QStringLiteral("Run"), c.arguments).isEmpty());
        EXPECT_EQ(opened, c.opened);
        EXPECT_FALSE(form().isVisible());
    }
}

TEST_F(SearchWindowTest, AWebSiteThatNoBrowserOpensIsToldOverTheWindowOrByANotification)
{
    const std::string address = "http://www.angelair.co.th/";
    const QStringList angelSite = strings({"airline:127", "'open-website'"});
    NotificationService notifications;
    // A message box that opens is taken and closed, as the user would close it.
    std::vector<std::string> boxes;
    const QWidget* over = nullptr;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back(box->text().toStdString());
            over = box->parentWidget();
            box->close();
        }
    });
    closer.start(10);

    for (const LinkOutcome failure : {LinkOutcome::NoBrowser, LinkOutcome::BrowserFailed}) {
        SCOPED_TRACE(static_cast<int>(failure));
        outcome = failure;
        const std::string text = linkFailureText(address, failure).toStdString();
        ASSERT_FALSE(
            gdbusCall(kRunnerPath, kRunnerInterface, QStringLiteral("Run"), angelSite).isEmpty());
        EXPECT_EQ(notifications.shown, std::vector<std::string>{"Skyvarna\n" + text});
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(form().isVisible()) << "no window opens for it";

        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        ASSERT_FALSE(
            gdbusCall(kRunnerPath, kRunnerInterface, QStringLiteral("Run"), angelSite).isEmpty());
        EXPECT_EQ(boxes, std::vector<std::string>{text});
        EXPECT_EQ(over, &form());
        EXPECT_EQ(notifications.shown.size(), 1u) << "the window tells it, not a notification";
        form().hide();
        notifications.shown.clear();
        boxes.clear();
    }
    EXPECT_EQ(opened.size(), 4u);
}

// The identifiers fail in different ways: a well-formed one whose number has no row, one without a
// table, and an empty one. Both services must still answer normally and keep the window hidden.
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

// A path of the services that another object holds already: the program offers neither
// service and does not take the name, which would keep the desktop's searches from the
// program that answers them; the other object keeps its path.
TEST(SearchServicePaths, APathTakenOnTheBusLeavesTheNameAndTheOtherPathFree)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QObject holder;
    ASSERT_TRUE(bus.registerObject(kRunnerPath, &holder));
    const ReferenceTables tables = loadReferenceTables();
    ProgramWindows windows{tables, [](const std::string&) { return LinkOutcome::Opened; }};
    LookupWindowRequests requests{tables, windows.lookupWindow()};
    std::unique_ptr<QObject> service = startDesktopSearch(
        tables, requests, [](const std::string&) { return LinkOutcome::Opened; }, false);
    // The window's program goes on the bus once the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_FALSE(bus.interface()->isServiceRegistered(kBusName).value());
    EXPECT_EQ(bus.objectRegisteredAt(kProviderPath), nullptr);
    service.reset();
    EXPECT_EQ(bus.objectRegisteredAt(kRunnerPath), &holder);
}

} // namespace
} // namespace skyvarna

#include "SearchWindowTest.moc"
