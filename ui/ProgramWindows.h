// The program's windows and its wheel filter, made in the order of start-up: the lookup
// window first (it is the main window: closing it ends the program), then the hidden
// About window, then the filter, which from then on sees every event of the
// application.
#pragma once

#include "ReferenceTables.h"
#include "Unit25.h"
#include "WebLinks.h"
#include "WheelToArrowKeys.h"

class TForm1;

namespace skyvarna {

class ProgramWindows
{
public:
    ProgramWindows(const ReferenceTables& tables, const OpenAddress& open);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TAirportForm& AirportForm() { return airportForm_; }
    TForm1& Form1() { return *form1_; }

private:
    TAirportForm airportForm_;
    TForm1* const form1_; ///< owned by the lookup window
    WheelToArrowKeys wheelFilter_;
};

} // namespace skyvarna
