// The three lookup modes: which table the result list shows. The mode has no variable:
// it is whichever of Button2, Button3, Button4 is disabled.
#pragma once

#include "core/Controls.h"
#include "core/ReferenceTables.h"
#include "core/ResultList.h"

namespace skyvarna {

enum class Mode
{
    ByCode,
    ByName,
    Airline
};

/// The buttons whose enabled states record the mode.
struct ModeButtons
{
    Button& Button2; ///< "Search by Abbreviation"
    Button& Button3; ///< "Search by Name"
    Button& Button4; ///< "Air Companies"
    Button& Button5; ///< "Goto URL", enabled exactly in airline mode
};

class LookupModes
{
public:
    LookupModes(const ReferenceTables& tables, ResultList& list, TextBox& searchBox,
                TextBox& detailLine, ModeButtons buttons);

    /// Start state when the window is shown: by-code mode, no search run.
    void FormShow();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // The menu commands perform their button's click, enabled or not.
    void SearchbyAbbreviation1Click() { Button2Click(); }
    void SearchbyName1Click() { Button3Click(); }
    void WorldAirportsWebsites1Click() { Button4Click(); }

    /// The mode as the buttons record it.
    Mode mode() const;

private:
    void switchTo(Mode mode);

    const ReferenceTables& tables_;
    ResultList& list_;
    TextBox& searchBox_;
    TextBox& detailLine_;
    ModeButtons buttons_;
};

} // namespace skyvarna
