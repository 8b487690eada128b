// Table and its index error.
#include "core/Table.h"

namespace skyvarna {

ListIndexError::ListIndexError(long long index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
{
}

Table::Table() : rows_(std::make_shared<const Rows>())
{
}

Table::Table(std::vector<std::string> rows)
{
    // The strings stay where they are once the vector is held, so views into them hold.
    auto owned = std::make_shared<const std::vector<std::string>>(std::move(rows));
    std::vector<std::string_view> views(owned->begin(), owned->end());
    rows_ =
        std::make_shared<const Rows>(Rows{std::move(views), std::move(owned), nullptr, nullptr});
}

Table::Table(std::vector<std::string_view> rows, std::shared_ptr<const void> owner)
    : rows_(std::make_shared<const Rows>(Rows{std::move(rows), std::move(owner), nullptr, nullptr}))
{
}

std::string_view Table::row(int index) const
{
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    return rows_->views[static_cast<std::size_t>(index)];
}

PrefixMatches Table::rowsBeginningWith(std::string_view text) const
{
    if (!rows_->index)
        rows_->index = std::make_unique<const PrefixIndex>(rows_->views);
    return rows_->index->rowsBeginningWith(text);
}

const WordIndex& Table::words() const
{
    if (!rows_->words)
        rows_->words = std::make_unique<const WordIndex>(rows_->views);
    return *rows_->words;
}

} // namespace skyvarna
