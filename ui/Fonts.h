// The fonts of the two windows. The program carries its own "MS Sans Serif" and "Tahoma"
// (fonts-wine's files, built in), so that every text is drawn in the face it was laid
// out for, whatever the system has installed.
#pragma once

#include <QFont>

class QLineEdit;

namespace skyvarna {

/// Adds the built-in "MS Sans Serif" and "Tahoma" to the application's fonts, read in
/// place from the program's image. Returns how many faces were added.
int loadWindowFonts();

/// Adds the built-in fonts and makes the window font the application's, for the menus,
/// the tooltips and the error box too. Called once, after the application object and
/// before any window is made: a control lays out its text in the application's font
/// while it is made, so that font is loaded only if it differs from the window font.
/// From then on every window that shows the window font shows the one for the ratio of
/// its screen, from its first showing on and whenever it moves to another screen.
void useWindowFonts();

/// The window font, used by the search box and the lists: at a device pixel ratio of 1
/// "MS Sans Serif", 11 pixels, whose bitmap strike is drawn pixel for pixel; at any other
/// ratio, which that face cannot be drawn at, and where the font database did not take
/// the bitmap face, "Tahoma" of the same size.
QFont windowFont(qreal devicePixelRatio);
/// The window font for the screens of this run (the highest ratio among them).
QFont windowFont();
/// "Tahoma", 11 pixels: the buttons and the About window's labels.
QFont controlFont();
/// "Tahoma", 13 pixels, bold: the detail line.
QFont detailFont();
/// "Tahoma", 9 pixels: the About window's memo.
QFont memoFont();

/// Keeps the bold text of `line`, drawn on the background of its parent, as heavy on a
/// screen of any ratio as at 1x. At 1x the emboldened Tahoma's 1-pixel stems are hinted
/// to 2 pixels; above, the outline only grows by a fixed share of the size, so the text
/// is struck a second time one device pixel to the right, as Windows draws a bold that
/// a face lacks.
void keepBoldHeavy(QLineEdit& line);

} // namespace skyvarna
