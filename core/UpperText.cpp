// The case fold of the search.
#include "core/UpperText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace skyvarna {

std::string UpperText(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), upperByte);
    return folded;
}

int compareFolded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    const auto sameEightBytes = [&](std::size_t k) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + k, 8);
        std::memcpy(&y, b.data() + k, 8);
        return x == y;
    };
    for (std::size_t k = 0; k < common; ++k) {
        // Bytes that are equal are equal folded: runs of them are passed eight at a time,
        // which is what rows that differ only near their end need.
        while (k + 8 <= common && sameEightBytes(k))
            k += 8;
        if (k == common)
            break;
        const auto x = static_cast<unsigned char>(upperByte(a[k]));
        const auto y = static_cast<unsigned char>(upperByte(b[k]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace skyvarna
