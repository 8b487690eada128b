// The committed files data/*.txt as the build configured them: each file's name, size and
// SHA-256 digest, written by tests/core/CMakeLists.txt (configured again when a file changes).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace skyvarna::fixture {

struct CommittedFile
{
    std::string_view name;
    std::size_t size;
    std::string_view sha256;
};

/// data/code_table.txt, data/name_table.txt, data/airline_table.txt, in that order.
std::span<const CommittedFile> committedTables();

} // namespace skyvarna::fixture
