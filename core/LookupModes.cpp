// Mode switches and the start state.
#include "core/LookupModes.h"

namespace skyvarna {

LookupModes::LookupModes(const ReferenceTables& tables, ResultList& list, TextBox& searchBox,
                         TextBox& detailLine, ModeButtons buttons)
    : tables_(tables), list_(list), searchBox_(searchBox), detailLine_(detailLine),
      buttons_(buttons)
{
}

void LookupModes::FormShow()
{
    searchBox_.setFocus();
    list_.beginUpdate();
    list_.replaceRows(tables_.codeTable);
    list_.selectRow(0);
    list_.endUpdate();
    detailLine_.setText(std::string(list_.rowText(list_.selectedRow())));
    buttons_.Button3.setEnabled(true);
    buttons_.Button4.setEnabled(true);
    buttons_.Button2.setEnabled(false);
}

void LookupModes::Button2Click()
{
    switchTo(Mode::ByCode);
}
void LookupModes::Button3Click()
{
    switchTo(Mode::ByName);
}
void LookupModes::Button4Click()
{
    switchTo(Mode::Airline);
}

void LookupModes::switchTo(Mode mode)
{
    struct Steps
    {
        const Table& rows;
        Button& enableFirst;
        Button& enableSecond;
        Button& disable;
    };
    const Steps steps =
        mode == Mode::ByCode
            ? Steps{tables_.codeTable, buttons_.Button3, buttons_.Button4, buttons_.Button2}
        : mode == Mode::ByName
            ? Steps{tables_.nameTable, buttons_.Button2, buttons_.Button4, buttons_.Button3}
            : Steps{tables_.airlineTable, buttons_.Button3, buttons_.Button2, buttons_.Button4};

    buttons_.Button5.setEnabled(mode == Mode::Airline);
    list_.beginUpdate();
    list_.replaceRows(steps.rows);
    list_.endUpdate();
    searchBox_.setFocus();
    // Clearing runs the search once with an empty text, nested in this switch.
    searchBox_.clear();
    list_.selectRow(0);
    detailLine_.setText(std::string(list_.rowText(list_.selectedRow())));
    steps.enableFirst.setEnabled(true);
    steps.enableSecond.setEnabled(true);
    steps.disable.setEnabled(false);
}

Mode LookupModes::mode() const
{
    if (!buttons_.Button4.isEnabled())
        return Mode::Airline;
    if (!buttons_.Button3.isEnabled())
        return Mode::ByName;
    return Mode::ByCode;
}

} // namespace skyvarna
