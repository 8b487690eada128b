// The search services as the bus starts them: every method of both interfaces called
// through the bus name, whose first call starts the program, its replies checked
// against the interfaces' descriptions and against the rows of the built-in tables.
#include "tests/lookup/BusCalls.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/types.h>

namespace skyvarna {
namespace {

using namespace testing;

// Each string joins the `type` attributes of the arguments in document order, the form in which a
// D-Bus message gives its signature, so the two can be compared as they are. Arguments of types
// `s`, `as` and `u` give "sasu"; a method without arguments keeps an empty string.
struct Method
{
    QString in;  ///< the signature of the arguments
    QString out; ///< the signature of the reply
};

/// The methods of the description's one interface, by name.
std::map<QString, Method> methodsOf(const QString& path)
{
    QFile file(path);
    // This is an expectation and not an assertion because gtest's ASSERT macros return without a
    // value, which a function that returns a map cannot do.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::map<QString, Method> methods;
    // Null until the first method, so an argument before it is ignored. The pointer goes to a map
    // element, which a std::map leaves in place when later methods are inserted.
    Method* method = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"method") {
            // The lookup by `[]` creates the entry at once, so that a method without any arguments
            // is counted too.
            method = &methods[attributes.value(QStringLiteral("name")).toString()];
        } else if (xml.name() == u"arg" && method) {
            // An argument that names no direction counts as an input, which is the default for
            // methods in D-Bus introspection data.
            const bool out = attributes.value(QStringLiteral("direction")) == u"out";
            (out ? method->out : method->in) += attributes.value(QStringLiteral("type"));
        }
    }
    // The reader is also at its end after a syntax error, so only this check tells a complete
    // description from one that broke off half way.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return methods;
}

class SearchServiceTest : public ::testing::Test
{
protected:
    // The program that the bus started for the test ends with it: the window that a
    // chosen result opens would keep it running, and its output open, past the test.
    ~SearchServiceTest() override
    {
        // The bus itself answers this question and starts nothing for it. When no program holds
        // the name the reply is invalid and there is nothing to end. Since the fixture is
        // destroyed after each test, a test does not leave its service to the next one.
        const QDBusReply<uint> pid =
            QDBusConnection::sessionBus().interface()->servicePid(kBusName);
        if (pid.isValid())
            ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
    }
};

QString interfaceFile(const char* name)
{
    return QStringLiteral(SKYVARNA_INTERFACES "/") + QString::fromLatin1(name);
}

TEST_F(SearchServiceTest, EveryMethodOfBothInterfacesAnswersWithItsSignature)
{
    const QStringList fra{QStringLiteral("fra")};
    const struct
    {
        QString path;
        QString interface;
        QString description;
        // The arguments of one call to each method, by its name. The C++ types decide the
        // signature that is sent: a QStringList goes out as `as` and `0u` as `u`, where a plain
        // `0` would go out as `i`.
        std::map<QString, QVariantList> calls;
    } services[] = {
        {kProviderPath,
         kProviderInterface,
         interfaceFile("org.gnome.ShellSearchProvider2.xml"),
         {
             {QStringLiteral("GetInitialResultSet"), {fra}},
             {QStringLiteral("GetSubsearchResultSet"),
              {QStringList{QStringLiteral("code:511")}, fra}},
             {QStringLiteral("GetResultMetas"), {QStringList{QStringLiteral("code:511")}}},
             {QStringLiteral("ActivateResult"), {QStringLiteral("code:511"), fra, 0u}},
             {QStringLiteral("LaunchSearch"), {fra, 0u}},
         }},
        {kRunnerPath,
         kRunnerInterface,
         interfaceFile("kf5_org.kde.krunner1.xml"),
         {
             {QStringLiteral("Actions"), {}},
             {QStringLiteral("Config"), {}},
             {QStringLiteral("Match"), {QStringLiteral("fra")}},
             {QStringLiteral("Run"), {QStringLiteral("code:511"), QString()}},
             {QStringLiteral("Teardown"), {}},
         }},
    };
    for (const auto& service : services) {
        const std::map<QString, Method> methods = methodsOf(service.description);
        // Equal sizes here and the lookup of each name below together prove that both sets of
        // names are the same. A method added to a description therefore fails the test until it
        // has a call in the table.
        ASSERT_EQ(methods.size(), service.calls.size()) << service.interface.toStdString();
        for (const auto& [name, method] : methods) {
            SCOPED_TRACE((service.interface + u'.' + name).toStdString());
            ASSERT_TRUE(service.calls.count(name));
            // The map yields the methods in the order of their names, so ActivateResult comes
            // before GetInitialResultSet: no call can count on a search made before it.
            const QDBusMessage reply =
                callOnTheBus(service.path, service.interface, name, service.calls.at(name));
            // A call that timed out comes back as a default message of the invalid type and stops
            // here, as an error reply does, before its signature is compared.
            ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << reply.errorMessage().toStdString();
            // KRunner's description writes Config's dictionary without its "a", which no
            // reply can carry; its runners reply with the dictionary.
            const QString out = method.out == u"{sv}" ? QStringLiteral("a{sv}") : method.out;
            // A reply without arguments has an empty signature, which equals the empty `out` of a
            // method that returns nothing.
            EXPECT_EQ(reply.signature().toStdString(), out.toStdString());
        }
    }
}

// The service describes its interfaces as the descriptions do: the same methods with
// the same arguments, so that a client reading either sees the same interface.
TEST_F(SearchServiceTest, ItDescribesItsInterfacesAsTheDescriptionsDo)
{
    const struct
    {
        QString path;
        QString interface;
        const char* file;
    } services[] = {
        {kProviderPath, kProviderInterface, "org.gnome.ShellSearchProvider2.xml"},
        {kRunnerPath, kRunnerInterface, "kf5_org.kde.krunner1.xml"},
    };
    for (const auto& service : services) {
        SCOPED_TRACE(service.file);
        const QDBusMessage reply =
            callOnTheBus(service.path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                         QStringLiteral("Introspect"), {});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // The interface's element of the service's own description, alone in a file.
        const QString described = reply.arguments().value(0).toString();
        // The closing quote belongs to the searched text, so that an interface whose name only
        // begins with this one is not taken for it. The element is cut out because methodsOf()
        // gathers the methods of all interfaces in a file, and others described for the object
        // would spoil the count.
        const auto start =
            described.indexOf(QStringLiteral("<interface name=\"") + service.interface + u'"');
        // The search begins at the element's start, so it finds this interface's own end tag. The
        // tag is left out of the cut and written back with the closing node.
        const auto end = described.indexOf(QStringLiteral("</interface>"), start);
        ASSERT_GE(start, 0);
        QFile own(QString::fromLatin1(::testing::TempDir().c_str()) +
                  QString::fromLatin1(service.file));
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("<node>" + described.mid(start, end - start).toUtf8() + "</interface></node>");
        // Closing flushes the buffered text to disk before methodsOf() opens the file by its name.
        own.close();
        const std::map<QString, Method> expected = methodsOf(interfaceFile(service.file));
        const std::map<QString, Method> offered = methodsOf(own.fileName());
        ASSERT_EQ(offered.size(), expected.size());
        for (const auto& [name, method] : expected) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(offered.count(name));
            // Types and their order are compared, not the names of the arguments.
            EXPECT_EQ(offered.at(name).in, method.in);
            EXPECT_EQ(offered.at(name).out, method.out);
        }
    }
}

TEST_F(SearchServiceTest, GdbusFindsTheHeathrowRowsAndANameAndDescription)
{
    // gdbus prints a reply as a tuple, and a tuple of one value has a comma before its closing
    // parenthesis, hence the `,)` after the list.
    EXPECT_EQ(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("GetInitialResultSet"),
                        {QStringLiteral("['heathrow']")}),
              QStringLiteral("(['code:900', 'name:956'],)\n"));
    // Three ids are asked for and two entries come back: the unknown id is left out and does not
    // fail the call. The whole text is compared, so the order of the keys counts as well. The row
    // "FRA : Frankfurt, Germany : Frankfurt" is divided into the name "FRA" and the description
    // after the first colon.
    EXPECT_EQ(gdbusCall(kProviderPath, kProviderInterface, QStringLiteral("GetResultMetas"),
                        {QStringLiteral("['code:511', 'no row', 'airline:127']")}),
              QStringLiteral("([{'description': <'Frankfurt, Germany : Frankfurt'>, "
                             "'icon': <'" SKYVARNA_APP_ID "'>, 'id': <'code:511'>, "
                             "'name': <'FRA'>}, "
                             "{'description': <'www.angelair.co.th/'>, "
                             "'icon': <'" SKYVARNA_APP_ID "'>, 'id': <'airline:127'>, "
                             "'name': <'Angel Airlines'>}],)\n"));
}

TEST_F(SearchServiceTest, TheShellsTermsAreSearchedJoinedByABlankByWordsAndAccentsFolded)
{
    const struct
    {
        QStringList terms;
        // Only this many results are compared, so a long list needs just its head here, and
        // `count` covers the rest: for "fra" three ids are compared out of 100 results.
        QStringList first; ///< the first of the results, best first
        qsizetype count;   ///< how many results there are
    } cases[] = {
        {strings({"fra"}), strings({"code:511", "name:531", "name:532"}), 100},
        {strings({"FRANKFURT,", "ger"}), strings({"name:532", "code:511", "code:621", "name:616"}),
         4},
        {strings({"angel"}), strings({"name:67", "airline:127", "airline:128"}), 9},
        {strings({"heathrow"}), strings({"code:900", "name:956"}), 2},
        {strings({"francisco", "san"}), strings({"code:1445", "name:1509"}), 2},
        {strings({"Z\xC3\xBCrich"}), strings({"name:1917", "code:1943"}), 2},
        {strings({"f"}), {}, 0},
        {{}, {}, 0},
        {strings({"fra", ""}), strings({"code:511", "name:531", "name:532"}), 100},
        {strings({"\xD1\x84\xD1\x80\xD0\xB0"}), {}, 0},
        {strings({"\xE5\x8C\x97\xE4\xBA\xAC"}), {}, 0},
        {{QString(100 * 1024, u'F')}, {}, 0},
    };
    for (const auto& c : cases) {
        // The cut keeps the text of 100 * 1024 letters out of the failure messages.
        SCOPED_TRACE(c.terms.join(u' ').left(40).toStdString());
        // The braces make the terms one argument of the call, so that even an empty list is sent,
        // as an empty array. A reply without arguments gives an invalid variant, which reads as an
        // empty list.
        const QStringList results = callOnTheBus(kProviderPath, kProviderInterface,
                                                 QStringLiteral("GetInitialResultSet"), {c.terms})
                                        .arguments()
                                        .value(0)
                                        .toStringList();
        EXPECT_EQ(results.mid(0, c.first.size()), c.first);
        EXPECT_EQ(results.size(), c.count);
    }
}

TEST_F(SearchServiceTest, ASubsearchKeepsTheEarlierResultsThatTheLongerTermsStillFind)
{
    const auto call = [](const QString& method, const QVariantList& arguments) {
        return callOnTheBus(kProviderPath, kProviderInterface, method, arguments)
            .arguments()
            .value(0)
            .toStringList();
    };
    const QStringList francisco =
        call(QStringLiteral("GetInitialResultSet"), {strings({"francisco"})});
    // The narrower search below finds two rows, so the first one must have found more, or the
    // subsearch would have nothing to drop.
    ASSERT_GT(francisco.size(), 2);
    EXPECT_EQ(
        call(QStringLiteral("GetSubsearchResultSet"), {francisco, strings({"francisco", "san"})}),
        strings({"code:1445", "name:1509"}));
    // Only earlier results: the Heathrow rows were not among them.
    EXPECT_EQ(call(QStringLiteral("GetSubsearchResultSet"),
                   {QStringList{QStringLiteral("code:900"), QStringLiteral("no row")},
                    strings({"heathrow"})}),
              QStringList{QStringLiteral("code:900")});
    // The Heathrow rows exist, but none is among the earlier results, so the answer is empty: a
    // subsearch narrows and does not search anew.
    EXPECT_EQ(call(QStringLiteral("GetSubsearchResultSet"), {francisco, strings({"heathrow"})}),
              QStringList{});
}

// This test does without the fixture, whose destructor looks for the service on the test's session
// bus. Here the service runs on a private bus, and the script ends it.
TEST(SearchServiceWithoutDisplay, ABusWithoutADisplayStartsTheServiceWhichAnswersAndLogsAChoice)
{
    // A bus of its own whose environment names no display and no platform, with a
    // runtime folder without a Wayland socket: as a desktop's bus before its session
    // gives it a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Declared before the process, so that the folder is removed only after the bus that uses it
    // is gone.
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString call = QStringLiteral("gdbus call --session --dest ") + kBusName +
                         QStringLiteral(" --object-path ") + kProviderPath +
                         QStringLiteral(" --method ") + kProviderInterface + u'.';
    // The calls are chained, so the status is that of the first to fail, or 0. The third shows
    // that the service still answers after the choice. The status is saved before the process is
    // looked up and killed, since those commands would overwrite it. gdbus prints the process as
    // "(uint32 1234,)": the first expansion leaves "1234,)" and the second "1234".
    const QString script =
        call + QStringLiteral("GetInitialResultSet \"['heathrow']\" && ") + call +
        QStringLiteral("ActivateResult code:900 \"['heathrow']\" 0 && ") + call +
        QStringLiteral("GetInitialResultSet \"['Z\u00FCrich']\"; status=$?; "
                       "pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path "
                       "/org/freedesktop/DBus --method "
                       "org.freedesktop.DBus.GetConnectionUnixProcessID ") +
        kBusName + QStringLiteral("); pid=${pid#*uint32 }; kill ${pid%,)}; exit $status");
    QProcess bus;
    bus.setProcessEnvironment(environment);
    // dbus-run-session starts a bus with the given configuration, runs the command after `--` on
    // it and ends with that command's status, so the exit code checked below is the script's.
    bus.start(QStringLiteral(SKYVARNA_DBUS_RUN_SESSION),
              {QStringLiteral("--config-file=" SKYVARNA_SESSION_BUS), QStringLiteral("--"),
               QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(bus.waitForFinished(60'000));
    const QString log = QString::fromUtf8(bus.readAllStandardError());
    EXPECT_EQ(bus.exitCode(), 0) << log.toStdString();
    // One line for each call, in turn; the `()` is the empty reply to ActivateResult.
    EXPECT_EQ(QString::fromUtf8(bus.readAllStandardOutput()),
              QStringLiteral("(['code:900', 'name:956'],)\n()\n(['name:1917', 'code:1943'],)\n"));
    const QString missing = QStringLiteral(
        "skyvarna: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)");
    EXPECT_TRUE(
        log.contains(missing + QStringLiteral(": the chosen result has no window to show in")))
        << log.toStdString();
}

/// One of KRunner's matches, as far as it is checked here.
struct Match
{
    QString id;
    QString text;
    QString subtext;
    QStringList actions;
    double relevance = 0;
};

std::vector<Match> matchesOf(const QDBusMessage& reply)
{
    std::vector<Match> matches;
    // It must be const: on a const QDBusArgument `beginArray` and `beginStructure` read, while the
    // overloads for one that is not const write.
    const auto list = qvariant_cast<QDBusArgument>(reply.arguments().value(0));
    list.beginArray();
    while (!list.atEnd()) {
        Match match;
        QString icon;
        int type = 0;
        QVariantMap properties;
        list.beginStructure();
        // The fields can only be read in the order they were sent, with the signature
        // `sssida{sv}`, so the type is read too although nothing checks it.
        list >> match.id >> match.text >> icon >> type >> match.relevance >> properties;
        list.endStructure();
        // A key that is absent gives an empty value, so a match without actions ends up with an
        // empty list.
        match.subtext = properties.value(QStringLiteral("subtext")).toString();
        match.actions = properties.value(QStringLiteral("actions")).toStringList();
        // Checked here for each match, so the callers need not look at the icon.
        EXPECT_EQ(icon, QStringLiteral(SKYVARNA_APP_ID));
        matches.push_back(match);
    }
    list.endArray();
    return matches;
}

TEST_F(SearchServiceTest, KRunnerGetsTheRowsWithTheWebSiteActionOnAirlines)
{
    const QDBusMessage actions =
        callOnTheBus(kRunnerPath, kRunnerInterface, QStringLiteral("Actions"), {});
    ASSERT_EQ(actions.type(), QDBusMessage::ReplyMessage);
    const auto list = qvariant_cast<QDBusArgument>(actions.arguments().value(0));
    QString id, text, icon;
    list.beginArray();
    list.beginStructure();
    list >> id >> text >> icon;
    list.endStructure();
    // One structure has been read, and being at the end now proves that there is just one action.
    EXPECT_TRUE(list.atEnd());
    list.endArray();
    EXPECT_EQ(id, QStringLiteral("open-website"));

    const std::vector<Match> angel = matchesOf(callOnTheBus(
        kRunnerPath, kRunnerInterface, QStringLiteral("Match"), {QStringLiteral("Angel")}));
    // An assertion, because the indexes and `back()` below need the matches to be there. Nine is
    // also the number that GetInitialResultSet gives for "angel", and the ids at 0 and 2 are the
    // same there, so both interfaces find the rows in one order.
    ASSERT_EQ(angel.size(), 9u);
    // The most relevant first, and each less than the one before.
    EXPECT_LE(angel[0].relevance, 1.0);
    // Strictly falling values leave no ties, so sorting by relevance keeps this order. With the
    // checks on the first and the last, every value lies above 0 and at most at 1.
    for (std::size_t i = 1; i < angel.size(); ++i)
        EXPECT_LT(angel[i].relevance, angel[i - 1].relevance) << i;
    EXPECT_GT(angel.back().relevance, 0.0);
    EXPECT_EQ(angel[0].id, QStringLiteral("name:67"));
    // The row "Angeles City, Philippines (CRK) - Clark Clark Air Base" is divided at its first
    // comma: the city is the text and the rest the subtext.
    EXPECT_EQ(angel[0].text, QStringLiteral("Angeles City"));
    EXPECT_EQ(angel[0].subtext, QStringLiteral("Philippines (CRK) - Clark Clark Air Base"));
    EXPECT_TRUE(angel[0].actions.isEmpty());
    EXPECT_EQ(angel[2].id, QStringLiteral("airline:128"));
    EXPECT_EQ(angel[2].subtext, QStringLiteral("www.angelairlines.com/"));
    EXPECT_EQ(angel[2].actions, QStringList{QStringLiteral("open-website")});

    // A single letter gets no matches here, though `--find a` on the command line prints rows; the
    // other interface likewise answers "f" with nothing.
    EXPECT_TRUE(matchesOf(callOnTheBus(kRunnerPath, kRunnerInterface, QStringLiteral("Match"),
                                       {QStringLiteral("a")}))
                    .empty());
}

} // namespace
} // namespace skyvarna
