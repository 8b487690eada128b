// SHA-256 of a byte string, as hex: the digest CMake's file(SHA256) gives of a file, so
// that a test can hold bytes compiled into the program against the committed file's.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna::fixture {

/// The SHA-256 digest of `bytes` in 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

} // namespace skyvarna::fixture
