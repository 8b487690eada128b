// The fonts of the two windows. Debian's fonts-wine ships files metric-compatible with
// "MS Sans Serif" and "Tahoma"; without them every font falls back to the system's sans.
#pragma once

#include <QFont>
#include <QString>

namespace skyvarna {

/// Where Debian's fonts-wine puts its font files.
inline constexpr char kWineFontDirectory[] = "/usr/share/wine/fonts";

/// Adds the "MS Sans Serif" and "Tahoma" files of `directory` to the application's
/// fonts; a missing file is skipped. Returns how many files were added.
int loadWindowFonts(const QString& directory = QString::fromLatin1(kWineFontDirectory));

/// Adds the window fonts from fonts-wine's folder and makes the window font the
/// application's, for the menus, the tooltips and the error box too. Called once, before
/// any window is made: a control lays out its text in the application's font while it is
/// made, so that font is loaded only if it differs from the window font.
void useWindowFonts();

/// "MS Sans Serif", 11 pixels: the window font, used by the search box and the lists.
QFont windowFont();
/// "Tahoma", 11 pixels: the buttons and the About window's labels.
QFont controlFont();
/// "Tahoma", 13 pixels, bold: the detail line.
QFont detailFont();
/// "Tahoma", 9 pixels: the About window's memo.
QFont memoFont();

} // namespace skyvarna
