// The lookup window's controls, their places, texts and fonts, and their bindings.
#include "ui/forms/LookupWindow.h"

#include "core/Windows1251.h"
#include "ui/controls/ClickablePicture.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/AccessibleNames.h"
#include "ui/forms/DesktopPlacement.h"
#include "ui/forms/ErrorBox.h"
#include "ui/forms/FixedSizeWindow.h"
#include "ui/forms/LinkFailureBox.h"
#include "ui/forms/ScreenReaderFocus.h"
#include "ui/input/ArrowKeyNavigation.h"
#include "ui/input/CloseKey.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/Pictures.h"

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

LookupWindow::LookupWindow(const ReferenceTables& tables, OpenAddress open, QWidget* parent)
    : QMainWindow(parent), tables_(tables), open_(open), client_(new QWidget(this)),
      resultList(new ResultListView(client_)), searchBox(new EditBox(client_)),
      detailLine(new EditBox(client_)), exitButton(new PushButton(QStringLiteral("Exit"), client_)),
      byCodeButton(new PushButton(QStringLiteral("Search by Abbreviation"), client_)),
      byNameButton(new PushButton(QStringLiteral("Search by Name"), client_)),
      airlinesButton(new PushButton(QStringLiteral("Air Companies"), client_)),
      gotoUrlButton(new PushButton(QStringLiteral("Goto URL"), client_)),
      bannerStrip(makePanel(QStringLiteral("bannerStrip"), client_)),
      hullwayFrame(makePanel(QStringLiteral("hullwayFrame"), bannerStrip)),
      hullwayBanner(makePicture(QStringLiteral("hullwayBanner"), hullwayFrame)),
      keelnetFrame(makePanel(QStringLiteral("keelnetFrame"), bannerStrip)),
      keelnetBanner(makePicture(QStringLiteral("keelnetBanner"), keelnetFrame)),
      seavoxFrame(makePanel(QStringLiteral("seavoxFrame"), bannerStrip)),
      seavoxBanner(makePicture(QStringLiteral("seavoxBanner"), seavoxFrame)),
      searchText_(*searchBox), detailText_(*detailLine), byCodeState_(*byCodeButton),
      byNameState_(*byNameButton), airlinesState_(*airlinesButton), gotoUrlState_(*gotoUrlButton),
      search_(*resultList, detailText_),
      modes_(tables_, *resultList, searchText_, detailText_,
             {byCodeState_, byNameState_, airlinesState_, gotoUrlState_}),
      links_(modes_, *resultList, reportingFailures(std::move(open), *this))
{
    setObjectName(QStringLiteral("lookupWindow"));
    setWindowTitle(QStringLiteral("Skyvarna A-Z - (Tolvane Solutions)"));
    setWindowIcon(programIcon());
    // A fixed frame with the close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    showWindowFont(*this);

    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client_);
    buildControls();
    buildBanners();
    buildMenu();
    // The window is as large as its menu bar and client area, and no larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepFixedSize(*this);
    setTabOrders();
    bindEvents();
    skyvarna::nameLookupWindowControls(*this);
}

LookupWindow::~LookupWindow() = default;

void LookupWindow::buildControls()
{
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setGeometry(5, 58, 524, 199);

    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setGeometry(5, 5, 524, 21);
    searchBox->setMaxLength(std::numeric_limits<int>::max());
    searchBox->hideSelectionWhileInactive();

    detailLine->setObjectName(QStringLiteral("detailLine"));
    detailLine->setGeometry(8, 32, 521, 24);
    detailLine->setFrame(false);
    keepBoldHeavy(*detailLine); // drawn on the window's button face

    const struct
    {
        PushButton* button;
        const char* name;
        QRect geometry;
    } buttons[] = {
        {byCodeButton, "byCodeButton", {8, 263, 132, 25}},
        {byNameButton, "byNameButton", {144, 263, 113, 25}},
        {airlinesButton, "airlinesButton", {263, 263, 98, 25}},
        {gotoUrlButton, "gotoUrlButton", {367, 263, 81, 25}},
        {exitButton, "exitButton", {454, 263, 75, 25}},
    };
    for (const auto& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setGeometry(b.geometry);
        b.button->setFont(controlFont());
    }
    gotoUrlButton->setEnabled(false);
}

void LookupWindow::buildBanners()
{
    bannerStrip->setGeometry(5, 294, 524, 83);
    bannerStrip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bannerStrip->setLineWidth(1);
    QPalette white = bannerStrip->palette();
    white.setColor(QPalette::Window, Qt::white);
    bannerStrip->setPalette(white);
    bannerStrip->setAutoFillBackground(true);
    // The strip takes the focus only from the arrow keys of the navigation.
    bannerStrip->setFocusPolicy(Qt::NoFocus);

    const struct
    {
        QFrame* frame;
        ClickablePicture* picture;
        QRect geometry;
        const char16_t* image;
        const char16_t* tip;
    } banners[] = {
        {hullwayFrame,
         hullwayBanner,
         {4, 8, 177, 67},
         u"hullway",
         u"Hullway - Информационный портал"},
        {keelnetFrame,
         keelnetBanner,
         {185, 8, 170, 67},
         u"keelnet",
         u"Keelnet - Морской каталог-справочник"},
        {seavoxFrame, seavoxBanner, {360, 8, 159, 67}, u"seavox-banner", u"Seavox"},
    };
    for (const auto& b : banners) {
        b.frame->setGeometry(b.geometry);
        b.frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        b.frame->setLineWidth(1);
        // The button face of the palette in force, not the strip's white.
        b.frame->setBackgroundRole(QPalette::Button);
        b.frame->setAutoFillBackground(true);
        b.picture->setGeometry(1, 1, b.geometry.width() - 2, b.geometry.height() - 2);
        showPicture(*b.picture, b.image);
        b.picture->setToolTip(QString::fromUtf16(b.tip));
    }
}

void LookupWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setFont(controlFont());
    airportsMenu = bar->addMenu(QStringLiteral("&International Airports"));
    airportsMenu->setObjectName(QStringLiteral("airportsMenu"));
    byCodeItem = airportsMenu->addAction(QStringLiteral("&Search by Abbreviation"));
    byNameItem = airportsMenu->addAction(QStringLiteral("Search by &Name"));
    separator = airportsMenu->addSeparator();
    exitItem = airportsMenu->addAction(QStringLiteral("E&xit"));
    airlinesItem = bar->addAction(QStringLiteral("&World Air Companies"));
    aboutItem = bar->addAction(QStringLiteral("&About.."));
    byCodeItem->setObjectName(QStringLiteral("byCodeItem"));
    byNameItem->setObjectName(QStringLiteral("byNameItem"));
    separator->setObjectName(QStringLiteral("separator"));
    exitItem->setObjectName(QStringLiteral("exitItem"));
    airlinesItem->setObjectName(QStringLiteral("airlinesItem"));
    aboutItem->setObjectName(QStringLiteral("aboutItem"));
}

void LookupWindow::setTabOrders()
{
    // Tab order. The banner strip stands in it although Tab never stops there; Qt's
    // chain leaves it out, and the navigation takes Tab on from it.
    QWidget* const order[] = {resultList,     searchBox,  exitButton,  byCodeButton, byNameButton,
                              airlinesButton, detailLine, bannerStrip, gotoUrlButton};
    QWidget* const tabStops[] = {resultList,   searchBox,      exitButton, byCodeButton,
                                 byNameButton, airlinesButton, detailLine, gotoUrlButton};
    for (std::size_t i = 1; i < std::size(tabStops); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);

    auto* navigation = new ArrowKeyNavigation({std::begin(order), std::end(order)}, this);
    for (QWidget* control : std::initializer_list<QWidget*>{
             exitButton, byCodeButton, byNameButton, airlinesButton, gotoUrlButton, bannerStrip})
        navigation->watch(*control);
}

void LookupWindow::bindEvents()
{
    // No exception from the logic unwinds through Qt.
    searchText_.onChange(
        *this, [this](std::string_view text) { runGuarded([&] { searchTextChanged(text); }); });
    searchBox->installEventFilter(this);
    connect(resultList, &ResultListView::selectedByUser, this, guarded([this] { rowClicked(); }));
    connect(resultList, &ResultListView::doubleClickedByUser, this,
            guarded([this] { rowDoubleClicked(); }));
    resultList->installEventFilter(this);
    connect(exitButton, &QPushButton::clicked, this, guarded([this] { exitProgram(); }));
    connect(byCodeButton, &QPushButton::clicked, this, guarded([this] { showByCode(); }));
    connect(byNameButton, &QPushButton::clicked, this, guarded([this] { showByName(); }));
    connect(airlinesButton, &QPushButton::clicked, this, guarded([this] { showAirlines(); }));
    connect(gotoUrlButton, &QPushButton::clicked, this, guarded([this] { openAirlineSite(); }));
    connect(hullwayBanner, &ClickablePicture::clicked, this, guarded([this] { openHullway(); }));
    connect(keelnetBanner, &ClickablePicture::clicked, this, guarded([this] { openKeelnet(); }));
    connect(seavoxBanner, &ClickablePicture::clicked, this, guarded([this] { openSeavox(); }));
    connect(byCodeItem, &QAction::triggered, this, guarded([this] { showByCode(); }));
    connect(byNameItem, &QAction::triggered, this, guarded([this] { showByName(); }));
    connect(exitItem, &QAction::triggered, this, guarded([this] { exitProgram(); }));
    connect(airlinesItem, &QAction::triggered, this, guarded([this] { showAirlines(); }));
    connect(aboutItem, &QAction::triggered, this, guarded([this] { showAbout(); }));
    closeOnAltF4(*this);
}

void LookupWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnItsScreen(*this);
    guarded([this] { windowShown(); })();
}

bool LookupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        runGuarded([&] {
            if (watched == searchBox)
                searchBoxKeyPressed(key);
            else if (watched == resultList)
                resultListKeyPressed(key);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void LookupWindow::windowShown()
{
    resultList->setAccessibleName(resultListName(Mode::ByCode));
    modes_.windowShown();
}

void LookupWindow::switchMode(Mode mode)
{
    // Named first, so that a reader that reads the list during the switch has the name.
    resultList->setAccessibleName(resultListName(mode));
    if (mode == Mode::ByCode)
        modes_.showByCode();
    else if (mode == Mode::ByName)
        modes_.showByName();
    else
        modes_.showAirlines();
    // A reader that was on a row of the list before the switch would hear the new first
    // row alone, and one on the list itself nothing; told of the list as new, it says the
    // list's name, row and count.
    presentAfreshAfterwards(*resultList);
}

void LookupWindow::searchBoxKeyPressed(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        resultList->setFocus(Qt::OtherFocusReason);
}

void LookupWindow::resultListKeyPressed(int key)
{
    if (key == Qt::Key_Backspace) {
        searchBox->setFocus(Qt::OtherFocusReason);
        // The Backspace then takes the list back to its first row, which Qt tells a
        // reader of after the search box.
        presentFocusAfterwards(*searchBox);
    }
}

void LookupWindow::showAbout()
{
    // Chosen from the keyboard, the command would stay highlighted on the menu bar behind
    // the About window for as long as that shows.
    menuBar()->setActiveAction(nullptr);
    aboutWindow().showModal();
}

void LookupWindow::showTyped(std::optional<Mode> mode, const std::string& text)
{
    show();
    raise();
    activateWindow();
    // Asked from outside the window's own handlers (by the search services).
    runGuarded([&] {
        if (mode == Mode::ByCode)
            showByCode();
        else if (mode == Mode::ByName)
            showByName();
        else if (mode == Mode::Airline)
            showAirlines();
    });
    // Emptied first, so that the search runs even for the text the box holds already;
    // the caret ends after the text, as after typing.
    searchBox->clear();
    searchBox->setText(QString::fromStdU16String(fromWindows1251(text)));
    searchBox->setFocus(Qt::OtherFocusReason);
}

AboutWindow& LookupWindow::aboutWindow()
{
    if (!about_)
        about_ = new AboutWindow(open_, this);
    return *about_;
}

} // namespace skyvarna
