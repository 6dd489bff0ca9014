#pragma once
// Keys as the keyboard delivers them: a press and a release sent to a
// widget, so that the toolkit's own handling (the controls' key bindings,
// focus moves, default buttons) runs as it does for a user.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace saver_test {

inline void SendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

}  // namespace saver_test
