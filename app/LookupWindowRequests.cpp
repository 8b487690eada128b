// A result shows as if the user had typed it: in its mode, the whole row in the search box.
#include "app/LookupWindowRequests.h"

#include "lookup/DesktopNotification.h"
#include "ui/forms/LinkFailureBox.h"
#include "ui/forms/LookupWindow.h"

#include <QGuiApplication>

namespace skyvarna {

LookupWindowRequests::LookupWindowRequests(const ReferenceTables& tables, LookupWindow& window)
    : tables_(tables), window_(window)
{
}

void LookupWindowRequests::showRow(FoundRow found)
{
    window_.showTyped(found.mode, std::string(tableOf(tables_, found.mode).row(found.row)));
}

void LookupWindowRequests::showSearch(const std::string& text)
{
    window_.showTyped(std::nullopt, text);
}

bool LookupWindowRequests::windowShown() const
{
    return window_.isVisible();
}

void LookupWindowRequests::reportLinkFailure(const std::string& address, LinkOutcome outcome)
{
    if (window_.isVisible()) {
        showLinkFailure(&window_, address, outcome);
        return;
    }
    // Without a window, a message box of its own only where no notification shows.
    if (!notifyDesktop(QGuiApplication::applicationName(), linkFailureText(address, outcome)))
        showLinkFailure(nullptr, address, outcome);
}

} // namespace skyvarna
