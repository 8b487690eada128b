// The search of the command line: the rows a text finds in each table it names.
#pragma once

#include "core/ReferenceTables.h"
#include "lookup/CommandLineOptions.h"
#include "lookup/RowPrinting.h"

#include <string_view>
#include <vector>

namespace skyvarna {

/// The rows that `utf8` finds in each of the request's tables, in its order, at most
/// its limit of each.
std::vector<TableRows> findRows(const ReferenceTables& tables, const FindRequest& request,
                                std::string_view utf8);

} // namespace skyvarna
