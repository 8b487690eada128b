// The About window's controls and its three handlers.
#include "ui/Unit1.h"

#include "core/WebAddresses.h"
#include "ui/AccessibleNames.h"
#include "ui/ArrowKeyNavigation.h"
#include "ui/ClickablePicture.h"
#include "ui/CloseKey.h"
#include "ui/DesktopPlacement.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/LinkFailureBox.h"
#include "ui/Pictures.h"
#include "ui/PushButton.h"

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

TForm1::TForm1(OpenAddress open, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      open_(reportingFailures(std::move(open), *this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("About.."));
    setWindowIcon(programIcon());
    setFont(windowFont());
    setFixedSize(324, 294);

    // Created in stacking order: later controls lie above earlier ones.
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Visit our website ") +
                          fromView(withoutScheme(PublisherURL)));
    SpeedButton1->setFont(controlFont());
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setGeometry(8, 224, 310, 33);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));

    addLabel(this, "Label2", QStringLiteral("Предлагаем вашему вниманию:"), 72, 104);

    Button1 = new PushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(controlFont());
    Button1->setGeometry(243, 263, 75, 25);
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    skyvarna::closeOnAltF4(*this);

    QWidget* const Panel1 = createPanel1();
    QWidget* const Panel2 = createPanel2();
    createMemo1();
    nameAboutWindowControls(*this);

    // Only the button and the memo take the focus by Tab; the first showing starts on the
    // button. Its arrow keys walk the window's controls in tab order, the panels included,
    // which hold the focus unseen.
    setTabOrder(Button1, Memo1);
    Button1->setFocus();
    auto* navigation = new ArrowKeyNavigation({Button1, Panel1, Panel2, Memo1}, this);
    for (QWidget* control : {static_cast<QWidget*>(Button1), Panel1, Panel2})
        navigation->watch(*control);
}

QWidget* TForm1::createPanel1()
{
    // A lowered outer and a raised inner bevel of one pixel each: an etched frame.
    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(8, 8, 310, 89);
    // The blanks line the values up in Tahoma.
    addLabel(Panel1, "Label3", QStringLiteral("Program:          Skyvarna A-Z (c) 2003"), 8, 7);
    addLabel(Panel1, "Label4", QStringLiteral("Developer:        Tolvane Solutions"), 8, 26);
    addLabel(Panel1, "Label5", QStringLiteral("Status:             Freeware"), 8, 45);
    addLabel(Panel1, "Label1", QStringLiteral("Version:            1.01"), 8, 64);
    return Panel1;
}

QWidget* TForm1::createPanel2()
{
    auto* Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(1);
    Panel2->setGeometry(8, 128, 95, 93);

    // The picture is drawn at its own size from the top left; the rest of its area
    // shows the panel's bevel.
    auto* Image1 = new ClickablePicture(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    showPicture(*Image1, u"seavox-about");
    Image1->setGeometry(1, 1, 94, 92);
    Image1->setToolTip(QStringLiteral("Seavox"));
    connect(Image1, &ClickablePicture::doubleClicked, this, guarded([this] { Image1DblClick(); }));
    return Panel2;
}

void TForm1::createMemo1()
{
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(memoFont());
    Memo1->setGeometry(108, 128, 209, 93);
    Memo1->setReadOnly(true);
    // Read-only, yet the caret and the keyboard still move through the text.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList lines{
        QString(),
        QStringLiteral("Seavox 3.0"),
        QStringLiteral("Электронный словарь общей и морской"),
        QStringLiteral("лексики с транскрипцией и примерами"),
        QStringLiteral("Англо-русский и русско-английский"),
        QStringLiteral("Для приобретения обращайтесь по адресу:"),
        fromView(PublisherURL),
    };
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
}

void TForm1::ShowModal()
{
    exec();
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!placed_) {
        centreOnDesktop(*this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // No button cancels this window. Enter reaches the focused button, which clicks itself.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm1::Button1Click()
{
    close();
}

void TForm1::Image1DblClick()
{
    open_(std::string(PublisherURL));
}

void TForm1::SpeedButton1Click()
{
    open_(std::string(PublisherURL));
}

} // namespace skyvarna
