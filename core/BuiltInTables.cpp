// The program's own reference tables.
#include "core/BuiltInTables.h"

#include "core/EmbeddedTables.h"
#include "core/TableLoader.h"

namespace skyvarna {

ReferenceTables loadReferenceTables()
{
    return {tableOverLines(embedded::codeTableBytes()), tableOverLines(embedded::nameTableBytes()),
            tableOverLines(embedded::airlineTableBytes())};
}

} // namespace skyvarna
