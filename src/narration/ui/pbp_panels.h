#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <string>

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace huddle {

class SoundPlayer;
class Waiter;
struct PlayShow;
struct Session;

// The play-by-play panel: the defence summary over 31 line labels, and the penalty flag that
// stands at the right end of a line. The first 21 labels are shown, one under the other; a line
// wider than the panel wraps and takes the rows it needs. When the lines need more height than
// the panel has, the oldest ones give way at the top, so the newest line stays in sight.
class PbpPanel : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kLineLabels = 31;
  // Labels past these exist for the key handler's and replays' use; they are never shown.
  static constexpr int kShownLines = 21;
  explicit PbpPanel(QWidget* parent = nullptr);

  QLabel* DefenseLabel() const { return defenseLabel_; }
  QLabel* Line(int row) const { return lines_.at(static_cast<size_t>(row)); }
  QLabel* Flag() const { return flag_; }
  // Puts `text` on label `row` and lays the lines out again at once: a play's show lets no events
  // through between its lines, so a line that wraps must get its rows before the next one comes.
  void SetLine(int row, const QString& text);
  // Empties labels 0..last.
  void ClearLines(int last);
  // The flag at the right end of label `row`, on its top; it moves with its line.
  void PlaceFlag(int row);
  void SetLineFont(int points, bool bold);
  // Text and background as 0x00BBGGRR.
  void SetColors(uint32_t fore, uint32_t back);
  // The lowest `pixels` of the panel are kept free of lines: the window lays its own buttons
  // there.
  void SetFootRoom(int pixels);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Places the summary and the lines from the top down (see the class comment), and the flag.
  void Arrange();

  QLabel* defenseLabel_ = nullptr;
  std::array<QLabel*, kLineLabels> lines_{};
  QLabel* flag_ = nullptr;
  int flagRow_ = -1;
  int footRoom_ = 0;
};

// The cover laid over the call area while a play is shown: its caption, picture, the lines
// printed on it and the "Box", "Recent PBP" and "Last Play" buttons.
class CoverPanel : public QFrame {
  Q_OBJECT

 public:
  explicit CoverPanel(QWidget* parent = nullptr);

  QLabel* Caption() const { return caption_; }
  QLabel* Image() const { return image_; }
  QPushButton* BoxButton() const { return box_; }
  QPushButton* RecentButton() const { return recent_; }
  QPushButton* LastPlayButton() const { return lastPlay_; }
  void ClearPrinted();
  void Print(const QString& line);
  QString Printed() const;

 private:
  QLabel* caption_ = nullptr;
  QLabel* image_ = nullptr;
  QLabel* printed_ = nullptr;
  QPushButton* box_ = nullptr;
  QPushButton* recent_ = nullptr;
  QPushButton* lastPlay_ = nullptr;
};

// The analysis of the play: the offence's and defence's lines and the 9 x 2 odds grid.
class AnalysisPanel : public QFrame {
  Q_OBJECT

 public:
  explicit AnalysisPanel(QWidget* parent = nullptr);

  QLabel* OffenseLabel() const { return offense_; }
  QLabel* DefenseLabel() const { return defense_; }
  QTableWidget* Grid() const { return grid_; }
  void Show(const PlayShow& show);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SizeGrid();
  QLabel* offense_ = nullptr;
  QLabel* offenseLines_ = nullptr;
  QLabel* defense_ = nullptr;
  QLabel* defenseLines_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

// The injury note of a play.
class InjuryPanel : public QFrame {
  Q_OBJECT

 public:
  explicit InjuryPanel(QWidget* parent = nullptr);
  QLabel* Note() const { return note_; }
  // Shows `note` in front, the panel as large as its lines need.
  void ShowNote(const QString& note);
  // Adds `addition` to the end of the note (the injured player's replacement).
  void AddToNote(const QString& addition);
  QPushButton* OkButton() const { return ok_; }

 private:
  void Fit();

  QLabel* note_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Puts a composed play on the panels: sounds, lines, pauses, the cover and the analysis, in the
// order the narration show decides. The pauses go through the Waiter, which repaints but lets no
// input through, so the play cannot be interrupted by a call.
class PlayShowPresenter {
 public:
  struct Panels {
    PbpPanel* pbp = nullptr;
    CoverPanel* cover = nullptr;
    AnalysisPanel* analysis = nullptr;
    InjuryPanel* injury = nullptr;
    QWidget* playClock = nullptr;  // hidden for a new play; may be absent
    QWidget* playList = nullptr;   // hidden at the end; may be absent
    QWidget* window = nullptr;     // repainted at the end between two computer coaches
  };
  PlayShowPresenter(Panels panels, SoundPlayer& sound, Waiter& waiter)
      : panels_(panels), sound_(sound), waiter_(waiter) {}

  // The video chalkboard, started at the point of the show where it runs.
  void SetChalkboard(std::function<void(Session&)> chalkboard) { chalkboard_ = std::move(chalkboard); }
  void Present(Session& session, const PlayShow& show);

 private:
  void PlaySound(const std::string& file, double waitAfter);
  Panels panels_;
  SoundPlayer& sound_;
  Waiter& waiter_;
  std::function<void(Session&)> chalkboard_;
};

}  // namespace huddle
