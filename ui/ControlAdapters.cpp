// Text conversion and change events of the adapted controls.
#include "ui/ControlAdapters.h"

#include "ui/Windows1251.h"

#include <QLineEdit>
#include <QPushButton>

namespace skyvarna {

void LineEditTextBox::onChange(QObject& context, std::function<void(std::string_view)> handler)
{
    QObject::connect(
        &edit_, &QLineEdit::textChanged, &context,
        [handler = std::move(handler)](const QString& text) { handler(toWindows1251(text)); });
}

void LineEditTextBox::setText(const std::string& text)
{
    const QString shown = fromWindows1251(text);
    if (shown == edit_.text())
        return;
    edit_.setText(shown);
    edit_.setCursorPosition(0);
}

void LineEditTextBox::clear()
{
    if (edit_.text().isEmpty()) {
        emit edit_.textChanged(QString());
        return;
    }
    edit_.clear();
}

void LineEditTextBox::setFocus()
{
    edit_.setFocus(Qt::OtherFocusReason);
}

bool PushButtonState::isEnabled() const
{
    return button_.isEnabled();
}

void PushButtonState::setEnabled(bool enabled)
{
    button_.setEnabled(enabled);
}

} // namespace skyvarna
