// A reference table: a fixed, ordered list of rows of Windows-1251 bytes.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace skyvarna {

/// Raised for a row index outside a list; the message is "List index out of bounds (N)".
class ListIndexError : public std::out_of_range
{
public:
    explicit ListIndexError(long long index);
};

/// Immutable ordered rows. Copies share the same rows, so handing a table to the result
/// list costs nothing; the rows themselves are never changed, sorted or trimmed.
class Table
{
public:
    Table();
    explicit Table(std::vector<std::string> rows);

    int count() const { return static_cast<int>(rows_->size()); }
    /// Row `index` (from 0); throws ListIndexError outside the rows.
    const std::string& row(int index) const;
    /// All rows, in order, without a copy.
    std::span<const std::string> rows() const { return *rows_; }
    /// A copy of all rows, in order.
    std::vector<std::string> copyRows() const { return *rows_; }

private:
    std::shared_ptr<const std::vector<std::string>> rows_;
};

} // namespace skyvarna
