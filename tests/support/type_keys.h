#pragma once

// Types `text` into `widget` character by character, as a keyboard with those characters would:
// each character a key press carrying it. Unlike QTest::keyClicks it also types characters
// outside ASCII.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace huddle::test {

inline void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace huddle::test
