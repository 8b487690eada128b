// Menus and tooltips keep the window font under the desktop's platform theme (gtk3, KDE,
// qt6ct), which offers fonts of its own for them or, as qt6ct does once the event loop
// runs, sets its own for the whole application: the theme is given in
// QT_QPA_PLATFORMTHEME, its settings in the XDG_CONFIG_HOME of tests/ui/themes, each
// naming DejaVu Serif.
#include "core/BuiltInTables.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace skyvarna {
namespace {

QWidget* shownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

TEST(PlatformThemeTest, MenusAndTooltipsKeepTheWindowFont)
{
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    ASSERT_NE(theme, nullptr);
    const QFont* themeFont = theme->font(QPlatformTheme::SystemFont);
    ASSERT_NE(themeFont, nullptr);
    ASSERT_EQ(themeFont->family(), QStringLiteral("DejaVu Serif")) << "the theme's settings read";
    LookupWindow form(loadReferenceTables(),
                      [](const std::string&) { return LinkOutcome::Opened; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString windowFace = windowFont(form.devicePixelRatioF()).family();
    auto* menu = form.findChild<QMenu*>(QStringLiteral("airportsMenu"));
    menu->popup(form.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QString menuFace = menu->font().family();
    menu->hide();
    QToolTip::showText(form.mapToGlobal(QPoint(20, 20)), QStringLiteral("Seavox"), &form);
    ASSERT_TRUE(QTest::qWaitFor([] { return shownToolTip() != nullptr; }));
    EXPECT_EQ(menuFace, windowFace);
    EXPECT_EQ(shownToolTip()->font().family(), windowFace);
}

} // namespace
} // namespace skyvarna
