/*
 * Small building blocks shared by question windows: a painted red or green light, a label
 * recoloured through its palette, and makers for buttons and labels that carry an object name.
 */
#include "game/ui/question_widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/ui/qt_text.h"

namespace huddle {

TurnLight::TurnLight(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setFixedSize(sizeHint());
}

void TurnLight::SetGreen(bool green) {
  green_ = green;
  // Only schedules a repaint; paintEvent reads green_ when it runs.
  update();
}

void TurnLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(green_ ? QColor(0, 176, 0) : QColor(208, 0, 0));
  // The inset keeps the outline inside the widget: 28 by 28 leaves a circle 24 across.
  painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

void PaintLabel(QLabel* label, int32_t fore, int32_t back) {
  // Without this the label would not fill its background with the Window colour set below.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, StoredColour(fore));
  palette.setColor(QPalette::Window, StoredColour(back));
  label->setPalette(palette);
}

QPushButton* QuestionButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace huddle
