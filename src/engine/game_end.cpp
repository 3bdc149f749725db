/*
 * Turns a finished game into lasting league results. FinishGame lets a game through once and hands
 * it to GameEnd, whose steps update the session in memory and queue file writes without touching
 * the disk. The queued writes then go out together through CommitGameWrites, which puts a journal
 * on disk first so that a death halfway can be finished later. The order of steps matters: the
 * bracket is read before anything asks whether the game counts, standings come before the score
 * records and ratings, and the team saves follow the bookkeeping they store. The team slots are
 * emptied at the very end, when nothing here needs them.
 */
#include "engine/game_end.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_io.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "common/write_journal.h"
#include "engine/box_file_writer.h"
#include "engine/film_file.h"
#include "engine/injuries.h"
#include "engine/league_records.h"
#include "engine/score_records.h"
#include "engine/stat_counters.h"
#include "league/divisions.h"
#include "league/schedule.h"
#include "league/small_files.h"
#include "league/team_load.h"

namespace huddle {

namespace {

// Sides are numbered 1 (visitor) and 2 (home), so the other side of s is kSides + 1 - s: 3 - 1 = 2
// and 3 - 2 = 1.
constexpr int kSides = 2;
constexpr int kGuardedSeasonCount = 240;  // five season counters stop growing from here
constexpr int kForcedFumblesReset = 30;
constexpr int kMvpAwardsLimit = 200;

// Index cast for side, player and period numbers. A negative number would turn into a huge index,
// so callers check the ranges first.
size_t At(int i) {
  return static_cast<size_t>(i);
}

// The limit is tested before the game is added, so the total may pass it once: a season at 239
// still takes a game of 8, while one at 240 takes nothing more.
template <class T>
void AddGuarded(T& season, T game) {
  if (season < kGuardedSeasonCount) AddSaturating(season, game);
}

// For longest plays, where a season holds its best single figure and adding games up would be
// meaningless.
template <class T>
void KeepLonger(T& season, T game) {
  season = std::max(season, game);
}

// The point of a crash test's kill, when game `gameNumber` is the one to die ("<game>:<point>").
std::optional<int> KillPoint(int32_t gameNumber) {
  // With the variable set to "12:3", game 12 dies at point 3 and other games run on. An unset
  // variable or a text without a colon means no kill.
  const char* text = std::getenv(kGameEndKillPointVariable);
  if (text == nullptr) return std::nullopt;
  const std::string value(text);
  const size_t colon = value.find(':');
  if (colon == std::string::npos) return std::nullopt;
  // std::stoi throws on a text that does not start with a number or is out of range; the catch
  // turns that into no kill, so a bad setting cannot fail a game end.
  try {
    if (std::stoi(value.substr(0, colon)) != gameNumber) return std::nullopt;
    return std::stoi(value.substr(colon + 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Does nothing unless `point` is the chosen one. SIGKILL cannot be caught, so no destructor or
// handler runs and the files stay exactly as they are at this moment, as after a real crash. Point
// 0 also halves the journal first.
void DieAt(std::optional<int> kill, int point, const std::filesystem::path& journal) {
  if (!kill || *kill != point) return;
  if (point == 0) {
    // A journal cut short, as a death while it was written leaves it.
    std::error_code ec;
    std::filesystem::resize_file(journal, std::filesystem::file_size(journal, ec) / 2, ec);
  }
  ::kill(::getpid(), SIGKILL);
}

// A slot can hold a player whose Team is not the side's team; the season lines, leaders and most
// valuable player leave such entries out. Here `p` runs from 1 to kRosterPlayers.
bool OwnPlayer(const Game& game, const TeamSlots& slots, int side, int p) {
  return slots.SlotPlayers[At(side)][At(p)].Team == game.GameTeams[At(side)];
}

// Returns a reference into the slots, not a copy: it shows blank figures once ReleaseTeams has
// run.
const StatLine& GameLine(const TeamSlots& slots, int side, int p) {
  return slots.SlotStats[kGameStats][At(side)][At(p)];
}

std::string Number(int32_t n) {
  return std::to_string(n);
}

// The first index where two byte runs of the same length differ (their length when none does),
// and the last one (only asked when some byte differs). Compared a word at a time: a game end
// compares some 200 KB of records with what stands in the files.
size_t FirstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  // The word loop stops at the first unequal word or when fewer than 8 bytes are left, and the
  // byte loop then finds the exact place. With a difference at byte 11, it stops at i = 8 and the
  // byte loop walks to 11.
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= a.size(); i += sizeof(uint64_t)) {
    uint64_t x = 0;
    uint64_t y = 0;
    // memcpy, because the bytes at this offset need not be aligned for a uint64_t.
    std::memcpy(&x, a.data() + i, sizeof x);
    std::memcpy(&y, b.data() + i, sizeof y);
    if (x != y) break;
  }
  while (i < a.size() && a[i] == b[i]) ++i;
  return i;
}

// Needs at least one differing byte: for equal runs `end` reaches 0 and end - 1 wraps around. With
// 20 bytes differing at byte 11, the word 12..19 is equal, the word 4..11 is not, and the byte
// loop returns 11.
size_t LastDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  size_t end = a.size();
  for (; end >= sizeof(uint64_t); end -= sizeof(uint64_t)) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a.data() + end - sizeof x, sizeof x);
    std::memcpy(&y, b.data() + end - sizeof y, sizeof y);
    if (x != y) break;
  }
  while (end > 0 && a[end - 1] == b[end - 1]) --end;
  return end - 1;
}

}  // namespace

// Returns false when the file already holds these bytes, so the write can be dropped. Otherwise it
// returns true, with the write either left as it was or narrowed to the run from the first to the
// last changed byte. The comparison is with the file on disk and knows nothing of writes still
// waiting in a queue.
bool CutWriteToChange(FileWrite& write) {
  FileBytes read;
  try {
    // A link or anything but a plain file is refused here and replaced whole.
    const std::optional<FileHandle> file = OpenForReading(write.Path);
    if (!file) return true;
    const uint64_t length = FileLength(*file, write.Path);
    // A whole-file write must match the length exactly, or bytes would have to be added or cut
    // off; a partial one only needs its range to lie inside the file. Anything else is kept uncut.
    if (write.Whole ? length != write.Bytes.size() : length < write.Offset + write.Bytes.size()) return true;
    read = FileBytes::ReadFrom(*file, write.Path, write.Offset, write.Bytes.size());
  } catch (const std::exception&) {
    // Failing to read is no reason to fail here: the write is kept whole, and if the file really
    // cannot be written, the commit reports it.
    return true;
  }
  const std::span<const uint8_t> stored = read.Bytes();
  std::vector<uint8_t>& bytes = write.Bytes;
  if (stored.size() != bytes.size()) return true;  // the file shrank under the read
  const size_t first = FirstDifference(bytes, stored);
  // Also guards LastDifference, which must not be asked about equal runs.
  if (first == bytes.size()) return false;
  // One past the last change. With 10 bytes that differ at 3 and 6, `first` is 3 and `last` is 7,
  // so 4 bytes stay and the offset moves on by 3.
  const size_t last = LastDifference(bytes, stored) + 1;
  // The changed run copied out (a few hundred bytes of a 30,000-byte log), not the rest moved down.
  bytes = std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                               bytes.begin() + static_cast<std::ptrdiff_t>(last));
  write.Offset += first;
  // What is left is a patch inside the existing file; still marked whole, it would replace the
  // file with just the changed run.
  write.Whole = false;
  return true;
}

// Adds one game to a season line in place, so it must run once per game and player. Most columns
// are sums, five stop growing at a limit, and the longest plays keep the larger of the two.
void AddGameToSeasonLine(StatLine& s, const StatLine& g) {
  // Games is used as a flag: whatever nonzero value the game line holds, the season grows by one.
  if (g.Games != 0) AddSaturating(s.Games, static_cast<decltype(s.Games)>(1));
  AddSaturating(s.Fumbles, g.Fumbles);
  AddSaturating(s.FumblesRecovered, g.FumblesRecovered);
  AddSaturating(s.FumbleTouchdowns, g.FumbleTouchdowns);
  AddSaturating(s.RushAttempts, g.RushAttempts);
  AddSaturating(s.RushYards, g.RushYards);
  AddSaturating(s.Runs10Plus, g.Runs10Plus);
  AddSaturating(s.RushFirstDowns, g.RushFirstDowns);
  AddSaturating(s.RushTouchdowns, g.RushTouchdowns);
  AddSaturating(s.ReceivingYards, g.ReceivingYards);
  AddSaturating(s.ReceivingTouchdowns, g.ReceivingTouchdowns);
  AddSaturating(s.ReceivingFirstDowns, g.ReceivingFirstDowns);
  AddSaturating(s.Receptions25Plus, g.Receptions25Plus);
  AddSaturating(s.TimesTargeted, g.TimesTargeted);
  AddSaturating(s.YardsAfterCatch, g.YardsAfterCatch);
  AddSaturating(s.Drops, g.Drops);
  AddSaturating(s.PassAttempts, g.PassAttempts);
  AddSaturating(s.Completions, g.Completions);
  AddSaturating(s.PassYards, g.PassYards);
  AddSaturating(s.PassInterceptions, g.PassInterceptions);
  AddSaturating(s.PassTouchdowns, g.PassTouchdowns);
  AddSaturating(s.TimesSacked, g.TimesSacked);
  AddSaturating(s.BadPasses, g.BadPasses);
  AddSaturating(s.Passes25Plus, g.Passes25Plus);
  AddSaturating(s.Interceptions, g.Interceptions);
  AddSaturating(s.InterceptionYards, g.InterceptionYards);
  AddSaturating(s.InterceptionTouchdowns, g.InterceptionTouchdowns);
  AddSaturating(s.FairCatches, g.FairCatches);
  AddSaturating(s.PuntReturnYards, g.PuntReturnYards);
  AddSaturating(s.PuntReturnTouchdowns, g.PuntReturnTouchdowns);
  AddSaturating(s.KickReturnTouchdowns, g.KickReturnTouchdowns);
  AddSaturating(s.KickReturnYards, g.KickReturnYards);
  AddSaturating(s.ExtraPointAttempts, g.ExtraPointAttempts);
  AddSaturating(s.ExtraPointsMade, g.ExtraPointsMade);
  AddSaturating(s.FieldGoalAttempts, g.FieldGoalAttempts);
  AddSaturating(s.FieldGoalsMade, g.FieldGoalsMade);
  AddSaturating(s.FieldGoalAttempts40Plus, g.FieldGoalAttempts40Plus);
  AddSaturating(s.FieldGoalsMade40Plus, g.FieldGoalsMade40Plus);
  AddSaturating(s.FieldGoalAttempts50Plus, g.FieldGoalAttempts50Plus);
  AddSaturating(s.FieldGoalsMade50Plus, g.FieldGoalsMade50Plus);
  AddSaturating(s.Sacks, g.Sacks);
  AddSaturating(s.SackYards, g.SackYards);
  AddSaturating(s.Safeties, g.Safeties);
  AddSaturating(s.PuntYards, g.PuntYards);
  AddSaturating(s.PuntTouchbacks, g.PuntTouchbacks);
  AddSaturating(s.PuntsBlocked, g.PuntsBlocked);
  AddSaturating(s.PuntReturnsAllowed, g.PuntReturnsAllowed);
  AddSaturating(s.PuntReturnYardsAllowed, g.PuntReturnYardsAllowed);
  AddSaturating(s.PuntsInside20, g.PuntsInside20);
  AddSaturating(s.Stuffs, g.Stuffs);
  AddSaturating(s.StuffYards, g.StuffYards);
  AddSaturating(s.PassesDefended, g.PassesDefended);
  AddSaturating(s.Hurries, g.Hurries);
  AddSaturating(s.TwoPointsScored, g.TwoPointsScored);

  AddGuarded(s.Receptions, g.Receptions);
  AddGuarded(s.PuntReturns, g.PuntReturns);
  AddGuarded(s.KickReturns, g.KickReturns);
  AddGuarded(s.Punts, g.Punts);
  AddGuarded(s.Tackles, g.Tackles);

  // The stored total is tested before this game is added: a season at 31 with 2 in this game ends
  // at 2, while one at 30 ends at 32.
  if (s.ForcedFumbles > kForcedFumblesReset) s.ForcedFumbles = 0;
  AddSaturating(s.ForcedFumbles, g.ForcedFumbles);

  KeepLonger(s.RushLong, g.RushLong);
  KeepLonger(s.ReceivingLong, g.ReceivingLong);
  KeepLonger(s.PassLong, g.PassLong);
  KeepLonger(s.InterceptionLong, g.InterceptionLong);
  KeepLonger(s.PuntReturnLong, g.PuntReturnLong);
  KeepLonger(s.KickReturnLong, g.KickReturnLong);
  KeepLonger(s.FieldGoalLong, g.FieldGoalLong);
  KeepLonger(s.PuntLong, g.PuntLong);
}

namespace {

// A value that must fit a byte of a stored record.
uint8_t Byte(int32_t value, const char* field) {
  // Throws instead of letting the cast wrap, since 256 would be stored as 0 and look like a valid
  // value. The text names the field for the failure report.
  if (value < 0 || value > 255)
    throw std::out_of_range(std::string(field) + " " + Number(value) + " does not fit a byte");
  return static_cast<uint8_t>(value);
}

// The bracket game a playoff game's winner moves on to; 0 after the championship.
int NextPlayoffGame(int g) {
  // Integer division pairs neighbouring games: 1 and 2 lead to 9, 7 and 8 to 12, 9 and 10 to 13,
  // 13 and 14 to 15. Game 15 has no next one.
  if (g >= 1 && g <= 14) return 9 + (g - 1) / 2;
  return 0;
}

// The power curve of a score margin.
double MarginRating(int m) {
  // The pieces meet at their ends (10 gives 10, 20 gives 19, 30 gives 25, 40 gives 28), so a
  // bigger margin always rates higher but adds less and less. A margin of 24 gives 4 * 0.6 + 19 =
  // 21.4. Changing one slope means changing the constants of the pieces above it.
  if (m <= 10) return m;
  if (m <= 20) return (m - 10) * 0.9 + 10;
  if (m <= 30) return (m - 20) * 0.6 + 19;
  if (m <= 40) return (m - 30) * 0.3 + 25;
  return (m - 40) * 0.1 + 28;
}

// Puts every field of a player record back to what a new record holds, in place: every field
// starts at zero, zeros or an empty text. A text keeps its room.
class FieldBlanker {
 public:
  // PlayerRecord::Fields is called with this object and hands it the fields: plain numbers come
  // here, arrays go to the next overload and strings to Text.
  template <PackedNumber T>
  void operator()(T& v) {
    v = 0;
  }
  template <class T, size_t N>
  void operator()(std::array<T, N>& a) {
    a.fill(T{});
  }
  void Text(std::string& s, size_t) { s.clear(); }
};

// A member added to the player record outside its file fields must be blanked here too.
static_assert(sizeof(PlayerRecord) == 264);
// The other slot records are numbers only: a new one is copied over each.
static_assert(std::is_trivially_copyable_v<StatLine> && std::is_trivially_copyable_v<PlayerAnalysisRecord>);

// Holds one game end from start to finish and is used once: the queue, the game number and the box
// file flag are never reset. Preparing steps may change the session in memory but only queue their
// file writes.
class GameEnd {
 public:
  // Keeps references only, so the session must outlive the object and a step sees what earlier
  // steps changed.
  explicit GameEnd(Session& s) : s_(s), g_(s.game), slots_(s.slots), league_(s.league) {}

  void Run() {
    // The result is kept aside rather than acted on at once, because the commit below has to run
    // in both cases.
    const bool prepared = Prepare();
    // Whatever the steps prepared goes to disk, as one unit, even when a later step failed: the
    // steps before a failure stay done.
    if (!Commit() || !prepared) return;
    // Only for a box writer that gave no image in Prepare. It writes its file directly, outside
    // the journal, and therefore after the commit has succeeded.
    if (boxByWriter_ && !Step("box file", g_.BoxFilePath, [&] {
          s_.boxFileWriter->WriteBoxFile(s_, s_.setup.LeagueFolder / g_.BoxFilePath);
        }))
      return;
    // Selects the game's figures before the game-over display is asked for.
    g_.StatSet = kGameStats;
    if (g_.QuickGame != "Y") s_.hooks->ShowGameOver();
    // Last, because the box writer and the game-over hook are still called with filled slots. A
    // failure above returns early and leaves the teams loaded.
    ReleaseTeams();
  }

 private:
  // What a step will write, with the step's name for a failure report.
  struct PendingWrite {
    // A bare pointer that is kept until the commit, so it has to be a string literal or something
    // living as long.
    const char* step;
    std::string file;
    bool reportOnly;  // a failure is reported and the others go on
  };

  // A write that changes nothing in its file is left out; the others are cut to what they change.
  void Queue(const char* step, FileWrite write, bool reportOnly = false) {
    // Cutting comes first so that an unchanged file never enters the journal.
    if (!CutWriteToChange(write)) return;
    // The two lists grow together, so that pending_[i] describes writes_[i]; Commit relies on it.
    // The path is read before the write is moved away on the next line.
    pending_.push_back({step, write.Path.filename().string(), reportOnly});
    writes_.push_back(std::move(write));
  }

  // The steps up to the box file, every file write only prepared; false when a step failed.
  bool Prepare() {
    // Film returns nothing, so a failed film cannot stop the steps below.
    if (g_.GameType != "E") Film();
    // Comes before the bookkeeping, which reads PlayoffUpdateStats from the bracket that this step
    // loads.
    if (!Step("playoff result", kPlayoffsFile, [&] { PlayoffResult(); })) return false;
    // The number ties the game's records together: the schedule entry, the score records, the box
    // file name and the kill point use it, so it is fetched before them.
    if (!Step("game number", std::string(kScoresFileName),
              [&] { n_ = NextScoresGameNumber(s_.setup.LeagueFolder); }))
      return false;
    // Schedule entries count from 1; an index of 0 or less means that the game has no entry to
    // mark.
    if (g_.LeagueGame == "Y" && g_.ScheduleGameIndex > 0) {
      if (!Step("schedule", kScheduleFileName, [&] { ScheduleEntry(); })) return false;
    }
    if (Trim(league_.LeagueRules.TenMinuteTicker) != "Y") {
      s_.hooks->RedrawOffense();
      s_.hooks->RedrawDefense();
      s_.hooks->RedrawScoreboard();
    }
    g_.GameOver = "Y";
    // AwardMostValuablePlayer reads the side to search from TeamSlot, so the winner has to be set
    // first.
    g_.TeamSlot = Winner();
    g_.GameListIndex = std::max(g_.GameListIndex, 1);
    AwardMostValuablePlayer();
    std::string type = g_.GameType;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type == "L" || type == "D") {
      if (!Bookkeeping()) return false;
    }
    // The box comes after the bookkeeping, so the writer sees standings and totals that already
    // include this game where it counts.
    if (g_.GameType == "L") {
      // Game number 57 gives BOX57.BOX.
      g_.BoxFilePath = "BOX" + Number(n_) + ".BOX";
      if (s_.boxFileWriter != nullptr && !Step("box file", g_.BoxFilePath, [&] {
            std::optional<std::vector<uint8_t>> image = s_.boxFileWriter->BoxFileImage(s_);
            // No image means that the writer has to produce the file itself; Run lets it do so
            // after the commit, and nothing is queued here.
            if (!image) {
              boxByWriter_ = true;
              return;
            }
            const std::filesystem::path& folder = s_.setup.LeagueFolder;
            // The name must stay a plain file inside the league folder; anything else fails the
            // step before a write is queued.
            if (!FileInFolder(folder, g_.BoxFilePath))
              throw std::runtime_error("not a plain file name: " + g_.BoxFilePath);
            Queue("box file", WholeFileWrite(ResolveFile(folder, g_.BoxFilePath), std::move(*image)));
          }))
        return false;
    }
    return true;
  }

  // Writes what the steps prepared as one unit. Returns false when a write that is not only
  // reported failed (the writes before it stay made).
  bool Commit() {
    // The callback's answer decides whether the writes go on: true continues with the next one,
    // false stops.
    return CommitGameWrites(s_.setup.LeagueFolder, writes_, n_, [&](size_t i, const std::string& error) {
      // An index beyond the queue is no write of ours but one of the markers kJournalWrite and
      // kFlushWrites, which therefore have no entry in pending_.
      if (i >= pending_.size()) {
        s_.hooks->ReportGameEndFailure(i == kJournalWrite ? "game end journal" : "flush",
                                       (i == kJournalWrite ? std::string(kGameEndJournalFileName)
                                                           : s_.setup.LeagueFolder.string()) +
                                           ": " + error);
        return i == kJournalWrite;
      }
      s_.hooks->ReportGameEndFailure(pending_[i].step, pending_[i].file + ": " + error);
      return pending_[i].reportOnly;
    });
  }

  // Runs one step; a failure is reported once and ends the game end.
  bool Step(const char* name, const std::string& file, const std::function<void()>& step) {
    // Only the exception is handled here: whatever the step changed in memory or queued before it
    // threw stays and is not rolled back.
    try {
      step();
      return true;
    } catch (const std::exception& e) {
      s_.hooks->ReportGameEndFailure(name, file + ": " + e.what());
      return false;
    }
  }

  // A tie counts as side 1: 20-20 gives 1, so a tied game still has a side for the most valuable
  // player and TeamSlot.
  int Winner() const { return g_.Score[1] < g_.Score[2] ? 2 : 1; }

  // The film is the one step whose failure is only reported: nothing later needs it, and the
  // game's results must still reach the league files.
  void Film() {
    // The name is set even when mass autoplay skips the file.
    g_.FilmFileName = FilmFileName(g_, slots_);
    if (s_.MassAutoplayRunning == "Y") return;
    Step("film", g_.FilmFileName, [&] {
      std::filesystem::path path = FilmFilePath(s_.setup.LeagueFolder, g_.FilmFileName);
      // Only a file (or nothing, or a link, which is replaced itself) can take the film's place;
      // the journal never holds a write that cannot be made.
      if (EntryKindOf(path) == EntryKind::kOther) throw std::runtime_error("cannot write " + path.string() + ": not a file");
      Queue("film", WholeFileWrite(std::move(path), FilmFileBytes(g_)), true);
    });
  }

  void PlayoffResult() {
    if (g_.PlayoffGame != "Y") return;
    // Loaded just before the result is entered, so that the result goes into the stored bracket
    // and not into an older copy in memory.
    LoadPlayoffs(s_.setup, league_);
    EnterPlayoffResult(league_.PlayoffBracket, g_.PlayoffGameNumber, g_.GameTeams, g_.Score);
    // A write at offset 0 of one packed record, not of the whole file, so anything after that
    // record stays.
    Queue("playoff result",
          FileWriteAt(RecordFile(s_.setup.LeagueFolder, kPlayoffsFile, kPlayoffsSlotLength).Path(), 0,
             PackRecord(league_.PlayoffBracket)));
  }

  void ScheduleEntry() {
    const int e = g_.ScheduleGameIndex;
    // Both limits are checked, since the count and the array's size are separate values; the array
    // also has an entry 0 that is not a game here.
    if (e > league_.ScheduleCount || At(e) >= league_.Schedule.size())
      throw std::out_of_range("schedule entry " + Number(e) + " does not exist");
    ScheduledGame& entry = league_.Schedule[At(e)];
    entry.SkedStatus = "P";
    entry.SkedScore = FixedText(Number(g_.Score[1]) + "-" + Number(g_.Score[2]), 5);
    const GameLeaders leaders = FindGameLeaders(g_, slots_);
    // An empty leader text means that nobody had positive yards in that column; the entry then
    // keeps the text it had.
    if (!leaders.Rushing.empty()) entry.SkedRushingLeader = leaders.Rushing;
    if (!leaders.Receiving.empty()) entry.SkedReceivingLeader = leaders.Receiving;
    if (!leaders.Passing.empty()) entry.SkedPassingLeader = leaders.Passing;
    if (!leaders.Note.empty()) entry.SkedHighlight = leaders.Note;
    entry.SkedGameNumber = static_cast<int16_t>(n_);
    // The whole file is rebuilt from memory, and Queue then narrows it to the range of bytes that
    // changed.
    Queue("schedule", WholeFileWrite(ResolveFile(s_.setup.LeagueFolder, kScheduleFileName),
                            ScheduleFileBytes(std::span<const std::string>(league_.CityNames), league_)));
  }

  void AwardMostValuablePlayer() {
    const int side = g_.TeamSlot;
    const MostValuablePlayer mvp = FindMostValuablePlayer(g_, slots_, side);
    // A single space, not an empty text, stands for no player found.
    g_.GameMvp = mvp.player == 0 ? " " : slots_.SlotLastNames[At(side)][At(mvp.player)];
    if (mvp.player == 0) return;
    PassAnalysisLine& season = slots_.SlotPassAnalysis[At(side)][At(mvp.player)];
    PassAnalysisLine& game = slots_.SlotGamePassAnalysis[At(side)][At(mvp.player)];
    // Both counters are tested before either moves, so they rise together or not at all.
    if (season.MvpAwards < kMvpAwardsLimit && game.MvpAwards < kMvpAwardsLimit) {
      ++season.MvpAwards;
      ++game.MvpAwards;
    }
  }

  // Games outside the playoffs always count; a playoff game does so only when the bracket says so.
  // EnterStandings makes the same test itself, so the two must be changed together.
  bool CountsIntoSeason() const {
    return g_.PlayoffGame != "Y" || league_.PlayoffBracket.PlayoffUpdateStats == 1;
  }

  // The order carries meaning: season lines, then the league records, then standings, which the
  // score records and the rating points build on. Injuries and scout logs follow, and the team
  // saves come last so that they store all of it.
  bool Bookkeeping() {
    if (CountsIntoSeason()) {
      for (int side = 1; side <= kSides; ++side) {
        for (int p = 1; p <= kRosterPlayers; ++p) {
          if (!OwnPlayer(g_, slots_, side, p)) continue;
          AddGameToSeasonLine(slots_.SlotStats[kSeasonStats][At(side)][At(p)], GameLine(slots_, side, p));
        }
      }
    }
    if (!Step("league records", kRecordsFile, [&] { LeagueBooks(); })) return false;
    // Works in memory only; the new won-lost figures reach the disk through the score records and
    // team saves below.
    EnterStandings(league_, g_, slots_, g_.NetHostSide > 0);
    if (!Step("score records", std::string(kScoresFileName), [&] {
          Queue("score records", GameEndScoreRecordsWrite(s_.setup.LeagueFolder,
                                                          GameEndScoreRecords(g_, slots_, league_, n_)));
        }))
      return false;
    for (int side = 1; side <= kSides; ++side) TeamTotals(side);
    // Needs the standings entered above, since PowerPoints counts the opponent's games from Won,
    // Lost and Tied.
    for (int side = 1; side <= kSides; ++side) {
      TeamRecord& team = slots_.SlotTeams[At(side)];
      AddSaturating(team.RatingPoints, PowerPoints(g_, slots_, side));
    }
    PostGameInjuries();
    for (int side = 1; side <= kSides; ++side) AppendGameScoutLogs(g_, slots_, side);
    for (int side = 1; side <= kSides; ++side) {
      TeamTransfer transfer;
      transfer.TeamSlot = side;
      transfer.CurrentTeam = g_.GameTeams[At(side)];
      // TeamSlot names the team being saved during its step, and is put back to the winner after
      // the loop.
      g_.TeamSlot = side;
      if (!Step("team save", "team " + Number(transfer.CurrentTeam), [&] {
            for (FileWrite& w : TeamSaveWrites(s_, transfer)) Queue("team save", std::move(w));
          }))
        return false;
    }
    g_.TeamSlot = Winner();
    return true;
  }

  // Fills this side's season and game columns, with the other side's figures as its opponent
  // columns. Season elements are added to and game elements overwritten, so a second run would
  // double the season but not the game.
  void TeamTotals(int s) {
    const int o = kSides + 1 - s;
    TeamMiscRecord& m = slots_.SlotTeamMisc[At(s)];
    const TeamMiscRecord& other = slots_.SlotTeamMisc[At(o)];
    for (int period = 1; period <= 6; ++period) {
      AddSaturating(m.PointsByPeriod[kSeasonElement][At(period)], g_.QuarterScores[At(s)][At(period)]);
      m.PointsByPeriod[kGameElement][At(period)] = static_cast<int16_t>(g_.QuarterScores[At(s)][At(period)]);
      AddSaturating(m.OpponentPointsByPeriod[kSeasonElement][At(period)],
                    g_.QuarterScores[At(o)][At(period)]);
      m.OpponentPointsByPeriod[kGameElement][At(period)] =
          static_cast<int16_t>(g_.QuarterScores[At(o)][At(period)]);
    }
    // For figures kept outside the team record during play: the game element is set to the value
    // and the season element grows by it. The cast takes the element's own type, so one lambda
    // serves fields of different widths.
    const auto gameAndSeason = [](auto& pair, int32_t value) {
      pair[kGameElement] = static_cast<std::remove_reference_t<decltype(pair[0])>>(value);
      AddSaturating(pair[kSeasonElement], value);
    };
    gameAndSeason(m.FourthDownTries, g_.TeamFourthDownAttempts[At(s)]);
    gameAndSeason(m.FourthDownsMade, g_.TeamFourthDownConversions[At(s)]);
    gameAndSeason(m.OppFourthDownTries, g_.TeamFourthDownAttempts[At(o)]);
    gameAndSeason(m.OppFourthDownsMade, g_.TeamFourthDownConversions[At(o)]);
    // The game elements are already in the record, so only the season is touched. A stored season
    // above 50 starts over: 51 with 1 in this game becomes 1.
    for (auto* pair : {&m.ChallengesUsed, &m.ChallengesWon}) {
      if ((*pair)[kSeasonElement] > 50) (*pair)[kSeasonElement] = 0;
      AddSaturating((*pair)[kSeasonElement], (*pair)[kGameElement]);
    }
    AddSaturating(m.TeamRushFirstDowns[kSeasonElement], m.TeamRushFirstDowns[kGameElement]);
    AddSaturating(m.TeamPassFirstDowns[kSeasonElement], m.TeamPassFirstDowns[kGameElement]);
    AddSaturating(m.TeamPenaltyFirstDowns[kSeasonElement], m.TeamPenaltyFirstDowns[kGameElement]);
    // Reads only the other side's game elements, which its own pass through this method does not
    // change, so either side may go first.
    gameAndSeason(m.OppRushFirstDowns, other.TeamRushFirstDowns[kGameElement]);
    gameAndSeason(m.OppPassFirstDowns, other.TeamPassFirstDowns[kGameElement]);
    gameAndSeason(m.OppPenaltyFirstDowns, other.TeamPenaltyFirstDowns[kGameElement]);
    m.PossessionSeconds[kSeasonElement] += m.PossessionSeconds[kGameElement];
    m.OppPossessionSeconds[kGameElement] = other.PossessionSeconds[kGameElement];
    m.OppPossessionSeconds[kSeasonElement] += other.PossessionSeconds[kGameElement];

    AddTeamSeasonColumns(g_, slots_, s);
  }

  // Both draws are made whether or not injuries are on.
  void PostGameInjuries() {
    const bool on = league_.LeagueRules.InjuriesOn == 1;
    const auto injury = [&] { PostGameInjury(g_, slots_, s_.tables, league_.LeagueRules, *s_.dice); };
    // With injuries on, one call is certain and each of the two rolls that shows a 1 adds another,
    // so there are one to three calls.
    if (on) injury();
    for (int again = 0; again < 2; ++again) {
      const int32_t roll = s_.dice->RollDice(5);
      if (roll == 1 && on) injury();
    }
  }

  // Every slot array goes back to kSlotPlayerEntries new records, as a new array would hold, but
  // in the storage it has: new arrays cost 18 large allocations and frees each game. An array of
  // that length (every one after a game) is blanked record by record in place: dropping and
  // making 1,386 records cost some 60,000 instructions a game, and the player records' texts
  // keep their room for the next team's load.
  template <class T>
  static void Empty(SlotPlayerArray<T>& players) {
    // An array of another length gets its full count of new records here; clearing first makes
    // sure that no old record survives the resize.
    if (players.size() != kSlotPlayerEntries) {
      players.clear();
      players.resize(kSlotPlayerEntries);
      return;
    }
    // Decided at compile time: number-only records take the block copy, and records with texts are
    // blanked field by field so that their strings keep their storage.
    if constexpr (std::is_trivially_copyable_v<T>) {
      // Records of numbers only: a new one copied over each, a few wide stores a record.
      const T fresh;
      std::fill(players.begin(), players.end(), fresh);
    } else {
      FieldBlanker blanker;
      for (T& record : players) record.Fields(blanker);
    }
  }

  void ReleaseTeams() {
    // Starts at 0, because the arrays have an entry for side 0 beside the two teams.
    for (int side = 0; side <= kSides; ++side) {
      Empty(slots_.SlotAnalysisRecords[At(side)]);
      Empty(slots_.SlotPlayers[At(side)]);
      // Clears the season lines as well as the game's, so it may run only after the team saves
      // have been committed.
      for (auto& set : slots_.SlotStats) Empty(set[At(side)]);
      slots_.SlotTeams[At(side)] = TeamRecord{};
    }
  }

  void LeagueBooks() {
    for (FileWrite& w : LeagueBooksWrites(s_)) Queue("league records", std::move(w));
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
  League& league_;
  // 0 until the game number step in Prepare has run.
  int32_t n_ = 0;
  std::vector<FileWrite> writes_;
  // Same length and order as writes_.
  std::vector<PendingWrite> pending_;
  bool boxByWriter_ = false;
};

// One candidate for the highlight note: `value` ranks it against the others, `number` is the
// figure printed and `label` follows it.
struct Feat {
  double value = 0;
  int32_t number = 0;
  const char* label = "";
};

}  // namespace

// Goes through both teams once and keeps the best so far in each column. Comparisons are strict
// from 0, so nobody leads with zero or negative yards, and on a tie the first one met stays:
// visitors before home, lower slot first.
GameLeaders FindGameLeaders(const Game& game, const TeamSlots& slots, LeaderNames names) {
  GameLeaders leaders;
  int32_t rushing = 0;
  int32_t receiving = 0;
  int32_t passing = 0;
  double best = 0;
  for (int side = 1; side <= kSides; ++side) {
    for (int p = 1; p <= kRosterPlayers; ++p) {
      if (!OwnPlayer(game, slots, side, p)) continue;
      const StatLine& l = GameLine(slots, side, p);
      const std::string name = names == LeaderNames::Short
                                   ? std::string(Trim(slots.SlotPlayers[At(side)][At(p)].ShortName))
                                   : slots.SlotLastNames[At(side)][At(p)];
      if (l.RushYards > rushing) {
        rushing = l.RushYards;
        // Attempts, then yards: 18 runs for 104 yards and one touchdown read "18-104 1 Td" after
        // the name.
        leaders.Rushing = name + " " + Number(l.RushAttempts) + "-" + Number(l.RushYards);
        if (l.RushTouchdowns != 0) leaders.Rushing += " " + Number(l.RushTouchdowns) + " Td";
      }
      if (l.ReceivingYards > receiving) {
        receiving = l.ReceivingYards;
        leaders.Receiving = name + " " + Number(l.Receptions) + "-" + Number(l.ReceivingYards);
        if (l.ReceivingTouchdowns != 0) leaders.Receiving += " " + Number(l.ReceivingTouchdowns) + " Td";
      }
      if (l.PassYards > passing) {
        passing = l.PassYards;
        // Attempts come before completions: 18 of 30 for 245 yards reads "30-18-245".
        leaders.Passing =
            name + " " + Number(l.PassAttempts) + "-" + Number(l.Completions) + "-" + Number(l.PassYards);
        if (l.PassTouchdowns != 0) leaders.Passing += " " + Number(l.PassTouchdowns) + " Td";
        if (l.PassInterceptions != 0) leaders.Passing += " " + Number(l.PassInterceptions) + " Int";
      }
      // The weights put unlike feats on one scale, and 0 means not worth a note. Two interceptions
      // give 14, three sacks 13.5, twelve tackles 11 and a 90-yard run 11, so the interceptions
      // win. Long kick and punt returns are capped at 12: a 100-yard kick return gives 12, not 16.
      const Feat feats[] = {
          {l.Fumbles > 1 ? 5.0 * l.Fumbles : 0, l.Fumbles, " fumbles"},
          {l.Interceptions > 1 ? 7.0 * l.Interceptions : 0, l.Interceptions, " ints"},
          {l.Sacks > 1 ? 4.5 * l.Sacks : 0, l.Sacks, " sacks"},
          {l.Tackles > 9 ? l.Tackles - 1.0 : 0, l.Tackles, " tackles"},
          {l.RushLong > 79 ? l.RushLong - 79.0 : 0, l.RushLong, " yd run"},
          {l.PassLong > 79 ? l.PassLong - 79.0 : 0, l.PassLong, " yd pass"},
          {l.InterceptionLong > 79 ? l.InterceptionLong - 79.0 : 0, l.InterceptionLong, " yd Int"},
          {l.KickReturnLong > 84 ? std::min(l.KickReturnLong - 84.0, 12.0) : 0, l.KickReturnLong, " yd KR"},
          {l.PuntReturnLong > 49 ? std::min(l.PuntReturnLong - 49.0, 12.0) : 0, l.PuntReturnLong, " yd PR"},
          {l.Receptions > 9 ? l.Receptions - 3.0 : 0, l.Receptions, " catches"},
          {l.PassTouchdowns > 3 ? 3.0 * l.PassTouchdowns - 3 : 0, l.PassTouchdowns, " TD passes"},
      };
      for (const Feat& feat : feats) {
        // Strictly greater, so a feat of value 0 never becomes the note and, among equals, the
        // earlier row or player keeps it.
        if (feat.value > best) {
          best = feat.value;
          leaders.Note = name + " " + Number(feat.number) + feat.label;
        }
      }
    }
  }
  return leaders;
}

MostValuablePlayer FindMostValuablePlayer(const Game& game, const TeamSlots& slots, int side) {
  MostValuablePlayer mvp;
  // Rounds down also below zero, where integer division would round towards zero: -5 rushing yards
  // give -1 point here, not 0.
  const auto floorDiv = [](int32_t a, int32_t b) {
    return static_cast<int32_t>(std::floor(static_cast<double>(a) / b));
  };
  for (int p = 1; p <= kRosterPlayers; ++p) {
    if (!OwnPlayer(game, slots, side, p)) continue;
    const StatLine& l = GameLine(slots, side, p);
    // Passing yards are counted twice with different divisors: 280 yards give 280 / 40 = 7 and 280
    // / 35 = 8, so 15 points.
    const int points =
        2 * l.PassTouchdowns + 3 * l.RushTouchdowns + 2 * l.ReceivingTouchdowns + 3 * l.PuntReturnTouchdowns +
        3 * l.InterceptionTouchdowns + 4 * l.KickReturnTouchdowns + 4 * l.FumbleTouchdowns +
        floorDiv(l.PassYards, 40) + floorDiv(l.ReceivingYards, 12) + floorDiv(l.RushYards, 12) +
        floorDiv(l.PassYards, 35) + floorDiv(l.PuntReturnYards, 12) + floorDiv(l.KickReturnYards, 12) +
        2 * l.FieldGoalsMade + 2 * l.Sacks + 4 * l.Interceptions + floorDiv(l.Tackles, 2) +
        2 * l.FumblesRecovered - 3 * l.Fumbles - 2 * l.PassInterceptions;
    // With >= a later player with the same points takes over from an earlier one.
    if (points >= mvp.points) {
      mvp.points = points;
      mvp.player = p;
    }
  }
  return mvp;
}

// Rates one side's game around 50: half the margin's rating up or down, a shift for the side, and
// a share of the opponent's average rating. A home side winning 24-10 has margin 14, rated 13.6,
// so 50 + 6.8 - 1.5 = 55.3, which rounds to 55 when the opponent's rating is not used.
int32_t PowerPoints(const Game& game, const TeamSlots& slots, int side) {
  const int o = kSides + 1 - side;
  const int m = std::abs(game.Score[At(side)] - game.Score[At(o)]);
  double r = MarginRating(m);
  if (game.Score[At(side)] == game.Score[At(o)]) {
    r = 50;
  } else if (game.Score[At(side)] > game.Score[At(o)]) {
    r = 50 + r / 2;
  } else {
    r = 50 - r / 2;
  }
  // The visitor gains 1.5 and the home side loses 1.5, whatever the result.
  r += side == 1 ? 1.5 : -1.5;
  const TeamRecord& opponent = slots.SlotTeams[At(o)];
  const int games = opponent.Won + opponent.Lost + opponent.Tied;
  // Below two games there is no usable average, and one game would make the divisor 0. An opponent
  // with 165 points and 4 games adds (165 / 3 - 50) / 3, about 1.67.
  if (games >= 2) r += (opponent.RatingPoints / static_cast<double>(games - 1) - 50) / 3;
  // Adding 0.5 before floor rounds halves upward, for negative values too.
  return static_cast<int32_t>(std::floor(r + 0.5));
}

// Records the score and winner of bracket game 1 to 15 and moves the winner on. The other games
// are left alone, and a team number or score outside 0..255 throws.
void EnterPlayoffResult(PlayoffRecord& bracket, int game, const BySide<int32_t>& teams,
                        const BySide<int32_t>& score) {
  if (game < 1 || game > 15)
    throw std::out_of_range("playoff game " + Number(game) + " is not in the bracket");
  // A tied score sends side 1 on, as GameEnd::Winner does.
  const int winnerSide = score[1] < score[2] ? 2 : 1;
  const uint8_t winner = Byte(teams[At(winnerSide)], "PlayoffWinner");
  bracket.PlayoffVisitorScore[At(game)] = Byte(score[1], "PlayoffRoadScore");
  bracket.PlayoffHomeScore[At(game)] = Byte(score[2], "PlayoffHomeScore");
  bracket.PlayoffWinner[At(game)] = winner;
  if (const int next = NextPlayoffGame(game); next != 0) {
    // 0 marks a free place. The winner entered first becomes the home team of the next game and
    // the second one its visitor, so the order in which the two games are played decides who is at
    // home.
    if (bracket.PlayoffHome[At(next)] == 0) {
      bracket.PlayoffHome[At(next)] = winner;
    } else {
      bracket.PlayoffVisitor[At(next)] = winner;
    }
  }
}

// Needs both teams still in their slots and the final score. Won, lost and tied always change for
// both teams, the division, conference and network columns only where they apply, and the home
// column for the home team alone.
void EnterStandings(const League& league, const Game& game, TeamSlots& slots, bool networkGame) {
  // A playoff game that the bracket keeps out of the season leaves the standings as they are, in
  // memory as on disk: the team files do not keep it, so the box heading and the two score
  // records show the won-lost figures that stay, not one game more each time.
  if (game.PlayoffGame == "Y" && league.PlayoffBracket.PlayoffUpdateStats != 1) return;
  const int visitor = game.GameTeams[1];
  const int home = game.GameTeams[2];
  TeamRecord& v = slots.SlotTeams[1];
  TeamRecord& h = slots.SlotTeams[2];
  TeamMiscRecord& vm = slots.SlotTeamMisc[1];
  TeamMiscRecord& hm = slots.SlotTeamMisc[2];
  const bool division = DivisionOfLocation(visitor) == DivisionOfLocation(home);
  const auto divisionName = [&](int location) {
    const int d = DivisionOfLocation(location);
    return d >= 1 && At(d) < league.DivisionNames.size() ? std::string(league.DivisionNames[At(d)]).substr(0, 7)
                                                         : std::string();
  };
  // A division game is always a conference game too. Otherwise either of two tests is enough:
  // matching first seven characters of the division names when the visitor's TeamKind is "C", or
  // equal GameEndConference results.
  const bool conference = division || (Trim(v.TeamKind) == "C" && divisionName(visitor) == divisionName(home)) ||
                          GameEndConference(visitor) == GameEndConference(home);
  const auto one = [](uint8_t& counter) { AddSaturating(counter, static_cast<uint8_t>(1)); };
  if (game.Score[1] == game.Score[2]) {
    one(v.Tied);
    one(h.Tied);
    one(hm.HomeTies);
    if (division) one(vm.DivisionTies), one(hm.DivisionTies);
    if (conference) one(vm.ConferenceTies), one(hm.ConferenceTies);
    if (networkGame) one(vm.NetTies), one(hm.NetTies);
    return;
  }
  const bool homeWins = game.Score[1] < game.Score[2];
  TeamRecord& winner = homeWins ? h : v;
  TeamRecord& loser = homeWins ? v : h;
  TeamMiscRecord& wm = homeWins ? hm : vm;
  TeamMiscRecord& lm = homeWins ? vm : hm;
  one(winner.Won);
  one(loser.Lost);
  // Only home results have their own columns; the visitor's record gets no matching entry.
  one(homeWins ? hm.HomeWins : hm.HomeLosses);
  if (division) one(wm.DivisionWins), one(lm.DivisionLosses);
  if (conference) one(wm.ConferenceWins), one(lm.ConferenceLosses);
  if (networkGame) one(wm.NetWins), one(lm.NetLosses);
}

// Adds the game's team totals to side s's season columns, the other side's totals going into the
// Opp ones. Run once for each side, it enters a total twice: as Own for one team and as Opp for
// the other.
void AddTeamSeasonColumns(const Game& game, TeamSlots& slots, int s) {
  const int o = kSides + 1 - s;
  TeamRecord& t = slots.SlotTeams[At(s)];
  const auto both = [&](int16_t& own, int16_t& opp, const BySide<int32_t>& total) {
    AddSaturating(own, total[At(s)]);
    AddSaturating(opp, total[At(o)]);
  };
  both(t.OwnThirdDownConversions, t.OppThirdDownConversions, game.TeamThirdDownConversions);
  both(t.OwnThirdDownAttempts, t.OppThirdDownAttempts, game.TeamThirdDownAttempts);
  both(t.OwnSackYards, t.OppSackYards, game.TeamSackYards);
  both(t.OwnPenalties, t.OppPenalties, game.PenaltyCount);
  both(t.OwnPenaltyYards, t.OppPenaltyYards, game.PenaltyYardsTotal);
  both(t.OwnPoints, t.OppPoints, game.Score);
  both(t.OwnFumbles, t.OppFumbles, game.TeamFumbles);
  both(t.OwnRushAttempts, t.OppRushAttempts, game.TeamRushAttempts);
  both(t.OwnRushYards, t.OppRushYards, game.TeamRushYards);
  both(t.OwnRushTouchdowns, t.OppRushTouchdowns, game.TeamRushTouchdowns);
  both(t.OwnPassAttempts, t.OppPassAttempts, game.TeamPassAttempts);
  both(t.OwnCompletions, t.OppCompletions, game.TeamPassCompletions);
  both(t.OwnPassYards, t.OppPassYards, game.TeamPassYards);
  both(t.OwnTimesSacked, t.OppTimesSacked, game.TeamTimesSacked);
  both(t.OwnInterceptionsThrown, t.OppInterceptionsThrown, game.TeamInterceptionsThrown);
  both(t.OwnPassTouchdowns, t.OppPassTouchdowns, game.TeamPassTouchdowns);
  both(t.OwnSafeties, t.OppSafeties, game.TeamSafeties);
  both(t.OwnTurnovers, t.OppTurnovers, game.Turnovers);
  both(t.OwnFirstDowns, t.OppFirstDowns, game.TeamFirstDowns);
  both(t.OwnPuntReturns, t.OppPuntReturns, game.TeamPuntReturns);
  both(t.OwnPuntReturnYards, t.OppPuntReturnYards, game.TeamPuntReturnYards);
  both(t.OwnKickReturns, t.OppKickReturns, game.TeamKickReturns);
  both(t.OwnKickReturnYards, t.OppKickReturnYards, game.TeamKickReturnYards);
  both(t.OwnExtraPointAttempts, t.OppExtraPointAttempts, game.TeamExtraPointAttempts);
  both(t.OwnExtraPointsMade, t.OppExtraPointsMade, game.TeamExtraPointsMade);
  both(t.OwnFieldGoalAttempts, t.OppFieldGoalAttempts, game.TeamFieldGoalAttempts);
  both(t.OwnFieldGoalsMade, t.OppFieldGoalsMade, game.TeamFieldGoalsMade);
  both(t.OwnPunts, t.OppPunts, game.TeamPunts);
  both(t.OwnPuntYards, t.OppPuntYards, game.TeamPuntYards);
  }

// Carries the game's scouted plays into the team's longer logs. The counts are clamped to the
// log's size, so a count out of range cannot reach past its end.
void AppendGameScoutLogs(const Game& game, TeamSlots& slots, int side) {
  const int offense = std::clamp(game.GameOffenseScoutCount[At(side)], 0, kGameScoutEntries);
  const int defense = std::clamp(game.GameDefenseScoutCount[At(side)], 0, kGameScoutEntries);
  // The game logs are filled from entry 1, hence the subspan that skips entry 0; a count of 0
  // gives an empty span.
  AppendScoutLog(slots.SlotScoutOffense[At(side)],
                 std::span<const ScoutOffensePlay>(game.GameOffenseScoutLog[At(side)]).subspan(1, At(offense)));
  AppendScoutLog(slots.SlotScoutDefense[At(side)],
                 std::span<const ScoutDefensePlay>(game.GameDefenseScoutLog[At(side)]).subspan(1, At(defense)));
}

std::vector<FileWrite> LeagueBooksWrites(Session& session) {
  const Game& g = session.game;
  // Must run before RecordsFileBytes below, which packs the records from the league in memory.
  UpdateLeagueRecords(session);
  TeamGameYards yards;
  for (int side = 1; side <= kSides; ++side) {
    yards.TeamRushYards[At(side)] = g.TeamRushYards[At(side)];
    yards.TeamPassYards[At(side)] = g.TeamPassYards[At(side)];
    yards.TeamSackYards[At(side)] = g.TeamSackYards[At(side)];
  }
  std::vector<FileWrite> writes;
  // Each entry goes after the last one, as AppendBigGame places it.
  RecordFile bigGames(session.setup.LeagueFolder, kBigGameFile, kBigGameSlotLength);
  uint64_t length = bigGames.Length();
  for (const BigGameEntry& entry : BigGameEntries(session.slots, g, yards, Today())) {
    // A slot number counted from 1: a file of 3 full slots gives 4, written at offset 3 *
    // kBigGameSlotLength. Rounding lets a last record that fills more than half of its slot count
    // as a full one.
    const int64_t next = RoundHalfEven(static_cast<double>(length) / kBigGameSlotLength + 1);
    FileWrite w = FileWriteAt(bigGames.Path(), static_cast<uint64_t>(next - 1) * kBigGameSlotLength, PackRecord(entry));
    // Nothing is on disk yet, so the length is carried forward by hand; otherwise two entries of
    // one game would land in the same slot.
    length = std::max<uint64_t>(length, w.Offset + w.Bytes.size());
    writes.push_back(std::move(w));
  }
  writes.push_back(WholeFileWrite(ResolveFile(session.setup.LeagueFolder, kRecordsFile),
                                  RecordsFileBytes(session.setup, session.league)));
  return writes;
}

// Journal, writes, flush, then removal of the journal, in that order. `failed` gets the index of
// the write or one of the two markers; its answer matters only for a write, where false stops the
// rest. Returns false after such a stop or a failed flush, while a lost journal alone does not
// count as failure.
bool CommitGameWrites(const std::filesystem::path& folder, std::span<const FileWrite> writes, int32_t gameNumber,
                      const std::function<bool(size_t, const std::string&)>& failed) {
  if (writes.empty()) return true;
  const std::filesystem::path journal = folder / kGameEndJournalFileName;
  const std::optional<int> kill = KillPoint(gameNumber);
  // A game end that died earlier and was not finished at start-up is finished before this one
  // takes the journal's place. Without a journal the writes are still made, as they would be.
  bool journaled = true;
  try {
    // Both calls share one try, so if finishing the old journal throws, it is not overwritten by
    // the new one.
    FinishJournal(journal, folder);
    WriteJournalFile(journal, writes);
  } catch (const std::exception& e) {
    journaled = false;
    failed(kJournalWrite, e.what());
  }
  if (journaled) DieAt(kill, 0, journal);
  // The kill points follow the steps: 0 is a half journal, 1 comes before the first write, 2 + i
  // after write i, and the last one after the flush. With two writes these are 2, 3 and 4.
  DieAt(kill, 1, journal);
  bool complete = true;
  std::vector<std::filesystem::path> written;
  for (size_t i = 0; i < writes.size(); ++i) {
    try {
      if (journaled) {
        ApplyJournaledFileWrite(writes[i]);
      } else {
        ApplyFileWrite(writes[i]);
      }
      written.push_back(writes[i].Path);
    } catch (const std::exception& e) {
      if (!failed(i, e.what())) {
        complete = false;
        // Stops the remaining writes only; those already made are still flushed below.
        break;
      }
    }
    DieAt(kill, 2 + static_cast<int>(i), journal);
  }
  try {
    FlushFiles(written);
  } catch (const std::exception& e) {
    failed(kFlushWrites, e.what());
    complete = false;
  }
  DieAt(kill, 2 + static_cast<int>(writes.size()), journal);
  if (journaled) {
    std::error_code ec;
    // Removed only after the flush, since a crash before it could lose writes that the journal can
    // still repeat. An error in removing it is ignored.
    std::filesystem::remove(journal, ec);
  }
  return complete;
}

// The start-up half of CommitGameWrites: uses the same journal name in the league folder.
bool FinishInterruptedGameEnd(const std::filesystem::path& leagueFolder) {
  return FinishJournal(leagueFolder / kGameEndJournalFileName, leagueFolder);
}

// Safe to call again for the same game as far as the results go: the network fields are set and
// the host's message is sent on each call, but GameEnd runs just once.
void FinishGame(Session& session) {
  Game& g = session.game;
  g.InternetGamePlayed = g.NetHost == "Y" ? "Y" : "N";
  if (g.NetHost == "Y") session.hooks->SendGameDone();
  g.ChallengeKind.clear();
  if (g.GameDoneProcessed == "Y") return;
  // Set before the run, so a game end that failed halfway is not repeated; a second run would add
  // the game to the season totals again.
  g.GameDoneProcessed = "Y";
  GameEnd(session).Run();
}

}  // namespace huddle
