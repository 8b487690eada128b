// Which table each mode shows, its title and its name.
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

std::string_view titleOf(Mode mode)
{
    switch (mode) {
    case Mode::ByCode:
        return "Airports by code";
    case Mode::ByName:
        return "Airports by name";
    case Mode::Airline:
        break;
    }
    return "Airlines";
}

std::string_view tableName(Mode mode)
{
    switch (mode) {
    case Mode::ByCode:
        return "code";
    case Mode::ByName:
        return "name";
    case Mode::Airline:
        break;
    }
    return "airline";
}

} // namespace skyvarna
