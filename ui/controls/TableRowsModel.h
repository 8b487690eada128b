// A table's rows as a Qt list model: the result list draws from it without an item per
// row, and a new table is one model reset.
#pragma once

#include "core/Table.h"

#include <QAbstractListModel>

namespace skyvarna {

class TableRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const Table& table() const { return table_; }
    void setTable(const Table& table);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Table table_;
};

} // namespace skyvarna
