/*
 * Paints news lines on a character grid: SetLines stores them and requests a repaint, and
 * paintEvent turns rows and columns into pixels.
 */
#include "season/ui/news_panel.h"

#include <QFontMetrics>
#include <QPainter>

#include "common/ui/qt_text.h"

namespace huddle {

NewsPanel::NewsPanel(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  setMinimumSize(200, 150);
}

void NewsPanel::SetLines(std::vector<NewsPlacement> placed, int pointSize) {
  placed_ = std::move(placed);
  // QFont does not accept a point size of zero or less.
  pointSize_ = std::max(pointSize, 1);
  update();
}

void NewsPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont font("DejaVu Sans Mono");
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(pointSize_);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const int charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
  // Rows and columns count from 1, and drawText takes the baseline. With width 7, height 14 and
  // ascent 11, row 3, column 5 lands at x 30, y 39.
  for (const NewsPlacement& p : placed_)
    painter.drawText((p.Column - 1) * charWidth + 2, (p.Row - 1) * metrics.height() + metrics.ascent(),
                     RecordText(p.Text));
}

void NewsPanel::mousePressEvent(QMouseEvent*) {
  update();
}

}  // namespace huddle
