// Fuzzes the result list's type-ahead with random bytes at random moments on a small
// random list, against a plain account of it: bytes typed less than 500 ms apart make
// one text, a longer pause starts afresh, Backspace takes back the last byte; the row
// found is the first that begins with the text, row 0 for an empty text, none (-1)
// when no row does. So Backspace after a pause always comes back to row 0.
#include "core/TypeAhead.h"
#include "core/UpperText.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/ResultListModel.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

int firstRowBeginningWith(const skyvarna::ResultListModel& list, const std::string& text)
{
    if (text.empty())
        return 0;
    const std::string folded = skyvarna::UpperText(text);
    for (int i = 0; i < list.rowCount(); ++i) {
        const std::string_view row = list.rowText(i);
        if (row.size() >= text.size() && skyvarna::UpperText(row.substr(0, text.size())) == folded)
            return i;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<std::string> rows(static_cast<std::size_t>(input.ConsumeIntegralInRange(1, 20)));
    for (std::string& row : rows)
        row = input.ConsumeRandomLengthString(6);
    skyvarna::ResultListModel list;
    list.replaceRows(skyvarna::Table(std::move(rows)));

    skyvarna::TypeAhead::Time now{std::chrono::hours(1)};
    skyvarna::TypeAhead typeAhead;
    std::string typed;
    bool first = true;
    while (input.remaining_bytes() > 0) {
        // Pauses around the 500 ms that separate one typed text from the next.
        const auto pause = std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 1000));
        now += pause;
        const char byte =
            input.ConsumeBool() ? skyvarna::TypeAhead::kBackspace : input.ConsumeIntegral<char>();
        if (first || pause >= skyvarna::TypeAhead::kDelay)
            typed.clear();
        first = false;
        if (byte == skyvarna::TypeAhead::kBackspace) {
            if (!typed.empty())
                typed.pop_back();
        } else {
            typed += byte;
        }
        FUZZ_CHECK(typeAhead.type(byte, now, list) == firstRowBeginningWith(list, typed));
    }
    return 0;
}
