/*
 * Draws one player's card as a small panel of labels in a fixed grid. The constructor builds the
 * labels once and leaves the card hidden; ShowCard then replaces the texts and colours, and the
 * photo if it can be read, and brings the card to the front. ShowCard does not record whose card
 * it is: that is set separately with SetShown.
 */
#include "display/ui/player_picture_box.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "common/ui/qt_text.h"

namespace huddle {
namespace {

constexpr int kCardWidth = 250;
constexpr int kCardHeight = 150;
constexpr int kPhotoWidth = 60;
constexpr int kPhotoHeight = 72;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAutoFillBackground(true);
  label->setMargin(1);
  return label;
}

// Sets the palette only; the back colour shows just where the widget fills its own background, as
// MakeLabel arranges.
void Paint(QWidget* widget, const QColor& text, const QColor& back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, back);
  widget->setPalette(palette);
}

}  // namespace

PlayerPictureBox::PlayerPictureBox(QWidget* parent) : QFrame(parent) {
  setObjectName("PlayerPictureBox");
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  setFixedSize(kCardWidth, kCardHeight);
  QFont small;
  small.setPointSize(8);
  QFont bold = small;
  bold.setBold(true);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(8);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(3, 3, 3, 3);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(0);
  name_ = MakeLabel(this, "PlayerNameLabel", bold);
  grid->addWidget(name_, 0, 0, 1, 3);
  image_ = new QLabel(this);
  image_->setObjectName("PlayerImage");
  image_->setFixedSize(kPhotoWidth, kPhotoHeight);
  image_->setScaledContents(true);
  image_->hide();
  // Spans rows 1 to 5 beside the texts; row 5 takes the spare height, which keeps the statistics
  // in rows 6 to 8 at the bottom.
  grid->addWidget(image_, 1, 0, 5, 1, Qt::AlignTop);
  uniform_ = MakeLabel(this, "PlayerUniformLabel", bold);
  position_ = MakeLabel(this, "PlayerPositionLabel", bold);
  grid->addWidget(uniform_, 1, 1);
  grid->addWidget(position_, 1, 2);
  for (int i = 0; i < 4; ++i) {
    // Two by two: indexes 0 and 1 fall in row 2, 2 and 3 in row 3; index 3 gives column 2.
    ratings_[static_cast<size_t>(i)] = MakeLabel(this, QString("PlayerRatingLabel%1").arg(i), small);
    grid->addWidget(ratings_[static_cast<size_t>(i)], 2 + i / 2, 1 + i % 2);
  }
  defended_ = MakeLabel(this, "DefendedLabel", small);
  // Left unfilled, so the card's own background shows behind the text.
  defended_->setAutoFillBackground(false);
  grid->addWidget(defended_, 4, 1, 1, 2);
  for (int i = 0; i < 3; ++i) {
    stats_[static_cast<size_t>(i)] = MakeLabel(this, QString("PlayerStatLabel%1").arg(i), fixed);
    grid->addWidget(stats_[static_cast<size_t>(i)], 6 + i, 0, 1, 3);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  hide();
}

void PlayerPictureBox::ShowCard(const PlayerCardView& card) {
  // Errors with the photo leave it hidden and never stop the card.
  image_->hide();
  // Drops the previous player's photo, which must not stay beside a new name.
  image_->clear();
  if (card.Photo) {
    QImageReader reader(QString::fromStdString(card.Photo->string()));
    // A missing or broken file gives a null image, not an exception.
    const QImage photo = reader.read();
    if (!photo.isNull()) {
      image_->setPixmap(QPixmap::fromImage(photo));
      image_->show();
    }
  }
  name_->setText(RecordText(card.Name));
  uniform_->setText(RecordText(card.Uniform));
  position_->setText(RecordText(card.Position));
  for (size_t i = 0; i < ratings_.size(); ++i) ratings_[i]->setText(RecordText(card.Ratings[i]));
  for (size_t i = 0; i < stats_.size(); ++i) stats_[i]->setText(RecordText(card.Stats[i]));
  defended_->setText(RecordText(card.Defended));

  const QColor text = StoredColour(card.ForeColor);
  const QColor back = StoredColour(card.BackColor);
  Paint(this, text, back);
  for (QLabel* label : ratings_) Paint(label, text, back);
  Paint(uniform_, text, back);
  Paint(position_, text, back);
  // The name and the statistics lines are reversed: the back colour on the fore colour.
  Paint(name_, back, text);
  for (QLabel* label : stats_) Paint(label, back, text);
  Paint(defended_, text, back);
  show();
  // Puts the card above its sibling widgets, which could otherwise cover it.
  raise();
}

}  // namespace huddle
