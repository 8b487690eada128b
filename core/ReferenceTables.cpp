// Which table each mode shows.
#include "core/ReferenceTables.h"

namespace skyvarna {

const Table& tableOf(const ReferenceTables& tables, Mode mode)
{
    switch (mode) {
    case Mode::ByCode:
        return tables.codeTable;
    case Mode::ByName:
        return tables.nameTable;
    case Mode::Airline:
        return tables.airlineTable;
    }
    return tables.codeTable;
}

} // namespace skyvarna
