// Acting inside a message box's modal loop: once the box opens, its caption, text, icon
// and the window it stands over are taken, and the box is closed.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace skyvarna::fixture {

struct MessageBoxCatcher
{
    /// Catches the next box that opens; a box that does not open leaves all empty.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            over = box->parentWidget();
            box->close();
        });
    }
    int boxes = 0;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const QWidget* over = nullptr;
};

} // namespace skyvarna::fixture
