// The program's style, the application's: the desktop's style, the overflow icon of the
// menu bar read only when it is drawn, once, and then the same as the desktop style's.
#include "ui/looks/ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

// Images can be compared by content, which pixmaps cannot. Rendering here is also what makes a
// deferred icon fetch its source.
QImage pixels(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage();
}

/// The desktop's style, counting how often it is asked for the overflow icon.
class CountingStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            ++overflowIcons;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int overflowIcons = 0;
};

TEST(ProgramStyle, ReadsTheOverflowIconOnlyWhenItIsFirstDrawn)
{
    ProgramStyle style;
    // The proxy style takes ownership in setBaseStyle, so nothing deletes this pointer here, and
    // the counter can be read as long as style lives.
    auto* desktop = new CountingStyle;
    style.setBaseStyle(desktop);
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(desktop->overflowIcons, 0) << "made, not read";
    (void)pixels(icon, 16);
    EXPECT_EQ(desktop->overflowIcons, 1);
    (void)pixels(icon, 24);
    // A second size and a size query are both answered from the icon already fetched, so the count
    // stays at 1.
    EXPECT_FALSE(icon.actualSize(QSize(32, 32)).isEmpty());
    EXPECT_EQ(desktop->overflowIcons, 1) << "read once";
    (void)style.standardIcon(QStyle::SP_ArrowDown);
    EXPECT_EQ(desktop->overflowIcons, 1);
}

TEST(ProgramStyle, DrawsTheOverflowIconAsTheDesktopStyleDoes)
{
    ProgramStyle style;
    const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon original =
        style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Two null icons would compare equal throughout, so a missing original must stop the test.
    ASSERT_FALSE(original.isNull());
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), original.availableSizes());
    // The sizes asked for need not be among the available ones, so this also compares which size
    // each icon picks.
    for (const int size : {8, 16, 24, 32}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(deferred.actualSize(QSize(size, size)), original.actualSize(QSize(size, size)));
        EXPECT_EQ(pixels(deferred, size), pixels(original, size));
    }
}

TEST(ProgramStyle, TheMenuBarsOverflowButtonShowsTheIcon)
{
    QMenuBar bar;
    for (int i = 0; i < 12; ++i)
        bar.addAction(QStringLiteral("Command %1").arg(i));
    // Twelve commands cannot fit in 80 pixels, so the menu bar needs its overflow button, the
    // QToolButton looked up next.
    bar.resize(80, 30);
    auto* overflow = bar.findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    // The bar has no style of its own and uses the application's, so the expected icon comes from
    // that style's base.
    const auto* style = qobject_cast<ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "the application's style is the program's";
    const QIcon original =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(pixels(overflow->icon(), 16), pixels(original, 16));
}

TEST(ProgramStyle, OtherIconsAreTheDesktopStyles)
{
    ProgramStyle style;
    // Icons other than the overflow one must come through unchanged from the base style.
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_MessageBoxCritical, QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowDown}) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(pixels(style.standardIcon(icon), 16),
                  pixels(style.baseStyle()->standardIcon(icon), 16));
    }
}

} // namespace
} // namespace skyvarna
