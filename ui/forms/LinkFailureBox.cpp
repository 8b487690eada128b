// The message box of a web link that no browser opened.
#include "ui/forms/LinkFailureBox.h"

#include "core/Windows1251.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace skyvarna {

// Wraps an address opener so that an outcome other than Opened brings up a warning before the
// outcome goes back to the caller. NoBrowser has its own wording; the other text serves whatever
// else is passed in.
QString linkFailureText(const std::string& address, LinkOutcome outcome)
{
    const QString shown = QString::fromStdU16String(fromWindows1251(address));
    if (outcome == LinkOutcome::NoBrowser)
        return QStringLiteral("No web browser could be started for %1. Choose a default web "
                              "browser in your system's settings.")
            .arg(shown);
    return QStringLiteral("The web browser chosen for web links could not be started for %1. "
                          "Check that it is installed, or choose another default web browser "
                          "in your system's settings.")
        .arg(shown);
}

void showLinkFailure(QWidget* window, const std::string& address, LinkOutcome outcome)
{
    // This call returns only when the user has closed the box, so the opener's caller waits that
    // long for its outcome.
    QMessageBox::warning(window, QGuiApplication::applicationName(),
                         linkFailureText(address, outcome));
}

OpenAddress reportingFailures(OpenAddress open, QWidget& window)
{
    // The opener moves into the closure, but the window is held by reference: the returned
    // function must not be called once that window is destroyed.
    return [open = std::move(open), &window](const std::string& address) {
        const LinkOutcome outcome = open(address);
        if (outcome != LinkOutcome::Opened)
            showLinkFailure(&window, address, outcome);
        return outcome;
    };
}

} // namespace skyvarna
