// Text conversion and change events of the adapted controls.
#include "ui/controls/ControlAdapters.h"

#include "core/Windows1251.h"

#include <QLineEdit>
#include <QPushButton>

namespace skyvarna {

void LineEditTextBox::onChange(QObject& context, std::function<void(std::string_view)> handler)
{
    context_ = &context;
    changed_ = std::move(handler);
    QObject::connect(&edit_, &QLineEdit::textChanged, &context,
                     [handler = changed_](const QString& text) {
                         handler(toWindows1251(text.toStdU16String()));
                     });
}

void LineEditTextBox::setText(const std::string& text)
{
    const QString shown = QString::fromStdU16String(fromWindows1251(text));
    if (shown == edit_.text())
        return;
    edit_.setText(shown);
    edit_.setCursorPosition(0);
}

void LineEditTextBox::clear()
{
    // The line edit reports only real changes; the lookup logic wants its change event
    // from every clear, so an empty box hands the empty text on itself.
    if (!edit_.text().isEmpty())
        edit_.clear();
    else if (context_ && changed_)
        changed_({});
}

void LineEditTextBox::setFocus()
{
    edit_.setFocus(Qt::OtherFocusReason);
}

void PushButtonState::setEnabled(bool enabled)
{
    button_.setEnabled(enabled);
}

} // namespace skyvarna
