// Rows shown as text, converted only when drawn.
#include "ui/controls/TableRowsModel.h"

#include "core/Windows1251.h"

namespace skyvarna {

void TableRowsModel::setTable(const Table& table)
{
    beginResetModel();
    table_ = table;
    endResetModel();
}

int TableRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.count();
}

QVariant TableRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= table_.count())
        return {};
    return QString::fromStdU16String(fromWindows1251(table_.row(index.row())));
}

} // namespace skyvarna
