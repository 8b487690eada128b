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
    const std::string& text = searchBox_.text();
    int lowest = -1;
    int matches = 0;
    if (!text.empty()) {
        const std::span<const std::string> rows = list_.table().rows();
        for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
            if (beginsWithFolded(rows[static_cast<std::size_t>(i)], text)) {
                lowest = i;
                ++matches;
            }
        }
    }
    // Handling every match from the last to the first, each made the top row and
    // selected, leaves the lowest one on top and selected, and each step undoes the one
    // before; so only the lowest is applied, one move of the list instead of one per
    // match. A click in the list makes the first match handled only selected: a single
    // match is then only scrolled into view, from row 0.
    const bool onlyScrolledIntoView = matches == 1 && listClicked_;
    // Row 0 is selected first only where the list stays there or scrolls on from there;
    // before a new top row it would only move the list away and back, and redraw it all
    // at every keystroke.
    if (matches == 0 || onlyScrolledIntoView)
        list_.selectRow(0);
    if (matches > 0) {
        if (!onlyScrolledIntoView)
            list_.setTopRow(lowest);
        list_.selectRow(lowest);
        listClicked_ = false;
    }
    detailLine_.setText(matches > 0 ? list_.rowText(lowest) : std::string());
}

void PrefixSearch::ListBox1Click()
{
    const int index = list_.selectedRow();
    if (list_.rowIsSelected(index))
        listClicked_ = true;
    detailLine_.setText(list_.rowText(list_.selectedRow()));
}

} // namespace skyvarna
