// The About window's controls, its placing, the Escape it ignores and its two links.
#include "ui/forms/AboutWindow.h"

#include "core/WebAddresses.h"
#include "ui/controls/ClickablePicture.h"
#include "ui/controls/PushButton.h"
#include "ui/forms/AccessibleNames.h"
#include "ui/forms/DesktopPlacement.h"
#include "ui/forms/ErrorBox.h"
#include "ui/forms/FixedSizeWindow.h"
#include "ui/forms/LinkFailureBox.h"
#include "ui/input/ArrowKeyNavigation.h"
#include "ui/input/CloseKey.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/Pictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

namespace skyvarna {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A label of the About window: Tahoma, sized to its text, at its place.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(controlFont());
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

AboutWindow::AboutWindow(OpenAddress open, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      open_(reportingFailures(std::move(open), *this))
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("About.."));
    setWindowIcon(programIcon());
    showWindowFont(*this);
    setFixedSize(324, 294);
    keepFixedSize(*this);

    // Created in stacking order: later controls lie above earlier ones.
    websiteButton = new QToolButton(this);
    websiteButton->setObjectName(QStringLiteral("websiteButton"));
    websiteButton->setText(QStringLiteral("Visit our website ") +
                           fromView(withoutScheme(PublisherURL)));
    websiteButton->setFont(controlFont());
    // Tab reaches it, so that it can be used without a mouse; a click leaves the focus
    // where it was.
    websiteButton->setFocusPolicy(Qt::TabFocus);
    websiteButton->setGeometry(8, 224, 310, 33);
    connect(websiteButton, &QToolButton::clicked, this, guarded([this] { openWebsite(); }));

    QLabel* const offerLabel =
        addLabel(this, "offerLabel", QStringLiteral("Предлагаем вашему вниманию:"), 72, 104);

    okButton = new PushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(controlFont());
    okButton->setGeometry(243, 263, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::close);
    skyvarna::closeOnAltF4(*this);

    QWidget* const infoPanel = createInfoPanel();
    QWidget* const picturePanel = createPicturePanel();
    createDictionaryNote();
    nameAboutWindowControls(*this);
    // The heading belongs to the advertisement below it: a reader tells it with the memo,
    // not among the window's loose labels.
    offerLabel->setBuddy(dictionaryNote);

    // The button, the memo and the website button take the focus by Tab; the first
    // showing starts on the button. Its arrow keys walk the window's controls in tab
    // order, the panels included, which hold the focus unseen.
    setTabOrder(okButton, dictionaryNote);
    setTabOrder(dictionaryNote, websiteButton);
    okButton->setFocus();
    auto* navigation =
        new ArrowKeyNavigation({okButton, infoPanel, picturePanel, dictionaryNote}, this);
    for (QWidget* control : {static_cast<QWidget*>(okButton), infoPanel, picturePanel})
        navigation->watch(*control);
}

QWidget* AboutWindow::createInfoPanel()
{
    // A lowered outer and a raised inner bevel of one pixel each: an etched frame.
    auto* infoPanel = new QFrame(this);
    infoPanel->setObjectName(QStringLiteral("infoPanel"));
    infoPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    infoPanel->setLineWidth(1);
    infoPanel->setMidLineWidth(0);
    infoPanel->setGeometry(8, 8, 310, 89);
    // The blanks line the values up in Tahoma.
    QLabel* const lines[] = {
        addLabel(infoPanel, "programLabel",
                 QStringLiteral("Program:          Skyvarna A-Z (c) 2003"), 8, 7),
        addLabel(infoPanel, "developerLabel", QStringLiteral("Developer:        Tolvane Solutions"),
                 8, 26),
        addLabel(infoPanel, "statusLabel", QStringLiteral("Status:             Freeware"), 8, 45),
        addLabel(infoPanel, "versionLabel", QStringLiteral("Version:            " SKYVARNA_VERSION),
                 8, 64),
    };
    // A reader reads a window's loose labels only when they have three words or more,
    // which leaves out the status and the version: the window's description holds all
    // four lines instead. The labels belong to the panel, which the arrow keys stop on,
    // and are read with it.
    QStringList texts;
    for (QLabel* line : lines) {
        texts << line->text();
        line->setBuddy(infoPanel);
    }
    setAccessibleDescription(aboutDescription(texts));
    return infoPanel;
}

QWidget* AboutWindow::createPicturePanel()
{
    auto* picturePanel = new QFrame(this);
    picturePanel->setObjectName(QStringLiteral("picturePanel"));
    picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picturePanel->setLineWidth(1);
    picturePanel->setGeometry(8, 128, 95, 93);

    // The picture is drawn at its own size from the top left; the rest of its area
    // shows the panel's bevel.
    auto* picture = new ClickablePicture(picturePanel);
    picture->setObjectName(QStringLiteral("picture"));
    showPicture(*picture, u"seavox-about");
    picture->setGeometry(1, 1, 94, 92);
    picture->setToolTip(QStringLiteral("Seavox"));
    connect(picture, &ClickablePicture::doubleClicked, this,
            guarded([this] { pictureDoubleClicked(); }));
    return picturePanel;
}

void AboutWindow::createDictionaryNote()
{
    dictionaryNote = new QTextEdit(this);
    dictionaryNote->setObjectName(QStringLiteral("dictionaryNote"));
    dictionaryNote->setFont(memoFont());
    dictionaryNote->setGeometry(108, 128, 209, 93);
    dictionaryNote->setReadOnly(true);
    // Read-only, yet the caret and the keyboard still move through the text.
    dictionaryNote->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    dictionaryNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dictionaryNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList lines{
        QString(),
        QStringLiteral("Seavox 3.0"),
        QStringLiteral("Электронный словарь общей и морской"),
        QStringLiteral("лексики с транскрипцией и примерами"),
        QStringLiteral("Англо-русский и русско-английский"),
        QStringLiteral("Для приобретения обращайтесь по адресу:"),
        fromView(PublisherURL),
    };
    dictionaryNote->setPlainText(lines.join(QLatin1Char('\n')));
    QTextOption centred = dictionaryNote->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    dictionaryNote->document()->setDefaultTextOption(centred);
}

void AboutWindow::showModal()
{
    exec();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        centreOnItsScreen(*this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // No button cancels this window. Enter reaches the focused push button, which clicks
    // itself; the website button, a tool button, is clicked here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        focusWidget() == websiteButton) {
        websiteButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutWindow::pictureDoubleClicked()
{
    open_(std::string(PublisherURL));
}

void AboutWindow::openWebsite()
{
    open_(std::string(PublisherURL));
}

} // namespace skyvarna
