// KRunner's answers.
#include "lookup/KRunnerProvider.h"

#include "core/AccentFold.h"
#include "core/WebLinks.h"
#include "core/Windows1251.h"

namespace skyvarna {

namespace {

// KRunner's kinds of match; a prefix search offers possible matches.
constexpr int kPossibleMatch = 30;

} // namespace

KRunnerProvider::KRunnerProvider(const ReferenceTables& tables, ServiceRequests& requests,
                                 std::function<void()> called, OpenAddress open, QObject* parent)
    : QObject(parent), tables_(tables), requests_(requests), called_(std::move(called)),
      open_(std::move(open))
{
    registerKRunnerTypes();
}

RemoteActions KRunnerProvider::Actions()
{
    called_();
    return {{QString::fromLatin1(kOpenWebSite), QStringLiteral("Open the airline's web site"),
             QStringLiteral("internet-web-browser")}};
}

QVariantMap KRunnerProvider::Config()
{
    called_();
    return {};
}

RemoteMatches KRunnerProvider::Match(const QString& query)
{
    called_();
    const std::vector<FoundRow> found =
        desktopResults(tables_, foldAccents(query.toStdString()), kMostDesktopResults);
    RemoteMatches matches;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const FoundRow& row = found[i];
        const RowParts parts = splitRow(row.mode, tableOf(tables_, row.mode).row(row.row));
        QStringList actions;
        if (row.mode == Mode::Airline)
            actions.append(QString::fromLatin1(kOpenWebSite));
        // Best first: the order of the results, the first of them the most relevant.
        const double relevance =
            1.0 - static_cast<double>(i) / static_cast<double>(found.size() + 1);
        matches.append(
            {QString::fromStdString(resultId(row)),
             QString::fromStdU16String(fromWindows1251(parts.key)),
             QStringLiteral(SKYVARNA_APP_ID),
             kPossibleMatch,
             relevance,
             {{QStringLiteral("subtext"), QString::fromStdU16String(fromWindows1251(parts.rest))},
              {QStringLiteral("category"), QString::fromLatin1(titleOf(row.mode))},
              {QStringLiteral("actions"), actions}}});
    }
    return matches;
}

void KRunnerProvider::Run(const QString& matchId, const QString& actionId)
{
    called_();
    const std::optional<FoundRow> found = parseResultId(tables_, matchId.toStdString());
    if (!found)
        return;
    if (actionId.isEmpty())
        requests_.showRow(*found);
    else if (actionId == QLatin1String(kOpenWebSite) && found->mode == Mode::Airline)
        openWebSite(found->row);
}

void KRunnerProvider::openWebSite(int row)
{
    // The address as "Goto URL" hands it on, and a failure told as the window tells it.
    const std::string address = airlineSiteAddress(tables_.airlineTable.row(row));
    const LinkOutcome outcome = open_(address);
    if (outcome != LinkOutcome::Opened)
        requests_.reportLinkFailure(address, outcome);
}

void KRunnerProvider::Teardown()
{
    called_();
}

} // namespace skyvarna
