// The program's windows and its wheel filter, made in the order of start-up: the lookup
// window first (it is the main window: closing it ends the program), then the filter,
// which from then on sees every event of the application. The About window is made by
// the lookup window when it is first asked for.
#pragma once

#include "core/OpenAddress.h"
#include "core/ReferenceTables.h"
#include "ui/forms/LookupWindow.h"
#include "ui/input/WheelToArrowKeys.h"

namespace skyvarna {

class ProgramWindows
{
public:
    ProgramWindows(const ReferenceTables& tables, const OpenAddress& open);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    LookupWindow& lookupWindow() { return lookupWindow_; }

private:
    LookupWindow lookupWindow_;
    WheelToArrowKeys wheelFilter_;
};

} // namespace skyvarna
