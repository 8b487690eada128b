// Both windows as a screen reader meets them: every control in their accessibility tree
// carries a name of its own, its caption or a short description where it shows none.
#include "tests/ui/AboutWindowFixture.h"
#include "tests/ui/LookupWindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <map>
#include <string>

namespace skyvarna {
namespace {

// Containers and the parts of a control that a reader announces by their role, or by
// the control or menu item they belong to.
bool isNamedByItsRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Border:
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
        return true;
    default:
        return false;
    }
}

// Walks the tree below `node` and reports every node that needs a name and has none;
// records the name of every widget it passes.
void walk(QAccessibleInterface* node, const std::string& path, std::map<QObject*, QString>& names)
{
    ASSERT_NE(node, nullptr) << path;
    const QString name = node->text(QAccessible::Name);
    const std::string here = path + "/" +
                             (node->object() ? node->object()->objectName().toStdString() : "") +
                             "(role " + std::to_string(node->role()) + ")";
    if (node->object())
        names[node->object()] = name;
    EXPECT_TRUE(isNamedByItsRole(node->role()) || !name.trimmed().isEmpty())
        << "no accessible name: " << here;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, names);
}

// The walk reaches every control of `window`, and each has a name of its own.
void expectEveryControlNamed(QWidget& window)
{
    std::map<QObject*, QString> names;
    walk(QAccessible::queryAccessibleInterface(&window), "", names);
    std::map<QString, QWidget*> owners;
    int controls = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget) &&
            !qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QLabel*>(widget) &&
            !qobject_cast<QTextEdit*>(widget))
            continue;
        // A hidden control, such as the menu bar's overflow button, is not read out.
        if (!widget->isVisibleTo(&window))
            continue;
        ++controls;
        SCOPED_TRACE(widget->objectName().toStdString());
        ASSERT_TRUE(names.count(widget)) << "not in the accessibility tree";
        EXPECT_FALSE(names[widget].isEmpty());
        // A reader tells the controls apart by their names alone.
        const auto [other, added] = owners.emplace(names[widget], widget);
        EXPECT_TRUE(added) << "named \"" << names[widget].toStdString() << "\" as "
                           << other->second->objectName().toStdString() << " is";
    }
    EXPECT_GT(controls, 0);
}

using LookupWindowAccessibilityTest = fixture::LookupWindowTest;

TEST_F(LookupWindowAccessibilityTest, EveryControlHasAnAccessibleName)
{
    expectEveryControlNamed(form);
}

// A banner is read out by the name its tooltip begins with, and keeps the tooltip as its
// description.
TEST_F(LookupWindowAccessibilityTest, EachBannerIsNamedAfterItsTooltip)
{
    for (const char* banner : {"hullwayBanner", "keelnetBanner", "seavoxBanner"}) {
        SCOPED_TRACE(banner);
        QWidget& picture = child<QWidget>(banner);
        ASSERT_FALSE(picture.toolTip().isEmpty());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&picture);
        ASSERT_NE(node, nullptr);
        const std::string name = node->text(QAccessible::Name).toStdString();
        const std::string tooltip = picture.toolTip().toStdString();
        ASSERT_TRUE(name.ends_with(" banner")) << name;
        EXPECT_TRUE(tooltip.starts_with(name.substr(0, name.size() - 7)))
            << name << " for the tooltip " << tooltip;
        EXPECT_EQ(node->text(QAccessible::Description).toStdString(), tooltip);
    }
}

TEST_F(AboutWindowTest, EveryControlHasAnAccessibleName)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    expectEveryControlNamed(form);
    form.close();
}

TEST_F(AboutWindowTest, ThePanelsTheArrowKeysStopOnSayWhatTheyHold)
{
    const struct
    {
        const char* control;
        const char* name;
    } cases[] = {{"infoPanel", "About Skyvarna"}, {"picturePanel", "Seavox dictionary"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(control<QWidget>(c.control));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(QAccessible::Name).toStdString(), c.name);
    }
}

} // namespace
} // namespace skyvarna
