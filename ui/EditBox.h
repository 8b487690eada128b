// A single-line text box as the window's boxes behave: it selects its whole text
// whenever it gains the focus other than by the mouse, so that the next character typed
// replaces the text, and Up and Down move its caret as Left and Right do.
#pragma once

#include <QLineEdit>

namespace skyvarna {

class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace skyvarna
