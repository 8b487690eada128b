// The services without a display, and the log lines of what they cannot show.
#include "app/SearchWithoutDisplay.h"

#include "core/BuiltInTables.h"
#include "lookup/DesktopNotification.h"
#include "lookup/DesktopSearch.h"
#include "platform/OpenInBrowser.h"
#include "ui/forms/LinkFailureBox.h"

#include <QCoreApplication>
#include <cstdio>

namespace skyvarna {

NoDisplayRequests::NoDisplayRequests(std::string missing) : missing_(std::move(missing))
{
}

void NoDisplayRequests::showRow(FoundRow)
{
    ignored();
}

void NoDisplayRequests::showSearch(const std::string&)
{
    ignored();
}

void NoDisplayRequests::reportLinkFailure(const std::string& address, LinkOutcome outcome)
{
    const QString text = linkFailureText(address, outcome);
    if (!notifyDesktop(QCoreApplication::applicationName(), text)) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void NoDisplayRequests::ignored() const
{
    std::fprintf(stderr, "%s: the chosen result has no window to show in\n", missing_.c_str());
    std::fflush(stderr);
}

int serveWithoutDisplay(int argc, char** argv, const std::string& missing)
{
    const QCoreApplication application(argc, argv);
    std::fprintf(stderr, "%s: answering the desktop's search without a window\n", missing.c_str());
    std::fflush(stderr);
    const ReferenceTables tables = loadReferenceTables();
    NoDisplayRequests requests(missing);
    const auto search = startDesktopSearch(tables, requests, &OpenInBrowser, true);
    return QCoreApplication::exec();
}

} // namespace skyvarna
