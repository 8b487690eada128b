// The About window: the product's name, maker, status and version, and an advertisement
// for the publisher's dictionary with two links to the publisher's site.
#pragma once

#include "core/WebLinks.h"

#include <QDialog>

class QTextEdit;
class QToolButton;

namespace skyvarna {

class PushButton;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    /// `open` opens a web address: the browser launcher in the program, a recorder in tests.
    explicit AboutWindow(OpenAddress open, QWidget* parent = nullptr);

    /// Shows the window modally; returns when it has been closed. The first showing
    /// centres it on the desktop, later ones keep the place where the user left it.
    void showModal();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pictureDoubleClicked();
    void openWebsite();

    QWidget* createInfoPanel();
    QWidget* createPicturePanel();
    void createDictionaryNote();

    OpenAddress open_;
    bool placed_ = false;

    QToolButton* websiteButton = nullptr;
    PushButton* okButton = nullptr;
    QTextEdit* dictionaryNote = nullptr;
};

} // namespace skyvarna
