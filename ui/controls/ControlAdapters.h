// The window's line edits and push buttons as the controls the lookup logic drives.
#pragma once

#include "core/Controls.h"

#include <QPointer>
#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QObject;
class QPushButton;

namespace skyvarna {

/// A QLineEdit as a text box of Windows-1251 bytes. Its change event follows the line
/// edit's textChanged, and clear() raises it also when the box is already empty (without
/// a textChanged, as the line edit's text does not change).
class LineEditTextBox : public TextBox
{
public:
    explicit LineEditTextBox(QLineEdit& edit) : edit_(edit) {}

    /// Binds the change event, for as long as `context` lives: `handler` gets the new
    /// text as bytes, converted once for each change.
    void onChange(QObject& context, std::function<void(std::string_view)> handler);
    /// Shows the text from its first character, as a box does whose text is set.
    void setText(const std::string& text) override;
    void clear() override;
    void setFocus() override;

private:
    QLineEdit& edit_;
    QPointer<QObject> context_;
    std::function<void(std::string_view)> changed_;
};

/// A QPushButton's enabled state.
class PushButtonState : public Button
{
public:
    explicit PushButtonState(QPushButton& button) : button_(button) {}

    void setEnabled(bool enabled) override;

private:
    QPushButton& button_;
};

} // namespace skyvarna
