// Table and its index error.
#include "Table.h"

namespace skyvarna {

ListIndexError::ListIndexError(long long index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
{
}

Table::Table() : rows_(std::make_shared<const std::vector<std::string>>())
{
}

Table::Table(std::vector<std::string> rows)
    : rows_(std::make_shared<const std::vector<std::string>>(std::move(rows)))
{
}

const std::string& Table::row(int index) const
{
    if (index < 0 || index >= count())
        throw ListIndexError(index);
    return (*rows_)[static_cast<std::size_t>(index)];
}

} // namespace skyvarna
