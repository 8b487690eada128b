// The lookup window's controls, their places, texts and fonts, and their bindings.
#include "ui/Unit25.h"

#include "ui/AccessibleNames.h"
#include "ui/ArrowKeyNavigation.h"
#include "ui/ClickablePicture.h"
#include "ui/CloseKey.h"
#include "ui/DesktopPlacement.h"
#include "ui/EditBox.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/LinkFailureBox.h"
#include "ui/Pictures.h"
#include "ui/PushButton.h"
#include "ui/ResultListView.h"
#include "ui/Unit1.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <limits>

namespace skyvarna {

namespace {

QFrame* makePanel(const QString& name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

ClickablePicture* makePicture(const QString& name, QWidget* parent)
{
    auto* picture = new ClickablePicture(parent);
    picture->setObjectName(name);
    return picture;
}

} // namespace

TAirportForm::TAirportForm(const ReferenceTables& tables, OpenAddress open, QWidget* parent)
    : QMainWindow(parent), tables_(tables), open_(open), client_(new QWidget(this)),
      ListBox1(new ResultListView(client_)), Edit1(new EditBox(client_)),
      Edit2(new EditBox(client_)), Button1(new PushButton(QStringLiteral("Exit"), client_)),
      Button2(new PushButton(QStringLiteral("Search by Abbreviation"), client_)),
      Button3(new PushButton(QStringLiteral("Search by Name"), client_)),
      Button4(new PushButton(QStringLiteral("Air Companies"), client_)),
      Button5(new PushButton(QStringLiteral("Goto URL"), client_)),
      Panel4(makePanel(QStringLiteral("Panel4"), client_)),
      Panel5(makePanel(QStringLiteral("Panel5"), Panel4)),
      Image4(makePicture(QStringLiteral("Image4"), Panel5)),
      Panel6(makePanel(QStringLiteral("Panel6"), Panel4)),
      Image5(makePicture(QStringLiteral("Image5"), Panel6)),
      Panel7(makePanel(QStringLiteral("Panel7"), Panel4)),
      Image6(makePicture(QStringLiteral("Image6"), Panel7)), searchBox_(*Edit1),
      detailLine_(*Edit2), button2State_(*Button2), button3State_(*Button3),
      button4State_(*Button4), button5State_(*Button5), search_(*ListBox1, detailLine_),
      modes_(tables_, *ListBox1, searchBox_, detailLine_,
             {button2State_, button3State_, button4State_, button5State_}),
      links_(button4State_, *ListBox1, reportingFailures(std::move(open), *this))
{
    setObjectName(QStringLiteral("AirportForm"));
    setWindowTitle(QStringLiteral("Skyvarna A-Z - (Tolvane Solutions)"));
    setWindowIcon(programIcon());
    // A fixed frame with the close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());

    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);
    buildControls();
    buildBanners();
    buildMenu();
    // The window is as large as its menu bar and client area, and no larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrders();
    bindEvents();
    skyvarna::nameLookupWindowControls(*this);
}

TAirportForm::~TAirportForm() = default;

void TAirportForm::buildControls()
{
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(5, 58, 524, 199);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(5, 5, 524, 21);
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    // The search box hides its selection while it has not the focus. Qt drops the
    // selection when the focus moves on within the window, but keeps it, and draws it,
    // while another window is in front; there it is drawn in the box's own colours.
    QPalette hidden = Edit1->palette();
    hidden.setColor(QPalette::Inactive, QPalette::Highlight,
                    hidden.color(QPalette::Inactive, QPalette::Base));
    hidden.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    hidden.color(QPalette::Inactive, QPalette::Text));
    Edit1->setPalette(hidden);

    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(8, 32, 521, 24);
    Edit2->setFrame(false);
    Edit2->setFont(detailFont());
    keepBoldHeavy(*Edit2); // drawn on the window's button face

    const struct
    {
        PushButton* button;
        const char* name;
        QRect geometry;
    } buttons[] = {
        {Button2, "Button2", {8, 263, 132, 25}},  {Button3, "Button3", {144, 263, 113, 25}},
        {Button4, "Button4", {263, 263, 98, 25}}, {Button5, "Button5", {367, 263, 81, 25}},
        {Button1, "Button1", {454, 263, 75, 25}},
    };
    for (const auto& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setGeometry(b.geometry);
        b.button->setFont(controlFont());
    }
    Button5->setEnabled(false);
}

void TAirportForm::buildBanners()
{
    Panel4->setGeometry(5, 294, 524, 83);
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel4->setLineWidth(1);
    QPalette white = Panel4->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel4->setPalette(white);
    Panel4->setAutoFillBackground(true);
    // The strip takes the focus only from the arrow keys of the navigation.
    Panel4->setFocusPolicy(Qt::NoFocus);

    const struct
    {
        QFrame* frame;
        ClickablePicture* picture;
        QRect geometry;
        const char16_t* image;
        const char16_t* tip;
    } banners[] = {
        {Panel5, Image4, {4, 8, 177, 67}, u"hullway", u"Hullway - Информационный портал"},
        {Panel6, Image5, {185, 8, 170, 67}, u"keelnet", u"Keelnet - Морской каталог-справочник"},
        {Panel7, Image6, {360, 8, 159, 67}, u"seavox-banner", u"Seavox"},
    };
    QPalette face = Panel5->palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Window));
    for (const auto& b : banners) {
        b.frame->setGeometry(b.geometry);
        b.frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        b.frame->setLineWidth(1);
        b.frame->setAutoFillBackground(true);
        b.frame->setPalette(face);
        b.picture->setGeometry(1, 1, b.geometry.width() - 2, b.geometry.height() - 2);
        showPicture(*b.picture, b.image);
        b.picture->setToolTip(QString::fromUtf16(b.tip));
    }
}

void TAirportForm::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFont(controlFont());
    AbbreviationsAZ1 = bar->addMenu(QStringLiteral("&International Airports"));
    AbbreviationsAZ1->setObjectName(QStringLiteral("AbbreviationsAZ1"));
    SearchbyAbbreviation1 = AbbreviationsAZ1->addAction(QStringLiteral("&Search by Abbreviation"));
    SearchbyName1 = AbbreviationsAZ1->addAction(QStringLiteral("Search by &Name"));
    N1 = AbbreviationsAZ1->addSeparator();
    Exit1 = AbbreviationsAZ1->addAction(QStringLiteral("E&xit"));
    WorldAirportsWebsites1 = bar->addAction(QStringLiteral("&World Air Companies"));
    AirportsAZ1 = bar->addAction(QStringLiteral("&About.."));
    SearchbyAbbreviation1->setObjectName(QStringLiteral("SearchbyAbbreviation1"));
    SearchbyName1->setObjectName(QStringLiteral("SearchbyName1"));
    N1->setObjectName(QStringLiteral("N1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    WorldAirportsWebsites1->setObjectName(QStringLiteral("WorldAirportsWebsites1"));
    AirportsAZ1->setObjectName(QStringLiteral("AirportsAZ1"));
}

void TAirportForm::setTabOrders()
{
    // Tab order. The banner strip stands in it although Tab never stops there; Qt's
    // chain leaves it out, and the navigation takes Tab on from it.
    QWidget* const order[] = {ListBox1, Edit1, Button1, Button2, Button3,
                              Button4,  Edit2, Panel4,  Button5};
    QWidget* const tabStops[] = {ListBox1, Edit1,   Button1, Button2,
                                 Button3,  Button4, Edit2,   Button5};
    for (std::size_t i = 1; i < std::size(tabStops); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);

    auto* navigation = new ArrowKeyNavigation({std::begin(order), std::end(order)}, this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4, Button5, Panel4})
        navigation->watch(*control);
}

void TAirportForm::bindEvents()
{
    // No exception from the logic unwinds through Qt.
    searchBox_.onChange(*this,
                        [this](std::string_view text) { runGuarded([&] { Edit1Change(text); }); });
    Edit1->installEventFilter(this);
    connect(ListBox1, &ResultListView::selectedByUser, this, guarded([this] { ListBox1Click(); }));
    connect(ListBox1, &ResultListView::doubleClickedByUser, this,
            guarded([this] { ListBox1DblClick(); }));
    ListBox1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, guarded([this] { Button5Click(); }));
    connect(Image4, &ClickablePicture::clicked, this, guarded([this] { Image1Click(); }));
    connect(Image5, &ClickablePicture::clicked, this, guarded([this] { Image2Click(); }));
    connect(Image6, &ClickablePicture::clicked, this, guarded([this] { Image3Click(); }));
    connect(SearchbyAbbreviation1, &QAction::triggered, this,
            guarded([this] { SearchbyAbbreviation1Click(); }));
    connect(SearchbyName1, &QAction::triggered, this, guarded([this] { SearchbyName1Click(); }));
    connect(Exit1, &QAction::triggered, this, guarded([this] { Exit1Click(); }));
    connect(WorldAirportsWebsites1, &QAction::triggered, this,
            guarded([this] { WorldAirportsWebsites1Click(); }));
    connect(AirportsAZ1, &QAction::triggered, this, guarded([this] { AirportsAZ1Click(); }));
    closeOnAltF4(*this);
}

void TAirportForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnDesktop(*this);
    guarded([this] { FormShow(); })();
}

bool TAirportForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Edit1)
            Edit1KeyDown(key);
        else if (watched == ListBox1)
            ListBox1KeyDown(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAirportForm::Edit1KeyDown(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        ListBox1->setFocus(Qt::OtherFocusReason);
}

void TAirportForm::ListBox1KeyDown(int key)
{
    if (key == Qt::Key_Backspace)
        Edit1->setFocus(Qt::OtherFocusReason);
}

void TAirportForm::AirportsAZ1Click()
{
    // Chosen from the keyboard, the command would stay highlighted on the menu bar behind
    // the About window for as long as that shows.
    menuBar()->setActiveAction(nullptr);
    aboutWindow().ShowModal();
}

TForm1& TAirportForm::aboutWindow()
{
    if (!about_)
        about_ = new TForm1(open_, this);
    return *about_;
}

} // namespace skyvarna
