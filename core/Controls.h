// The plain controls that the lookup logic reads and writes besides the result list.
#pragma once

#include <string>

namespace skyvarna {

/// A single-line text box holding Windows-1251 bytes: the search box or the detail line.
/// The logic never reads one back: the search box's change event hands the search its
/// new text.
class TextBox
{
public:
    virtual ~TextBox() = default;

    /// Shows `text`; setting the text it already shows does nothing.
    virtual void setText(const std::string& text) = 0;
    /// Empties the box and raises its change event, also when it was already empty.
    virtual void clear() = 0;
    virtual void setFocus() = 0;
};

/// A push button as far as the logic cares: its enabled state, which the logic sets and
/// never reads back.
class Button
{
public:
    virtual ~Button() = default;

    /// Setting the state it already has does nothing.
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace skyvarna
