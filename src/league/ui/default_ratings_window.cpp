/*
 * Collects averages and a choice of rating groups, then has the team in one slot rated from them.
 * Boxes and check boxes are built from two tables, and their array positions link each widget to
 * the value or group it stands for. Activate fills the league boxes from the season of the slot's
 * team, both at construction and at each showing. Execute confirms, reads and checks the input
 * before it calculates, and writes the league averages last.
 */
#include "league/ui/default_ratings_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <exception>

#include "common/report_text.h"
#include "common/session.h"

namespace huddle {
namespace {

// Object name and label of one number box. A box's position in kBoxes is its index in boxes_,
// which Data and Activate use as plain numbers, so reordering the table means changing both.
struct Box {
  const char* name;
  const char* caption;
};
// Team and opponent boxes, then the four league boxes, in DefaultRatingsData's order.
constexpr std::array<Box, 10> kBoxes = {{
    {"TEAMRUSHINGText", "Team Rushing Ave"},
    {"TEAMSACKText", "Times Sacked/100 Att"},
    {"OPPRUSHTEXT", "Opponent Rushing"},
    {"OPPCOMPTEXT", "Opp Completion%"},
    {"OPPPASSYDSTEXT", "Opp Yards/Comp"},
    {"OPPSACKTEXT", "Sacks/100 Att"},
    {"LEAGUERUSHText", "Rushing Ave"},
    {"LEAGUECOMPText", "Completion%"},
    {"LEAGUEPASSYDSText", "Yards/Comp"},
    {"LEAGUESACKText", "Sacks/100 Att"},
}};

// The check boxes in the window's order, with the group each one runs.
struct GroupBox {
  const char* name;
  const char* caption;
  // Execute sets the flag through this value and not through the row number, so rows can be
  // reordered without changing what a check box runs.
  RatingGroup group;
};
constexpr std::array<GroupBox, kRatingGroups> kGroups = {{
    {"DURABILITYCheck", "Durability", RatingGroup::Durability},
    {"STYLECheck", "Rushing Style", RatingGroup::RushingStyle},
    {"SHORTCheck", "Rushing Short Yardage", RatingGroup::ShortYardage},
    {"BREAKCheck", "Rushing Breakaway", RatingGroup::Breakaway},
    {"AUDIBLECheck", "QB Audible", RatingGroup::Audible},
    {"PRESSURECheck", "QB Pressure", RatingGroup::Pressure},
    {"SKILLCheck", "Skill Blocking ", RatingGroup::SkillBlocking},
    {"ReceiverRatingCheck", "Receiver Rating", RatingGroup::Receiver},
    {"LINEMENCheck", "Linemen Blocking *", RatingGroup::Linemen},
    {"DEFENSECheck", "Defensive Ratings *", RatingGroup::Defense},
}};

}  // namespace

FBRATINGSFORM::FBRATINGSFORM(Session& session, int slot, int currentTeam, QWidget* parent)
    : QDialog(parent), session_(session), slot_(slot), currentTeam_(currentTeam) {
  setObjectName("FBRATINGSFORM");
  setWindowTitle("Calculate Default Ratings");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  auto* layout = new QHBoxLayout(this);

  auto* data = new QVBoxLayout;
  // Builds one titled frame for the boxes first to last, both included. Grid rows restart at 0 in
  // each frame, so box 6 is in row 0 of the league frame.
  auto boxFrame = [&](const char* title, size_t first, size_t last) {
    auto* grid = new QGridLayout;
    for (size_t i = first; i <= last; ++i) {
      auto* box = new QLineEdit;
      box->setObjectName(kBoxes[i].name);
      // Typed: a number of at most four characters ("4.25"), read as it shows; a value the window
      // puts there is kept whole.
      const QRegularExpression average(R"(^(\d{0,4}|\.\d{0,3}|\d\.\d{0,2}|\d{2}\.\d?|\d{3}\.)$)");
      box->setValidator(new QRegularExpressionValidator(average, box));
      box->setFixedWidth(60);
      boxes_[i] = box;
      grid->addWidget(new QLabel(kBoxes[i].caption), static_cast<int>(i - first), 0);
      grid->addWidget(box, static_cast<int>(i - first), 1);
    }
    auto* frame = new QGroupBox(title);
    frame->setLayout(grid);
    data->addWidget(frame);
  };
  // Boxes 0 to 5 belong to the team and its opponents, and 6 to 9 to the league. Activate
  // overwrites only the second range.
  boxFrame("Team Data", 0, 5);
  boxFrame("League Data", 6, 9);
  layout->addLayout(data);

  auto* groups = new QVBoxLayout;
  for (size_t i = 0; i < kGroups.size(); ++i) {
    auto* check = new QCheckBox(kGroups[i].caption);
    check->setObjectName(kGroups[i].name);
    groups_[i] = check;
    groups->addWidget(check);
  }
  auto* note = new QLabel(
      "* Require starting lineups, team data, opponent data and league data. It is also recommended that all "
      "available statistical data be used.");
  note->setObjectName("Label11");
  note->setWordWrap(true);
  note->setMaximumWidth(260);
  groups->addWidget(note);
  auto* buttons = new QHBoxLayout;
  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CANCELCommand");
  auto* execute = new QPushButton("&Calculate Ratings");
  execute->setObjectName("EXECUTECommand");
  buttons->addWidget(cancel);
  buttons->addWidget(execute);
  groups->addLayout(buttons);
  auto* frame = new QGroupBox("Select Ratings To Create");
  frame->setLayout(groups);
  layout->addWidget(frame);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(execute, &QPushButton::clicked, this, &FBRATINGSFORM::Execute);
  // Fills the league boxes before the first showing, so Execute finds values even if it is called
  // on a window that was never shown.
  Activate();
}

void FBRATINGSFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Replaces whatever was typed in the league boxes, because the slot may hold a team of another
// season by the next showing.
void FBRATINGSFORM::Activate() {
  const DefaultRatingsData league =
      LeagueAveragesFor(session_.tables, session_.slots.SlotTeams[static_cast<size_t>(slot_)].SeasonYear);
  const double values[] = {league.LeagueRushing, league.LeagueCompletionPct, league.LeagueYardsPerCompletion,
                           league.LeagueSackRate};
  // The order of values must follow boxes 6 to 9: rushing, completion percentage, yards per
  // completion, sack rate.
  for (size_t i = 0; i < 4; ++i) boxes_[6 + i]->setText(QString::fromStdString(AverageText(values[i])));
}

// Reads the boxes by position, including the league ones, so a league average the user has
// overtyped is the one that is used and written.
DefaultRatingsData FBRATINGSFORM::Data() const {
  auto value = [this](size_t i) { return ReadTypedNumber(boxes_[i]->text().toStdString()); };
  DefaultRatingsData data;
  data.TeamRushing = value(0);
  data.TeamSackRate = value(1);
  data.OppRushing = value(2);
  data.OppCompletionPct = value(3);
  data.OppYardsPerCompletion = value(4);
  data.OppSackRate = value(5);
  data.LeagueRushing = value(6);
  data.LeagueCompletionPct = value(7);
  data.LeagueYardsPerCompletion = value(8);
  data.LeagueSackRate = value(9);
  return data;
}

void FBRATINGSFORM::Execute() {
  const std::string confirm = "Are you sure..all changes are permanent?";
  // Declining leaves the window open with nothing read or changed.
  if (!session_.messages->AskYesNo(confirm, confirm, false, MessageIcon::Critical)) return;
  const DefaultRatingsData data = Data();
  RatingGroups chosen{};
  // Chosen gives access to the flag of one group inside the set, and the assignment stores the
  // check box's state there.
  for (size_t i = 0; i < kGroups.size(); ++i) Chosen(chosen, kGroups[i].group) = groups_[i]->isChecked();
  // The check comes before the calculation because the ratings are changed in place. An empty text
  // means that the data suffices for the chosen groups; otherwise the window stays open for
  // corrections.
  const std::string problem = CheckDefaultRatingsData(session_.slots, slot_, data, chosen);
  if (!problem.empty()) {
    session_.messages->Show(problem, problem);
    return;
  }
  CalculateDefaultRatings(session_.tables, session_.slots, slot_, currentTeam_, data, chosen);
  // The ratings in memory are already changed here, so a failed write is only reported, and the
  // window still closes as accepted.
  try {
    WriteLeagueAverages(session_.setup.LeagueFolder, data);
  } catch (const std::exception& error) {
    session_.messages->Show(error.what(), "Huddle", MessageIcon::Warning);
  }
  accept();
}

}  // namespace huddle
