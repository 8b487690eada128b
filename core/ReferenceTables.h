// The three reference tables and the lookup modes that show them, one mode a table.
#pragma once

#include "core/Table.h"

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

} // namespace skyvarna
