// What a screen reader says for the controls that show no caption of their own: the
// text boxes, the lists, the pictures and the banner strip. Buttons, labels and menu
// items are read by their captions.
#pragma once

class QWidget;

namespace skyvarna {

/// Names the controls of the lookup window, found by their object names.
void nameLookupWindowControls(QWidget& window);
/// Names the controls of the About window, found by their object names.
void nameAboutWindowControls(QWidget& window);

} // namespace skyvarna
