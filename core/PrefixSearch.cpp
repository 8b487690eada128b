// Search scan and list click.
#include "PrefixSearch.h"

#include "UpperText.h"

#include <span>
#include <string_view>

namespace skyvarna {

namespace {

// UpperText of the first text.size() bytes of `row` equals UpperText of `text`; a
// shorter row never does. Folds both sides byte by byte, so that the scan allocates
// nothing and a long text that no row can match costs nothing to fold.
bool beginsWithFolded(std::string_view row, std::string_view text)
{
    if (row.size() < text.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (upperByte(row[k]) != upperByte(text[k]))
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
    const std::string& text = searchBox_.text();
    const std::string* report = nullptr;
    if (!text.empty()) {
        const std::span<const std::string> rows = list_.table().rows();
        // Scans from the last row to the first without stopping, so that the match with
        // the lowest index is handled last and is what stays selected.
        for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
            const std::string& row = rows[static_cast<std::size_t>(i)];
            if (!beginsWithFolded(row, text))
                continue;
            report = &row;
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
    detailLine_.setText(report ? *report : std::string());
}

void PrefixSearch::ListBox1Click()
{
    const int index = list_.selectedRow();
    if (list_.rowIsSelected(index))
        listClicked_ = true;
    detailLine_.setText(list_.rowText(list_.selectedRow()));
}

} // namespace skyvarna
