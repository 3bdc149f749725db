#pragma once

#include <QWidget>
#include <vector>

#include "season/news.h"

namespace huddle {

// One of the main window's news panels: the cached lines painted at their rows and character
// columns in a fixed-pitch font on the panels' light orange. A click repaints it.
class NewsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit NewsPanel(const char* name, QWidget* parent = nullptr);
  // What to paint and in which point size.
  void SetLines(std::vector<NewsPlacement> placed, int pointSize);
  const std::vector<NewsPlacement>& Placed() const { return placed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::vector<NewsPlacement> placed_;
  int pointSize_ = 8;
};

}  // namespace huddle
