// The figures of the reference tables, computed row by row from the loaded tables.
#include "tests/core/TableFigures.h"

#include "core/UpperText.h"

#include <algorithm>
#include <regex>
#include <set>
#include <utility>
#include <vector>

namespace skyvarna::census {
namespace {

using Rows = std::vector<std::string>;
using Figures = std::map<std::string, std::string>;

const std::string kNbsp = "\xA0";

// Code table: a field neither begins nor ends with a blank, a no-break space or a colon.
const std::string F = "[^:\xA0 ](?:[^:]*[^:\xA0 ])?";
const std::string C = "[A-Z]{3}";

const std::vector<std::pair<std::string, std::string>>& codeVariants()
{
    static const std::vector<std::pair<std::string, std::string>> variants = {
        {"with airport name", C + " : " + F + " : " + F + " "},
        {"without airport name", C + " : " + F + " "},
        {"empty airport name", C + " : " + F + " : "},
        {"with airport name, no final blank", C + " : " + F + " : " + F},
        {"without airport name, no final blank", C + " : " + F},
        {"colon after the place, nothing after it", C + " : " + F + ": "},
        {"colon after the place, with an airport name", C + " : " + F + ": " + F + " ?"},
        {"second colon without the blank after it", C + " : " + F + " :" + F + " "},
        {"no-break space before the first colon", C + "\xA0: " + F + " : " + F + " "},
        {"no-break space after the first colon", C + " :\xA0" + F + "(?: : " + F + ")? "},
        {"no-break space before the second colon", C + " : " + F + "\xA0: " + F + " "},
        {"colon directly after the code", C + ": " + F + " : " + F + " "},
        {"four-letter code", "[A-Z]{4} : " + F + "(?: : " + F + ")? ?"},
        {"code written twice", "(" + C + ")\\1 : " + F + "(?: : " + F + ")? ?"},
        {"further colon inside the airport name", C + " : " + F + " : " + F + ": " + F + " "},
        {"two final blanks", C + " : " + F + " : " + F + "  "},
    };
    return variants;
}

// Name table: the place, the code in parentheses, the airport part.
const std::string P = "[^ \xA0(](?:[^()]|\\([A-Z][a-z]+\\))*?";
const std::string A = "[^ \xA0-](?:.*[^ \xA0])?";
const std::string N = "\\(([A-Z]{3})\\)";

const std::vector<std::pair<std::string, std::string>>& nameVariants()
{
    static const std::vector<std::pair<std::string, std::string>> variants = {
        {"with airport name", P + " " + N + " - " + A},
        {"without airport name", P + " " + N},
        {"final blank after the airport name", P + " " + N + " - " + A + " "},
        {"final blank after the code", P + " " + N + " "},
        {"final no-break space after the code", P + " " + N + "\xA0"},
        {"hyphen directly before the airport name", P + " " + N + " -" + A + " ?"},
        {"no hyphen", P + ",? " + N + " " + A + " ?"},
        {"hyphen with nothing after it", P + " " + N + " -"},
        {"no code: a blank and the place name", "[^()]* \\( [A-Z][^()]*\\)"},
        {"no code: a lone blank", "[^()]* \\( \\)(?: [^()]*)?"},
        {"no code: a no-break space", "[^()]* \\(\xA0\\)(?: [^()]*)?"},
        {"blank before the code", P + " \\( [A-Z]{3}\\) - " + A + " "},
        {"cross-reference", "[^(),]+,? see [^(),]+"},
        {"place and airport name without code", "[^()]*, [^()]* - [^()]*[^() ]"},
        {"place only", "(?![^()]* - )(?![^()]* see )[^()]+"},
        {"code inside the place", "[^()]* " + N + ", [^()]+"},
    };
    return variants;
}

std::string number(long long n)
{
    return std::to_string(n);
}

template <typename Pred> long long countIf(const Rows& rows, Pred pred)
{
    return std::count_if(rows.begin(), rows.end(), pred);
}

bool matches(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string leadingCode(const std::string& row)
{
    const auto end =
        std::find_if(row.begin(), row.end(), [](char c) { return c < 'A' || c > 'Z'; });
    return {row.begin(), end};
}

std::string nameCode(const std::string& row)
{
    static const std::regex code("\\( ?([A-Z]{3})\\)");
    std::smatch m;
    return std::regex_search(row, m, code) ? m[1].str() : "";
}

std::string placeName(const std::string& row)
{
    return UpperText(row.substr(0, row.find(',')));
}

std::string trimmed(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\xA0'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    while (!text.empty() && blank(text.front()))
        text.erase(text.begin());
    return text;
}

// The place of a code row: from the code's separator to the next colon.
std::string codePlace(const std::string& row)
{
    static const std::regex head("^[A-Z]+[\xA0 ]?:[\xA0 ]?");
    const std::string rest = std::regex_replace(row, head, "");
    return trimmed(rest.substr(0, rest.find(':')));
}

std::string namePlace(const std::string& row, const std::string& code)
{
    std::smatch m;
    std::regex_search(row, m, std::regex("\\( ?" + code + "\\)"));
    std::string place = row.substr(0, static_cast<std::size_t>(m.position(0)));
    while (!place.empty() && place.back() == ' ')
        place.pop_back();
    return place;
}

std::string airlineKey(const std::string& name)
{
    std::string key = UpperText(name);
    std::erase_if(key, [](char c) { return c == '-' || c == '\''; });
    return key;
}

// Byte order, the bytes taken as unsigned: a no-break space sorts after every ASCII byte.
bool less(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

template <typename Key> std::map<Key, int> tally(const std::vector<Key>& keys)
{
    std::map<Key, int> counts;
    for (const Key& k : keys)
        ++counts[k];
    return counts;
}

// Whether the occurrences of `key` do not all stand together.
long long standingApart(const std::vector<std::string>& keys, const std::string& key)
{
    const auto first = std::find(keys.begin(), keys.end(), key);
    const auto last = std::find(keys.rbegin(), keys.rend(), key).base() - 1;
    return std::count(first, last + 1, key) != last - first + 1;
}

// How many keys occur twice, more often, and twice but not in neighbouring places.
struct Repeats
{
    long long distinct = 0, twice = 0, more = 0, apart = 0;
};

Repeats repeats(const std::vector<std::string>& keys)
{
    Repeats r;
    const auto counts = tally(keys);
    r.distinct = static_cast<long long>(counts.size());
    for (const auto& [key, n] : counts) {
        r.twice += n == 2;
        r.more += n > 2;
        if (n == 2)
            r.apart += standingApart(keys, key);
    }
    return r;
}

void common(const std::string& prefix, const Rows& rows, Figures& out)
{
    out[prefix + "rows"] = number(static_cast<long long>(rows.size()));
    if (prefix != "airline: ") { // the airline rows end in addresses: their names are stated
        out[prefix + "first row"] = rows.front();
        out[prefix + "last row"] = rows.back();
    }
    const auto [shortest, longest] = std::minmax_element(
        rows.begin(), rows.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
    out[prefix + "shortest row"] = number(static_cast<long long>(shortest->size()));
    out[prefix + "longest row"] = number(static_cast<long long>(longest->size()));
    long long total = 0;
    for (const std::string& r : rows)
        total += static_cast<long long>(r.size());
    out[prefix + "total bytes"] = number(total);
    out[prefix + "rows holding A0"] =
        number(countIf(rows, [](auto& r) { return r.find('\xA0') != std::string::npos; }));
    out[prefix + "rows holding A0 twice"] =
        number(countIf(rows, [](auto& r) { return std::count(r.begin(), r.end(), '\xA0') > 1; }));
    out[prefix + "rows with other bytes"] = number(countIf(rows, [](auto& r) {
        return std::any_of(r.begin(), r.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b < 0x20 || b > 0x7E) && b != 0xA0;
        });
    }));
    out[prefix + "rows ending in a blank"] =
        number(countIf(rows, [](auto& r) { return !r.empty() && r.back() == ' '; }));
}

void variants(const std::string& prefix, const Rows& rows,
              const std::vector<std::pair<std::string, std::string>>& forms, Figures& out)
{
    std::vector<std::regex> patterns;
    for (const auto& f : forms)
        patterns.emplace_back(f.second);
    std::vector<long long> counts(forms.size());
    long long none = 0, several = 0;
    for (const std::string& row : rows) {
        std::vector<std::size_t> hits;
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if (std::regex_match(row, patterns[i]))
                hits.push_back(i);
        if (hits.empty())
            ++none;
        else if (hits.size() > 1)
            ++several;
        else
            ++counts[hits.front()];
    }
    for (std::size_t i = 0; i < forms.size(); ++i)
        out[prefix + " variant: " + forms[i].first] = number(counts[i]);
    out[prefix + ": rows of no variant"] = number(none);
    out[prefix + ": rows of two variants"] = number(several);
}

void codeFigures(const Rows& rows, Figures& out)
{
    common("code: ", rows, out);
    variants("code", rows, codeVariants(), out);
    std::vector<long long> commas;
    for (const std::string& r : rows) {
        const std::string place = codePlace(r);
        commas.push_back(std::count(place.begin(), place.end(), ','));
    }
    out["code: places with one comma"] = number(std::count(commas.begin(), commas.end(), 1));
    out["code: places with two commas"] = number(std::count(commas.begin(), commas.end(), 2));
    out["code: places without a comma"] = number(std::count(commas.begin(), commas.end(), 0));
    out["code: United States places"] =
        number(countIf(rows, [](auto& r) { return matches(codePlace(r), ", [A-Z]{2}, USA$"); }));
    out["code: rows holding ' : '"] =
        number(countIf(rows, [](auto& r) { return r.find(" : ") != std::string::npos; }));
    out["code: rows beginning with three capitals and ' : '"] =
        number(countIf(rows, [](auto& r) { return matches(r, "^[A-Z]{3} : "); }));
    out["code: rows with a blank before a comma"] =
        number(countIf(rows, [](auto& r) { return r.find(" ,") != std::string::npos; }));

    std::vector<std::string> codes;
    for (const std::string& r : rows)
        codes.push_back(leadingCode(r));
    const Repeats codeRepeats = repeats(codes);
    out["code: different leading codes"] = number(codeRepeats.distinct);
    out["code: codes beginning two rows"] = number(codeRepeats.twice);
    out["code: codes beginning more than two rows"] = number(codeRepeats.more);
    out["code: doubled codes standing apart"] = number(codeRepeats.apart);
    out["code: identical rows"] = number(static_cast<long long>(
        rows.size() - std::set<std::string>(rows.begin(), rows.end()).size()));
    std::vector<std::string> greater;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (less(rows[i + 1], rows[i]))
            greater.push_back(codes[i] + ">" + codes[i + 1]);
    out["code: rows greater than the next"] = join(greater);
    out["code: index of the AJN row"] =
        number(std::find(codes.begin(), codes.end(), "AJN") - codes.begin());
    out["code: index of the ICT row"] =
        number(std::find(codes.begin(), codes.end(), "ICT") - codes.begin());
}

long long longestAscending(const std::vector<std::string>& keys)
{
    std::vector<std::string> tails;
    for (const std::string& k : keys) {
        const auto it = std::upper_bound(tails.begin(), tails.end(), k, less);
        if (it == tails.end())
            tails.push_back(k);
        else
            *it = k;
    }
    return static_cast<long long>(tails.size());
}

void nameFigures(const Rows& rows, Figures& out)
{
    common("name: ", rows, out);
    out["name: rows ending in A0"] =
        number(countIf(rows, [](auto& r) { return !r.empty() && r.back() == '\xA0'; }));
    variants("name", rows, nameVariants(), out);

    std::vector<std::string> withCode;
    for (const std::string& r : rows)
        if (!nameCode(r).empty())
            withCode.push_back(nameCode(r));
    const Repeats codeRepeats = repeats(withCode);
    out["name: rows with a code"] = number(static_cast<long long>(withCode.size()));
    out["name: rows without a code"] =
        number(static_cast<long long>(rows.size() - withCode.size()));
    out["name: different codes"] = number(codeRepeats.distinct);
    out["name: codes in two rows"] = number(codeRepeats.twice);
    out["name: codes in more than two rows"] = number(codeRepeats.more);
    out["name: parenthesised word before the code"] = number(
        countIf(rows, [](auto& r) { return matches(r, "\\([A-Za-z]+\\)[^()]*\\( ?[A-Z]{3}\\)"); }));
    out["name: parenthesised group after the code"] =
        number(countIf(rows, [](auto& r) { return matches(r, "\\( ?[A-Z]{3}\\).*\\("); }));

    std::vector<std::string> places;
    for (const std::string& r : rows)
        places.push_back(placeName(r));
    const auto groups = tally(places);
    long long multi = 0, multiRows = 0, largest = 0;
    std::string largestName;
    std::vector<std::string> apart;
    for (const auto& [place, n] : groups) {
        if (n < 2)
            continue;
        ++multi;
        multiRows += n;
        if (n >= largest) {
            largest = n;
            largestName = place;
        }
        if (standingApart(places, place))
            apart.push_back(place);
    }
    out["name: different place names"] = number(static_cast<long long>(groups.size()));
    out["name: place names of more than one row"] = number(multi);
    out["name: rows of those place names"] = number(multiRows);
    out["name: largest place-name group"] = largestName + " " + number(largest);
    out["name: place names standing apart"] = join(apart);

    long long same = 0, descending = 0, ascending = 0, byteDescents = 0;
    std::vector<std::string> smaller;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const std::string a = UpperText(rows[i]), b = UpperText(rows[i + 1]);
        if (places[i] == places[i + 1]) {
            ++same;
            descending += less(b, a);
            ascending += less(a, b);
        }
        byteDescents += less(rows[i + 1], rows[i]);
        if (less(places[i + 1], places[i]))
            smaller.push_back(rows[i + 1].substr(0, rows[i + 1].find(',')));
    }
    out["name: neighbours with equal place names"] = number(same);
    out["name: of those, descending"] = number(descending);
    out["name: of those, ascending"] = number(ascending);
    out["name: neighbours descending in byte order"] = number(byteDescents);
    out["name: place names smaller than the one before"] = join(smaller);
    out["name: rows out of place-name order"] =
        number(static_cast<long long>(rows.size()) - longestAscending(places));
}

void airlineFigures(const Rows& rows, Figures& out)
{
    common("airline: ", rows, out);
    static const std::regex blanks("  +");
    std::vector<std::string> names, addresses;
    long long bad = 0;
    for (const std::string& r : rows) {
        std::vector<std::string> runs;
        for (auto it = std::sregex_iterator(r.begin(), r.end(), blanks);
             it != std::sregex_iterator(); ++it)
            runs.push_back(it->str());
        bad += runs != std::vector<std::string>{"  "};
        const std::size_t split = r.find("  ");
        names.push_back(r.substr(0, split));
        addresses.push_back(split == std::string::npos ? "" : r.substr(split + 2));
    }
    const auto size = [](auto& s) { return s.size(); };
    const auto byLength = [&](auto& a, auto& b) { return size(a) < size(b); };
    out["airline: rows without exactly one double blank"] = number(bad);
    out["airline: first name"] = names.front();
    out["airline: last name"] = names.back();
    out["airline: shortest name"] = number(
        static_cast<long long>(std::min_element(names.begin(), names.end(), byLength)->size()));
    out["airline: longest name"] = number(
        static_cast<long long>(std::max_element(names.begin(), names.end(), byLength)->size()));
    out["airline: shortest address"] = number(static_cast<long long>(
        std::min_element(addresses.begin(), addresses.end(), byLength)->size()));
    out["airline: longest address"] = number(static_cast<long long>(
        std::max_element(addresses.begin(), addresses.end(), byLength)->size()));
    out["airline: names holding www"] =
        number(countIf(names, [](auto& n) { return n.find("www") != std::string::npos; }));
    out["airline: addresses holding a blank or a scheme"] = number(countIf(addresses, [](auto& a) {
        return a.find(' ') != std::string::npos || a.find("://") != std::string::npos;
    }));
    const auto startsWith = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
    out["airline: addresses beginning with www and a dot"] =
        number(countIf(addresses, [&](auto& a) { return startsWith(a, "www."); }));
    out["airline: addresses beginning with www and a digit"] =
        number(countIf(addresses, [](auto& a) { return matches(a, "^www[0-9]"); }));
    out["airline: addresses beginning with www and a comma"] =
        number(countIf(addresses, [&](auto& a) { return startsWith(a, "www,"); }));
    out["airline: rows without www"] =
        number(countIf(rows, [](auto& r) { return r.find("www") == std::string::npos; }));
    out["airline: addresses holding www twice"] = number(countIf(addresses, [](auto& a) {
        const std::size_t first = a.find("www");
        return first != std::string::npos && a.find("www", first + 1) != std::string::npos;
    }));
    const auto slash = [](const std::string& a) { return !a.empty() && a.back() == '/'; };
    out["airline: addresses ending in /"] = number(countIf(addresses, slash));
    out["airline: of those, beginning with www"] =
        number(countIf(addresses, [&](auto& a) { return slash(a) && startsWith(a, "www"); }));
    out["airline: names with ' - '"] =
        number(countIf(names, [](auto& n) { return n.find(" - ") != std::string::npos; }));
    out["airline: names ending in a parenthesised abbreviation"] =
        number(countIf(names, [](auto& n) { return matches(n, " \\([A-Z]+\\)$"); }));
    out["airline: names beginning with a small letter"] =
        number(countIf(names, [](auto& n) { return !n.empty() && n[0] >= 'a' && n[0] <= 'z'; }));
    out["airline: names in capitals only"] =
        number(countIf(names, [](auto& n) { return matches(n, "[A-Z]") && !matches(n, "[a-z]"); }));
    const Repeats nameRepeats = repeats(names);
    out["airline: names in two rows"] = number(nameRepeats.twice);
    out["airline: names in more than two rows"] = number(nameRepeats.more);
    out["airline: doubled names standing apart"] = number(nameRepeats.apart);
    out["airline: identical rows"] = number(static_cast<long long>(
        rows.size() - std::set<std::string>(rows.begin(), rows.end()).size()));
    long long smaller = 0, equal = 0;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const std::string a = airlineKey(names[i]), b = airlineKey(names[i + 1]);
        smaller += less(b, a);
        equal += a == b;
    }
    out["airline: names smaller than the one before"] = number(smaller);
    out["airline: neighbours with equal names in the order"] = number(equal);
}

void relationFigures(const Rows& codeRows, const Rows& nameRows, Figures& out)
{
    std::map<std::string, std::set<std::string>> codePlaces, namePlaces;
    for (const std::string& r : codeRows)
        codePlaces[leadingCode(r)].insert(codePlace(r));
    for (const std::string& r : nameRows)
        if (const std::string c = nameCode(r); !c.empty())
            namePlaces[c].insert(namePlace(r, c));
    long long both = 0, codeOnly = 0, longer = 0, longerKnown = 0, differing = 0;
    for (const auto& [code, places] : codePlaces) {
        const auto other = namePlaces.find(code);
        if (other == namePlaces.end()) {
            ++codeOnly;
        } else {
            ++both;
            differing += std::none_of(places.begin(), places.end(),
                                      [&](auto& p) { return other->second.count(p) > 0; });
        }
        if (code.size() > 3) {
            ++longer;
            longerKnown += namePlaces.count(code.substr(0, 3));
        }
    }
    out["both: codes in both tables"] = number(both);
    out["both: code-table codes not in the name table"] = number(codeOnly);
    out["both: name-table codes not in the code table"] =
        number(static_cast<long long>(namePlaces.size()) - both);
    out["both: longer codes"] = number(longer);
    out["both: longer codes whose first three letters are in the name table"] = number(longerKnown);
    out["both: shared codes whose place reads differently"] = number(differing);
}

} // namespace

std::map<std::string, std::string> tableFigures(const ReferenceTables& tables)
{
    Figures out;
    const Rows code = tables.codeTable.copyRows();
    const Rows name = tables.nameTable.copyRows();
    codeFigures(code, out);
    nameFigures(name, out);
    airlineFigures(tables.airlineTable.copyRows(), out);
    relationFigures(code, name, out);
    return out;
}

} // namespace skyvarna::census
