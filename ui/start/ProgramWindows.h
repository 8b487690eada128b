// The program's windows and its wheel filter, made in the order of start-up: the lookup
// window first (it is the main window: closing it ends the program), then the filter,
// which from then on sees every event of the application. The About window is made by
// the lookup window when it is first asked for.
#pragma once

#include "core/ReferenceTables.h"
#include "core/WebLinks.h"
#include "ui/forms/Unit25.h"
#include "ui/input/WheelToArrowKeys.h"

namespace skyvarna {

class TForm1;

class ProgramWindows
{
public:
    ProgramWindows(const ReferenceTables& tables, const OpenAddress& open);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TAirportForm& AirportForm() { return airportForm_; }
    TForm1& Form1() { return airportForm_.aboutWindow(); }

private:
    TAirportForm airportForm_;
    WheelToArrowKeys wheelFilter_;
};

} // namespace skyvarna
