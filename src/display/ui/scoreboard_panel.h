#pragma once

#include <QFrame>
#include <QLabel>
#include <array>
#include <filesystem>

namespace huddle {

struct ScoreboardView;

// The scoreboard: the two teams' logos, nicknames and scores, timeouts, the clock and quarter,
// down and distance, ball position, drive and weather.
class ScoreboardPanel : public QFrame {
  Q_OBJECT

 public:
  explicit ScoreboardPanel(QWidget* parent = nullptr);

  // Shows the view; logos are looked up in `logoFolder` when the view asks for them.
  void Apply(const ScoreboardView& view, const std::filesystem::path& logoFolder,
             const std::array<std::string, 3>& logoNames);
  QLabel* Label(const char* name) const;
  QLabel* Logo(int slot) const { return logos_.at(static_cast<size_t>(slot)); }
  QLabel* Timeout(int slot) const { return timeouts_.at(static_cast<size_t>(slot)); }
  // A slot's logo picture: the named file when it is worth showing, else the placeholder; a name
  // under 9 characters leaves the picture as it is.
  void LoadLogo(int slot, const std::filesystem::path& logoFolder, const std::string& storedName);
  // The picture shown for a missing logo.
  static QPixmap PlaceholderLogo();

  // The side's yard line under its timeouts ("ScoreBoardStatLabel1/2").
  void SetStatLine(int side, const std::string& text);
  // Takes the game window's play clock into the corner under the visitor's logo, where it covers
  // nothing; the corner stays reserved while the clock is hidden, so nothing moves when it shows.
  void HoldPlayClock(QLabel* clock);
  // The small ball ("ScoreboardFB") just left of the team label of the side with the ball.
  void ShowBallBeside(int side);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBall();
  std::array<QLabel*, 3> logos_{};
  std::array<QLabel*, 3> timeouts_{};
  std::array<QLabel*, 3> statLines_{};
  QLabel* ball_ = nullptr;
  int ballSide_ = 0;
};

}  // namespace huddle
