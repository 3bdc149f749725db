#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace huddle {

// The round marker of the question windows: green while this computer may answer, red while the
// other computer of a two-computer game holds the answer.
class TurnLight : public QWidget {
  Q_OBJECT

 public:
  explicit TurnLight(const char* name, QWidget* parent = nullptr);
  void SetGreen(bool green);
  bool green() const { return green_; }
  QSize sizeHint() const override { return {28, 28}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool green_ = true;
};

// A label's text and background in a stored colour pair (0xBBGGRR).
void PaintLabel(QLabel* label, int32_t fore, int32_t back);

// A question window's named button (never pressed by Enter) and named label.
QPushButton* QuestionButton(QWidget* parent, const char* name, const QString& caption);
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {});

}  // namespace huddle
