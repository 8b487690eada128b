// Plain in-memory controls, so that the lookup logic runs without a window.
#pragma once

#include "Controls.h"

#include <functional>
#include <utility>

namespace skyvarna {

class TextBoxModel : public TextBox
{
public:
    /// `onChange` runs after every change of the text, as a text box's change event.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    const std::string& text() const override { return text_; }
    void setText(const std::string& text) override
    {
        if (text == text_)
            return;
        text_ = text;
        if (onChange_)
            onChange_();
    }
    void clear() override
    {
        text_.clear();
        if (onChange_)
            onChange_();
    }
    void setFocus() override { focused_ = true; }
    bool hasFocus() const { return focused_; }

private:
    std::string text_;
    std::function<void()> onChange_;
    bool focused_ = false;
};

class ButtonModel : public Button
{
public:
    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

} // namespace skyvarna
