// The three reference tables and the lookup modes that show them, one mode a table.
#pragma once

#include "core/Table.h"

#include <string_view>

namespace skyvarna {

struct ReferenceTables
{
    Table codeTable;    ///< airports by code
    Table nameTable;    ///< airports by place name
    Table airlineTable; ///< airlines with their web addresses
};

enum class Mode
{
    ByCode,
    ByName,
    Airline
};

/// The table that `mode` shows.
const Table& tableOf(const ReferenceTables& tables, Mode mode);
/// The title of the table that `mode` shows: "Airports by code", "Airports by name",
/// "Airlines".
std::string_view titleOf(Mode mode);

/// The table's short name, where a script or the desktop names it: "code", "name",
/// "airline".
std::string_view tableName(Mode mode);

} // namespace skyvarna
