// The error box of the program: an exception that escapes a handler is shown here,
// captioned with the application's name, and the program goes on. This guard, around
// each handler that Qt calls, is the program's one catch of such exceptions. It is not
// QApplication::notify: by the time an exception reached notify it would have unwound
// Qt's own frames of the event's delivery and of the signal's emission, which Qt does not
// support (a slot must handle its exceptions itself) and which Qt's modules, built without
// exceptions, leave without their clean-ups.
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
