// The program's application object: each system's fonts are made ready before Qt starts
// (ui/looks/SystemFonts.h), the style is the system's (ui/looks/SystemStyle.h) with the
// menu bar's overflow icon read on first use. The application's font stays the window font whatever
// a platform theme sets. (An exception from a handler is caught in the handler:
// ui/forms/ErrorBox.h.)
#pragma once

#include <QApplication>

namespace skyvarna {

class SkyvarnaApplication : public QApplication
{
    Q_OBJECT

public:
    SkyvarnaApplication(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

} // namespace skyvarna
