// Keys sent straight to a control with the time the window system gives a key press,
// so that the result list's type-ahead sees the pauses the test makes between them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QStringView>
#include <QWidget>
#include <chrono>

namespace skyvarna::fixture {

/// A press and a release of `key`, giving `text`, at `at` on the window system's clock.
inline void keyClickAt(QWidget& widget, Qt::Key key, const QString& text,
                       std::chrono::milliseconds at)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(static_cast<quint64>(at.count()));
        QApplication::sendEvent(&widget, &event);
    }
}

/// Each character of `text` as a key of its own, all at `at`.
inline void keyClicksAt(QWidget& widget, QStringView text, std::chrono::milliseconds at)
{
    for (const QChar c : text)
        keyClickAt(widget, Qt::Key_unknown, QString(c), at);
}

} // namespace skyvarna::fixture
