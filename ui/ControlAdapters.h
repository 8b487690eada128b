// The window's line edits and push buttons as the controls the lookup logic drives.
#pragma once

#include "Controls.h"

#include <string>

class QLineEdit;
class QPushButton;

namespace skyvarna {

/// A QLineEdit as a text box of Windows-1251 bytes. Its change event is the line edit's
/// textChanged, which clear() raises also when the box is already empty.
class LineEditTextBox : public TextBox
{
public:
    explicit LineEditTextBox(QLineEdit& edit) : edit_(edit) {}

    /// The text as bytes, converted anew at each call.
    const std::string& text() const override;
    /// Shows the text from its first character, as a box does whose text is set.
    void setText(const std::string& text) override;
    void clear() override;
    void setFocus() override;

private:
    QLineEdit& edit_;
    mutable std::string bytes_;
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
