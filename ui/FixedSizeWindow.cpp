// Turning down the maximized state on a window of one size.
#include "ui/FixedSizeWindow.h"

#include "ui/WindowHandle.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace skyvarna {

namespace {

class MaximizeRefusal : public QObject
{
public:
    MaximizeRefusal(QWidget& window, QWindow& handle)
        : QObject(&window), window_(window), handle_(handle)
    {
        connect(&handle, &QWindow::windowStateChanged, this, &MaximizeRefusal::stateChanged);
    }

private:
    void stateChanged(Qt::WindowState state)
    {
        if (state != Qt::WindowMaximized)
            return;
        // Set on the window's handle: the widget learns of the state only later.
        handle_.setWindowStates(handle_.windowStates() & ~Qt::WindowMaximized);
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        // A Wayland compositor may have been told that the state is taken: then the next
        // frame drawn must fill the whole maximized size, and a compositor need not
        // answer the request for the normal state while it sees that state in force
        // (weston does not). So nothing is drawn until the window is shown afresh, as a
        // new surface in the normal state, once Qt is done with the state's arrival.
        window_.setUpdatesEnabled(false);
        QMetaObject::invokeMethod(this, &MaximizeRefusal::showAfresh, Qt::QueuedConnection);
    }

    void showAfresh()
    {
        if (QPlatformWindow* platformWindow = handle_.handle()) {
            platformWindow->setVisible(false);
            platformWindow->setVisible(true);
        }
        window_.setUpdatesEnabled(true);
    }

    QWidget& window_;
    QWindow& handle_;
};

} // namespace

void keepFixedSize(QWidget& window)
{
    withWindowHandle(window, [&window](QWindow& handle) { new MaximizeRefusal(window, handle); });
}

} // namespace skyvarna
