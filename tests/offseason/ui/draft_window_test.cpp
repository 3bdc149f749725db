// The draft window and the draft run on copies of the demo league, driven as the user would, with
// every question answered by script.

#include <gtest/gtest.h>

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/demo_league.h"
#include "app/main_window.h"
#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/session.h"
#include "league/agents.h"
#include "league/era_table.h"
#include "league/league_list.h"
#include "league/small_files.h"
#include "league/team_load.h"
#include "league/vocabulary.h"
#include "offseason/draft_list.h"
#include "offseason/draft_order.h"
#include "offseason/draft_run.h"
#include "offseason/rookies.h"
#include "offseason/ui/fb_draft.h"
#include "season/report_output.h"
#include "support/folder_contents.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Plays the draft and its window on a fresh copy of the demo league in a temporary folder, and
// checks what the user sees as well as what ends up in memory and on disk. DemoDraft builds the
// session, the rookie pool and the scripted messages; Window finds the controls by object name and
// acts on them. Tests shape the draft log first, then click a button or call the run directly.
// Picks, rounds and roster places count from 1, while places in `teams` and in combo boxes count
// from 0. WholeDraft plays seven full rounds in its constructor, for tests that judge a finished
// draft.
constexpr int kNoReportOutput = 9;

using ::huddle::test::FileBytes;

// A copy of the demo league with a session on it; `rookieBatches` x 50 rookies in its pool.
class DemoDraft {
 public:
  // The rookies are drawn with the session's dice, which start from the seed, so the same seed and
  // batch count give the same pool. With 0 batches nothing is drawn and the pool stays empty.
  explicit DemoDraft(uint64_t seed = 7, int rookieBatches = 1) : s(std::make_unique<Session>(seed)) {
    s->setup.ProgramFolder = dir.Path();
    s->setup.LeagueFolder = dir / kDemoLeagueFolderName;
    s->setup.ProgramSetup.ReportStyle = kNoReportOutput;
    EXPECT_TRUE(InstallDemoLeague(s->setup.LeagueFolder));
    LoadEraTable(s->tables, s->setup.ProgramFolder);
    BuildVocabulary(s->tables);
    LoadCityNames(s->setup.LeagueFolder, s->league);
    if (rookieBatches > 0) RandomRookies(s->setup, s->league, LoadNames(), *s->dice, rookieBatches);
    LoadDraftLog(s->setup, s->league);
    // The session holds a plain pointer to this member, so the DemoDraft must outlive every window
    // and run that uses its session.
    s->messages = &messages;
    // Sorted by city, as the window's own lists are: tests rely on position i here being entry i
    // in the window.
    teams = SortedDraftTeams(s->league.CityNames);
  }

  DraftLogRecord& Draft() { return s->league.CurrentDraft; }

  // Round-by-round over `rounds` rounds; pick p of every round owned by teams[owners[p - 1]].
  void Order(int rounds, const std::vector<int>& owners, uint8_t pause, uint8_t kind = kComputerManager) {
    // Fills the log in memory without saving it. With rounds 2 and owners {0, 1}, pick 1 of both
    // rounds goes to teams[0] and pick 2 of both to teams[1]; with no owners every pick stays
    // unowned. A pause of 1 halts the run after a pick, 2 after a round, and 3 lets it go on until
    // a human is due or nothing is left.
    DraftLogRecord& d = Draft();
    d.DraftMode = 2;
    d.DraftRoundCount = static_cast<uint8_t>(rounds);
    d.DraftPause = pause;
    // Every team gets the same kind here, so a test that wants one different manager must change
    // it after this call.
    SetAllGeneralManagers(d, teams, kind);
    for (int round = 1; round <= rounds; ++round)
      for (size_t p = 0; p < owners.size(); ++p)
        EnterTeamAtPick(d, teams[static_cast<size_t>(owners[p])], static_cast<int>(p) + 1, round);
  }

  // Players of team `team` on its roster file.
  int RosterCount(int team) {
    // Loads the team from disk into slot 2 and counts the places whose player belongs to it. The
    // slot keeps the team afterwards, and callers that go on to read names from SlotPlayers[2]
    // depend on that.
    TeamTransfer t;
    t.CurrentTeam = team;
    t.TeamSlot = 2;
    t.RawTeamLoad = true;
    LoadTeam(*s, t);
    int n = 0;
    for (size_t p = 1; p <= kRosterPlayers; ++p) n += s->slots.SlotPlayers[2][p].Team == team ? 1 : 0;
    return n;
  }

  std::vector<std::string> ReportLines() { return LoadReportLines(ReportFilePath(s->setup)); }

  // Declared first and so destroyed last: the folder is still there while the session and the
  // messages are torn down.
  test::TempDir dir;
  std::unique_ptr<Session> s;
  QuietMessages messages;
  std::vector<int> teams;
};

struct Window {
  FBdraft window;
  QListWidget* grid;
  QLabel* available;
  QComboBox* filters;
  QComboBox* teamList;

  explicit Window(Session& s, int team = 0) : window(s, team) {
    window.show();
    grid = window.findChild<QListWidget*>("Grid");
    available = window.findChild<QLabel*>("AvailableLabel");
    filters = window.findChild<QComboBox*>("DraftOptionList");
    teamList = window.findChild<QComboBox*>("TeamList");
  }
  QPushButton* Button(const char* name) { return window.findChild<QPushButton*>(name); }
  void Click(const char* name) { Button(name)->click(); }
  QString Label(const char* name) { return window.findChild<QLabel*>(name)->text(); }
  // Row 0 holds the column headings, so the first player is row 1. The signal is emitted directly,
  // with no mouse event or visible row needed.
  void Press(int row) { Q_EMIT grid->itemPressed(grid->item(row)); }
  // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
  // so the signal is sent by hand after the index is in place.
  void ChooseTeam(int index) {
    teamList->setCurrentIndex(index);
    Q_EMIT teamList->activated(index);
  }
};

TEST(DraftWindow, ShowsThePoolAndSavesAScreenshot) {
  DemoDraft d;
  d.Draft().DraftPositionFilter = 1;  // Running Backs
  // Saving makes the file agree with memory, so the filter holds whichever of the two the window
  // takes it from.
  SaveDraftLog(d.s->setup, d.s->league);
  Window w(*d.s, d.teams[0]);
  EXPECT_EQ(w.window.windowTitle(), "Huddle Draft");
  EXPECT_EQ(w.filters->count(), 20);
  EXPECT_EQ(w.filters->currentText(), "Running Backs");
  EXPECT_EQ(w.window.findChild<QComboBox*>("SortList")->currentText(), "Rating");
  // The stored filter counts from 0 but HeadingLine counts from 1, so filter 1 is matched with
  // heading 2. The salary cap rule is passed too because it changes the heading.
  EXPECT_EQ(w.grid->item(0)->text().toStdString(), HeadingLine(2, d.s->league.LeagueRules.SalaryCapOn != 0));
  const size_t listed = w.window.GridAgentIndex().size();
  EXPECT_GT(listed, 0u);
  // One row more than there are listed players, for the heading in row 0.
  EXPECT_EQ(w.grid->count(), static_cast<int>(listed) + 1);
  EXPECT_EQ(w.available->text().toStdString(), std::to_string(listed) + " Running Backs available");
  EXPECT_EQ(w.Label("TeamLabel").toStdString(), d.s->league.CityNames[static_cast<size_t>(d.teams[0])]);
  EXPECT_EQ(w.teamList->count(), 32);
  EXPECT_FALSE(w.Button("ViewPlayer")->isEnabled());  // no player view registered

  // Row 1 is the first player and therefore entry 0 of GridAgentIndex: grid row and index always
  // differ by one.
  w.Press(1);
  const int agent = w.window.GridAgentIndex()[0];
  EXPECT_EQ(w.window.Selection().SelectedPlayer, agent);
  EXPECT_EQ(w.window.findChild<QGroupBox*>("PlayerFrame")->title().toStdString(),
            std::string(Trim(d.s->league.AgentPlayers[static_cast<size_t>(agent)].FullName)));
  EXPECT_FALSE(test::SaveScreenshot(w.window, "draft_window").empty());
}

TEST(DraftWindow, EmptyPoolShowsTheMessageAndAnEmptyGrid) {
  DemoDraft d(7, 0);
  Window w(*d.s);
  EXPECT_EQ(d.messages.Texts(), std::vector<std::string>{"There are no free agents!"});
  // The heading row remains even when there is no player to list.
  EXPECT_EQ(w.grid->count(), 1);
  EXPECT_EQ(w.available->text(), "0 Quarterbacks available");
  w.Click("PrintCommand");  // nothing listed: a beep, no report
  EXPECT_EQ(d.messages.beeps, 1);
  EXPECT_FALSE(fs::exists(ReportFilePath(d.s->setup)));
}

// From the main window with nobody to draft: the window says so and leaves the screen by itself.
TEST(DraftWindow, NobodyToDraftClosesTheWindowByItself) {
  DemoDraft d(7, 0);
  MainWindow main(*d.s);
  bool leftOpen = false;
  test::OnNextModal(
      [&leftOpen](QWidget& modal) {
        leftOpen = true;
        QTest::mouseClick(modal.findChild<QPushButton*>("ExitCommand"), Qt::LeftButton);
      },
      1000);
  main.findChild<QAction*>("DraftPlayers")->trigger();
  EXPECT_EQ(d.messages.Texts(), std::vector<std::string>{"There are no free agents!"});
  EXPECT_FALSE(leftOpen) << "the window closes after its message";
  QTest::qWait(1100);  // the stand-in user gives up before the next test
}

// With a pool and no team on the clock, the clock's bar is not painted as if one were.
TEST(DraftWindow, NoTeamOnTheClockShowsNoBar) {
  DemoDraft d;
  MainWindow main(*d.s);
  QString clockText;
  QString clockStyle;
  // The label is read while the window is open, because trigger() returns only once the modal has
  // closed. That also keeps the locals captured by reference alive during the callback.
  test::OnNextModal([&](QWidget& modal) {
    auto* label = modal.findChild<QLabel*>("TeamLabel");
    clockText = label->text();
    clockStyle = label->styleSheet();
    EXPECT_FALSE(test::SaveScreenshot(modal, "draft_window_no_team_on_the_clock").empty());
    QTest::mouseClick(modal.findChild<QPushButton*>("ExitCommand"), Qt::LeftButton);
  });
  main.findChild<QAction*>("DraftPlayers")->trigger();
  EXPECT_EQ(clockText, "");
  EXPECT_FALSE(clockStyle.contains("red")) << "no team is on the clock";
}

TEST(DraftWindow, RefusalsWithTheirTitles) {
  DemoDraft d;
  d.Draft().DraftMode = 1;
  SaveDraftLog(d.s->setup, d.s->league);
  Window w(*d.s);
  int viewed = 0;
  // Registering a viewer is what enables the ViewPlayer button. Without it the click below would
  // do nothing, since Qt ignores click() on a disabled button, and no refusal would appear.
  w.window.SetAgentViewer([&viewed](Session&, QWidget*, int) { ++viewed; });
  const struct {
    const char* button;
    std::string text;
    std::string title;
  } cases[] = {
      {"ViewPlayer", "You must highlight a free agent to view!", "You must highlight a free agent to view!"},
      {"DraftCommand", "You must specify a team!", "You must specify a team!"},
      {"ComputerSuggest", "You must select a drafting team!", "No team selected!"},
  };
  // Clearing before each click ties shown[0] to that click, and the ASSERT on the size keeps the
  // index valid when no message came.
  for (const auto& c : cases) {
    d.messages.shown.clear();
    w.Click(c.button);
    ASSERT_EQ(d.messages.shown.size(), 1u) << c.button;
    EXPECT_EQ(d.messages.shown[0].text, c.text);
    EXPECT_EQ(d.messages.shown[0].title, c.title);
  }
  d.messages.shown.clear();
  // With a team chosen the same button moves on to its next refusal, the missing player. The team
  // is therefore asked for before the player.
  w.ChooseTeam(0);
  w.Click("DraftCommand");
  ASSERT_EQ(d.messages.shown.size(), 1u);
  EXPECT_EQ(d.messages.shown[0].text, "You must specify a player!");
  EXPECT_EQ(viewed, 0);
  w.Press(1);
  w.Click("ViewPlayer");
  EXPECT_EQ(viewed, 1);
}

TEST(DraftWindow, ReportsOfPicksAndLists) {
  DemoDraft d;
  d.Draft().DraftRoundCount = 3;
  d.Draft().DraftPositionFilter = 4;  // Centers
  // The arguments are pick 12, then round 3; the report prints them the other way round, as "
  // 3-12". It is the single pick this team is given, so the report has three lines, with the pick
  // on the last.
  EnterTeamAtPick(d.Draft(), d.teams[2], 12, 3);
  SaveDraftLog(d.s->setup, d.s->league);
  Window w(*d.s);
  auto* picks = w.window.findChild<QComboBox*>("ViewDraftPicksList");
  picks->setCurrentIndex(2);
  Q_EMIT picks->activated(2);
  std::vector<std::string> lines = d.ReportLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], d.s->league.CityNames[static_cast<size_t>(d.teams[2])] + " Draft choices");
  EXPECT_EQ(lines[2].substr(0, 7), " 3-12  ");
  EXPECT_FALSE(w.Button("DraftCommand")->isEnabled());

  w.Click("PrintAllCommand");
  lines = d.ReportLines();
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Free Agents");
  int headings = 0;
  // Each line is compared with every filter's heading, and the total must be one per filter from 1
  // to kAllPlayersFilter. Two filters sharing a heading would count twice and fail the test.
  for (const std::string& line : lines)
    for (int f = 1; f <= kAllPlayersFilter; ++f) headings += line == HeadingLine(f, false) ? 1 : 0;
  EXPECT_EQ(headings, kAllPlayersFilter);
  // Printing goes through all the filters, so the user's own choice must be back in the list and
  // unchanged in the log afterwards.
  EXPECT_EQ(w.filters->currentText(), "Centers");
  EXPECT_EQ(d.s->league.CurrentDraft.DraftPositionFilter, 4);
}

// ---- The run -------------------------------------------------------------------------------

std::vector<std::string> Messages(const DemoDraft& d) {
  return d.messages.Texts();
}

TEST(DraftRun, AfterEachPickMakesOnePickAndStopsAtTheNext) {
  DemoDraft d;
  d.Order(2, {0, 1, 2}, 1);
  DraftSelection sel;
  sel.RoundByRound = true;
  // teams[0] makes pick 1 of round 1 and the run halts at once. The result already describes the
  // next pick: round 1, with teams[1] on the clock.
  const DraftRunResult r = ContinueDraft(*d.s, sel, {});
  EXPECT_EQ(r.Stop, DraftStop::AfterPick);
  EXPECT_EQ(r.PicksMade, 1);
  EXPECT_EQ(r.Round, 1);
  EXPECT_EQ(r.Team, d.teams[1]);
  EXPECT_TRUE(IsPickMade(d.Draft(), 1, 1));
  EXPECT_FALSE(IsPickMade(d.Draft(), 2, 1));
  EXPECT_TRUE(Messages(d).empty());
  // The pick's text starts with the drafting city and a colon, so the compared length is the
  // city's plus one.
  EXPECT_EQ(
      Trim(d.s->league.DraftRounds[1].PickNames[1]).substr(0, d.s->league.CityNames[d.teams[0]].size() + 1),
      d.s->league.CityNames[d.teams[0]] + ":");
}

TEST(DraftRun, RoundCompleteOnlyAfterAComputerMadeTheRoundsLastPick) {
  {
    DemoDraft d;
    // Two computer teams and a pause of 2: both picks of round 1 are made, then the run stops.
    // Round is already 2 by then, while the message names the round just finished.
    d.Order(2, {0, 1}, 2);
    DraftSelection sel;
    sel.RoundByRound = true;
    const DraftRunResult r = ContinueDraft(*d.s, sel, {});
    EXPECT_EQ(r.Stop, DraftStop::AfterRound);
    EXPECT_EQ(r.PicksMade, 2);
    EXPECT_EQ(r.Round, 2);
    ASSERT_EQ(d.messages.shown.size(), 1u);
    EXPECT_EQ(d.messages.shown[0].text, "Round 1 is complete!");
    EXPECT_EQ(d.messages.shown[0].title, "Round 1 is complete!");
  }
  {
    DemoDraft d;
    d.Order(2, {0, 1}, 2);
    // GeneralManagerKind returns a reference, so assigning to it turns teams[1] human. That team
    // owns the last pick of each round, which is the case in which no round message may appear.
    d.Draft().GeneralManagerKind(d.teams[1]) = kHumanManager;
    DraftSelection sel;
    sel.RoundByRound = true;
    DraftRunResult r = ContinueDraft(*d.s, sel, {});
    EXPECT_EQ(r.Stop, DraftStop::HumanTurn);
    EXPECT_EQ(r.PicksMade, 1);
    // The best-rated player of the whole pool. at() throws on an empty list, where plain indexing
    // would be undefined.
    sel.SelectedPlayer = SortAgents(d.s->league, kAllPlayersFilter, kSortRating).Agents.at(0);
    ASSERT_TRUE(DraftHumanPick(*d.s, sel));
    // The human pick has ended round 1. This call lets the computer make pick 1 of round 2 and
    // halts at pick 2, human again, having crossed the round's end without stopping for it.
    r = ContinueDraft(*d.s, sel, {});
    EXPECT_EQ(r.Stop, DraftStop::HumanTurn);  // round 2's human pick, no message on the way
    EXPECT_EQ(r.Round, 2);
    EXPECT_TRUE(Messages(d).empty());
  }
}

TEST(DraftRun, StopsWithoutAPick) {
  const struct {
    const char* name;
    int rookieBatches;
    std::vector<int> owners;
    uint8_t kind;
    DraftStop stop;
    std::vector<std::string> messages;
  } cases[] = {
      {"human on the clock", 1, {0, 1}, kHumanManager, DraftStop::HumanTurn, {}},
      {"another kind", 1, {0, 1}, 2, DraftStop::OtherKind, {}},
      {"no owned pick", 1, {}, kComputerManager, DraftStop::Complete, {"Round-By-Round Draft Is Complete!"}},
      {"empty pool",
       0,
       {0, 1},
       kComputerManager,
       DraftStop::NoAgent,
       {"There are no free agents!", "There are no more available free agents!"}},
  };
  for (const auto& c : cases) {
    DemoDraft d(7, c.rookieBatches);
    d.Order(2, c.owners, 3, c.kind);
    // The flag is lowered so that the check after the run shows which endings needed the pool: a
    // human's turn and the empty pool leave it raised, while another kind of manager or a draft
    // with no owned pick leaves it down.
    d.s->league.AgentsLoaded = false;
    DraftSelection sel;
    sel.RoundByRound = true;
    const DraftRunResult r = ContinueDraft(*d.s, sel, {});
    EXPECT_EQ(r.Stop, c.stop) << c.name;
    EXPECT_EQ(r.PicksMade, 0) << c.name;
    EXPECT_EQ(Messages(d), c.messages) << c.name;
    EXPECT_EQ(d.s->league.AgentsLoaded, c.stop == DraftStop::HumanTurn || c.stop == DraftStop::NoAgent)
        << c.name;
    EXPECT_FALSE(IsPickMade(d.Draft(), 1, 1)) << c.name;
  }
}

TEST(DraftWindow, HumanOnTheClockEnablesTheDraftButton) {
  DemoDraft d;
  d.Order(1, {0}, 3, kHumanManager);
  SaveDraftLog(d.s->setup, d.s->league);
  Window w(*d.s);
  // The team owns the pick, yet it is not on the clock until Continue starts the run. Only then
  // may the user draft.
  EXPECT_FALSE(w.Button("DraftCommand")->isEnabled());
  EXPECT_TRUE(w.Button("ContinueCommand")->isEnabled());
  w.Click("ContinueCommand");
  EXPECT_TRUE(w.Button("DraftCommand")->isEnabled());
  EXPECT_EQ(w.Label("PickLabel"), "Round:1");
  EXPECT_EQ(w.Label("TeamLabel").toStdString(), d.s->league.CityNames[static_cast<size_t>(d.teams[0])]);
  w.Press(1);
  w.Click("DraftCommand");
  EXPECT_TRUE(IsPickMade(d.Draft(), 1, 1));
  // One round with one owner holds a single pick, so taking it ends the draft. The message comes
  // without another click on Continue, which means the window resumes the run itself after a human
  // pick.
  EXPECT_EQ(Messages(d), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
}

TEST(DraftWindow, ManualPicksLeaveTheLogAlone) {
  DemoDraft d;
  d.Order(2, {0, 1}, 3);
  // Order() sets mode 2, so the manual mode must be set after it.
  d.Draft().DraftMode = 1;
  SaveDraftLog(d.s->setup, d.s->league);
  // Copies, not references: the log in memory is compared with its state before the two picks.
  const DraftLogRecord before = d.Draft();
  const std::vector<DraftRoundRecord> textsBefore = d.s->league.DraftRounds;
  Window w(*d.s);
  w.ChooseTeam(0);
  const int team = w.window.DraftTeamList()[0];
  const int players = d.RosterCount(team);
  w.Press(1);
  w.Click("DraftCommand");
  // The suggestion for a computer team: switched to human, then taken.
  d.messages.answers = {true, true};
  w.Click("ComputerSuggest");
  // One player from the Draft button and one from the accepted suggestion.
  EXPECT_EQ(d.RosterCount(team), players + 2);
  EXPECT_EQ(d.Draft().PicksMade, before.PicksMade);
  EXPECT_EQ(d.Draft().PickOwners, before.PickOwners);
  // The switch to a human manager is the one change in the log record that this test expects.
  EXPECT_EQ(d.Draft().GeneralManagerKind(team), kHumanManager);
  for (size_t r = 1; r <= 2; ++r) EXPECT_EQ(d.s->league.DraftRounds[r].PickNames, textsBefore[r].PickNames);
  const std::string city = d.s->league.CityNames[static_cast<size_t>(team)];
  const std::vector<std::string> texts = Messages(d);
  ASSERT_EQ(texts.size(), 2u);  // the two questions, no run
  EXPECT_EQ(texts[0], city + " has a computer general manager! Would you like to switch it to human?");
  EXPECT_EQ(d.messages.shown[0].title, texts[0]);
  EXPECT_EQ(texts[1].substr(0, 7), "Select ");
  EXPECT_EQ(d.messages.shown[1].title, "Computer choice for " + city);
}

TEST(DraftWindow, SuggestionDeclinedChangesNothing) {
  DemoDraft d;
  d.Order(1, {0}, 3);
  d.Draft().DraftMode = 1;
  SaveDraftLog(d.s->setup, d.s->league);
  Window w(*d.s);
  w.ChooseTeam(0);
  const int team = w.window.DraftTeamList()[0];
  const int players = d.RosterCount(team);
  // Refusing the switch ends the matter: the manager stays a computer. In the second round of
  // answers the switch is accepted and the player refused, and the switch stays although nobody is
  // drafted.
  d.messages.answers = {false};
  w.Click("ComputerSuggest");
  EXPECT_EQ(d.Draft().GeneralManagerKind(team), kComputerManager);
  d.messages.answers = {true, false};
  w.Click("ComputerSuggest");
  EXPECT_EQ(d.Draft().GeneralManagerKind(team), kHumanManager);
  EXPECT_EQ(d.RosterCount(team), players);
}

// ---- A whole draft -------------------------------------------------------------------------

struct WholeDraft {
  DemoDraft d;
  std::map<int, int> before;
  // The names on the rosters before the draft: a rookie left undrafted may share one by chance.
  std::set<std::string> veterans;

  // Six batches make 300 rookies for 32 x 7 = 224 picks, so the pool cannot run dry and 76 rookies
  // stay free agents.
  explicit WholeDraft(uint64_t seed) : d(seed, 6) {
    for (int team : d.teams) {
      before[team] = d.RosterCount(team);
      // Reads the team that RosterCount has just left in slot 2, so this loop must directly follow
      // that call.
      for (size_t p = 1; p <= kRosterPlayers; ++p)
        if (d.s->slots.SlotPlayers[2][p].Team == team) veterans.insert(d.s->slots.SlotPlayers[2][p].FullName);
    }
    DraftLogRecord& log = d.Draft();
    log.DraftMode = 2;
    log.DraftStyle = kLoopDraft;
    log.DraftRoundCount = 7;
    log.DraftPause = 3;
    // Drawn from the same dice as the rookies and after them. Changing the order of these steps
    // changes the draft that a given seed produces.
    SetRandomDraftOrder(log, d.teams, *d.s->dice);
    SetAllGeneralManagers(log, d.teams, kComputerManager);
    SaveDraftLog(d.s->setup, d.s->league);
    Window w(*d.s);
    // With a pause of 3 and only computer managers, one click plays all seven rounds. Exit then
    // saves the log that the tests read back.
    w.Click("ContinueCommand");
    w.Click("ExitCommand");
  }
};

TEST(DraftRun, WholeDraftOfComputerManagers) {
  WholeDraft run(31);
  DemoDraft& d = run.d;
  EXPECT_EQ(Messages(d), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
  LoadDraftLog(d.s->setup, d.s->league);  // what Exit saved
  int made = 0;
  for (int round = 1; round <= 7; ++round) {
    for (int pick = 1; pick <= 32; ++pick) {
      made += IsPickMade(d.Draft(), pick, round) ? 1 : 0;
      const int owner = PickOwnerOf(d.Draft(), pick, round);
      // The text must name the owner of that very pick, followed by a colon and a space, hence the
      // length plus two.
      EXPECT_EQ(
          d.s->league.DraftRounds[static_cast<size_t>(round)].PickNames[static_cast<size_t>(pick)].substr(
              0, d.s->league.CityNames[static_cast<size_t>(owner)].size() + 2),
          d.s->league.CityNames[static_cast<size_t>(owner)] + ": ");
    }
  }
  EXPECT_EQ(made, 224);
  EXPECT_FALSE(d.s->league.AgentsLoaded);
  std::set<std::string> rostered;
  for (int team : d.teams) {
    // Each team owns one pick in each of the seven rounds. The call also loads slot 2 for the loop
    // below.
    EXPECT_EQ(d.RosterCount(team), run.before[team] + 7) << team;
    for (size_t p = 1; p <= kRosterPlayers; ++p)
      if (d.s->slots.SlotPlayers[2][p].Team == team) rostered.insert(d.s->slots.SlotPlayers[2][p].FullName);
  }
  // The pool was dropped when the draft ended, so it is read again from disk to see what the draft
  // wrote there.
  LoadAgents(d.s->setup, d.s->league, *d.s->dice);
  int taken = 0;
  for (size_t a = 1; a <= static_cast<size_t>(d.s->league.AgentCount); ++a) {
    const PlayerRecord& p = d.s->league.AgentPlayers[a];
    // A drafted rookie keeps his place in the pool with team 0, and the rest carry kFreeAgentTeam.
    // Drafted names must be on a roster; a free agent's name may be there only if a veteran
    // already bore it.
    if (p.Team == 0) {
      ++taken;
      EXPECT_TRUE(rostered.count(p.FullName)) << p.FullName;
    } else {
      EXPECT_EQ(p.Team, kFreeAgentTeam);
      EXPECT_FALSE(rostered.count(p.FullName) && !run.veterans.count(p.FullName)) << p.FullName;
    }
  }
  EXPECT_EQ(taken, 224);
}

TEST(DraftRun, SameSeedSameFiles) {
  WholeDraft first(5);
  WholeDraft second(5);
  // The two drafts ran in separate folders, so files are paired by name and compared byte for
  // byte. Any step that draws on something other than the seeded dice would show up here.
  for (const auto& entry : fs::directory_iterator(first.d.s->setup.LeagueFolder)) {
    const fs::path other = second.d.s->setup.LeagueFolder / entry.path().filename();
    EXPECT_EQ(FileBytes(entry.path()), FileBytes(other)) << entry.path().filename();
  }
}

// ---- The main window's item ----------------------------------------------------------------

TEST(DraftWindow, MainWindowDraftPlayersOpensTheWindow) {
  DemoDraft d;
  MainWindow main(*d.s);
  auto* item = main.findChild<QAction*>("DraftPlayers");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Draft Players");
  QString title;
  test::OnNextModal([&title](QWidget& modal) {
    title = modal.windowTitle();
    modal.findChild<QPushButton*>("ExitCommand")->click();
  });
  // Raised by hand, so that finding it lowered afterwards proves the item released the pool when
  // the window closed.
  d.s->league.AgentsLoaded = true;
  item->trigger();
  EXPECT_EQ(title, "Huddle Draft");
  EXPECT_FALSE(d.s->league.AgentsLoaded);
  EXPECT_TRUE(d.s->league.AgentPlayers.empty());
}

}  // namespace
}  // namespace huddle
