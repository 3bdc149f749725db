/*
 * Shows one score update in a small modal window, white on black. ShowTickerEntry finds or makes
 * the window under its owner, fills the three labels through SetEntry and waits until the user
 * closes it. The window is reused, so each call replaces the texts of the last one.
 */
#include "game/ui/ticker_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/qt_text.h"

namespace huddle {
namespace {

QLabel* TickerLabel(QWidget* parent, const char* name, double points, bool italic) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont font = label->font();
  // The sizes include fractions such as 9.75, which the whole-number setter could not take.
  font.setPointSizeF(points);
  font.setBold(true);
  font.setItalic(italic);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TICKERFORM::TICKERFORM(QWidget* parent) : QDialog(parent) {
  setObjectName("TICKERFORM");
  setWindowTitle("Ten Minute Ticker");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  // The labels are children and inherit this palette, so they need no colours of their own.
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  score_ = TickerLabel(this, "SCORELABEL", 13.5, false);
  time_ = TickerLabel(this, "TIMELABEL", 9.75, true);
  lastScore_ = TickerLabel(this, "LASTSCORELABEL", 9.75, false);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  // Enter presses Ok, which ends exec().
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(score_);
  layout->addWidget(time_);
  layout->addWidget(lastScore_);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  resize(480, 170);
}

// Sets all three labels, so nothing of the previous entry remains.
void TICKERFORM::SetEntry(const TickerView& entry) {
  score_->setText(RecordText(entry.ScoreLabel));
  time_->setText(RecordText(entry.TimeLabel));
  lastScore_->setText(RecordText(entry.LastScoreLabel));
}

void ShowTickerEntry(QWidget* owner, const TickerView& entry) {
  auto* window = owner->findChild<TICKERFORM*>("TICKERFORM", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new TICKERFORM(owner);
  // Must come before exec(), which does not return until the window is closed.
  window->SetEntry(entry);
  window->exec();
}

}  // namespace huddle
