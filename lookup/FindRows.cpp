// The text folded as the rows are written, then searched table by table.
#include "lookup/FindRows.h"

#include "core/AccentFold.h"
#include "core/WordSearch.h"

namespace skyvarna {

std::vector<TableRows> findRows(const ReferenceTables& tables, const FindRequest& request,
                                std::string_view utf8)
{
    const std::string text = foldAccents(utf8);
    std::vector<TableRows> found;
    for (const Mode mode : request.tables) {
        TableRows rows{mode, {}};
        for (const FoundRow& row : wordSearch(tables, mode, text, request.limit))
            rows.rows.push_back(row.row);
        found.push_back(std::move(rows));
    }
    return found;
}

} // namespace skyvarna
