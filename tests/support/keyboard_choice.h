#pragma once

// A user who picks a line with the mouse and then moves on with the keyboard: a click on the
// middle of `index` in `view`, then the Down arrow pressed in the view.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QListWidget>
#include <QTest>

namespace huddle::test {

inline void ClickThenDown(QAbstractItemView* view, const QModelIndex& index) {
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(index.isValid());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  QTest::keyClick(view, Qt::Key_Down);
}

inline void ClickThenDown(QListWidget* list, int row) {
  ASSERT_NE(list, nullptr);
  ASSERT_LT(row + 1, list->count());
  ClickThenDown(static_cast<QAbstractItemView*>(list), list->model()->index(row, 0));
}

}  // namespace huddle::test
