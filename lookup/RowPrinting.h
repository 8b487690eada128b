// How the command line prints what a text found: the rows of each table under its
// heading, or one row a line in tab-separated fields; and, for the texts of standard
// input, how one answer is told from the next.
#pragma once

#include "core/ReferenceTables.h"
#include "lookup/CommandLineOptions.h"
#include "lookup/Output.h"

#include <span>
#include <string_view>
#include <vector>

namespace skyvarna {

/// The rows a text found in one table, in the order to print them.
struct TableRows
{
    Mode mode;
    std::vector<int> rows;
};

/// Prints the answer to `text`. One text: each table's rows, under the table's heading
/// where more than one table is searched, a blank line between tables; with --tsv one
/// line a row: the table, the key, the rest of the row and, for an airline, its web
/// address, separated by tabs. The texts of standard input: each answer under a line
/// "==> text <==", a blank line before each but the `first`; with --tsv, no heading, the
/// answer's rows and then one blank line.
void printAnswer(Output& output, const ReferenceTables& tables, const FindRequest& request,
                 std::string_view text, std::span<const TableRows> found, bool first);

} // namespace skyvarna
