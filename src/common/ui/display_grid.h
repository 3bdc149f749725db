#pragma once
// The read-only grids the game window shows (lineups, usage, the inset lineups): no headers, no
// editing, selection, focus or scroll bars, a small font.

#include <QFont>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>

namespace huddle {

inline QTableWidget* MakeDisplayGrid(QWidget* parent, const QString& name, int rows, int columns,
                                     int points = 7) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = grid->font();
  font.setPointSize(points);
  grid->setFont(font);
  return grid;
}

}  // namespace huddle
