// The About window: the product's name, maker, status and version, and an advertisement
// for the publisher's dictionary with two links to the publisher's site.
#pragma once

#include "core/WebLinks.h"

#include <QDialog>

class QTextEdit;
class QToolButton;

namespace skyvarna {

class PushButton;

class TForm1 : public QDialog
{
    Q_OBJECT

public:
    /// `open` opens a web address: the browser launcher in the program, a recorder in tests.
    explicit TForm1(OpenAddress open, QWidget* parent = nullptr);

    /// Shows the window modally; returns when it has been closed. The first showing
    /// centres it on the desktop, later ones keep the place where the user left it.
    void ShowModal();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Button1Click();
    void Image1DblClick();
    void SpeedButton1Click();

    QWidget* createPanel1();
    QWidget* createPanel2();
    void createMemo1();

    OpenAddress open_;
    bool placed_ = false;

    QToolButton* SpeedButton1 = nullptr;
    PushButton* Button1 = nullptr;
    QTextEdit* Memo1 = nullptr;
};

} // namespace skyvarna
