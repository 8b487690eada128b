// The program's own reference tables.
#include "BuiltInTables.h"

#include "EmbeddedTables.h"
#include "TableLoader.h"

namespace skyvarna {

ReferenceTables loadReferenceTables()
{
    return {tableOverLines(embedded::codeTableBytes()), tableOverLines(embedded::nameTableBytes()),
            tableOverLines(embedded::airlineTableBytes())};
}

} // namespace skyvarna
