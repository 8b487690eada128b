// A fresh About window with a recording launcher, and a way to act inside its modal loop.
#pragma once

#include "ui/forms/AboutWindow.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {

class AboutWindowTest : public testing::Test
{
protected:
    template <class Control> Control* control(const char* name)
    {
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    /// Shows the window modally and runs `act` inside its loop once it is on the screen.
    /// Returns whether `act` ended the showing; a window that is still showing is then
    /// closed, so that a broken close never hangs the test.
    bool showModalAnd(const std::function<void()>& act)
    {
        bool stillShowing = false;
        QTimer::singleShot(0, &form, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            act();
            QCoreApplication::processEvents();
            stillShowing = form.isVisible();
            if (stillShowing)
                form.close();
        });
        form.showModal();
        EXPECT_FALSE(form.isVisible());
        return !stillShowing;
    }

    /// Sends a key to the control that has the focus, as the keyboard does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(target, key, modifiers);
    }

    std::vector<std::string> opened;
    /// What the recorder answers for each address.
    LinkOutcome outcome = LinkOutcome::Opened;
    AboutWindow form{[this](const std::string& address) {
        opened.push_back(address);
        return outcome;
    }};
};

} // namespace skyvarna
