// The program's own reference tables.
#include "BuiltInTables.h"

#include "EmbeddedTables.h"
#include "TableLoader.h"

namespace skyvarna {

ReferenceTables loadReferenceTables()
{
    return {tableFromLines(embedded::codeTableBytes()), tableFromLines(embedded::nameTableBytes()),
            tableFromLines(embedded::airlineTableBytes())};
}

} // namespace skyvarna
