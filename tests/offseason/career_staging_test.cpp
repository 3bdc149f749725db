// The roll-over is all or nothing: a run killed at any stage (during the copy, after a step, between
// the moves of the commit) is settled by the journal into the league as it was or the finished
// run, byte for byte; an error midway leaves the league as it was.

#include "offseason/career_staging.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "league/league_list.h"
#include "offseason/career_tools.h"
#include "stats/encyclopedia.h"
#include "support/demo_league_copy.h"
#include "support/folder_entries.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Counts the stages; from stage `stopAt` on (1-based) it ends the process or throws.
class StageCounter final : public CareerProgress {
 public:
  enum class Stop { Never, Kill, Throw };
  StageCounter() = default;
  StageCounter(int stopAt, Stop stop) : stopAt_(stopAt), stop_(stop) {}

  void Start(int stages) override { announced = stages; }
  void Done(const std::string& stage) override {
    names.push_back(stage);
    if (static_cast<int>(names.size()) != stopAt_) return;
    if (stop_ == Stop::Kill) ::kill(::getpid(), SIGKILL);
    if (stop_ == Stop::Throw) throw std::runtime_error("disk full");
  }

  int announced = 0;
  std::vector<std::string> names;

 private:
  int stopAt_ = 0;
  Stop stop_ = Stop::Never;
};

// Every file under a folder, by its path inside it.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = test::FileText(e.path());
  return files;
}

class CareerCrashSafety : public test::DemoLeagueCopy {
 protected:
  // A league of three clubs keeps each run short; the archive already holds one entry.
  CareerCrashSafety() {
    for (size_t k = 3; k < teams.size(); ++k) s.league.CityNames[static_cast<size_t>(teams[k])].clear();
    SaveCityNames(s.setup.LeagueFolder, s.league);
    std::ofstream(s.setup.ProgramFolder / "FBencyclopedia", std::ios::binary) << std::string(700, '\1');
    fs::copy(s.setup.LeagueFolder, dir / "pristine", fs::copy_options::recursive);
    fs::copy_file(Archive(), dir / "pristine.archive");
    choices.Encyclopedia = true;
    choices.Reset = true;
    choices.Age = true;
    choices.Retire = true;
    choices.FreeAgentShare = 4;
    choices.RookieBatches = 1;
  }

  fs::path Archive() const { return EncyclopediaPath(s.setup.ProgramFolder); }
  fs::path Journal() const { return s.setup.ProgramFolder / kCareerJournalFileName; }

  // The league and the archive as they stand, with the leftovers a run must not leave.
  struct State {
    std::map<std::string, std::string> league;
    std::string archive;
    bool operator==(const State&) const = default;
  };
  State Now() const {
    EXPECT_FALSE(fs::exists(dir / "league.careertools"));
    EXPECT_FALSE(fs::exists(dir / "league.careertools-old"));
    EXPECT_FALSE(fs::exists(Journal()));
    return {Tree(s.setup.LeagueFolder), test::FileText(Archive())};
  }

  void BackToPristine() {
    fs::remove_all(s.setup.LeagueFolder);
    fs::copy(dir / "pristine", s.setup.LeagueFolder, fs::copy_options::recursive);
    fs::copy_file(dir / "pristine.archive", Archive(), fs::copy_options::overwrite_existing);
  }

  // A run on a fresh session with the same seed, as a new program would make it.
  void Run(CareerProgress* progress) {
    Session run(2026);
    run.setup = s.setup;
    LoadEraTable(run.tables, run.setup.ProgramFolder);
    BuildVocabulary(run.tables);
    LoadCityNames(run.setup.LeagueFolder, run.league);
    run.quietMessages.answers = {true};
    BeginCareerTools(run, choices, 0, names, run.setup.ProgramFolder, progress);
  }

  CareerChoices choices;
  NameTables names = LoadNames();
};

TEST_F(CareerCrashSafety, KilledAtAnyStageTheLeagueIsAsBeforeOrAsAfter) {
  const State before = Now();
  StageCounter counter;
  Run(&counter);
  const State after = Now();
  ASSERT_NE(before, after);
  const int stages = static_cast<int>(counter.names.size());
  EXPECT_EQ(counter.announced, stages);
  const int copies = CareerCopyStages(dir / "pristine", true);
  const int steps = 6;
  ASSERT_EQ(stages, copies + steps + kCareerCommitStages);

  // During the copy (first, middle, last file, the archive), after each step, after each move.
  std::vector<int> killAt = {1, copies / 2, copies - 1, copies};
  for (int k = copies + 1; k <= stages; ++k) killAt.push_back(k);
  for (int k : killAt) {
    BackToPristine();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StageCounter killer(k, StageCounter::Stop::Kill);
      Run(&killer);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "stage " << k;
    // Killed after the last stage, the run had already deleted its journal: nothing to finish.
    const bool committing = k > copies + steps;
    const CareerRecovery expected = k == stages  ? CareerRecovery::None
                                    : committing ? CareerRecovery::Completed
                                                 : CareerRecovery::Discarded;
    EXPECT_EQ(FinishInterruptedCareerRun(s.setup.ProgramFolder), expected) << "stage " << k;
    EXPECT_EQ(Now() == (committing ? after : before), true) << "stage " << k << " " << counter.names[k - 1];
    EXPECT_EQ(FinishInterruptedCareerRun(s.setup.ProgramFolder), CareerRecovery::None);
  }
}

TEST_F(CareerCrashSafety, AnErrorMidwayLeavesTheLeagueAsItWas) {
  const State before = Now();
  const int copies = CareerCopyStages(s.setup.LeagueFolder, true);
  for (int k : {2, copies + 3}) {
    StageCounter failing(k, StageCounter::Stop::Throw);
    EXPECT_THROW(Run(&failing), std::runtime_error);
    EXPECT_EQ(Now() == before, true) << k;
  }
}

TEST_F(CareerCrashSafety, JournalsNotOfThisProgramAreDroppedUntouched) {
  const State before = Now();
  const std::string league = s.setup.LeagueFolder.string();
  const std::string archive = Archive().string();
  for (const std::string& text : {
           std::string("garbage"),
           "Huddle career tools journal\nworking\nleague\n" + archive + "\n",         // not absolute
           "Huddle career tools journal\ncommitting\n" + league + "\n/etc/passwd\n",  // not the archive
           "Huddle career tools journal\nfinished\n" + league + "\n" + archive + "\n",
       }) {
    std::ofstream(Journal(), std::ios::binary) << text;
    EXPECT_EQ(FinishInterruptedCareerRun(s.setup.ProgramFolder), CareerRecovery::None) << text;
    EXPECT_EQ(Now() == before, true) << text;
  }
}

TEST_F(CareerCrashSafety, ALeagueInOrAroundTheProgramFolderIsRefusedUntouched) {
  // The program falls back to its own folder as the league folder (no path in the settings, a
  // league that failed to load): a roll-over there would move the journal aside with the league.
  struct Case {
    const char* name;
    bool leagueIsProgram;  // else the program folder lies inside the league folder
  } cases[] = {{"league folder = program folder", true}, {"program folder inside the league folder", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir root;
    const fs::path league = root / "league";
    fs::copy(s.setup.LeagueFolder, league, fs::copy_options::recursive);
    const fs::path program = c.leagueIsProgram ? league : league / "program";
    fs::copy(s.setup.ProgramFolder, program, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::map<std::string, std::string> before = Tree(root.Path());

    Session run(2026);
    run.setup = s.setup;
    run.setup.ProgramFolder = program;
    run.setup.LeagueFolder = league;
    LoadEraTable(run.tables, program);
    BuildVocabulary(run.tables);
    LoadCityNames(league, run.league);
    run.quietMessages.answers = {true};
    StageCounter counter;
    try {
      BeginCareerTools(run, choices, 0, names, program, &counter);
      ADD_FAILURE() << "the roll-over ran";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), kCareerFolderRefusal);
    }
    EXPECT_TRUE(counter.names.empty());
    EXPECT_EQ(Tree(root.Path()) == before, true);
    EXPECT_EQ(test::EntryNames(root.Path()), std::set<std::string>{"league"});
    EXPECT_EQ(FinishInterruptedCareerRun(program), CareerRecovery::None);
  }
}

TEST(CareerFolders, WhetherTheLeagueFolderHoldsTheProgramFolder) {
  struct Case {
    const char* league;
    const char* program;
    bool holds;
  } cases[] = {
      {"/huddle", "/huddle", true},          {"/huddle/", "/huddle", true},
      {"/huddle", "/huddle/program", true},  {"/huddle/leagues/a", "/huddle", false},
      {"/huddle2", "/huddle", false},        {"/huddle", "/huddle2/program", false},
      {"/huddle/a/../b", "/huddle/b/x", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LeagueFolderHoldsProgramFolder(c.league, c.program), c.holds) << c.league << " " << c.program;
}

TEST(CareerRecoveryText, TellsTheUserWhatBecameOfTheRun) {
  EXPECT_EQ(CareerRecoveryMessage(CareerRecovery::Discarded),
            "The last career tools run was interrupted; the league is unchanged.");
  EXPECT_NE(CareerRecoveryMessage(CareerRecovery::Completed).find("completed"), std::string::npos);
  EXPECT_EQ(CareerRecoveryMessage(CareerRecovery::None), "");
}

}  // namespace
}  // namespace huddle
