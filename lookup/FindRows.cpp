// The text folded as the rows are written, then searched table by table.
#include "lookup/FindRows.h"

#include "core/RowsMatching.h"
#include "core/Windows1251.h"

namespace skyvarna {

namespace {

// TEMPORARY until the accent fold: UTF-8 to Windows-1251.
std::string rowBytes(std::string_view utf8)
{
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80         ? 1
                           : (b >> 5) == 6  ? 2
                           : (b >> 4) == 14 ? 3
                           : (b >> 3) == 30 ? 4
                                            : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            text += u'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? b : (b & (0x7F >> length));
        for (int k = 1; k < length; ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        i += static_cast<std::size_t>(length);
    }
    return toWindows1251(text);
}

} // namespace

std::vector<TableRows> findRows(const ReferenceTables& tables, const FindRequest& request,
                                std::string_view utf8)
{
    const std::string text = rowBytes(utf8);
    std::vector<TableRows> found;
    for (const Mode mode : request.tables)
        found.push_back({mode, rowsMatching(tableOf(tables, mode), text, request.limit)});
    return found;
}

} // namespace skyvarna
