// Keeping a window of one size at that size on every screen, in every state.
#include "ui/forms/FixedSizeWindow.h"

#include "ui/looks/WindowHandle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace skyvarna {

namespace {

class FixedSizeKeeper : public QObject
{
public:
    FixedSizeKeeper(QWidget& window, QWindow& handle)
        : QObject(&window), window_(window), handle_(handle)
    {
        connect(&handle, &QWindow::windowStateChanged, this, &FixedSizeKeeper::stateChanged);
        // Qt keeps a window's size in device pixels when it moves to a screen of another
        // ratio, which would cut off or leave empty a part of it.
        connect(&handle, &QWindow::screenChanged, this, [this] { handle_.resize(window_.size()); });
    }

private:
    void stateChanged(Qt::WindowState state)
    {
        redrawWhole();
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
        QMetaObject::invokeMethod(this, &FixedSizeKeeper::showAfresh, Qt::QueuedConnection);
    }

    // A change of state changes the frame that Qt draws around the window on Wayland (none
    // in full screen), and with it the size of the buffers the window is drawn into. Qt
    // then draws anew what it has marked for drawing, and the window's update marks the
    // window but not the controls that fill their own background (the list, the banner
    // strip): their parts of the new buffers stay as they were made, and a compositor
    // that takes from a buffer only the parts said to have changed (mutter) shows
    // nothing there. So every control is marked, the whole window is drawn afresh and
    // said to have changed.
    void redrawWhole()
    {
        window_.update();
        for (QWidget* control : window_.findChildren<QWidget*>())
            control->update();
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
    withWindowHandle(window, [&window](QWindow& handle) { new FixedSizeKeeper(window, handle); });
}

} // namespace skyvarna
