// The search and the list click that steers it.
#include "core/PrefixSearch.h"

namespace skyvarna {

PrefixSearch::PrefixSearch(ResultList& list, TextBox& detailLine)
    : list_(list), detailLine_(detailLine)
{
}

void PrefixSearch::searchTextChanged(std::string_view text)
{
    // An empty text compares no row.
    const PrefixMatches found =
        text.empty() ? PrefixMatches{} : list_.table().rowsBeginningWith(text);
    const int lowest = found.lowest;
    const int matches = found.count;
    // The lowest match becomes the top row and the selected row, in one move of the
    // list. Right after a click in the list, a single match is only selected, from row 0
    // on, so that the list scrolls just far enough to show it.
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
    detailLine_.setText(matches > 0 ? std::string(list_.rowText(lowest)) : std::string());
}

void PrefixSearch::rowClicked()
{
    // The list raises its click only on a row the user made the selected one, and the
    // selected row of a single-selection list always reports itself selected: every click
    // counts.
    listClicked_ = true;
    detailLine_.setText(std::string(list_.rowText(list_.selectedRow())));
}

} // namespace skyvarna
