// Arrow keys on a push button or a panel move the focus through the window's
// controls in tab order, tab stops or not: Down and Right forward, Up and Left back.
// Tab and Shift+Tab on a control that is no tab stop go on to the next or previous tab
// stop of that order.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace skyvarna {

class ArrowKeyNavigation : public QObject
{
    Q_OBJECT

public:
    /// `order` is every control the navigation can reach, in tab order; it goes round
    /// from the last to the first.
    ArrowKeyNavigation(QList<QWidget*> order, QObject* parent = nullptr);

    /// Makes the arrow keys, and Tab where `widget` is no tab stop, move the focus.
    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocus(QWidget& from, bool forward, bool tabStopsOnly);

    QList<QPointer<QWidget>> order_;
};

} // namespace skyvarna
