// The About window at work: its links, its keys, its focus and where it shows.
#include "core/WebAddresses.h"
#include "tests/ui/AboutWindowFixture.h"
#include "tests/ui/WindowSystemInput.h"
#include "ui/forms/DesktopPlacement.h"
#include "ui/input/WheelToArrowKeys.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

namespace skyvarna {
namespace {

const std::vector<std::string> kPublisherOnce{std::string(PublisherURL)};

TEST_F(AboutWindowTest, OnlyADoubleClickOnThePictureOpensThePublishersSite)
{
    auto* image = control<QLabel>("picture");
    ASSERT_NE(image, nullptr);
    showModalAnd([&] {
        // Through the window, which turns a second press into a double-click.
        QWindow* window = form.windowHandle();
        const QPoint onPicture = image->mapTo(&form, QPoint(40, 40));
        QTest::mouseClick(window, Qt::LeftButton, {}, onPicture);
        EXPECT_TRUE(opened.empty());
        QTest::mouseDClick(window, Qt::RightButton, {}, onPicture);
        EXPECT_TRUE(opened.empty());
        QTest::mouseDClick(window, Qt::LeftButton, {}, onPicture);
        EXPECT_EQ(opened, kPublisherOnce);
        EXPECT_TRUE(form.isVisible());
    });
}

TEST_F(AboutWindowTest, RestingOnThePictureShowsItsTooltipAndAHand)
{
    auto* image = control<QLabel>("picture");
    ASSERT_NE(image, nullptr);
    showModalAnd([&] {
        const QPoint onPicture(40, 40);
        QHelpEvent rest(QEvent::ToolTip, onPicture, image->mapToGlobal(onPicture));
        QApplication::sendEvent(image, &rest);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Seavox"));
        EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
        QToolTip::hideText();
    });
}

TEST_F(AboutWindowTest, TheWebsiteButtonOpensThePublishersSiteAndLeavesTheFocus)
{
    const char* focusedControls[] = {"okButton", "dictionaryNote"};
    for (const char* focused : focusedControls) {
        SCOPED_TRACE(focused);
        opened.clear();
        showModalAnd([&] {
            control<QWidget>(focused)->setFocus(Qt::OtherFocusReason);
            QTest::mouseClick(control<QToolButton>("websiteButton"), Qt::LeftButton);
            EXPECT_EQ(opened, kPublisherOnce);
            EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(focused));
            EXPECT_TRUE(form.isVisible());
        });
    }
}

TEST_F(AboutWindowTest, OnlyTheOkButtonClosesFromTheKeyboard)
{
    struct Case
    {
        const char* focused;
        Qt::Key key;
        bool closes;
    };
    const Case cases[] = {
        {"okButton", Qt::Key_Escape, false},      {"dictionaryNote", Qt::Key_Escape, false},
        {"okButton", Qt::Key_Return, true},       {"okButton", Qt::Key_Enter, true},
        {"okButton", Qt::Key_Space, true},        {"dictionaryNote", Qt::Key_Return, false},
        {"dictionaryNote", Qt::Key_Space, false}, {"infoPanel", Qt::Key_Return, false},
        {"picturePanel", Qt::Key_Space, false},   {"websiteButton", Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focused << " key " << Qt::Key(c.key));
        const bool ended = showModalAnd([&] {
            control<QWidget>(c.focused)->setFocus(Qt::TabFocusReason);
            press(c.key);
        });
        EXPECT_EQ(ended, c.closes);
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(AboutWindowTest, ClickingOkOrTheCloseBoxEndsTheShowingAndKeepsTheWindow)
{
    EXPECT_TRUE(
        showModalAnd([&] { QTest::mouseClick(control<QPushButton>("okButton"), Qt::LeftButton); }));
    EXPECT_TRUE(showModalAnd([&] { fixture::clickCloseBox(form); }));
    // Hidden, not destroyed: it shows again.
    EXPECT_TRUE(showModalAnd([&] {
        EXPECT_TRUE(form.isVisible());
        form.close();
    }));
}

TEST_F(AboutWindowTest, AltF4EndsTheShowing)
{
    EXPECT_TRUE(
        showModalAnd([&] { QTest::keyClick(form.windowHandle(), Qt::Key_F4, Qt::AltModifier); }));
}

// The website button too, so that it can be used without a mouse.
TEST_F(AboutWindowTest, TabMovesBetweenTheOkButtonTheMemoAndTheWebsiteButton)
{
    showModalAnd([&] {
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("okButton"));
        const char* forward[] = {"dictionaryNote", "websiteButton", "okButton", "dictionaryNote"};
        for (const char* next : forward) {
            press(Qt::Key_Tab);
            EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(next));
        }
        const char* backward[] = {"okButton", "websiteButton", "dictionaryNote"};
        for (const char* previous : backward) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(previous));
        }
    });
}

TEST_F(AboutWindowTest, ArrowKeysOnTheOkButtonWalkTheControlsInTabOrder)
{
    struct Case
    {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    };
    // The panels hold the focus unseen; the memo then keeps its arrow keys for its caret.
    const Case cases[] = {
        {"okButton", Qt::Key_Down, Qt::NoModifier, "infoPanel"},
        {"infoPanel", Qt::Key_Down, Qt::NoModifier, "picturePanel"},
        {"picturePanel", Qt::Key_Right, Qt::NoModifier, "dictionaryNote"},
        {"dictionaryNote", Qt::Key_Down, Qt::NoModifier, "dictionaryNote"},
        {"okButton", Qt::Key_Up, Qt::NoModifier, "dictionaryNote"},
        {"okButton", Qt::Key_Right, Qt::NoModifier, "infoPanel"},
        {"picturePanel", Qt::Key_Left, Qt::NoModifier, "infoPanel"},
        {"infoPanel", Qt::Key_Up, Qt::NoModifier, "okButton"},
        {"infoPanel", Qt::Key_Tab, Qt::NoModifier, "dictionaryNote"},
        {"picturePanel", Qt::Key_Backtab, Qt::ShiftModifier, "okButton"},
    };
    showModalAnd([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.from << " key " << Qt::Key(c.key));
            control<QWidget>(c.from)->setFocus(Qt::OtherFocusReason);
            press(c.key, c.modifiers);
            ASSERT_NE(form.focusWidget(), nullptr);
            EXPECT_EQ(form.focusWidget()->objectName().toStdString(), c.to);
        }
    });
}

TEST_F(AboutWindowTest, TheWheelStepsTheFocusFromTheOkButtonAsTheArrowKeysDo)
{
    WheelToArrowKeys filter;
    qApp->installEventFilter(&filter);
    showModalAnd([&] {
        auto* memo = control<QWidget>("dictionaryNote");
        const QPointF at(20, 20);
        // Toward the user twice: Down, Down.
        for (int step = 0; step < 2; ++step) {
            QWheelEvent wheel(at, memo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(memo, &wheel);
        }
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName().toStdString(), "picturePanel");
    });
    qApp->removeEventFilter(&filter);
}

TEST_F(AboutWindowTest, ALaterShowingKeepsTheFocusWhereItWasLeft)
{
    showModalAnd([&] {
        press(Qt::Key_Tab);
        form.close();
    });
    showModalAnd([&] {
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("dictionaryNote"));
        EXPECT_EQ(QApplication::focusWidget(), form.focusWidget());
    });
}

TEST_F(AboutWindowTest, TheFirstShowingCentresLaterOnesKeepTheMovedPlace)
{
    QPoint first;
    showModalAnd([&] { first = form.frameGeometry().topLeft(); });
    EXPECT_EQ(first,
              centredPosition(placementScreen(form)->geometry(), form.frameGeometry().size()));

    const QPoint moved = first + QPoint(-37, 21);
    showModalAnd([&] { form.move(moved); });
    QPoint again;
    showModalAnd([&] { again = form.frameGeometry().topLeft(); });
    EXPECT_EQ(again, moved);
}

TEST(AboutWindowOverLookup, TakesTheInputWhileShowingAndChangesNothingBehind)
{
    // A stand-in for the lookup window: a search box with text and the focus.
    QWidget lookup;
    auto* search = new QLineEdit(QStringLiteral("fr"), &lookup);
    auto* exit = new QPushButton(QStringLiteral("Exit"), &lookup);
    int exitClicks = 0;
    QObject::connect(exit, &QPushButton::clicked, [&] { ++exitClicks; });
    auto* layout = new QVBoxLayout(&lookup);
    layout->addWidget(search);
    layout->addWidget(exit);
    lookup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lookup));
    search->setFocus();
    search->setCursorPosition(1);

    AboutWindow form([](const std::string&) { return skyvarna::LinkOutcome::Opened; });
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        // Through the window system, where a modal window blocks the others.
        QTest::mouseClick(lookup.windowHandle(), Qt::LeftButton, {}, exit->geometry().center());
        EXPECT_EQ(exitClicks, 0);
        form.close();
    });
    form.showModal();

    EXPECT_EQ(search->text(), QStringLiteral("fr"));
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(lookup.focusWidget(), search);
    QTest::mouseClick(lookup.windowHandle(), Qt::LeftButton, {}, exit->geometry().center());
    EXPECT_EQ(exitClicks, 1);
}

} // namespace
} // namespace skyvarna
