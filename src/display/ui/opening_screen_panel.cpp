/*
 * Shows the two teams of the game to come, one column per side, under a heading. The constructor
 * builds the fixed frame; Apply may run repeatedly, each time replacing the logos and the text
 * lines. The lines are found again through their object names, numbered from 0 for slot 1 and from
 * 100 for slot 2.
 */
#include "display/ui/opening_screen_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "display/ui/scoreboard_panel.h"

namespace huddle {

namespace {
constexpr int kHomeFirstLabel = 100;
constexpr int kLogoSize = 64;
}  // namespace

OpeningScreenPanel::OpeningScreenPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("OpeningScreenPanel");
  setAutoFillBackground(true);
  setStyleSheet(
      "#OpeningScreenPanel { background: #F4F1E4; border: 2px solid #404040; }"
      "QLabel { color: black; }");
  auto* layout = new QGridLayout(this);
  auto* heading = new QLabel("Today's Game", this);
  heading->setObjectName("BigTodaysLabel");
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet("font: bold 14pt; color: #800000;");
  layout->addWidget(heading, 0, 0, 1, 2);
  for (int slot = 1; slot <= 2; ++slot) {
    auto* image = new QLabel(this);
    image->setObjectName(QString("OpenTeamImage%1").arg(slot));
    image->setFixedSize(kLogoSize, kLogoSize);
    image->setScaledContents(true);
    images_[static_cast<size_t>(slot)] = image;
    layout->addWidget(image, 1, slot - 1, slot == 1 ? Qt::AlignLeft : Qt::AlignRight);
    auto* column = new QWidget(this);
    column->setObjectName(QString("OpeningColumn%1").arg(slot));
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    columns_[static_cast<size_t>(slot)] = column;
    layout->addWidget(column, 2, slot - 1, Qt::AlignTop);
  }
  hide_ = new QPushButton("Hide", this);
  hide_->setObjectName("HideOpeningCommand");
  layout->addWidget(hide_, 3, 0, 1, 2, Qt::AlignCenter);
  layout->setRowStretch(2, 1);
  // Hides the parent, and this panel with it; without a parent the click does nothing.
  connect(hide_, &QPushButton::clicked, this, [this] {
    if (parentWidget() != nullptr) parentWidget()->hide();
  });
}

void OpeningScreenPanel::Apply(const OpeningScreen& screen) {
  for (int slot = 1; slot <= 2; ++slot) {
    const auto s = static_cast<size_t>(slot);
    QPixmap logo;
    // No path and a file that fails to load both leave the pixmap null, so the placeholder is
    // used.
    if (screen.logo[s]) logo.load(QString::fromStdString(screen.logo[s]->string()));
    images_[s]->setPixmap(logo.isNull() ? ScoreboardPanel::PlaceholderLogo() : logo);
    QLayout* lines = columns_[s]->layout();
    // Deletes at once: old labels left alive would still answer to the same names in TodaysLabel.
    while (QLayoutItem* item = lines->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    const int first = slot == 1 ? 0 : kHomeFirstLabel;
    // Stops after 100 lines, so that slot 1 cannot reach label 100, where slot 2 begins.
    for (size_t i = 0; i < screen.lines[s].size() && i < kHomeFirstLabel; ++i) {
      auto* label = new QLabel(QString::fromStdString(Cp1252ToUtf8(screen.lines[s][i])), columns_[s]);
      label->setObjectName(QString("TodaysLabel%1").arg(first + static_cast<int>(i)));
      label->setMinimumHeight(label->fontMetrics().height());
      lines->addWidget(label);
    }
  }
}

// Searches the whole panel by name: 103 is slot 2's fourth line.
QLabel* OpeningScreenPanel::TodaysLabel(int n) const {
  return findChild<QLabel*>(QString("TodaysLabel%1").arg(n));
}

}  // namespace huddle
