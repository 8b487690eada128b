// The result list's type-ahead: letters typed into the list make the first row that
// begins with them current; a pause of 500 ms starts the typed text afresh.
#pragma once

#include "core/ResultList.h"

#include <chrono>
#include <string>

namespace skyvarna {

class TypeAhead
{
public:
    /// When a character was typed, on a clock that counts milliseconds: the window
    /// system's time of the key press, so that the pauses are the user's own and not
    /// those of the program's handling.
    using Time = std::chrono::milliseconds;
    static constexpr Time kDelay{500};
    static constexpr char kBackspace = '\b';

    /// Takes one byte typed `at` (Backspace included) and gives the row that becomes
    /// current: row 0 for an empty typed text, else the first row that begins with it,
    /// letter case ignored; -1 when no row does, and nothing changes. A time before the
    /// last one, from another clock, counts as a pause.
    int type(char byte, Time at, const ResultList& rows);

private:
    std::string typed_;
    Time last_{};
    bool typedBefore_ = false;
};

} // namespace skyvarna
