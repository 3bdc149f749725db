/*
 * Turns report column widths in twips into pixel sizes, and can then fix the grid to the sum of
 * its columns, rows and frame.
 */
#include "common/ui/report_grid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace huddle {

void SizeReportGrid(QTableWidget* grid, std::span<const int> widthsTwips) {
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->resizeColumnsToContents();
  for (size_t c = 0; c < widthsTwips.size(); ++c) {
    const int column = static_cast<int>(c);
    // Needs the text widths set just above: 1500 twips give 100 pixels, but a column whose texts
    // took 120 stays at 120.
    grid->setColumnWidth(column, std::max(widthsTwips[c] / kTwipsPerPixel, grid->columnWidth(column)));
  }
}

void SizeWholeReportGrid(QTableWidget* grid, std::span<const int> widthsTwips) {
  SizeReportGrid(grid, widthsTwips);
  int width = 2 * grid->frameWidth(), height = 2 * grid->frameWidth();
  for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
  for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
  grid->setFixedSize(width, height);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace huddle
