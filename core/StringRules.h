// The string rules every part of the program shares: positions count from 1,
// 0 means "absent", and a copy clamps its range instead of failing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skyvarna {

/// Position (from 1) of the first occurrence of `needle` in `text`, compared byte for
/// byte; 0 when it does not occur or when `needle` is empty.
std::size_t positionOf(std::string_view needle, std::string_view text);

/// The `count` characters of `text` from position `from` (counted from 1). A `from`
/// below 1 counts as 1, a count past the end stops at the end; `from` past the end or a
/// `count` of zero or less gives an empty text.
std::string copyText(std::string_view text, long long from, long long count);

} // namespace skyvarna
