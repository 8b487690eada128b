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
