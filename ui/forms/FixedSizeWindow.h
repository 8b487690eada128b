// A window of one size, which no window manager or compositor makes larger.
#pragma once

class QWidget;

namespace skyvarna {

/// Keeps the top-level `window` at the fixed size it has been given (its minimum and
/// maximum sizes equal, which tells the window manager or compositor so), on a screen of
/// any ratio: moved to another screen it takes the size in device pixels that the new
/// screen's ratio gives it. When the desktop
/// maximizes it nevertheless, from a title-bar button it draws itself or from a key binding of its
/// own, the window goes back to its normal state at once. On Wayland, where a client
/// must fill the whole maximized size from the next frame it draws, the window draws
/// nothing until it is shown afresh in the normal state: a frame of its own size there
/// would end the program (a protocol error). A full-screen state is left to the
/// compositor, which shows a smaller window centred. After every change of state the
/// whole window, each control included, is drawn afresh.
void keepFixedSize(QWidget& window);

} // namespace skyvarna
