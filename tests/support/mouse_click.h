#pragma once

// A left click where the mouse gives one: press and release at `at` (the middle by default), sent
// to the widget as the window system would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

namespace huddle::test {

inline void Click(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
  ASSERT_NE(widget, nullptr);
  const QPointF p = at ? QPointF(*at) : QPointF(widget->width() / 2.0, widget->height() / 2.0);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, p, widget->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

}  // namespace huddle::test
