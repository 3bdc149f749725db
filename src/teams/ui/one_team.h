#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace huddle {

struct Session;

// The small window that picks a team location by division, for two callers told apart by the
// session's ScreenMode: "TRADEPLAYER" (the roster window's trade: the chosen team receives the
// game's PlayerIndex of slot 1) and any other mode (a team's move to a free location). Hidden,
// not destroyed, when closed: the chosen division stays for the next opening.
class ONETEAM : public QDialog {
  Q_OBJECT

 public:
  // Moves team `from` to the free location `to`.
  using Relocation = std::function<void(int from, int to)>;

  explicit ONETEAM(Session& session, QWidget* parent = nullptr);

  // For a move: the team that moves and how it is moved. Without a relocation a free location
  // chosen in a move does nothing.
  void SetRelocation(int team, Relocation relocate);

  // Fills the location list with the locations of the chosen division.
  void DISPLAYDIV();
  // The steps of each opening: the division list, the locations, the caption and the button.
  void Activate();
  // What the button and a double click on a location do.
  void Choose();

  QListWidget* divisionList() const { return divisions_; }
  QListWidget* locationList() const { return locations_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool TradeMode() const;

  Session& session_;
  int division_ = 1;
  int moveTeam_ = 0;
  Relocation relocate_;
  QListWidget* divisions_ = nullptr;
  QListWidget* locations_ = nullptr;
  QPushButton* button_ = nullptr;
  QLabel* caption_ = nullptr;
};

}  // namespace huddle
