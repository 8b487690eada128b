// Search scan and list click.
#include "PrefixSearch.h"

#include "UpperText.h"

#include <string_view>

namespace skyvarna {

namespace {

// UpperText of the first folded.size() bytes of `row` equals `folded`; a shorter row
// never does. Folds byte by byte so that the scan allocates nothing.
bool beginsWithFolded(std::string_view row, std::string_view folded)
{
    if (row.size() < folded.size())
        return false;
    for (std::size_t k = 0; k < folded.size(); ++k) {
        if (upperByte(row[k]) != folded[k])
            return false;
    }
    return true;
}

} // namespace

PrefixSearch::PrefixSearch(ResultList& list, const TextBox& searchBox, TextBox& detailLine)
    : list_(list), searchBox_(searchBox), detailLine_(detailLine)
{
}

void PrefixSearch::Edit1Change()
{
    list_.selectRow(0);
    const std::string text = searchBox_.text();
    const std::string folded = UpperText(text);
    std::string report;
    if (!text.empty()) {
        const int count = list_.rowCount();
        // Scans from the last row to the first without stopping, so that the match with
        // the lowest index is handled last and is what stays selected.
        for (int i = count - 1; i >= 0; --i) {
            const std::string& row = list_.rowText(i);
            if (!beginsWithFolded(row, folded))
                continue;
            report = row;
            if (!listClicked_) {
                list_.setTopRow(i);
                listClicked_ = true;
            }
            if (listClicked_) {
                list_.selectRow(i);
                listClicked_ = false;
            }
        }
    }
    detailLine_.setText(report);
}

void PrefixSearch::ListBox1Click()
{
    const int index = list_.selectedRow();
    if (list_.rowIsSelected(index))
        listClicked_ = true;
    detailLine_.setText(list_.rowText(list_.selectedRow()));
}

} // namespace skyvarna
