// The search provider's answers.
#include "lookup/SearchProvider.h"

#include "core/AccentFold.h"
#include "core/Windows1251.h"

#include <QDBusMetaType>

namespace skyvarna {

// The calls that search and the one that opens the window all build their text here, so the same
// terms mean the same search in each: "new" and "york" become "new york".
std::string searchTextOf(const QStringList& terms)
{
    return foldAccents(terms.join(u' ').toStdString());
}

// The tables and the requests are kept as references and must outlive this object. `called` must
// hold a function, since every bus method invokes it before doing anything else.
SearchProvider::SearchProvider(const ReferenceTables& tables, ServiceRequests& requests,
                               std::function<void()> called, QObject* parent)
    : QObject(parent), tables_(tables), requests_(requests), called_(std::move(called))
{
    // The results' descriptions: the adaptor offers no method whose types the D-Bus
    // marshalling does not know.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

// No result is remembered between calls: the identifiers returned here carry all that the later
// methods need to find the rows again.
QStringList SearchProvider::GetInitialResultSet(const QStringList& terms)
{
    called_();
    QStringList identifiers;
    for (const FoundRow& found : desktopResults(tables_, searchTextOf(terms), kMostDesktopResults))
        identifiers.append(QString::fromStdString(resultId(found)));
    return identifiers;
}

QStringList SearchProvider::GetSubsearchResultSet(const QStringList& previousResults,
                                                  const QStringList& terms)
{
    called_();
    std::vector<FoundRow> previous;
    // An identifier that no longer parses to a row is dropped, and the others are still narrowed.
    for (const QString& identifier : previousResults)
        if (const std::optional<FoundRow> found = parseResultId(tables_, identifier.toStdString()))
            previous.push_back(*found);
    QStringList identifiers;
    for (const FoundRow& found :
         narrowedResults(tables_, previous, searchTextOf(terms), kMostDesktopResults))
        identifiers.append(QString::fromStdString(resultId(found)));
    return identifiers;
}

// The answer can be shorter than the request, so a result is matched by its "id" entry, not by its
// position.
QList<QVariantMap> SearchProvider::GetResultMetas(const QStringList& identifiers)
{
    called_();
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        const std::optional<FoundRow> found = parseResultId(tables_, identifier.toStdString());
        if (!found)
            continue;
        const RowParts parts = splitRow(found->mode, tableOf(tables_, found->mode).row(found->row));
        // The key and the rest are Windows-1251 bytes, so they are decoded as such; fromStdString
        // would read them as UTF-8 and garble letters beyond ASCII.
        metas.append({
            {QStringLiteral("id"), identifier},
            {QStringLiteral("name"), QString::fromStdU16String(fromWindows1251(parts.key))},
            {QStringLiteral("description"), QString::fromStdU16String(fromWindows1251(parts.rest))},
            // A serialized icon: a string is the name of an icon of the theme.
            {QStringLiteral("icon"), QStringLiteral(SKYVARNA_APP_ID)},
        });
    }
    return metas;
}

// The identifier alone picks the row; one that names no row opens nothing.
void SearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint)
{
    called_();
    if (const std::optional<FoundRow> found = parseResultId(tables_, identifier.toStdString()))
        requests_.showRow(*found);
}

void SearchProvider::LaunchSearch(const QStringList& terms, uint)
{
    called_();
    requests_.showSearch(searchTextOf(terms));
}

} // namespace skyvarna
