// Generated tables of the real ones' sizes and row shapes, sorted, for the benchmarks
// until the built-in tables are part of the build.
#pragma once

#include "ReferenceTables.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace skyvarna::bench {

class RowGenerator
{
public:
    char letter() { return static_cast<char>('A' + next() % 26); }
    std::string word()
    {
        std::string text(1, letter());
        const int length = 4 + static_cast<int>(next() % 7);
        for (int k = 1; k < length; ++k)
            text += static_cast<char>('a' + next() % 26);
        return text;
    }

private:
    std::uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    std::uint32_t state_ = 12345;
};

inline Table sortedTable(std::vector<std::string> rows)
{
    std::sort(rows.begin(), rows.end());
    return Table(std::move(rows));
}

inline ReferenceTables standInTables()
{
    RowGenerator generate;
    std::set<std::string> codes;
    while (codes.size() < 1947)
        codes.insert({generate.letter(), generate.letter(), generate.letter()});
    std::vector<std::string> byCode, byName, airlines;
    for (const std::string& code : codes) {
        const std::string city = generate.word(), country = generate.word();
        const std::string airport = generate.word();
        byCode.push_back(code + " : " + city + ", " + country + " : " + airport + " ");
        if (byName.size() < 1918)
            byName.push_back(city + ", " + country + " (" + code + ") - " + airport);
    }
    for (int k = 0; k < 707; ++k) {
        const std::string name = generate.word();
        airlines.push_back(name + " Air  www." + name + "air.com");
    }
    return {sortedTable(byCode), sortedTable(byName), sortedTable(airlines)};
}

} // namespace skyvarna::bench
