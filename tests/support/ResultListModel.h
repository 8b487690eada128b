// The result list without a window: rows, selection and scrolling of a list that shows
// 15 rows at once. Tests, benchmarks and fuzzers drive the lookup logic through it.
#pragma once

#include "core/ResultList.h"

namespace skyvarna {

class ResultListModel : public ResultList
{
public:
    static constexpr int kVisibleRows = 15;

    int rowCount() const { return rows_.count(); }
    std::string_view rowText(int index) const override { return rows_.row(index); }
    const Table& table() const override { return rows_; }
    int selectedRow() const override { return selected_; }
    void selectRow(int index) override;
    /// Index of the first visible row.
    int topRow() const { return top_; }
    void setTopRow(int index) override;
    void replaceRows(const Table& table) override;
    void beginUpdate() override {}
    void endUpdate() override {}

private:
    int lastTopRow() const;

    Table rows_;
    int selected_ = -1;
    int top_ = 0;
};

} // namespace skyvarna
