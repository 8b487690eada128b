// What the search, the modes and the web links need of the result list.
#pragma once

#include "core/Table.h"

#include <string_view>

namespace skyvarna {

/// The result list as the lookup logic sees it. None of these operations counts as a
/// selection by the user: none of them may raise the list's click.
class ResultList
{
public:
    virtual ~ResultList() = default;

    /// The whole text of row `index`; throws ListIndexError outside the rows.
    virtual std::string_view rowText(int index) const = 0;
    /// All rows at once, in order: the table last given to replaceRows. The search asks
    /// it for the rows that match, without a call per row.
    virtual const Table& table() const = 0;
    /// Index of the selected row, -1 when none is.
    virtual int selectedRow() const = 0;
    /// Makes row `index` the only selected row and scrolls just far enough to show it;
    /// nothing happens when it is already selected. An index outside the rows leaves no
    /// row selected.
    virtual void selectRow(int index) = 0;
    /// Scrolls so that row `index` is the top row, or as near as the list goes while
    /// its last row stays at the bottom. The selection does not change.
    virtual void setTopRow(int index) = 0;

    /// Replaces all rows by those of `table`: afterwards no row is selected and the top
    /// row is 0.
    virtual void replaceRows(const Table& table) = 0;
    /// Between the two the list does not redraw; endUpdate redraws it once.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
};

} // namespace skyvarna
