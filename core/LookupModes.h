// The three lookup modes: which table the result list shows. The mode is held here, and
// the buttons show it: the button of the current mode is disabled, and "Goto URL" is
// enabled exactly in airline mode.
#pragma once

#include "core/Controls.h"
#include "core/ReferenceTables.h"
#include "core/ResultList.h"

namespace skyvarna {

/// The buttons that show the mode.
struct ModeButtons
{
    Button& byCode;   ///< "Search by Abbreviation"
    Button& byName;   ///< "Search by Name"
    Button& airlines; ///< "Air Companies"
    Button& gotoUrl;  ///< "Goto URL", enabled exactly in airline mode
};

class LookupModes
{
public:
    LookupModes(const ReferenceTables& tables, ResultList& list, TextBox& searchBox,
                TextBox& detailLine, ModeButtons buttons);

    /// Start state when the window is shown: by-code mode, no search run.
    void windowShown();
    // The buttons and the menu items that share their texts: each switches to its mode,
    // also to the mode shown already.
    void showByCode();
    void showByName();
    void showAirlines();

    Mode mode() const { return mode_; }

private:
    void switchTo(Mode mode);
    void showButtonsOf(Mode mode);

    const ReferenceTables& tables_;
    ResultList& list_;
    TextBox& searchBox_;
    TextBox& detailLine_;
    ModeButtons buttons_;
    Mode mode_ = Mode::ByCode;
};

} // namespace skyvarna
