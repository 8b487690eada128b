// Scrolling of the windowless result list.
#include "tests/support/ResultListModel.h"

#include <algorithm>

namespace skyvarna {

int ResultListModel::lastTopRow() const
{
    return std::max(0, rowCount() - kVisibleRows);
}

void ResultListModel::selectRow(int index)
{
    if (index == selected_)
        return;
    if (index < 0 || index >= rowCount()) {
        selected_ = -1;
        return;
    }
    selected_ = index;
    if (index < top_)
        top_ = index;
    else if (index >= top_ + kVisibleRows)
        top_ = index - kVisibleRows + 1;
}

void ResultListModel::setTopRow(int index)
{
    top_ = std::clamp(index, 0, lastTopRow());
}

void ResultListModel::replaceRows(const Table& table)
{
    rows_ = table;
    selected_ = -1;
    top_ = 0;
}

} // namespace skyvarna
