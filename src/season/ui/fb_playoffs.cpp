/*
 * Shows the playoffs as a grid of game buttons between two columns of seeding boxes. The bracket
 * record in the session's league is the shared state: the boxes and the option are filled from it,
 * seed choices, pairings and clearing change it, and DisplayGames redraws the buttons from it. The
 * option for updating statistics is written back only when a game is started or the dialog exits.
 * StartGame saves, checks for a refusal, prepares the game, hides the dialog and plays, in that
 * order.
 */
#include "season/ui/fb_playoffs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "common/fixed_text.h"
#include "common/session.h"
#include "league/small_files.h"

namespace huddle {

namespace {

// Seeds 1 to 8 belong to the left column and 9 to 16 to the right one.
constexpr int kBracketSize = 8;
constexpr int kGameButtonWidth = 150;

// Stored text is in code page 1252 and goes through UTF-8, so that accented letters reach Qt
// intact.
QString Text(std::string_view stored) {
  return QString::fromStdString(Cp1252ToUtf8(stored));
}

// Where each game's button stands in the drawing: column, first row and rows spanned (eight rows).
struct ButtonPlace {
  int column, row, rows;
};
// Indexed by game number, which starts at 1, so entry 0 is a filler. Spans double from round to
// round to centre a game beside the two that feed it: game 9 covers rows 0 to 3, next to game 1 in
// rows 0 and 1 and game 2 in rows 2 and 3.
constexpr std::array<ButtonPlace, kPlayoffGames + 1> kPlaces = {{
    {0, 0, 0},
    {0, 0, 2}, {0, 2, 2}, {0, 4, 2}, {0, 6, 2},  // first round, bracket 1
    {6, 0, 2}, {6, 2, 2}, {6, 4, 2}, {6, 6, 2},  // first round, bracket 2
    {1, 0, 4}, {1, 4, 4},                        // second round, bracket 1
    {5, 0, 4}, {5, 4, 4},                        // second round, bracket 2
    {2, 0, 8}, {4, 0, 8},                        // bracket finals
    {3, 0, 8},                                   // championship
}};

}  // namespace

FBPLAYOFFS::FBPLAYOFFS(Session& session, PlayoffGameWindows windows, QWidget* parent)
    : QDialog(parent), session_(session), windows_(std::move(windows)) {
  setObjectName("FBPLAYOFFS");
  setWindowTitle("Huddle Playoffs");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* games = new QGridLayout;
  for (int game = 1; game <= kPlayoffGames; ++game) {
    auto* button = new QPushButton("Game");
    button->setObjectName(QString("GameCommand%1").arg(game));
    button->setMinimumWidth(kGameButtonWidth);
    gameButtons_[static_cast<size_t>(game)] = button;
    connect(button, &QPushButton::clicked, this, [this, game] { StartGame(game); });
    const ButtonPlace& place = kPlaces[static_cast<size_t>(game)];
    // The final carries a label, so button and label share a column of their own, centred by a
    // stretch at either end.
    if (game == kChampionshipGame) {
      auto* championship = new QVBoxLayout;
      championship->addStretch();
      auto* label = new QLabel("Championship");
      label->setObjectName("ChampionshipLabel");
      label->setAlignment(Qt::AlignCenter);
      championship->addWidget(label);
      championship->addWidget(button);
      championship->addStretch();
      games->addLayout(championship, place.row, place.column, place.rows, 1);
    } else {
      games->addWidget(button, place.row, place.column, place.rows, 1, Qt::AlignVCenter);
    }
  }

  // Builds one seeding column. With `first` 9 the boxes are TeamList9 to TeamList16 and stand in
  // seedBoxes_ under those numbers, while the labels beside them again read 1 to 8.
  auto seedings = [this](int first) {
    auto* frame = new QGroupBox("Seedings");
    frame->setObjectName(QString("SeedingsFrame%1").arg(first == 1 ? 1 : 2));
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kBracketSize; ++k) {
      const int seed = first + k;
      auto* box = new QComboBox;
      box->setObjectName(QString("TeamList%1").arg(seed));
      box->setMinimumWidth(140);
      seedBoxes_[static_cast<size_t>(seed)] = box;
      connect(box, &QComboBox::activated, this, [this, seed](int index) { SeedChosen(seed, index); });
      grid->addWidget(new QLabel(QString::number(k + 1)), k, 0);
      grid->addWidget(box, k, 1);
    }
    return frame;
  };

  auto* tools = new QGroupBox("Tools");
  tools->setObjectName("ToolsFrame");
  auto* pairings = new QPushButton("Set Pairings");
  pairings->setObjectName("PairingsCommand");
  auto* clear = new QPushButton("Clear Playoffs");
  clear->setObjectName("Command2");
  auto* exit = new QPushButton("E&xit");
  exit->setObjectName("Command1");
  updateCheck_ = new QCheckBox("Update Stats");
  updateCheck_->setObjectName("UpdateCheck");
  updateCheck_->setToolTip("Include stats from playoff games in player and team totals.");
  connect(pairings, &QPushButton::clicked, this, &FBPLAYOFFS::SetPairings);
  connect(clear, &QPushButton::clicked, this, &FBPLAYOFFS::ClearPlayoffs);
  connect(exit, &QPushButton::clicked, this, &FBPLAYOFFS::Exit);
  auto* toolRow = new QHBoxLayout(tools);
  toolRow->addWidget(pairings);
  toolRow->addWidget(clear);
  toolRow->addWidget(updateCheck_);
  toolRow->addStretch();
  toolRow->addWidget(exit);

  auto* top = new QHBoxLayout;
  top->addWidget(seedings(1));
  top->addLayout(games, 1);
  top->addWidget(seedings(kBracketSize + 1));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tools);

  // A failed load is reported and the dialog still opens, showing whatever the league record then
  // holds.
  try {
    LoadPlayoffs(session_.setup, session_.league);
  } catch (const std::exception& e) {
    Show(e.what());
  }
}

// The session must outlive the dialog, since it is written to here. Exit sets the first two fields
// as well, but a dialog hidden by StartGame has not gone through Exit; PlayoffGame is reset here
// and not there.
FBPLAYOFFS::~FBPLAYOFFS() {
  session_.NewsNeedsRebuild = "Y";
  session_.game.GameInProgress = "N";
  session_.game.PlayoffGame = "N";
}

void FBPLAYOFFS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window, and do not refill the boxes.
  if (!event->spontaneous()) {
    Activate();
    // The game buttons take their results' texts with the activation: the window widens to them
    // before it is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
  }
}

// Escape and the title bar's close button arrive here, so they store the option just as the Exit
// button does.
void FBPLAYOFFS::reject() {
  Exit();
}

void FBPLAYOFFS::Activate() {
  const PlayoffRecord& b = session_.league.PlayoffBracket;
  updateCheck_->setChecked(b.PlayoffUpdateStats == 1);
  teamList_ = PlayoffTeamList(session_.league.CityNames);
  filling_ = true;
  for (int seed = 1; seed <= kPlayoffSeeds; ++seed) {
    QComboBox* box = seedBoxes_[static_cast<size_t>(seed)];
    const QSignalBlocker block(box);
    box->clear();
    // The blank entry takes index 0, so team i of teamList_ stands at index i + 1. If teamList_
    // holds 3 and 5 and the stored seed is 5, i is 1 and entry 2 is selected.
    box->addItem(QString());
    int selected = -1;
    for (size_t i = 0; i < teamList_.size(); ++i) {
      box->addItem(Text(RTrim(session_.league.CityNames[static_cast<size_t>(teamList_[i])])));
      if (teamList_[i] == b.PlayoffSeeds[static_cast<size_t>(seed)]) selected = static_cast<int>(i) + 1;
    }
    // Still -1 when the stored seed matches no listed team, which leaves the box without a
    // selection.
    box->setCurrentIndex(selected);
  }
  filling_ = false;
  DisplayGames();
}

void FBPLAYOFFS::DisplayGames() {
  // The qualifier is needed because the member of the same name hides the free function.
  const auto buttons = huddle::DisplayGames(session_.league.PlayoffBracket, session_.league.CityNames);
  for (int game = 1; game <= kPlayoffGames; ++game) {
    QPushButton* button = gameButtons_[static_cast<size_t>(game)];
    button->setText(Text(buttons[static_cast<size_t>(game)].Caption));
    button->setEnabled(buttons[static_cast<size_t>(game)].Enabled);
    // A result names two cities and both scores: the button's set width grows to its caption, so
    // the window widens with it rather than cutting it.
    button->setMinimumWidth(std::max(kGameButtonWidth, button->sizeHint().width()));
  }
}

void FBPLAYOFFS::SeedChosen(int seed, int index) {
  if (filling_) return;
  PlayoffRecord& b = session_.league.PlayoffBracket;
  if (!SeedChoiceAllowed(b, seed)) {
    Show("The higher seed must be selected first!");
    // The refused pick is not written to the record, and the box drops it again.
    const QSignalBlocker block(seedBoxes_[static_cast<size_t>(seed)]);
    seedBoxes_[static_cast<size_t>(seed)]->setCurrentIndex(-1);
    return;
  }
  // Undoes the shift made in Activate: index 2 means teamList_[1], while the blank entry at index
  // 0 stores 0 for no team.
  const bool team = index >= 1 && static_cast<size_t>(index) <= teamList_.size();
  b.PlayoffSeeds[static_cast<size_t>(seed)] = team ? static_cast<uint8_t>(teamList_[static_cast<size_t>(index - 1)]) : 0;
  try {
    // Saved with each accepted choice. If saving fails, the message appears and the choice stays
    // in the record in memory.
    SavePlayoffs(session_.setup, session_.league);
  } catch (const std::exception& e) {
    Show(e.what());
  }
}

void FBPLAYOFFS::SetPairings() {
  // An empty string means the pairings were made; any other text is the reason for refusing, and
  // the buttons then stay as they were. This method does not save; StoreOption does so later.
  const std::string refusal = huddle::SetPairings(session_.league.PlayoffBracket);
  if (!refusal.empty()) {
    Show(refusal);
    return;
  }
  DisplayGames();
}

void FBPLAYOFFS::ClearPlayoffs() {
  const std::string question = "Clear all seedings and pairings?";
  if (!session_.messages->AskYesNo(question, question, false, MessageIcon::Critical)) return;
  huddle::ClearPlayoffs(session_.league.PlayoffBracket);
  // The boxes do not follow the record by themselves, so each is emptied to match the cleared
  // seeds.
  for (int seed = 1; seed <= kPlayoffSeeds; ++seed) {
    const QSignalBlocker block(seedBoxes_[static_cast<size_t>(seed)]);
    seedBoxes_[static_cast<size_t>(seed)]->setCurrentIndex(-1);
  }
  DisplayGames();
}

// SavePlayoffs is given the whole league, so this also saves pairings made or cleared since the
// last save. It lets exceptions through, and both callers catch them.
void FBPLAYOFFS::StoreOption() {
  session_.league.PlayoffBracket.PlayoffUpdateStats = updateCheck_->isChecked() ? 1 : 0;
  SavePlayoffs(session_.setup, session_.league);
}

void FBPLAYOFFS::StartGame(int game) {
  try {
    StoreOption();
  } catch (const std::exception& e) {
    Show(e.what());
    // A game does not start when saving fails, whereas Exit reports the failure and closes all the
    // same.
    return;
  }
  // Asked before PreparePlayoffGame is handed the session, so a refused game leaves the dialog
  // open and nothing prepared.
  const std::string refusal = PlayoffGameRefusal(session_.league.PlayoffBracket, game);
  if (!refusal.empty()) {
    Show(refusal);
    return;
  }
  PreparePlayoffGame(session_, game);
  // Hidden before play begins, so the dialog does not stand among the game's windows.
  hide();
  PlayPreparedPlayoffGame(session_, game, windows_);
}

void FBPLAYOFFS::Exit() {
  try {
    StoreOption();
  } catch (const std::exception& e) {
    Show(e.what());
  }
  // Reached after a failed save too, so these fields are set however the exit went.
  session_.NewsNeedsRebuild = "Y";
  session_.game.GameInProgress = "N";
  hide();
}

void FBPLAYOFFS::Show(const std::string& message) {
  session_.messages->Show(message, message);
}

}  // namespace huddle
