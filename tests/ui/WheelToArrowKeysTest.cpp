// The wheel filter: each vertical wheel event is one plain Up or Down at the focused
// control; horizontal ones and those without rotation pass unchanged.
#include "ui/input/WheelToArrowKeys.h"

#include "tests/ui/LookupWindowFixture.h"

#include <QMenu>
#include <QWheelEvent>

namespace skyvarna::fixture {
namespace {

/// What reaches a watched widget: key presses and wheel events.
class EventRecorder : public QObject
{
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            keys.push_back({key->key(), key->modifiers()});
            times.push_back(key->timestamp());
        } else if (event->type() == QEvent::Wheel) {
            wheels.push_back(static_cast<QWheelEvent*>(event)->angleDelta());
        }
        return false;
    }

    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    std::vector<QPoint> wheels;
    std::vector<quint64> times;
};

class WheelTest : public LookupWindowTest
{
protected:
    WheelTest() { qApp->installEventFilter(&filter); }
    ~WheelTest() override { qApp->removeEventFilter(&filter); }

    /// A turn of the wheel over the list, as the window system delivers it.
    void turn(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint64 timestamp = 0)
    {
        QWidget* under = list().viewport();
        const QPointF at(20, 20);
        QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        wheel.setTimestamp(timestamp);
        QApplication::sendEvent(under, &wheel);
    }
    void turn(int rotation, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint64 timestamp = 0)
    {
        turn(QPoint(0, rotation), modifiers, timestamp);
    }

    WheelToArrowKeys filter;
};

TEST_F(WheelTest, EveryTurnIsOneRowWhateverItsSize)
{
    list().setFocus();
    list().selectRow(10);
    const struct
    {
        int rotation;
        int row;
    } turns[] = {{+120, 9}, {+360, 8}, {-120, 9}, {-1, 10}, {+1, 9}, {-720, 10}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.rotation);
        turn(t.rotation);
        EXPECT_EQ(list().selectedRow(), t.row);
        EXPECT_EQ(detail(), row(t.row)) << "each step is the user's selection";
    }
}

TEST_F(WheelTest, TheKeyPressIsPlainAndGoesToTheFocusedControl)
{
    EventRecorder focused;
    EventRecorder underPointer;
    list().setFocus();
    list().installEventFilter(&focused);
    list().viewport()->installEventFilter(&underPointer);
    turn(+120, Qt::ShiftModifier, 1000);
    turn(-120, Qt::ControlModifier, 1016);
    // With Alt held the window system hands a turn over as a sideways one.
    turn(QPoint(-120, 0), Qt::AltModifier, 1032);
    using Keys = std::vector<std::pair<int, Qt::KeyboardModifiers>>;
    EXPECT_EQ(focused.keys, (Keys{{Qt::Key_Up, Qt::NoModifier},
                                  {Qt::Key_Down, Qt::NoModifier},
                                  {Qt::Key_Down, Qt::NoModifier}}));
    EXPECT_EQ(focused.times, (std::vector<quint64>{1000, 1016, 1032})) << "the turn's time";
    EXPECT_TRUE(underPointer.wheels.empty()) << "no control sees a vertical wheel event";
}

TEST_F(WheelTest, HorizontalTurnsAndEventsWithoutRotationPassUnchanged)
{
    EventRecorder underPointer;
    EventRecorder focused;
    list().setFocus();
    list().installEventFilter(&focused);
    list().viewport()->installEventFilter(&underPointer);
    turn(QPoint(120, 0));
    turn(QPoint(0, 0));
    EXPECT_EQ(underPointer.wheels, (std::vector<QPoint>{{120, 0}, {0, 0}}));
    EXPECT_TRUE(focused.keys.empty());
    EXPECT_EQ(list().selectedRow(), 0);
}

TEST_F(WheelTest, ASidewaysTiltWithAltHeldPassesAsASidewaysOne)
{
    EventRecorder underPointer;
    EventRecorder focused;
    list().setFocus();
    list().selectRow(10);
    list().setTopRow(5);
    list().installEventFilter(&focused);
    list().viewport()->installEventFilter(&underPointer);
    // With Alt held the window system hands a sideways tilt over as a turn.
    turn(QPoint(0, 120), Qt::AltModifier);
    turn(QPoint(0, -120), Qt::AltModifier);
    EXPECT_TRUE(focused.keys.empty());
    EXPECT_EQ(underPointer.wheels, (std::vector<QPoint>{{120, 0}, {-120, 0}}));
    EXPECT_EQ(list().selectedRow(), 10);
    EXPECT_EQ(list().topRow(), 5) << "the list does not scroll either";
}

TEST_F(WheelTest, WhileNoWindowIsActiveTheWindowsFocusedControlTakesTheKey)
{
    list().setFocus();
    list().selectRow(10);
    // The user has gone to another program, whose window has since closed.
    QWidget other;
    other.setGeometry(form.geometry().right() + 20, 0, 50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    other.close();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
    ASSERT_EQ(focus(), nullptr);

    turn(-120);
    EXPECT_EQ(list().selectedRow(), 11);
    EXPECT_EQ(detail(), row(11));
}

TEST_F(WheelTest, AnOpenMenuKeepsTheWheelToItself)
{
    QMenu& menu = child<QMenu>("airportsMenu");
    menu.popup(form.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EventRecorder underPointer;
    menu.installEventFilter(&underPointer);
    const QPointF at(20, 10);
    QWheelEvent wheel(at, menu.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&menu, &wheel);
    menu.close();
    EXPECT_EQ(underPointer.wheels, std::vector<QPoint>{QPoint(0, -120)});
    EXPECT_EQ(focus(), &searchBox()) << "no arrow key reached the search box";
}

TEST_F(WheelTest, InTheSearchBoxTheFirstStepOnlyMovesTheFocus)
{
    QTest::keyClicks(&searchBox(), QStringLiteral("fr"));
    turn(-120);
    EXPECT_EQ(focus(), &list());
    EXPECT_EQ(list().selectedRow(), 22);
    turn(-120);
    EXPECT_EQ(list().selectedRow(), 23);
    EXPECT_EQ(detail(), row(23));
}

TEST_F(WheelTest, AwayFromTheUserOnTheFirstRowStaysThere)
{
    list().setFocus();
    turn(+120);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(list().topRow(), 0);
}

TEST_F(WheelTest, OnAButtonTheWheelMovesTheFocus)
{
    button("byNameButton").setFocus();
    turn(-120);
    EXPECT_EQ(focus(), &button("airlinesButton"));
    turn(+120);
    turn(+120);
    EXPECT_EQ(focus(), &button("exitButton")) << "the disabled byCodeButton is passed over";
}

TEST_F(WheelTest, InTheDetailLineTheWheelMovesTheCaret)
{
    detailLine().setFocus();
    detailLine().setCursorPosition(3);
    turn(-120);
    EXPECT_EQ(detailLine().cursorPosition(), 4);
    turn(+120);
    turn(+120);
    EXPECT_EQ(detailLine().cursorPosition(), 2);
    EXPECT_EQ(focus(), &detailLine());
}

} // namespace
} // namespace skyvarna::fixture
