// The lookup window as it opens: its frame, every control's place, size, text, font
// and state, the menu, and the start state.
#include "tests/ui/LookupWindowFixture.h"
#include "tests/ui/WindowFace.h"
#include "ui/controls/ClickablePicture.h"

#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <limits>

namespace skyvarna::fixture {
namespace {

using LookupWindowLayoutTest = LookupWindowTest;

TEST_F(LookupWindowLayoutTest, TheWindowIsAFixedClientAreaUnderTheMenuBar)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("lookupWindow"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Skyvarna A-Z - (Tolvane Solutions)"));
    const QWidget* client = form.centralWidget();
    const QMenuBar* bar = form.menuBar();
    EXPECT_EQ(client->size(), QSize(534, 379));
    EXPECT_EQ(client->geometry().top(), bar->geometry().bottom() + 1);
    EXPECT_EQ(form.width(), 534);
    EXPECT_EQ(form.height(), 379 + bar->height());
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot resize it";

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(LookupWindowLayoutTest, TheWindowOpensInTheMiddleOfItsScreen)
{
    const QRect desktop = form.screen()->geometry();
    const QRect outer = form.frameGeometry();
    EXPECT_EQ(outer.left(), desktop.left() + desktop.width() / 2 - outer.width() / 2);
    EXPECT_EQ(outer.top(), desktop.top() + desktop.height() / 2 - outer.height() / 2);
}

TEST_F(LookupWindowLayoutTest, EveryControlStandsInItsPlace)
{
    const struct
    {
        const char* name;
        const char* parent;
        QRect geometry;
    } controls[] = {
        {"searchBox", "client", {5, 5, 524, 21}},
        {"detailLine", "client", {8, 32, 521, 24}},
        {"resultList", "client", {5, 58, 524, 199}},
        {"byCodeButton", "client", {8, 263, 132, 25}},
        {"byNameButton", "client", {144, 263, 113, 25}},
        {"airlinesButton", "client", {263, 263, 98, 25}},
        {"gotoUrlButton", "client", {367, 263, 81, 25}},
        {"exitButton", "client", {454, 263, 75, 25}},
        {"bannerStrip", "client", {5, 294, 524, 83}},
        {"hullwayFrame", "bannerStrip", {4, 8, 177, 67}},
        {"hullwayBanner", "hullwayFrame", {1, 1, 175, 65}},
        {"keelnetFrame", "bannerStrip", {185, 8, 170, 67}},
        {"keelnetBanner", "keelnetFrame", {1, 1, 168, 65}},
        {"seavoxFrame", "bannerStrip", {360, 8, 159, 67}},
        {"seavoxBanner", "seavoxFrame", {1, 1, 157, 65}},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QWidget& widget = child<QWidget>(c.name);
        EXPECT_EQ(widget.parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(widget.geometry(), c.geometry);
        EXPECT_TRUE(widget.isVisible());
    }
}

TEST_F(LookupWindowLayoutTest, ButtonsCarryTheirCaptionsInTheButtonFont)
{
    const struct
    {
        const char* name;
        const char* caption;
    } buttons[] = {{"exitButton", "Exit"},
                   {"byCodeButton", "Search by Abbreviation"},
                   {"byNameButton", "Search by Name"},
                   {"airlinesButton", "Air Companies"},
                   {"gotoUrlButton", "Goto URL"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        const QPushButton& pushButton = button(b.name);
        EXPECT_EQ(pushButton.text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(pushButton.font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(pushButton.font().pixelSize(), 11);
        EXPECT_FALSE(pushButton.isDefault());
        EXPECT_FALSE(pushButton.autoDefault()) << "no button is a default button";
    }
}

TEST_F(LookupWindowLayoutTest, TextsAndListUseTheirFonts)
{
    const QString windowFace = windowFaceAt(form.devicePixelRatioF());
    for (const char* name : {"searchBox", "resultList"}) {
        SCOPED_TRACE(name);
        const QFont font = child<QWidget>(name).font();
        EXPECT_EQ(font.family(), windowFace);
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_FALSE(font.bold());
    }
    const QFont detail = detailLine().font();
    EXPECT_EQ(detail.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(detail.pixelSize(), 13);
    EXPECT_EQ(detail.bold(), form.devicePixelRatioF() == 1.0)
        << "the font's bold at 1x, the regular face struck twice at other ratios";
    EXPECT_FALSE(detailLine().hasFrame());
    EXPECT_FALSE(detailLine().isReadOnly());
    EXPECT_EQ(searchBox().maxLength(), std::numeric_limits<int>::max()) << "no length limit";
    const QPoint corner = detailLine().mapTo(&form, QPoint(1, 1));
    EXPECT_EQ(form.grab(QRect(corner, QSize(1, 1))).toImage().pixelColor(0, 0),
              form.palette().color(QPalette::Window))
        << "the detail line is drawn in the button face";
}

TEST_F(LookupWindowLayoutTest, TheBannerStripIsWhiteWithThreeFramedPictures)
{
    const auto& strip = child<QFrame>("bannerStrip");
    EXPECT_EQ(strip.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(strip.autoFillBackground());
    EXPECT_EQ(strip.frameShadow(), QFrame::Raised);
    EXPECT_EQ(strip.frameWidth(), 1);
    const struct
    {
        const char* frame;
        const char* picture;
        const char16_t* tip;
    } banners[] = {{"hullwayFrame", "hullwayBanner", u"Hullway - Информационный портал"},
                   {"keelnetFrame", "keelnetBanner", u"Keelnet - Морской каталог-справочник"},
                   {"seavoxFrame", "seavoxBanner", u"Seavox"}};
    for (const auto& b : banners) {
        SCOPED_TRACE(b.picture);
        const auto& frame = child<QFrame>(b.frame);
        EXPECT_EQ(frame.frameShadow(), QFrame::Sunken);
        EXPECT_EQ(frame.frameWidth(), 1);
        EXPECT_TRUE(frame.autoFillBackground());
        EXPECT_EQ(frame.palette().color(frame.backgroundRole()),
                  form.palette().color(QPalette::Button))
            << "the button face";
        const auto& picture = child<ClickablePicture>(b.picture);
        EXPECT_EQ(picture.toolTip(), QString::fromUtf16(b.tip));
        EXPECT_EQ(picture.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(picture.alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_FALSE(picture.hasScaledContents());
    }
}

TEST_F(LookupWindowLayoutTest, ThePicturesAndTheIconHaveTheirOwnSizes)
{
    const struct
    {
        const char* picture;
        QSize size;
    } pictures[] = {
        {"hullwayBanner", {175, 64}}, {"keelnetBanner", {168, 68}}, {"seavoxBanner", {157, 67}}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.picture);
        const auto& picture = child<ClickablePicture>(p.picture);
        EXPECT_EQ(picture.pixmap().deviceIndependentSize().toSize(), p.size) << "drawn unscaled";
        EXPECT_EQ(picture.pixmap().devicePixelRatio(), form.devicePixelRatioF())
            << "drawn for the window's screen";
        EXPECT_EQ(picture.height(), 65) << "clipped to its frame";
    }
    EXPECT_EQ(form.windowIcon().availableSizes(), (QList<QSize>{QSize(48, 48), QSize(96, 96)}))
        << "for screens of 1x and 2x";
}

TEST_F(LookupWindowLayoutTest, OnlyThePicturesHaveTooltips)
{
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (qobject_cast<const ClickablePicture*>(widget))
            continue;
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->toolTip().isEmpty());
    }
}

TEST_F(LookupWindowLayoutTest, TheMenuBarHoldsTheMenuAndTwoCommands)
{
    const QMenuBar& bar = child<QMenuBar>("menuBar");
    const QList<QAction*> top = bar.actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->menu(), &child<QMenu>("airportsMenu"));
    EXPECT_EQ(top[1], &action("airlinesItem"));
    EXPECT_EQ(top[2], &action("aboutItem"));
    const QList<QAction*> items = child<QMenu>("airportsMenu").actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], &action("byCodeItem"));
    EXPECT_EQ(items[1], &action("byNameItem"));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[2], &action("separator"));
    EXPECT_EQ(items[3], &action("exitItem"));

    const struct
    {
        QAction* item;
        const char* caption;
    } captions[] = {{top[0], "International Airports"}, {items[0], "Search by Abbreviation"},
                    {items[1], "Search by Name"},       {items[3], "Exit"},
                    {top[1], "World Air Companies"},    {top[2], "About.."}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.caption);
        // One hot-key letter, no shortcut.
        EXPECT_EQ(c.item->text().count(QLatin1Char('&')), 1);
        EXPECT_EQ(QString(c.item->text()).remove(QLatin1Char('&')), QString::fromLatin1(c.caption));
        EXPECT_TRUE(c.item->shortcut().isEmpty());
        EXPECT_TRUE(c.item->isEnabled());
    }
}

TEST_F(LookupWindowLayoutTest, ItOpensInByCodeModeWithTheSearchBoxFocused)
{
    EXPECT_EQ(focus(), &searchBox());
    EXPECT_TRUE(searchBox().text().isEmpty());
    EXPECT_EQ(list().rowCount(), 40);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(list().topRow(), 0);
    EXPECT_EQ(detail(), "AAE : Annaba, Algeria : Les Salines ");
    EXPECT_FALSE(button("byCodeButton").isEnabled());
    EXPECT_TRUE(button("byNameButton").isEnabled());
    EXPECT_TRUE(button("airlinesButton").isEnabled());
    EXPECT_FALSE(button("gotoUrlButton").isEnabled());
    EXPECT_TRUE(button("exitButton").isEnabled());
}

} // namespace
} // namespace skyvarna::fixture
