// The three reference tables the lookup window shows.
#pragma once

#include "core/Table.h"

namespace skyvarna {

struct ReferenceTables
{
    Table codeTable;    ///< airports by code
    Table nameTable;    ///< airports by place name
    Table airlineTable; ///< airlines with their web addresses
};

} // namespace skyvarna
