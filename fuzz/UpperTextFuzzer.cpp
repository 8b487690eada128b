// Fuzzes the case fold against the C library's ASCII capitals plus the Cyrillic rule,
// checks that folding twice changes nothing more, and that comparing two texts folded
// on the fly orders them as comparing their folded copies does.
#include "core/UpperText.h"
#include "fuzz/FuzzCheck.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// What the fold must make of one byte: the "C" locale's capital for a..z only, and for
// the small Cyrillic letters E0h..FFh the capital 20h below. A0h, B8h and the rest stay.
unsigned char expectedCapital(unsigned char b)
{
    if (b < 0x80 && std::islower(b))
        return static_cast<unsigned char>(std::toupper(b));
    return b >= 0xE0 ? static_cast<unsigned char>(b - 0x20) : b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string folded = skyvarna::UpperText(text);
    FUZZ_CHECK(folded.size() == text.size());
    for (std::size_t i = 0; i < size; ++i)
        FUZZ_CHECK(static_cast<unsigned char>(folded[i]) == expectedCapital(data[i]));
    FUZZ_CHECK(skyvarna::UpperText(folded) == folded);

    const std::string_view first = text.substr(0, size / 2);
    const std::string_view second = text.substr(size / 2);
    const int expected = skyvarna::UpperText(first).compare(skyvarna::UpperText(second));
    const int compared = skyvarna::compareFolded(first, second);
    FUZZ_CHECK((compared > 0) - (compared < 0) == (expected > 0) - (expected < 0));
    return 0;
}
