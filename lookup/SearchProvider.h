// GNOME Shell's search provider: the methods of org.gnome.Shell.SearchProvider2, which
// the adaptor made from the interface's description calls.
#pragma once

#include "core/ReferenceTables.h"
#include "lookup/ServiceRequests.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace skyvarna {

/// The shell hands over its search as terms split at blanks; the rows are searched for
/// the terms joined by one blank each, as Windows-1251 bytes with accents folded.
std::string searchTextOf(const QStringList& terms);

class SearchProvider : public QObject
{
    Q_OBJECT

public:
    /// Where the service places this object on the bus.
    static constexpr const char* kObjectPath = SKYVARNA_OBJECT_PATH "/SearchProvider";
    /// `called` runs at every call from the bus.
    SearchProvider(const ReferenceTables& tables, ServiceRequests& requests,
                   std::function<void()> called, QObject* parent);

    QStringList GetInitialResultSet(const QStringList& terms);
    /// The earlier results that the longer terms still find.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    /// Each result's identifier, its key as the name, the rest of its row as the
    /// description, and the program's icon; identifiers of no row are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    const ReferenceTables& tables_;
    ServiceRequests& requests_;
    const std::function<void()> called_;
};

} // namespace skyvarna
