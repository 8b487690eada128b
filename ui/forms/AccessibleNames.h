// What a screen reader says for the controls that show no caption of their own: the
// text boxes, the lists, the pictures and the banner strip; the result list is named
// after the table it shows, and the About window describes itself in its four lines.
// Buttons, labels and menu items are read by their captions.
#pragma once

#include "core/ReferenceTables.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace skyvarna {

/// Names the controls of the lookup window, found by their object names.
void nameLookupWindowControls(QWidget& window);
/// Names the controls of the About window, found by their object names.
void nameAboutWindowControls(QWidget& window);

/// The result list's name in `mode`: which list it is.
QString resultListName(Mode mode);
/// The About window's description: its lines of name, maker, status and version, each
/// a sentence, with the blanks that line their values up on screen run together.
QString aboutDescription(const QStringList& lines);

} // namespace skyvarna
