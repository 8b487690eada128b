// The result list's type-ahead: letters typed into the list make the first row that
// begins with them current; a pause of 500 ms starts the typed text afresh.
#pragma once

#include "core/ResultList.h"

#include <chrono>
#include <functional>
#include <string>

namespace skyvarna {

class TypeAhead
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kDelay{500};
    static constexpr char kBackspace = '\b';

    /// `now` tells the time of each typed character; tests pass a clock of their own.
    explicit TypeAhead(Clock now = std::chrono::steady_clock::now) : now_(std::move(now)) {}

    /// Takes one typed byte (Backspace included) and gives the row that becomes current:
    /// row 0 for an empty typed text, else the first row that begins with it, letter
    /// case ignored; -1 when no row does, and nothing changes.
    int type(char byte, const ResultList& rows);

private:
    Clock now_;
    std::string typed_;
    std::chrono::steady_clock::time_point last_{};
    bool typedBefore_ = false;
};

} // namespace skyvarna
