// The figures of the reference tables (counts, forms, orders), computed from their rows.
#pragma once

#include "core/ReferenceTables.h"

#include <map>
#include <string>

namespace skyvarna::census {

/// Every figure by name, numbers written in decimal.
std::map<std::string, std::string> tableFigures(const ReferenceTables& tables);

} // namespace skyvarna::census
