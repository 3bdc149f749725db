#pragma once

// The field player card (`PlayerPictureBox`): a small borderless panel over the field with the
// player's photo (`PlayerImage`), name, team, position, up to four ratings, three statistics lines
// and the coverage match-up, in the side's colours. It shows what display/player_card.h composed.

#include <QFrame>
#include <array>

#include "display/player_card.h"

class QLabel;

namespace huddle {

class PlayerPictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PlayerPictureBox(QWidget* parent = nullptr);

  // Fills the card from `card` (the photo hidden when it has none or cannot be read).
  void ShowCard(const PlayerCardView& card);

  // The side and player the card shows (0 before the first card).
  int side() const { return side_; }
  int player() const { return player_; }
  void SetShown(int side, int player) {
    side_ = side;
    player_ = player;
  }

  QLabel* image() const { return image_; }
  QLabel* nameLabel() const { return name_; }
  QLabel* uniformLabel() const { return uniform_; }
  QLabel* positionLabel() const { return position_; }
  QLabel* ratingLabel(int index) const { return ratings_.at(static_cast<size_t>(index)); }
  QLabel* statLabel(int index) const { return stats_.at(static_cast<size_t>(index)); }
  QLabel* defendedLabel() const { return defended_; }

 private:
  QLabel* image_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* uniform_ = nullptr;
  QLabel* position_ = nullptr;
  std::array<QLabel*, 4> ratings_{};
  std::array<QLabel*, 3> stats_{};
  QLabel* defended_ = nullptr;
  int side_ = 0;
  int player_ = 0;
};

}  // namespace huddle
