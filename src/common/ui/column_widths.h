#pragma once
// Columns of a grid made at least as wide as the longest text they hold, so no name or figure is
// cut at a column's edge.

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace huddle {

inline void WidenColumnsToItems(QTableView* view) {
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return;
  const QFontMetrics metrics(view->font());
  // The item's frame and focus margins on both sides, and a pixel of rounding.
  const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
  const int rows = model->rowCount();
  for (int column = 0; column < model->columnCount(); ++column) {
    if (view->isColumnHidden(column) || view->columnWidth(column) == 0) continue;
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
      const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
      if (!text.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    if (widest > 0) view->setColumnWidth(column, std::max(view->columnWidth(column), widest + margin));
  }
}

}  // namespace huddle
