// The program's application object: each system's own preparations run before Qt starts
// (ui/looks/PlatformSetup.h), the style is the system's with the menu bar's overflow icon
// read on first use; an exception that escapes an event handler is shown in an error box
// captioned with the application's name, and the event loop goes on. The application's
// font stays the window font whatever a platform theme sets.
#pragma once

#include <QApplication>

namespace skyvarna {

class SkyvarnaApplication : public QApplication
{
    Q_OBJECT

public:
    SkyvarnaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

} // namespace skyvarna
