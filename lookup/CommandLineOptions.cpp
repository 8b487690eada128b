// The list of options, and the parser and the help made from it.
#include "lookup/CommandLineOptions.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace skyvarna {

namespace {

// One table of options serves three ends: the test whether an argument belongs to the command
// line, the parsing into a request, and the help text. Each argument that begins with a dash is
// split into its name and an optional value, and the name is looked up in that table. The parser
// walks the arguments once, gathering flags and values, and weighs them against each other only
// after the loop. A wrong option ends the parsing at once, even beside --help. The views taken on
// the way point into the caller's arguments, while a finished request holds its own copy of the
// text.
enum class Option
{
    Help,
    Version,
    Find,
    ByCode,
    ByName,
    Airlines,
    Tsv,
    Limit,
};

// valueName does two jobs: the help prints it in angle brackets, and the parser takes a value
// exactly when it is not empty.
struct OwnOption
{
    Option option;
    std::string_view shortName; ///< after "-"; empty for none
    std::string_view longName;  ///< after "--"
    std::string_view valueName; ///< empty for an option without a value
    std::string_view help;
};

// The help lists the entries in this order. A new entry also needs a case in the switch of
// parseCommandLine, or it would be accepted without effect.
constexpr OwnOption kOptions[] = {
    {Option::Help, "h", "help", "", "Print these options and end."},
    {Option::Version, "v", "version", "", "Print the version and end."},
    {Option::Find, "", "find", "text",
     "Print the rows that <text> finds. With - for <text>, read the texts from standard "
     "input, one a line, and answer each in turn: each answer under a line '==> text <==', "
     "a blank line between answers; with --tsv, each answer's rows followed by one blank "
     "line."},
    {Option::ByCode, "", "by-code", "", "Search the airports by code."},
    {Option::ByName, "", "by-name", "", "Search the airports by place name."},
    {Option::Airlines, "", "airlines", "", "Search the airlines."},
    {Option::Tsv, "", "tsv", "",
     "Print one row a line, its fields separated by tabs: the table (code, name or "
     "airline), the key, the rest of the row and, for airlines, the web address; no "
     "headings."},
    {Option::Limit, "", "limit", "n", "Print at most <n> rows of each table (10)."},
};

struct TableOption
{
    Option option;
    Mode mode;
};
// The order here decides the order of the searched tables in a request, whatever the order of the
// options on the command line.
constexpr TableOption kTableOptions[] = {{Option::ByCode, Mode::ByCode},
                                         {Option::ByName, Mode::ByName},
                                         {Option::Airlines, Mode::Airline}};

constexpr std::string_view kStatuses =
    "Exit status: 0 when a row was printed, 1 when no text found a row, 2 when the "
    "options are wrong, 3 when the rows could not be written or the texts read. A reader "
    "that closes the pipe early ends the program quietly.";

constexpr std::string_view kDescription =
    "Prints the rows of the built-in tables that a text finds, letter case and accents "
    "ignored: airports by code, airports by name and airlines, each under its heading. "
    "First the row that the lookup window would select for the text and the rows after "
    "it that also begin with it, then the rows whose key begins with its words, then "
    "those that hold its words, in any order. Without options, opens the lookup window.";

// An argument that names an option, and the value it carries after "=".
struct Named
{
    // Points into kOptions; null when the argument looks like an option but no entry has its name.
    const OwnOption* entry = nullptr;
    std::string_view name; ///< as given, without the value
    // Absent without "=", but present and empty for "--limit=", so that the parser can tell the
    // two apart.
    std::optional<std::string_view> value;
};

// Gives nothing for a plain word or a lone "-", and a result without an entry for an unknown
// option, which the parser reports and wantsCommandLine passes over. The views in the result last
// only as long as the argument's characters.
std::optional<Named> named(std::string_view argument)
{
    Named found;
    if (argument.starts_with("--")) {
        // The first "=" splits, so "--find=a=b" gives the name "--find" and the value "a=b".
        // Without one, substr up to npos keeps the whole argument as the name.
        const std::size_t equals = argument.find('=');
        found.name = argument.substr(0, equals);
        if (equals != std::string_view::npos)
            found.value = argument.substr(equals + 1);
        for (const OwnOption& entry : kOptions)
            if (found.name.substr(2) == entry.longName)
                found.entry = &entry;
        return found;
    }
    if (argument.size() < 2 || argument.front() != '-')
        return std::nullopt;
    found.name = argument;
    // Short options are compared whole: they can be neither joined, as in "-hv", nor given a value
    // by "=".
    for (const OwnOption& entry : kOptions)
        if (!entry.shortName.empty() && argument.substr(1) == entry.shortName)
            found.entry = &entry;
    return found;
}

// Strings are built by appending: GCC 12 at -O3 warns of an overlap that is not there in
// the operator+ of a literal and a string.
std::string quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

std::optional<std::size_t> wholeNumberFromOne(std::string_view text)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so "10x" is caught by the end
    // check; a sign, a blank in front or a number too large for size_t is an error of its own.
    // "007" passes as 7.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || number == 0)
        return std::nullopt;
    return number;
}

// `text` in lines of at most `width` characters, each after `indent` blanks but the
// first, which continues a line already begun.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width)
{
    std::string lines;
    // The column counts from the edge of the output, not from the indent, so the width includes
    // the indent.
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        // The 1 is the blank before the word. At width 79 and column 75, a word of 3 fills the
        // line exactly and stays, and one of 4 goes to the next. A word is never moved from a line
        // that is still empty, so one too long for the width stands alone and runs over.
        if (column > indent && column + 1 + word.size() > width) {
            lines += '\n';
            lines.append(indent, ' ');
            column = indent;
        } else if (column > indent) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += word.size();
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    return lines;
}

std::string optionNames(const OwnOption& entry)
{
    std::string names;
    if (!entry.shortName.empty())
        names.append("-").append(entry.shortName).append(", ");
    names.append("--").append(entry.longName);
    if (!entry.valueName.empty())
        names.append(" <").append(entry.valueName).append(">");
    return names;
}

} // namespace

bool wantsCommandLine(std::span<const std::string> arguments)
{
    // Each argument is judged by itself, without regard to the ones before it. Unknown options do
    // not count, which leaves Qt's own options to the window.
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        const std::optional<Named> option = named(argument);
        return option && option->entry;
    });
}

CommandLineRequest parseCommandLine(std::span<const std::string> arguments)
{
    FindRequest request;
    bool help = false;
    bool version = false;
    int finds = 0;
    // Kept as text until the loop is over, so that the last --limit wins and a bad one does not
    // hinder --help.
    std::string_view limit = "10";
    std::vector<Mode> namedTables;
    std::vector<std::string_view> positional;
    bool onlyPositional = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (onlyPositional || argument == "-" || !argument.starts_with('-')) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyPositional = true;
            continue;
        }
        // Dereferencing holds here: plain words, "-" and the empty argument went to the positional
        // ones above, and named() gives a result for all others.
        const Named option = *named(argument);
        const std::string_view bare = option.name.substr(option.name.find_first_not_of('-'));
        if (!option.entry)
            return UsageError{"Unknown option " + quoted(bare) + "."};
        std::string_view value;
        if (option.entry->valueName.empty()) {
            if (option.value)
                return UsageError{"Unexpected value after " + quoted(option.name) + "."};
        } else if (option.value) {
            value = *option.value;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, which makes "--find -" work;
            // "--find --tsv" searches for the text "--tsv". The increment keeps the loop from
            // reading the value again as an argument.
            value = arguments[++i];
        } else {
            return UsageError{"Missing value after " + quoted(option.name) + "."};
        }
        switch (option.entry->option) {
        case Option::Help:
            help = true;
            break;
        case Option::Version:
            version = true;
            break;
        case Option::Find:
            ++finds;
            request.text = value;
            break;
        case Option::Tsv:
            request.tsv = true;
            break;
        case Option::Limit:
            limit = value;
            break;
        case Option::ByCode:
        case Option::ByName:
        case Option::Airlines:
            for (const TableOption& table : kTableOptions)
                if (table.option == option.entry->option)
                    namedTables.push_back(table.mode);
            break;
        }
    }
    // Help goes before version, and both before the checks below, so "--help" needs no --find and
    // tolerates stray words.
    if (help)
        return HelpRequest{};
    if (version)
        return VersionRequest{};
    if (!positional.empty())
        return UsageError{"unexpected argument " + quoted(positional.front()) + "."};
    if (finds == 0)
        return UsageError{"--find <text> is missing."};
    if (finds > 1)
        return UsageError{"--find is given more than once."};
    const std::optional<std::size_t> rowsEach = wholeNumberFromOne(limit);
    if (!rowsEach)
        return UsageError{"--limit takes a whole number from 1 up, not " + quoted(limit) + "."};
    request.limit = *rowsEach;
    request.fromInput = request.text == "-";
    // Each table named by its option, in the tables' order; all three when none is.
    for (const TableOption& table : kTableOptions)
        if (namedTables.empty() ||
            std::find(namedTables.begin(), namedTables.end(), table.mode) != namedTables.end())
            request.tables.push_back(table.mode);
    return request;
}

std::string commandLineHelp(std::string_view command)
{
    constexpr std::size_t kWidth = 79;
    std::size_t column = 0;
    // Two blanks before the names and at least two after. The longest names, such as "-v,
    // --version", have 13 characters, so the help texts begin at column 17.
    for (const OwnOption& entry : kOptions)
        column = std::max(column, 2 + optionNames(entry).size() + 2);
    std::string help = "Usage: ";
    help.append(command).append(" [options]\n");
    help.append(wrapped(kDescription, 0, kWidth)).append("\n\nOptions:\n");
    for (const OwnOption& entry : kOptions) {
        std::string line(2, ' ');
        // The resize only ever pads, since column is at least two more than the longest line of
        // names.
        line.append(optionNames(entry)).resize(column, ' ');
        help.append(line).append(wrapped(entry.help, column, kWidth)).push_back('\n');
    }
    help.append("\n").append(wrapped(kStatuses, 0, kWidth)).push_back('\n');
    return help;
}

} // namespace skyvarna
