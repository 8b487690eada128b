// The window's line edits and push buttons as the controls the lookup logic drives.
#pragma once

#include "core/Controls.h"

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QObject;
class QPushButton;

namespace skyvarna {

/// A QLineEdit as a text box of Windows-1251 bytes. Its change event is the line edit's
/// textChanged, which clear() raises also when the box is already empty.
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
};

/// A QPushButton's enabled state.
class PushButtonState : public Button
{
public:
    explicit PushButtonState(QPushButton& button) : button_(button) {}

    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

private:
    QPushButton& button_;
};

} // namespace skyvarna
