// A single-line text box as the window's boxes behave: it selects its whole text when
// the keyboard or the program gives it the focus (not a click, nor its window or a menu
// handing the focus back), so that the next character typed replaces the text, and Up and Down move
// its caret as Left and Right do. A box can strike its text twice, for a bold heavier than the font
// draws it.
#pragma once

#include <QLineEdit>

namespace skyvarna {

class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// Draws what the box shows a second time, `offset` pixels to the right of the first
    /// (none for 0), in the box's own colours, whatever they are at the time. The box
    /// then has no background of its own, so that the second strike adds only to its
    /// text: it stands on the background of its parent.
    void setSecondStrike(qreal offset);

    /// Hides the selection while the box's window is not the active one: Qt drops the
    /// selection when the focus moves on within the window, but keeps it, and draws it,
    /// while another window is in front. It is drawn there in the box's own colours, those
    /// of the palette in force.
    void hideSelectionWhileInactive();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal secondStrike_ = 0;
    bool inSecondStrike_ = false;
    bool selectionHiddenWhileInactive_ = false;
};

} // namespace skyvarna
