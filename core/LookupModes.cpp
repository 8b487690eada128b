// Mode switches and the start state.
#include "core/LookupModes.h"

namespace skyvarna {

LookupModes::LookupModes(const ReferenceTables& tables, ResultList& list, TextBox& searchBox,
                         TextBox& detailLine, ModeButtons buttons)
    : tables_(tables), list_(list), searchBox_(searchBox), detailLine_(detailLine),
      buttons_(buttons)
{
}

void LookupModes::windowShown()
{
    mode_ = Mode::ByCode;
    searchBox_.setFocus();
    list_.beginUpdate();
    list_.replaceRows(tableOf(tables_, mode_));
    list_.selectRow(0);
    list_.endUpdate();
    detailLine_.setText(std::string(list_.rowText(list_.selectedRow())));
    showButtonsOf(mode_);
}

void LookupModes::showByCode()
{
    switchTo(Mode::ByCode);
}
void LookupModes::showByName()
{
    switchTo(Mode::ByName);
}
void LookupModes::showAirlines()
{
    switchTo(Mode::Airline);
}

void LookupModes::switchTo(Mode mode)
{
    mode_ = mode;
    buttons_.gotoUrl.setEnabled(mode == Mode::Airline);
    list_.beginUpdate();
    list_.replaceRows(tableOf(tables_, mode));
    list_.endUpdate();
    searchBox_.setFocus();
    // Clearing runs the search once with an empty text, nested in this switch.
    searchBox_.clear();
    list_.selectRow(0);
    detailLine_.setText(std::string(list_.rowText(list_.selectedRow())));
    showButtonsOf(mode);
}

void LookupModes::showButtonsOf(Mode mode)
{
    // The other two buttons are enabled before the mode's own is disabled, in this
    // order, so that a focused button that goes disabled hands the focus on as it always
    // has.
    struct Order
    {
        Button& enableFirst;
        Button& enableSecond;
        Button& disable;
    };
    const Order order =
        mode == Mode::ByCode   ? Order{buttons_.byName, buttons_.airlines, buttons_.byCode}
        : mode == Mode::ByName ? Order{buttons_.byCode, buttons_.airlines, buttons_.byName}
                               : Order{buttons_.byName, buttons_.byCode, buttons_.airlines};
    order.enableFirst.setEnabled(true);
    order.enableSecond.setEnabled(true);
    order.disable.setEnabled(false);
}

} // namespace skyvarna
