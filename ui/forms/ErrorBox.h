// The error box of the program: an exception that escapes a handler is shown here,
// captioned with the application's name, and the program goes on.
#pragma once

#include <exception>

namespace skyvarna {

/// Shows `error`'s message in a modal critical message box.
void showErrorBox(const std::exception& error);

/// Runs `handler` so that an exception from it is shown in the error box instead of
/// unwinding through Qt's event delivery, which is not built to be unwound.
template <class Handler> void runGuarded(const Handler& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorBox(error);
    }
}

/// `handler` as a slot that runs guarded.
template <class Handler> auto guarded(Handler handler)
{
    return [handler] { runGuarded(handler); };
}

} // namespace skyvarna
