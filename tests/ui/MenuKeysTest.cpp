// The menus from the keyboard: Alt with the underlined letter of a menu, then the
// underlined letter of the item, for every item of the menu bar.
#include "tests/ui/LookupWindowFixture.h"
#include "ui/forms/AboutWindow.h"

#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace skyvarna::fixture {
namespace {

/// Closes the About window once its modal loop runs, and remembers that it showed.
class AboutWindowCloser : public QObject
{
public:
    AboutWindowCloser() { qApp->installEventFilter(this); }
    ~AboutWindowCloser() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* about = qobject_cast<AboutWindow*>(watched);
            about && event->type() == QEvent::Show)
            QTimer::singleShot(0, about, [this, about] {
                if (QApplication::activeModalWidget() == about)
                    shownModally = about;
                about->close();
            });
        return false;
    }

    QWidget* shownModally = nullptr;
};

class MenuKeysTest : public LookupWindowTest
{
protected:
    /// A key pressed and released at the window, as the window system delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    /// Alt with the letter of a menu or of a command on the menu bar, then the letter of
    /// the item in the menu that opens, if any.
    void choose(Qt::Key menu, std::optional<Qt::Key> item)
    {
        press(menu, Qt::AltModifier);
        if (!item)
            return;
        ASSERT_EQ(QApplication::activePopupWidget(), &child<QMenu>("airportsMenu"));
        press(*item);
    }
};

TEST_F(MenuKeysTest, EachModeCommandRunsFromItsLetters)
{
    const struct
    {
        const char* keys;
        Qt::Key menu;
        std::optional<Qt::Key> item;
        const char* disabledButton;
    } commands[] = {
        {"Alt+W", Qt::Key_W, std::nullopt, "airlinesButton"},
        {"Alt+I, N", Qt::Key_I, Qt::Key_N, "byNameButton"},
        {"Alt+I, S", Qt::Key_I, Qt::Key_S, "byCodeButton"},
        {"Alt+I, S in by-code mode", Qt::Key_I, Qt::Key_S, "byCodeButton"},
        {"Alt+W to the airlines", Qt::Key_W, std::nullopt, "airlinesButton"},
        {"Alt+W in airline mode", Qt::Key_W, std::nullopt, "airlinesButton"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.keys);
        QTest::keyClicks(&searchBox(), QStringLiteral("z"));
        choose(c.menu, c.item);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu has closed";
        for (const char* name : {"byCodeButton", "byNameButton", "airlinesButton"})
            EXPECT_EQ(button(name).isEnabled(), std::strcmp(name, c.disabledButton) != 0) << name;
        EXPECT_TRUE(searchBox().text().isEmpty()) << "the switch ran";
        EXPECT_EQ(focus(), &searchBox());
    }
}

TEST_F(MenuKeysTest, AltAShowsTheAboutWindow)
{
    AboutWindowCloser closer;
    choose(Qt::Key_A, std::nullopt);
    EXPECT_EQ(closer.shownModally, &form.aboutWindow());
    EXPECT_FALSE(form.aboutWindow().isVisible());
}

TEST_F(MenuKeysTest, AltIThenXClosesTheWindow)
{
    choose(Qt::Key_I, Qt::Key_X);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MenuKeysTest, TheMenuOffersItsItemsInOrderWithTheirLetters)
{
    press(Qt::Key_I, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (const QAction* item : menu->actions())
        shown.push_back(item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&Search by Abbreviation"),
                                  QStringLiteral("Search by &Name"), QStringLiteral("-"),
                                  QStringLiteral("E&xit")}));
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(form.isVisible()) << "Escape closes only the menu";
    EXPECT_FALSE(button("byCodeButton").isEnabled()) << "and runs nothing";
}

} // namespace
} // namespace skyvarna::fixture
