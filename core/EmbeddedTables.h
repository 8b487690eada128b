// The bytes of data/*.txt, compiled into the program by the build (cmake/EmbedTables.cmake).
#pragma once

#include <string_view>

namespace skyvarna::embedded {

std::string_view codeTableBytes();    ///< data/code_table.txt
std::string_view nameTableBytes();    ///< data/name_table.txt
std::string_view airlineTableBytes(); ///< data/airline_table.txt

} // namespace skyvarna::embedded
