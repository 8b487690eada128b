// The accessible names of both windows, one table each.
#include "ui/forms/AccessibleNames.h"

#include <QWidget>
#include <span>

namespace skyvarna {

namespace {

struct AccessibleName
{
    const char* control;
    const char* name;
};

void nameControls(QWidget& window, std::span<const AccessibleName> names)
{
    for (const AccessibleName& entry : names) {
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.control)))
            control->setAccessibleName(QString::fromLatin1(entry.name));
    }
}

} // namespace

void nameLookupWindowControls(QWidget& window)
{
    // The banners' tooltips stay their descriptions.
    static constexpr AccessibleName names[] = {
        {"Edit1", "Search"},         {"ListBox1", "Result list"},  {"Edit2", "Selected row"},
        {"Panel4", "Banners"},       {"Image4", "Hullway banner"}, {"Image5", "Keelnet banner"},
        {"Image6", "Seavox banner"},
    };
    nameControls(window, names);
}

void nameAboutWindowControls(QWidget& window)
{
    // The arrow keys stop on the panels.
    static constexpr AccessibleName names[] = {
        {"Panel1", "About Skyvarna"},
        {"Panel2", "Seavox dictionary"},
        {"Image1", "Seavox dictionary picture"},
        {"Memo1", "About the Seavox dictionary"},
    };
    nameControls(window, names);
}

} // namespace skyvarna
