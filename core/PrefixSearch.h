// The incremental search of the lookup window and the list click that steers it.
#pragma once

#include "core/Controls.h"
#include "core/ResultList.h"

#include <string_view>

namespace skyvarna {

class PrefixSearch
{
public:
    PrefixSearch(ResultList& list, TextBox& detailLine);

    /// Runs on every change of the search text, with that text: selects the lowest-index
    /// row that begins with it (case folded), or row 0 when none does, and shows it.
    void searchTextChanged(std::string_view text);
    /// Runs on every selection the user makes in the list.
    void rowClicked();

    /// Set by every selection of the user, consumed by the next search with a match.
    bool rowClickedLast() const { return listClicked_; }

private:
    ResultList& list_;
    TextBox& detailLine_;
    bool listClicked_ = false;
};

} // namespace skyvarna
