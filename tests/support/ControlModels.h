// Plain in-memory controls, so that the lookup logic runs without a window.
#pragma once

#include "core/Controls.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace skyvarna {

/// A control that can hold the keyboard focus. As in a window, one control at a time
/// holds it: taking it takes it from whichever control held it before.
class FocusTaker
{
public:
    FocusTaker() = default;
    FocusTaker(const FocusTaker&) = delete;
    FocusTaker& operator=(const FocusTaker&) = delete;
    ~FocusTaker()
    {
        if (holder() == this)
            holder() = nullptr;
    }

    void takeFocus() { holder() = this; }
    bool hasFocus() const { return holder() == this; }

private:
    static const FocusTaker*& holder()
    {
        static const FocusTaker* current = nullptr;
        return current;
    }
};

class TextBoxModel : public TextBox, public FocusTaker
{
public:
    /// `onChange` runs with the new text after every change of it, as a text box's change
    /// event.
    void setOnChange(std::function<void(std::string_view)> onChange)
    {
        onChange_ = std::move(onChange);
    }

    const std::string& text() const { return text_; }
    void setText(const std::string& text) override
    {
        if (text == text_)
            return;
        text_ = text;
        if (onChange_)
            onChange_(text_);
    }
    void clear() override
    {
        text_.clear();
        if (onChange_)
            onChange_(text_);
    }
    void setFocus() override { takeFocus(); }

private:
    std::string text_;
    std::function<void(std::string_view)> onChange_;
};

/// A push button; a click by the user gives it the focus before its handler runs.
class ButtonModel : public Button, public FocusTaker
{
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

} // namespace skyvarna
