// The rows as they are, or cut into their fields.
#include "lookup/RowPrinting.h"

#include "core/RowParts.h"
#include "core/WebLinks.h"

namespace skyvarna {

namespace {

// The table's name and the tabs are UTF-8 already and go through add; the key, the rest and the
// web address go through addRow, which converts their Windows-1251 bytes. The address is worked
// out from the whole row, not from its parts.
void printFields(Output& output, const ReferenceTables& tables, const TableRows& found)
{
    const Table& table = tableOf(tables, found.mode);
    for (const int index : found.rows) {
        const std::string_view row = table.row(index);
        const RowParts parts = splitRow(found.mode, row);
        output.add(tableName(found.mode));
        output.add("\t");
        output.addRow(parts.key);
        output.add("\t");
        output.addRow(parts.rest);
        if (found.mode == Mode::Airline) {
            output.add("\t");
            output.addRow(airlineSiteAddress(row));
        }
        output.endLine();
    }
}

void printUnderHeadings(Output& output, const ReferenceTables& tables, const FindRequest& request,
                        std::span<const TableRows> found)
{
    // Set once a table has printed rows, so tables without rows leave neither a heading nor a
    // stray blank line: with 0, 2, 0 and 1 rows, the one blank line stands before the fourth
    // table.
    bool printed = false;
    for (const TableRows& rows : found) {
        if (rows.rows.empty())
            continue;
        // One table's rows go to a script as they are.
        if (request.tables.size() > 1) {
            if (printed)
                output.endLine();
            output.add(titleOf(rows.mode));
            output.add(":");
            output.endLine();
        }
        printed = true;
        const Table& table = tableOf(tables, rows.mode);
        for (const int index : rows.rows) {
            output.addRow(table.row(index));
            output.endLine();
        }
    }
}

} // namespace

void printAnswer(Output& output, const ReferenceTables& tables, const FindRequest& request,
                 std::string_view text, std::span<const TableRows> found, bool first)
{
    if (request.tsv) {
        for (const TableRows& rows : found)
            printFields(output, tables, rows);
        // This line ends the answer even when no row was found, so a script can count blank lines
        // to match answers to texts: the third blank line closes the third answer.
        if (request.fromInput)
            output.endLine();
        return;
    }
    if (request.fromInput) {
        if (!first)
            output.endLine();
        output.add("==> ");
        output.add(text);
        output.add(" <==");
        output.endLine();
    }
    printUnderHeadings(output, tables, request, found);
}

} // namespace skyvarna
