// The critical message box.
#include "ui/forms/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace skyvarna {

void showErrorBox(const std::exception& error)
{
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                          QString::fromLocal8Bit(error.what()));
}

} // namespace skyvarna
