// The program's own reference tables, built from the bytes compiled into it.
#pragma once

#include "core/ReferenceTables.h"

namespace skyvarna {

/// Splits the compiled-in table text into the three tables. The program calls it once,
/// before the lookup window is first shown; no file is read.
ReferenceTables loadReferenceTables();

} // namespace skyvarna
