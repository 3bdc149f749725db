/*
 * Plays the marked games of the schedule one after another, working on the statuses "U"
 * (unplayed), "N" (marked) and "P" (played). AutoplayPlay takes the lowest "N" entry, copies its
 * teams and coaches into session.game, and either plays it through the callback or leaves it to
 * the game window. The chain hangs on session.AutoplayContinue: QuickAutoLoadAndPlay arms it, and
 * AutoplayTick disarms it before it calls AutoplayPlay again. Marks change only in memory until
 * Play, Pause or Cancel saves them. The recovery functions work on the schedule file itself, so
 * they must run before the schedule is read into the league.
 */
#include "season/autoplay.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "boxscore/box_file_records.h"
#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "common/session.h"
#include "engine/game_end.h"
#include "engine/game_situation.h"
#include "engine/score_records.h"
#include "league/divisions.h"
#include "league/schedule.h"
#include "season/news.h"
#include "season/schedule_editor.h"

namespace huddle {

namespace {

constexpr int kMostGamesShown = 25;

// Games are numbered from 1, and the index is not checked here, so callers keep it within
// 1..ScheduleCount.
ScheduledGame& Entry(League& league, int index) {
  return league.Schedule[static_cast<size_t>(index)];
}
const ScheduledGame& Entry(const League& league, int index) {
  return league.Schedule[static_cast<size_t>(index)];
}

// Visits entries of every status; the visitor has to test SkedStatus itself.
template <class Visit>
void EachGame(League& league, Visit visit) {
  for (int i = 1; i <= league.ScheduleCount; ++i) visit(Entry(league, i));
}

// Saves the marks. A schedule that stands on disk as it is (each timer tick follows a game end
// that has just saved it) is not written again.
void Save(Session& session) {
  const std::filesystem::path path = ResolveFile(session.setup.LeagueFolder, kScheduleFileName);
  const std::vector<uint8_t> bytes =
      ScheduleFileBytes(std::span<const std::string>(session.league.CityNames), session.league);
  try {
    // The lengths are compared first, so the stored file is read only when it could be equal.
    if (const std::optional<FileHandle> file = OpenForReading(path);
        file && FileLength(*file, path) == bytes.size()) {
      const FileBytes stored = FileBytes::ReadFrom(*file, path, 0, bytes.size());
      if (std::ranges::equal(stored.Bytes(), bytes)) return;
    }
  } catch (const std::exception&) {
    // Unreadable: the save below replaces it, or says why it cannot.
  }
  // This stands outside the try, so an exception from the write reaches the caller, and
  // AutoplayPlay then starts no game.
  ReplaceFile(path, std::span<const uint8_t>(bytes));
}

// A location outside 1..kTeamLocations gives an empty name instead of an index past CityNames.
std::string City(const League& league, int location) {
  if (location < 1 || location > kTeamLocations) return {};
  return std::string(Trim(league.CityNames[static_cast<size_t>(location)]));
}

// Only the exact capitals "C" and "H" swap; any other text is left as it is.
void ToggleCoach(std::string& coach) {
  if (coach == "C") {
    coach = "H";
  } else if (coach == "H") {
    coach = "C";
  }
}

}  // namespace

// Changes a copy of the schedule held in memory and writes it once at the end. Leaving early at an
// entry of an older layout therefore also drops what was changed in the entries before it.
int ReopenHalfRecordedGames(const std::filesystem::path& leagueFolder) {
  const std::filesystem::path path = ResolveFile(leagueFolder, kScheduleFileName);
  if (EntryKindOf(path) != EntryKind::kRegular) return 0;
  const int64_t count = std::min<int64_t>(
      RecordCount(RegularFileLength(path), kScheduleSlotLength, 0.75), kMaxScheduledGames);
  RecordImage image = RecordImage::Load(path, kScheduleSlotLength, count);
  // The highest game number that has score records; an entry with a larger number has none.
  const int32_t games = NextScoresGameNumber(leagueFolder) - 1;
  int reopened = 0;
  for (int64_t i = 1; i <= count; ++i) {
    ScheduledGame entry = image.Get<ScheduledGame>(i);
    // An older layout has no game numbers to check.
    if (entry.SkedVersion != kScheduleVersion) return 0;
    const int n = entry.SkedGameNumber;
    // A played entry without a game number has no score record to compare with and stays played.
    if (RTrim(entry.SkedStatus) != "P" || n <= 0) continue;
    if (n <= games) {
      // Game n has its visitor's record at 2n - 1, so game 3 is checked against record 5. Both the
      // team and the opponent must match, or the number belongs to another game.
      const ScoreRecord visitor = ReadScoreRecord(leagueFolder, 2 * n - 1);
      if (visitor.ScoreTeam == entry.SkedVisitor && visitor.ScoreOpponent == entry.SkedHome) continue;
    }
    // Status, score and number are reset together, so the entry keeps no trace of the result that
    // was lost.
    entry.SkedStatus = "N";
    entry.SkedScore = std::string(5, ' ');
    entry.SkedGameNumber = 0;
    image.Put(i, entry);
    ++reopened;
  }
  if (reopened > 0) ReplaceFile(path, std::span<const uint8_t>(image.Bytes()));
  return reopened;
}

// The journal comes first because finishing it may write the very score records that
// ReopenHalfRecordedGames looks for. In the other order, a game about to be completed could be
// marked for replay.
std::string FinishInterruptedGame(const std::filesystem::path& leagueFolder) {
  std::string message;
  try {
    if (FinishInterruptedGameEnd(leagueFolder))
      message = "The last game was interrupted while its results were saved; they have now been saved.";
  } catch (const std::exception& e) {
    // Returning here skips the reopening: a game whose results are still waiting to be saved would
    // look half recorded.
    return std::string("The results of the last game could not be saved: ") + e.what() +
           ". They will be saved at the next start.";
  }
  // A try of its own, so that a failure here does not lose the message of the first step.
  try {
    if (const int reopened = ReopenHalfRecordedGames(leagueFolder); reopened > 0) {
      if (!message.empty()) message += "\n";
      message += std::to_string(reopened) +
                 (reopened == 1 ? " game was" : " games were") +
                 " found half recorded by an interrupted game end; marked to be played again.";
    }
  } catch (const std::exception&) {
    // A schedule or score file that cannot be read is reported by the window that reads it.
  }
  return message;
}

void PrepareScheduledGames(Session& session, uint64_t seed) {
  if (const std::string message = FinishInterruptedGame(session.setup.LeagueFolder); !message.empty())
    session.messages->Show(message, "Huddle");
  session.slots = TeamSlots{};
  Game& g = session.game;
  g.QuickPlayMode = "N";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  InitializeGame(session, seed);
}

// One pass gathers both answers, with 0 standing for "none found". Week 1 played, week 2 unplayed
// and week 3 marked gives 2; a schedule played through to week 16 gives 16. Entries of any other
// status count only towards the highest week.
int AutoplayActivationWeek(const League& league) {
  int lowestOpen = 0;
  int highest = 0;
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    const ScheduledGame& g = Entry(league, i);
    highest = std::max(highest, static_cast<int>(g.SkedWeek));
    if ((g.SkedStatus == "U" || g.SkedStatus == "N") && (lowestOpen == 0 || g.SkedWeek < lowestOpen))
      lowestOpen = g.SkedWeek;
  }
  if (lowestOpen != 0) return lowestOpen;
  return highest != 0 ? highest : 1;
}

WeekGridRow WeekGridHeading() {
  return {"Status", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"};
}

// Whatever is neither "N" nor "U" falls through to the played text.
std::string AutoplayStatusText(const ScheduledGame& game, bool ticker) {
  if (game.SkedStatus == "N") return "Play Next";
  if (game.SkedStatus == "U") return "Unplayed";
  if (ticker) return "Played";
  return "Played " + std::string(Trim(game.SkedScore));
}

// The column order is shared with WeekGridHeading and with ClickWeekGrid, which takes 0 as the
// status and 2 and 4 as the coaches; change all three together.
WeekGridRow WeekGridGameRow(const League& league, int game, bool ticker) {
  const ScheduledGame& g = Entry(league, game);
  WeekGridRow row;
  row[0] = AutoplayStatusText(g, ticker);
  row[1] = City(league, g.SkedVisitor);
  row[2] = g.SkedVisitorCoach;
  row[3] = City(league, g.SkedHome);
  row[4] = g.SkedHomeCoach;
  // The ticker hides the leaders of played games only; other rows show their fields as they stand.
  if (ticker && g.SkedStatus == "P") {
    for (size_t c = 5; c <= 8; ++c) row[c] = kTickerAsterisks;
  } else {
    row[5] = g.SkedRushingLeader;
    row[6] = g.SkedReceivingLeader;
    row[7] = g.SkedPassingLeader;
    row[8] = g.SkedHighlight;
  }
  return row;
}

// The status test keeps played games from being marked again and makes a second call harmless. The
// list holds schedule indexes, not grid rows.
void SelectWeek(League& league, const std::vector<int>& games) {
  for (int i : games)
    if (Entry(league, i).SkedStatus == "U") Entry(league, i).SkedStatus = "N";
}

void UnselectWeek(League& league, const std::vector<int>& games) {
  for (int i : games)
    if (Entry(league, i).SkedStatus == "N") Entry(league, i).SkedStatus = "U";
}

// Reaches the whole schedule, not just the week on show.
void SelectAllGames(League& league) {
  EachGame(league, [](ScheduledGame& g) {
    if (g.SkedStatus == "U") g.SkedStatus = "N";
  });
}

void UnselectAllGames(League& league) {
  EachGame(league, [](ScheduledGame& g) {
    if (g.SkedStatus == "N") g.SkedStatus = "U";
  });
}

// Changes the league in memory only. The range check comes first because Entry does not check its
// index.
GridClick ClickWeekGrid(League& league, int game, int column) {
  if (game < 1 || game > league.ScheduleCount) return GridClick::Unchanged;
  ScheduledGame& g = Entry(league, game);
  const bool open = g.SkedStatus == "U" || g.SkedStatus == "N";
  switch (column) {
    case 0:
      if (g.SkedStatus == "P") return GridClick::AlreadyPlayed;
      g.SkedStatus = g.SkedStatus == "N" ? "U" : "N";
      return GridClick::Changed;
    case 2:
    case 4:
      if (!open) return GridClick::Unchanged;
      ToggleCoach(column == 2 ? g.SkedVisitorCoach : g.SkedHomeCoach);
      return GridClick::Changed;
    default:
      // Returned for unplayed games too; AutoplayBoxScore then supplies the refusal text.
      return GridClick::BoxScore;
  }
}

std::vector<AutoplayStanding> AutoplayStandings(const LeagueTeams& league, int rulesYear) {
  std::vector<AutoplayStanding> standings(kTeamLocations + 1);
  for (int location = 1; location <= kTeamLocations; ++location) {
    // A free location keeps division 0, which no tab shows, and the value -99.
    if (!league.IsTeam(location)) continue;
    const TeamRecord& t = league.Teams[static_cast<size_t>(location)];
    AutoplayStanding& s = standings[static_cast<size_t>(location)];
    s.Division = DivisionOfLocation(location);
    // Ties count as games only from 1972 on. A record of 20-5-2 is 25 games under 1971 rules and
    // is shown, but 27 games under 1972 rules and becomes 0-0-0.
    const int games = rulesYear > 1971 ? t.Won + t.Lost + t.Tied : t.Won + t.Lost;
    if (games >= 0 && games <= kMostGamesShown) {
      s.Won = t.Won;
      s.Lost = t.Lost;
      s.Tied = t.Tied;
    }
    // The key is built from the figures shown, so a team whose record was suppressed ranks as
    // 0-0-0.
    s.Value = StandingKey(s.Won, s.Lost, s.Tied, rulesYear);
  }
  return standings;
}

// Each tab shows six divisions from here: 1..6, 7..12 or 11..16. Divisions 11 and 12 therefore
// appear on two tabs.
int FirstDivisionOfTab(int tab) {
  switch (tab) {
    case 1:
      return 7;
    case 2:
      return 11;
    default:
      return 1;
  }
}

// Ranks all locations once, then picks each division's teams out of that one order, which keeps
// them ranked within the division.
StandingsCells AutoplayStandingsCells(const LeagueTeams& league, DivisionNameList& divisions, int rulesYear,
                                      bool ticker, int tab) {
  const std::vector<AutoplayStanding> standings = AutoplayStandings(league, rulesYear);
  std::vector<int> order;
  if (ticker) {
    for (int location = 1; location <= kTeamLocations; ++location) order.push_back(location);
  } else {
    // Element 0 is filler that lets locations index the list directly. Should 0 turn up in the
    // order, its division 0 matches no group.
    std::vector<double> values(kTeamLocations + 1, -99.0);
    for (int location = 1; location <= kTeamLocations; ++location)
      values[static_cast<size_t>(location)] = standings[static_cast<size_t>(location)].Value;
    order = OrderByKeyDescending(values);
  }

  StandingsCells cells{};
  const int first = FirstDivisionOfTab(tab);
  for (int g = 0; g < 6; ++g) {
    // Four columns a group: group 2 has its names in column 8 and W, L and T in 9, 10 and 11.
    const auto column = static_cast<size_t>(4 * g);
    cells[0][column + 1] = "  W";
    cells[0][column + 2] = "   L";
    cells[0][column + 3] = "   T";
    const int division = first + g;
    size_t row = 0;
    for (int location : order) {
      const AutoplayStanding& s = standings[static_cast<size_t>(location)];
      if (s.Division != division) continue;
      // The name is written when the first team turns up, so a division without teams shows only
      // the W, L and T headings and its empty name is not replaced.
      if (row == 0) {
        std::string& name = divisions[static_cast<size_t>(division)];
        if (name.empty()) name = "  Division";
        cells[0][column] = name + "  ";
      }
      // The row is raised before the test because row 0 is the heading. Teams fill rows 1..12, and
      // a thirteenth would run past the array.
      if (++row >= kStandingsRows) break;
      cells[row][column] = std::string(Trim(league.Cities[static_cast<size_t>(location)])) + "  ";
      if (!ticker) {
        cells[row][column + 1] = std::to_string(s.Won);
        cells[row][column + 2] = std::to_string(s.Lost);
        cells[row][column + 3] = std::to_string(s.Tied);
      }
    }
  }
  return cells;
}

int NextMarkedGame(const League& league) {
  for (int i = 1; i <= league.ScheduleCount; ++i)
    if (Entry(league, i).SkedStatus == "N") return i;
  return 0;
}

// Catches whatever the player throws, so the caller learns of a failure only from the entry, which
// does not read "P".
void QuickAutoLoadAndPlay(Session& session, const ScheduledGamePlayer& play) {
  Game& g = session.game;
  // The player sets the flags of a game without the window (PlayComputerGame does).
  session.AutoplayContinue = "Y";
  // Kept before the game because the player receives the whole session and may change the index.
  const int index = g.ScheduleGameIndex;
  try {
    play(session);
  } catch (const std::exception& error) {
    // A game that cannot be played ends the chain with the game still marked.
    session.AutoplayContinue = "N";
    g.QuickPlayMode = "N";
    g.QuickGame = "N";
    g.GameInProgress = "N";
    session.messages->Show(std::string("The game could not be played: ") + error.what(), "Huddle");
  }
  g.GameUnderway = "Y";
  // Also reached after a failed game, so the window still turns to that game's week.
  if (index >= 1 && index <= session.league.ScheduleCount) g.CurrentWeek = Entry(session.league, index).SkedWeek;
}

// Works in a fixed order: reset the flags, save the marks, find the game, fill the session from
// its entry, then play it or hand it over.
AutoplayResult AutoplayPlay(Session& session, AutoplayState& state, const ScheduledGamePlayer& play) {
  Game& g = session.game;
  League& league = session.league;
  g.GameOver = "N";
  g.GameInProgress = "Y";
  g.Score = {};
  Save(session);
  g.ZoomThreshold = "N";
  session.AutoplayPaused = "N";
  // Without the timer, an empty list means nothing was marked. With it, the same finding means the
  // chain has run out, which is reported further down.
  if (state.PlayFromTimer != "Y" && NextMarkedGame(league) == 0) {
    session.messages->Show("No games are marked to play", "No games are marked to play");
    return AutoplayResult::NothingMarked;
  }
  session.AutoplayContinue = "Y";
  g.LeagueGame = "N";
  const int next = NextMarkedGame(league);
  g.ScheduleGameIndex = next;
  // Reached only on a timer start, since the test above has already returned otherwise.
  if (next == 0) {
    if (session.MassAutoplayRunning == "Y") return AutoplayResult::MassRunEnded;
    session.AutoplayContinue = "N";
    session.messages->Show("All requested games have been played.", "All requested games have been played.");
    g.GameInProgress = "N";
    g.GameUnderway = "N";
    return AutoplayResult::AllPlayed;
  }

  ScheduledGame& entry = Entry(league, next);
  g.LeagueGame = "Y";
  g.GameTeams[1] = entry.SkedVisitor;
  g.GameTeams[2] = entry.SkedHome;
  // Disarmed for now; only the quick game arms the chain again.
  session.AutoplayContinue = "N";
  g.GameOver = "N";
  g.QuickGame = "N";
  g.GameUnderway = "N";
  // The capitals are stored in the entry itself, so a coach "c" counts as the computer in the test
  // below.
  entry.SkedVisitorCoach = UpperCase(entry.SkedVisitorCoach);
  entry.SkedHomeCoach = UpperCase(entry.SkedHomeCoach);
  g.SideController[1] = entry.SkedVisitorCoach;
  g.SideController[2] = entry.SkedHomeCoach;
  const bool computerBoth = g.SideController[1] == "C" && g.SideController[2] == "C";
  if (computerBoth && Trim(session.setup.ProgramSetup.ComputerGameSpeed) != "REGULAR") g.QuickGame = "Y";
  g.QuickPlayMode = "N";
  g.GameType = "L";
  g.GameInProgress = "Y";
  session.NewsNeedsRebuild = "N";
  g.TeamSlot = 1;
  g.ScreenMode = "GAME";

  if (g.QuickGame == "Y") {
    QuickAutoLoadAndPlay(session, play);
    // The entry is looked up again by index, because the player may have changed the schedule
    // while it ran.
    if (Entry(league, next).SkedStatus == "P") return AutoplayResult::QuickGamePlayed;
    // A game that did not reach its end would be started again and again.
    session.AutoplayContinue = "N";
    g.GameInProgress = "N";
    return AutoplayResult::GameNotFinished;
  }
  // The game window's game: the chain ends here.
  g.GameInProgress = "Y";
  g.GameUnderway = "N";
  g.LeagueGame = "Y";
  session.AutoplayContinue = "N";
  return AutoplayResult::GameWindowGame;
}

bool AutoplayTick(Session& session, AutoplayState& state, const ScheduledGamePlayer& play, AutoplayResult* result) {
  if (session.AutoplayContinue != "Y") return false;
  // Disarmed before the pause test, so a tick during a pause also uses up the arming. AutoplayPlay
  // arms it again if a quick game goes through.
  session.AutoplayContinue = "N";
  if (session.AutoplayPaused == "Y") return false;
  state.PlayFromTimer = "Y";
  const AutoplayResult r = AutoplayPlay(session, state, play);
  // Written only when Play ran; otherwise the caller's value stays untouched.
  if (result != nullptr) *result = r;
  return true;
}

void AutoplayPause(Session& session) {
  Game& g = session.game;
  g.LeagueGame = "N";
  g.QuickGame = "N";
  g.QuickPlayMode = "N";
  session.AutoplayContinue = "N";
  g.GameInProgress = "N";
  g.SavingCheckpoint = "N";
  g.ScenarioGame = "N";
  g.PlayoffGame = "N";
  g.GameUnderway = "N";
  // Stops later ticks until AutoplayPlay clears it, so the run resumes with Play and the marks
  // still in place.
  session.AutoplayPaused = "Y";
  Save(session);
}

// Games already played keep their "P"; only the remaining marks are dropped, and they must be
// dropped before the save.
void AutoplayCancel(Session& session) {
  session.game.QuickPlayMode = "N";
  session.NewsNeedsRebuild = "Y";
  session.game.GameInProgress = "N";
  session.AutoplayContinue = "N";
  UnselectAllGames(session.league);
  Save(session);
}

GameBoxText AutoplayBoxScore(const std::filesystem::path& leagueFolder, const ScheduledGame& game) {
  GameBoxText shown;
  // Fills message and title with the same text and leaves the lines empty.
  auto refuse = [&](const char* text) {
    shown.Message = text;
    shown.Title = text;
    return shown;
  };
  if (game.SkedStatus != "P") return refuse("This game has not been played!");
  // Number 0 means no box file was ever tied to the entry, so no file name is built from it.
  if (game.SkedGameNumber == 0) return refuse("Unable to find box score file!");
  if (!RecordFile(leagueFolder, BoxFileName(game.SkedGameNumber), 100).Exists())
    return refuse("Unable to find box score file!");
  const BoxLayout layout = game.SkedVersion == kScheduleVersion ? BoxLayout::Current : BoxLayout::Old;
  BoxTextLines text = ReadBoxTextLines(leagueFolder, game.SkedGameNumber, layout);
  shown.Lines = std::move(text.BoxScore);
  // The fine print follows the box score in the same list, so the caller shows one continuous
  // text.
  shown.Lines.insert(shown.Lines.end(), text.FinePrint.begin(), text.FinePrint.end());
  if (shown.Lines.empty()) shown.Lines.emplace_back();  // at least line 1
  return shown;
}

}  // namespace huddle
