// The fonts of the two windows. The program carries its own "MS Sans Serif" and "Tahoma"
// (fonts-wine's files, built in), so that every text is drawn in the face it was laid
// out for, whatever the system has installed.
#pragma once

#include <QFont>

class QWidget;

namespace skyvarna {

class EditBox;

/// Adds the font of the resource `name` to the application's fonts, read in place from
/// the program's image. One that cannot be added is told on the error output and stops
/// the program in a build whose faults stop it (SKYVARNA_FAULTS_STOP); else false.
bool addBuiltInFont(const QString& name);
/// Adds the built-in "MS Sans Serif" and "Tahoma". Returns how many faces were added.
int loadWindowFonts();

/// Adds the built-in fonts and makes the window font the application's, for the menus,
/// the tooltips and the error box too. Called once, after the application object and
/// before any window is made: a control lays out its text in the application's font
/// while it is made, so that font is loaded only if it differs from the window font.
void useWindowFonts();

/// Makes the window font the application's again where a platform theme has set one of
/// its own (qt6ct does, as it applies its settings): the windows keep the window font
/// they are given, and the menus and tooltips, which take the application's, would
/// change to the theme's.
void keepWindowFont();

/// Gives `window` the window font for the ratio of its screen, from its first showing on
/// and whenever it moves to another screen.
void showWindowFont(QWidget& window);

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

/// Keeps the bold text of `line` as heavy on a screen of any ratio as at 1x, where the
/// emboldened Tahoma's 1-pixel stems are hinted to 2 pixels. At other ratios the
/// emboldened outline grows by a fixed share of the size only, too much at 1.25x and too
/// little at 2x; there the regular face is struck a second time a little to the right,
/// as Windows draws a bold that a face lacks.
void keepBoldHeavy(EditBox& line);

} // namespace skyvarna
