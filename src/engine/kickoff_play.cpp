/*
 * Plays one kickoff from tee to result. Run takes the play through fixed stages that pass results
 * to each other through the shared Game: reset and logging, returner choice, narration, the kick,
 * the return or recovery, fumble and clipping, statistics, then the clock and the reset. An
 * out-of-bounds kick leaves early and skips the common end. Dice are drawn from one shared stream,
 * so moving, adding or short-circuiting a roll changes every later outcome. Stages also read
 * fields that earlier ones set, such as KickoffYardLine, BallCarrier and YardsToGoal, so their
 * order matters.
 */
#include "engine/kickoff_play.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/engine_tallies.h"
#include "engine/era_centring.h"
#include "engine/fumble_resolution.h"
#include "engine/game_clock.h"
#include "engine/game_situation.h"
#include "engine/injuries.h"
#include "engine/kick_common.h"
#include "engine/kicking.h"
#include "engine/participants.h"
#include "engine/penalty_check.h"
#include "engine/play_defender.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "engine/stat_counters.h"
#include "engine/turnovers.h"
#include "model/film.h"
#include "model/game.h"
#include "model/lineups.h"

namespace huddle {
namespace {

constexpr uint8_t kKickSound = 5;
// Late in a period the end-of-period check runs after a kickoff without a touchdown.
constexpr int32_t kPeriodEndCheckSeconds = 165;
// Distances are counted from the receiving side to the goal it attacks, so 80 yards to goal is its
// own 20 and 60, after a kick out of bounds, its own 40.
constexpr int32_t kTouchbackYardsToGoal = 80;
constexpr int32_t kKickOutOfBoundsYardsToGoal = 60;

const std::initializer_list<std::string_view> kLinemen{"T", "G", "C", "C-G-T", "C-T", "G-T", "OL"};
const std::initializer_list<std::string_view> kLinebackers{"LB", "OLB", "ILB"};

// One line of a phrase table: the line is used when the RollDice(10) drawn for it is at most `top`.
struct Phrase {
  // Tops are cumulative and must rise from row to row. With {3, A} and {10, B}, a roll of 1 to 3
  // gives A and 4 to 10 gives B, so A has 3 chances in 10.
  int32_t top;
  std::string_view text;
};

// Empties a film entry as a new one holds it, in place: its 22 texts keep their room (a new
// entry's texts would be made and moved in, one by one).
void EmptyFilmEntry(FilmPlay& film) {
  // Stops the build when the entry changes size, so that a new field cannot be left holding values
  // from an earlier play. The 22 strings are the two names and the lines; the counters fill the
  // remaining 16 bytes.
  static_assert(sizeof(FilmPlay) == 22 * sizeof(std::string) + 16, "every field of the entry is emptied here");
  film.VisitorName.clear();
  film.HomeName.clear();
  film.Quarter = 0;
  film.SecondsLeft = 0;
  film.VisitorScore = 0;
  film.HomeScore = 0;
  film.Down = 0;
  film.YardsToGo = 0;
  film.YardsToGoal = 0;
  film.LineCount = 0;
  for (std::string& line : film.Lines) line.clear();
}

// State for a single kickoff. `receiving_` and `kicking_` are taken from OffenseSide and
// DefenseSide early in Run and stay put, while those two Game fields may be swapped during the
// play when possession changes. Code that means "who kicked" must therefore use the members, and
// code that means "who has the ball now" the Game fields.
class KickoffPlay {
 public:
  // Dice and hooks are dereferenced at once, so the session must already hold both; the narrator
  // is used later through the session and must be set too.
  explicit KickoffPlay(Session& s)
      : s_(s), g_(s.game), slots_(s.slots), rules_(s.league.LeagueRules), dice_(*s.dice), hooks_(*s.hooks) {}

  void Run() {
    ResetAndWelcome();
    SetUp();
    FilmAndLog();
    receiving_ = g_.OffenseSide;
    kicking_ = g_.DefenseSide;
    Participation();
    WornReturner();
    PreKick();
    PreKickNarration();
    // A kick out of bounds returns here, so RunOffClock, WriteResult, ResetPlayState and the
    // special update in CommonEnd do not run for it. KickOutOfBounds therefore writes its own log
    // text and leaves the next play's spot itself.
    if (OutOfBoundsAndSideline()) {
      KickOutOfBounds();
      return;
    }
    if (Called("KICKONSIDE")) {
      // Onside gives true when the recoverer runs with the ball. On the other two outcomes it has
      // already shown the play, and calling AfterReturn would show it again and add return
      // statistics.
      if (Onside()) AfterReturn();
    } else {
      if (Called("KICKDEEP")) {
        DeepKick();
      } else {
        AngleOrSquibKick();
      }
      ExpectedReturn();
      if (WhereItComesDown()) AfterReturn();
    }
    CommonEnd();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  bool Called(std::string_view call) const { return g_.PlayCall == call; }
  int32_t Roll(int32_t n) { return dice_.RollDice(n); }

  // A side other than 1 or 2 maps to entry 0, and Player does the same for a player number out of
  // range, so an empty lineup slot reads a spare entry instead of running off the array. Writes to
  // statistics are mostly guarded by OnRoster, which rejects 0.
  static size_t Side(int32_t side) { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }
  static size_t Player(int32_t p) { return p >= 0 && p < kSlotPlayerEntries ? static_cast<size_t>(p) : 0; }
  static bool OnRoster(int32_t p) { return p >= 1 && p <= kRosterPlayers; }

  const PlayerRecord& Record(int32_t side, int32_t p) const {
    return slots_.SlotPlayers[Side(side)][Player(p)];
  }
  const PlayerRatings& Ratings(int32_t side, int32_t p) const {
    return slots_.SlotRatings[Side(side)][Player(p)];
  }
  StatLine& Stats(int set, int32_t side, int32_t p) { return slots_.SlotStats[set][Side(side)][Player(p)]; }
  StatLine& ThisGame(int32_t side, int32_t p) { return Stats(kGameStats, side, p); }
  const StatLine& Real(int32_t side, int32_t p) { return Stats(kRealStats, side, p); }
  std::string LastName(int32_t side, int32_t p) const {
    return std::string(RTrim(slots_.SlotLastNames[Side(side)][Player(p)]));
  }
  const TeamRecord& Team(int32_t side) const { return slots_.SlotTeams[Side(side)]; }
  // Reads the lineup afresh at each call, so once WornReturner has shifted the list, Returner(1)
  // means the new first man for the rest of the play.
  int32_t Returner(int32_t n) const {
    return slots_.lineups.KickReturners[Side(receiving_)][static_cast<size_t>(n)];
  }
  int32_t Kicker() const { return slots_.lineups.KickoffKicker[Side(kicking_)]; }

  // A back who seldom carries and blocks poorly: the kind of player on the hands team.
  bool SpareBack(int32_t side, int32_t p, int32_t carries) {
    // The caller draws `carries`, so the cut-off moves from one proposal to the next: a back with
    // 20 real carries passes when the roll of 50 is 21 or more and fails otherwise.
    return Trim(Record(side, p).OffensePosition) == "RB" && Real(side, p).RushAttempts < carries &&
           Ratings(side, p).RunBlock < 3;
  }

  void MarkPlayed(int32_t side, int32_t p) {
    // Sets the games count to 1 rather than adding, so marking a player several times in a game
    // still counts one appearance.
    if (OnRoster(p)) ThisGame(side, p).Games = 1;
  }
  void Say(std::string line) { AddNarrationLine(g_, std::move(line)); }
  // Draws the line of a phrase table (one RollDice(10)).
  std::string PhraseOf(std::initializer_list<Phrase> rows) {
    const int32_t r = Roll(10);
    for (const Phrase& row : rows) {
      if (r <= row.top) return std::string(row.text);
    }
    // Reached when the roll is above every top, which a table ending in 10 rules out. The table
    // must have at least one row, since the last one is read without a check.
    return std::string(rows.end()[-1].text);
  }
  void SayPhrase(std::initializer_list<Phrase> rows) { Say(PhraseOf(rows)); }
  static std::string YardText(int32_t yards) { return " " + std::to_string(yards); }

  // The narration line arrays hold lines 0..100; a longer narration leaves the rest unmarked.
  static size_t LineIndex(int32_t line) {
    // Clamping sends marks for lines past the end to the last slot, so a very long narration
    // cannot write outside the arrays.
    return static_cast<size_t>(std::clamp(line, 0, static_cast<int32_t>(Game::kNarrationLineSlots) - 1));
  }
  void SetBallSpot(int32_t line, int32_t spot) {
    g_.LineBallSpot[LineIndex(line)] = static_cast<int16_t>(spot);
  }
  void SetBallInAir(int32_t line) { g_.LineBallInAir[LineIndex(line)] = 1; }

  // ---- Step 1 --------------------------------------------------------------------------------

  void ResetAndWelcome() {
    g_.OnsideRecovered = "N";
    g_.ReturnLateral = 0;
    g_.SpecialFormation = 0;
    g_.FlagRevealLine = 0;
    g_.PlayerCursor = 0;
    g_.PbpLineCount = 0;
    g_.LineSound.fill(0);
    g_.LineBallInAir.fill(0);
    g_.LineBallSpot.fill(Game::kNoBallSpot);
    // Entry 0 stays as an empty placeholder while PbpLineCount starts at 0, so the count doubles
    // as the index of the latest line.
    g_.PbpLines.assign(1, std::string());

    // The greeting belongs to the opening kickoff: first quarter with the clock untouched, for
    // example 900 seconds left with 15-minute quarters. After that, the clock or the quarter no
    // longer matches.
    if (g_.Quarter != 1 || g_.QuarterClock != rules_.QuarterMinutes * 60) return;
    std::string park;
    const auto parkIndex = static_cast<size_t>(std::max(g_.GamePark, 0));
    // Park 0 means none is set, and a number beyond the park list is ignored as well; the greeting
    // is then printed with an empty name.
    if (g_.GamePark > 0 && parkIndex < s_.league.Parks.size())
      park = RTrim(s_.league.Parks[parkIndex].ParkName);
    Say("Welcome to " + park);
    if (g_.PlayoffGame == "Y") {
      const int32_t game = g_.PlayoffGameNumber;
      Say(game == 15               ? "for the Huddle Championship!"
          : game >= 1 && game <= 8 ? "for a first round playoff game"
                                   : "for this Huddle playoff game");
    }
    Say("  ");
  }

  // ---- Steps 2 to 4 --------------------------------------------------------------------------

  void SetUp() {
    g_.PlayKind = 5;
    // Any other call (also "KICKOFF", which a re-kick after a foul leaves) is kicked deep.
    if (!IsOneOf(g_.PlayCall, {"KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE"})) g_.PlayCall = "KICKDEEP";
    g_.PlayPhase = "OFFENSE";
    // Until the ball is kicked the distance is the kicking side's: from its 35, 65 yards to goal.
    // WhereItComesDown or the onside code replaces it with the distance for whoever gets the ball.
    g_.YardsToGoal = 100 - rules_.KickoffLine;
    SetBallSpot(g_.PbpLineCount, rules_.KickoffLine);
    SetBallInAir(g_.PbpLineCount + 1);
    if (!Quick()) hooks_.RedrawScoreboard();
    SetDefaultFormations(s_);
    g_.FieldRedrawNeeded = "Y";
  }

  void FilmAndLog() {
    // A network client writes neither the film entry nor the play-log line; both are skipped
    // together here.
    if (g_.NetClient == "Y") return;
    FilmPlay& film = g_.GameFilm[static_cast<size_t>(AdvanceFilm(g_))];
    EmptyFilmEntry(film);
    film.Quarter = static_cast<uint8_t>(g_.Quarter);
    film.SecondsLeft = static_cast<int16_t>(g_.QuarterClock);
    film.Down = 1;
    film.YardsToGo = 10;
    // Score index 1 is the visitors and index 2 the home side, matching the film entry's two
    // fields. The values are narrowed to one byte.
    film.VisitorScore = static_cast<uint8_t>(g_.Score[1]);
    film.HomeScore = static_cast<uint8_t>(g_.Score[2]);

    PlayLogLine& line = AddPlayLogLine(g_);
    line.DownDistance = "  KO";
    line.Clock = ClockText(g_.QuarterClock);
    line.OffenseCode = "---";
    line.DefenseCode = "---";
    line.OffenseCallText = Called("KICKANGLE")    ? "KO-angle"
                           : Called("KICKSQUIB")  ? "KO-squib"
                           : Called("KICKONSIDE") ? "KO-onside"
                                                  : "KO-deep";
    line.DefenseCallText = g_.WatchOnside == "Y" ? "Watch Onside" : "Return";
  }

  void Participation() {
    for (int32_t n = 1; n <= kKickReturners; ++n) MarkPlayed(receiving_, Returner(n));
    MarkPlayed(kicking_, Kicker());
    // The real kicking spot, with any penalty yards carried over added in. From a line of 35 and 5
    // penalty yards the kick starts at 40. Landing spots of deep, angle, squib and onside kicks
    // are measured from here, so this must run before any of them.
    g_.KickoffYardLine = rules_.KickoffLine + g_.KickoffPenaltyYards;
  }

  // ---- Step 5 --------------------------------------------------------------------------------

  void WornReturner() {
    // Resting a returner is limited to a side whose controller is "C"; for any other value no dice
    // are drawn here and the lineup stays as set.
    if (g_.SideController[Side(receiving_)] != "C") return;
    bool worn = false;
    const std::string_view usageRule = Trim(s_.league.RulesText.ReturnerUsageRule);
    if (usageRule == "YES" || usageRule == "Y") {
      const int32_t first = Returner(1);
      // One is added so that a man without real returns still has a base above zero. With 20 real
      // returns the base is 21, and 1.1 times that is 23.1; with a margin roll of 3 he is over the
      // limit from his 27th return, and even then is rested on 1 roll in 3.
      const double real = Real(receiving_, first).KickReturns + 1;
      const double used =
          Stats(kSeasonStats, receiving_, first).KickReturns + ThisGame(receiving_, first).KickReturns;
      const int32_t margin = Roll(5);
      const int32_t chance = Roll(3);
      if (used > 1.1 * real + margin && chance == 1) worn = true;
      const int32_t played = slots_.GamesPlayed[Side(receiving_)];
      // The per-game check starts between the 8th and the 13th game, depending on the roll.
      // Because the roll plus 6 is at least 7, `played` cannot be zero in the division below.
      if (Roll(6) + 6 < played) {
        const int32_t again = Roll(3);
        const double realGames = slots_.RealSeasonGames[Side(receiving_)] + 1;
        if (used / played > 1.1 * real / realGames && again == 1) worn = true;
      }
    }
    const int32_t early = Roll(10);
    const int32_t half = Roll(2);
    // Early seasons rotate returners regardless of the usage rule. The cut-off year falls between
    // 1929 and 1938: a 1933 team qualifies on rolls of 6 to 10, then on half of those, so 1 time
    // in 4. From 1938 on it cannot happen.
    if (Team(receiving_).SeasonYear < early + 1928 && half == 1) worn = true;
    if (!worn) return;
    auto& returners = slots_.lineups.KickReturners[Side(receiving_)];
    // Everyone moves up one place and the third place is emptied before the refill is called. The
    // order of the assignments matters: going from the bottom up would copy one man into all the
    // places.
    returners[1] = returners[2];
    returners[2] = returners[3];
    returners[3] = 0;
    g_.TeamSlot = receiving_;
    SessionLineupRefill(s_)(receiving_);
  }

  // ---- Steps 6 and 7 -------------------------------------------------------------------------

  void PreKick() {
    g_.PlayKind = 5;
    g_.ClockStops = "Y";
    g_.KickerName = LastName(kicking_, Kicker());
    g_.CoverageType = "ZONE";
    g_.DrivePlays = 0;
    g_.DriveYards = 0;
    g_.DriveSeconds = 0;
    g_.HurryUp = "N";
    g_.Down = 1;
    g_.YardsToGo = 10;
    // The defender is picked before the kick is drawn, and CountReturn and ScoreSafety later read
    // PlayDefender for the tackle or the safety.
    PickPlayDefender(g_, slots_, s_.tables, dice_, ProposalDraws::kLazy, &s_.tallies.PlayDefenders,
                     s_.tallies.QuietRunFor(s_.hooks));
    if (g_.WatchOnside == "Y")
      SayPhrase({{3, "they're looking for an onside kick"}, {10, "hands team on the field"}});
  }

  void PreKickNarration() {
    const std::string& k = g_.KickerName;
    if (!Quick()) {
      // Tests the first two characters of the wind text, so a text starting with 20, 30 or 40
      // counts as windy. The tee roll is drawn on calm days too, but quick play skips the whole
      // block with its dice.
      const bool windy = g_.GameWind.rfind("20", 0) == 0 || g_.GameWind.rfind("30", 0) == 0 ||
                         g_.GameWind.rfind("40", 0) == 0;
      const int32_t blown = Roll(5);
      if (windy && blown == 1) {
        SayPhrase({{3, "the ball keeps blowing off the tee"},
                   {5, "the ball just fell off the tee"},
                   {10, "the ball just blew off the tee"}});
        if (Roll(3) == 1) {
          const int32_t r = Roll(10);
          Say(r <= 2   ? k + " is asking for a holder"
              : r <= 4 ? k + " will get a holder"
                       : "now we have a holder for " + k);
        }
        const int32_t r = Roll(10);
        Say(r <= 3 ? "now we're set" : r <= 5 ? k + " is ready" : "now we're ready");
      }
      const int32_t r = Roll(10);
      Say(r <= 2   ? k + " to kick off"
          : r == 3 ? "the kick from " + k
          : r == 4 ? k + " with the kick"
          : r == 5 ? k + " boots it"
                   : "here's the kick from " + k);
      if (Called("KICKSQUIB")) SayPhrase({{2, "short squib kick"}, {10, "squib kick"}});
      // The two dot lines stand for the flight of a deep or angled kick. Squib and onside kicks go
      // without them, as does the short play-by-play setting.
      if (!Called("KICKSQUIB") && !Called("KICKONSIDE") && s_.setup.ProgramSetup.ShortPlayByPlay == 0) {
        Say("..");
        Say("..");
      }
    }
    // The sound goes on the latest line at this moment, so it must be set before the sideline or
    // landing lines are added.
    g_.LineSound[LineIndex(g_.PbpLineCount)] = kKickSound;
  }

  // ---- Steps 8 and 9 -------------------------------------------------------------------------

  // Whether the kick went out of bounds; writes the sideline line.
  bool OutOfBoundsAndSideline() {
    bool out = false;
    if (Called("KICKANGLE")) {
      // The angled kick carries the greatest risk: 1 in 15 goes out, against 1 in 60 for a squib
      // and 1 in 100 for a deep kick. An onside kick draws nothing here and cannot go out.
      out = Roll(15) == 1;
    } else if (Called("KICKSQUIB")) {
      out = Roll(60) == 1;
    } else if (Called("KICKDEEP")) {
      out = Roll(100) == 1;
    }
    // Penalty level 3 and rules years before 1995 cancel the result after the roll, so the dice
    // used are the same under every rule set.
    if (rules_.PenaltyLevel == 3 || rules_.RulesYear < 1995) out = false;
    g_.KickoffOutOfBounds = out ? "Y" : "N";

    bool sideline = false;
    if (Called("KICKANGLE")) {
      sideline = Roll(3) <= 2;
    } else if (Called("KICKDEEP")) {
      sideline = Roll(25) == 1;
    } else if (Called("KICKSQUIB")) {
      sideline = Roll(13) == 1;
    }
    if (out || sideline) {
      SayPhrase({{2, "toward the sideline"}, {4, "near the sideline"}, {10, "heading towards the sideline"}});
    }
    return out;
  }

  void KickOutOfBounds() {
    SayPhrase({{2, "the kick goes out of bounds"}, {10, "out of bounds"}});
    // The reveal line is set before the play is shown, and the foul is checked after it.
    // YardsToGoal gets its fixed value last, so it overrides whatever the penalty check left
    // there.
    if (!Quick()) SetPenaltyRevealLine(s_);
    g_.ReplayingHistory = "N";
    SayUsageWarning();
    s_.narrator->ShowPlayByPlay(s_);
    g_.PenaltyKind = "KICKOB";
    CheckPenalty(s_);
    if (PlayLogKept(s_)) {
      LogLine(g_, g_.PlayLogCount).Description =
          FixedText(FixedText(Team(kicking_).Abbreviation, 3) + " Pen-kick ob ", kPlayTextWidth);
    }
    g_.PlayPhase = "OFFENSE";
    if (!Quick()) hooks_.SaveGameCheckpoint();
    g_.YardsToGoal = kKickOutOfBoundsYardsToGoal;
  }

  // ---- Steps 10 to 12 ------------------------------------------------------------------------

  void SetFielder(int32_t n) {
    // Sets the fielder's number and the carrier together but not ReturnerName, which the caller
    // must refresh afterwards or the narration will name the previous man.
    g_.KickoffFielder = n;
    g_.BallCarrier = Returner(n);
  }

  void AngleOrSquibKick() {
    // Placing the kick costs 7 yards of base distance, with a floor of 40: a rating of 62 gives
    // 55, while 44 gives 40 rather than 37. DeepKick instead adds 2 and has a floor of 45.
    const double average = std::max(Record(kicking_, Kicker()).KickoffRating - 7.0, 40.0);
    FormulaContext c = Context();
    g_.KickoffYards = RoundHalfEven(KickoffDistance(c, average));
    // A squib comes down 6 to 25 yards shorter than the distance drawn.
    if (Called("KICKSQUIB")) g_.KickoffYards -= Roll(20) + 5;

    const int32_t r = Roll(100);
    // The first returner fields 65 in 100 of these kicks, the second 30 and the third 5.
    SetFielder(r <= 65 ? 1 : r <= 95 ? 2 : 3);

    // A short man up front takes half of the squibs but only 1 in 10 angled kicks. He replaces the
    // returner just chosen, and his position number is redrawn from 1 to 7.
    const bool upMan = Called("KICKSQUIB") ? Roll(2) == 1 : Roll(10) == 1;
    if (upMan) {
      g_.BallCarrier = DrawKickPlayer(
          receiving_, false,
          [&](int32_t p) {
            // The three dice are rolled before the tests because `||` stops at the first match;
            // rolled inside the condition, their number would depend on which test succeeded.
            const int32_t carries = Roll(50);
            const int32_t blocker = Roll(2);
            const int32_t defender = Roll(2);
            const PlayerRecord& record = Record(receiving_, p);
            const PlayerRatings& ratings = Ratings(receiving_, p);
            return SpareBack(receiving_, p, carries) ||
                   (IsOneOf(Trim(record.OffensePosition), kLinemen) && ratings.RunBlock <= blocker + 3) ||
                   (IsOneOf(Trim(record.DefensePosition), kLinebackers) &&
                    ratings.TotalDefense < defender + 3);
          },
          Returner(1));
      MarkPlayed(receiving_, g_.BallCarrier);
      g_.KickoffFielder = Roll(7);
    }
    g_.ReturnerName = LastName(receiving_, g_.BallCarrier);
  }

  void DeepKick() {
    const double average = std::max(Record(kicking_, Kicker()).KickoffRating + 2.0, 45.0);
    FormulaContext c = Context();
    g_.KickoffYards = RoundHalfEven(KickoffDistance(c, average));

    const int32_t k = Real(receiving_, Returner(1)).KickReturns;
    // `p` is the percentage of deep kicks the first returner fields, and it rises with his real
    // returns. With none he gets 65. With 20 he gets 85 when the roll of 35 is 21 or more,
    // otherwise 98. A later roll is drawn only when the earlier branches fail, so the number of
    // dice varies with the player.
    int32_t p = 98;
    if (k < Roll(15)) {
      p = 65;
    } else if (k < Roll(35)) {
      p = 85;
    } else if (Roll(50) + 80 < k) {
      p = 100;
    } else if (Roll(50) + 50 < k) {
      p = 99;
    }
    if (Roll(100) > p) {
      SetFielder(Roll(3) == 1 ? 3 : 2);
    } else {
      SetFielder(1);
    }
    const int32_t shortKick = Roll(3);
    const int32_t shortOf = Roll(10) + 50;
    // A short kick can fall to a secondary returner even after the first was chosen. A 55-yard
    // kick is short when the limit is 56 to 60, half the time, and then needs the 1 in 3 roll, so
    // 1 in 6 in all.
    if (shortKick == 1 && g_.KickoffYards < shortOf) SetFielder(Roll(3) == 1 ? 3 : 2);
    g_.ReturnerName = LastName(receiving_, g_.BallCarrier);
  }

  // E: the fielder's real return average plus the kicker's allowance, 10 without real returns.
  double ExpectedAverage() {
    const StatLine& real = Real(receiving_, g_.BallCarrier);
    // Without this early return a man with no real returns would cause a division by zero; the
    // kicker's allowance is not applied to him either. Otherwise 30 returns for 690 yards give 23,
    // and an allowance of 1 makes it 24.
    if (real.KickReturns <= 0) return 10;
    return static_cast<double>(real.KickReturnYards) / real.KickReturns +
           Record(kicking_, Kicker()).KickReturnAgainst;
  }

  void ExpectedReturn() {
    const double expected = ExpectedAverage();
    // Stored before the landing spot is known. A kick into the end zone may still change the
    // fielder, which is why Return works out the average again instead of reading this one.
    g_.PlayHistoryKickReturn[static_cast<size_t>(NextPlayHistory(g_))] = expected;
    if (Called("KICKANGLE") && Real(receiving_, Returner(1)).KickReturnTouchdowns > 0 &&
        g_.BallCarrier != Returner(1)) {
      const int32_t r = Roll(10);
      Say((r <= 2 ? "not kicking to " : "kicking away from ") + g_.ReturnerName);
    }
  }

  // ---- Steps 13 to 16 ------------------------------------------------------------------------

  // Where the kick comes down and what the receiving side does with it; true when it is returned.
  bool WhereItComesDown() {
    // Now counted for the receiving side: a 60-yard kick from the 35 leaves 95 to go, its own 5. A
    // value of 100 is the goal line, 103 is three yards deep in the end zone, and 110 or more is
    // through the back.
    g_.YardsToGoal = g_.KickoffYardLine + g_.KickoffYards;
    SetBallSpot(g_.PbpLineCount, 100 - g_.YardsToGoal);
    SetBallInAir(g_.PbpLineCount);

    if (g_.YardsToGoal > 109) {
      SayPhrase(
          {{1, "very high and deep"}, {3, "very deep!"}, {5, "deep kick"}, {6, "deep"}, {10, "very deep"}});
      SayPhrase({{2, "it's out of the end zone"},
                 {3, "out of bounds through the end zone"},
                 {5, "through the end zone"},
                 {10, "the kick travels out of the end zone"}});
      SayPhrase({{3, "they'll get it on the 20"}, {10, "touchback"}});
      AddBlankNarrationLine(g_);
      Downed();
      return false;
    }
    SetBallSpot(g_.PbpLineCount, g_.YardsToGoal);
    if (g_.YardsToGoal > 100) {
      // Kicks into the end zone go to the first returner whoever was drawn before, and the name is
      // reloaded to match.
      SetFielder(1);
      g_.ReturnerName = LastName(receiving_, g_.BallCarrier);
      const std::string& r = g_.ReturnerName;
      SayPhrase(
          {{1, "very high and deep"}, {2, "very deep!"}, {3, "deep kick"}, {6, "deep"}, {10, "very deep"}});
      const int32_t d = g_.YardsToGoal - 100;
      const std::string unit = d == 1 ? " yard deep" : " yards deep";
      const std::string depth = std::to_string(d) + unit;
      const int32_t order = Roll(10);
      if (order <= 3) {
        Say(depth);
        Say("it's " + r);
      } else if (order <= 5) {
        Say("it's " + r);
        Say(depth);
      } else {
        Say("taken by " + r + YardText(d) + unit);
      }
      if (!ReturnFromEndZone()) return false;
    } else if (g_.YardsToGoal == 100) {
      const std::string& r = g_.ReturnerName;
      const int32_t line = Roll(10);
      Say(line <= 2   ? r + " from the goal line"
          : line <= 4 ? r + " at the goal line"
                      : "it's " + r + " at the goal line");
    } else {
      if (100 - g_.YardsToGoal < Roll(20) + 70) {
        SayPhrase({{2, "short kick"}, {3, "shallow kick"}, {4, "not a very deep kick"}, {10, "not deep"}});
      }
      Catch();
    }
    Return();
    return true;
  }

  // The touchback or the downed kick: first and ten at the 20, no return.
  void Downed() {
    // Tells CommonEnd to leave the clock alone and WriteResult to log a downed kick instead of a
    // return.
    noReturn_ = true;
    g_.PlayPhase = "OFFENSE";
    g_.Down = 1;
    g_.YardsToGo = 10;
    g_.YardsToGoal = kTouchbackYardsToGoal;
    Show();
  }

  // Step 14: the fielder in the end zone downs it (false) or brings it out (true).
  bool ReturnFromEndZone() {
    const StatLine& real = Real(receiving_, g_.BallCarrier);
    const int32_t ytg = g_.YardsToGoal;
    // The tests below overwrite each other, so the last one that applies wins: first chance and
    // average, then depth, then his longest real return, and last the high school rule, which
    // downs every kick into the end zone. Reordering them changes who has the final say.
    g_.DecisionCode = "R";
    // At one yard deep (101) this cannot be true, so chance and average do not come into play. At
    // 103 it holds on rolls of 1 and 2, half the time.
    if (ytg > Roll(4) + 100) {
      if (Roll(2) == 1) g_.DecisionCode = "D";
      // One extra return in the divisor avoids dividing by zero and pulls small samples down: a
      // single 30-yard return counts as 15, low enough to be downed on rolls of 4 or 5.
      const double average = static_cast<double>(real.KickReturnYards) / (real.KickReturns + 1);
      if (average < Roll(5) + 12) g_.DecisionCode = "D";
      if (average > Roll(10) + 25) g_.DecisionCode = "R";
    }
    // From 105 yards this may down the ball and from 106 it does so, unless his longest real
    // return covers the full distance, in which case the next line brings it out.
    if (ytg > Roll(2) + 103 && real.KickReturnLong < ytg) g_.DecisionCode = "D";
    if (real.KickReturnLong >= ytg) g_.DecisionCode = "R";
    if (rules_.HighSchoolRules != 0) g_.DecisionCode = "D";

    if (g_.DecisionCode == "D") {
      const int32_t r = Roll(10);
      if (r <= 2) {
        Say("he won't bring it out");
      } else if (r <= 4) {
        Say("he'll down it there");
      } else if (Roll(100) == 1) {
        Say("he'll bring it out");
        Say("now he changes his mind");
        Say("and downs it");
      } else {
        Say("he'll down it");
      }
      if (rules_.HighSchoolRules != 0) g_.PbpLines[static_cast<size_t>(g_.PbpLineCount)] = "for a touchback";
      Downed();
      return false;
    }
    const int32_t r = Roll(10);
    std::string line = r <= 3 ? "he'll return it" : "he'll bring it out";
    if (ytg > Roll(3) + 104) line = "he's going to bring it out!";
    Say(line);
    return true;
  }

  // Step 15: the catch in the field of play, with a lateral now and then.
  void Catch() {
    const int32_t y = 100 - g_.YardsToGoal;
    int32_t catcher = g_.BallCarrier;
    const int32_t deepEnough = Roll(20) + 10;
    const int32_t rare = Roll(50);
    // Laterals need a catch beyond the receivers' 11 to 30 yard line and a 1 in 50 roll. At the
    // 25, rolls of 1 to 14 out of 20 meet the first condition.
    if (y > deepEnough && rare == 1) {
      int32_t other = Returner(3);
      const int32_t drawn = Roll(kRosterPlayers);
      if (!Trim(Record(receiving_, drawn).DefensePosition).empty()) other = drawn;
      // A lateral needs a second player: without a third returner the fielder keeps the ball.
      if (other != g_.BallCarrier && other != 0) {
        // The extra man makes the catch and pitches to BallCarrier, who stays the returner. The
        // return itself is counted here for the catcher; CountReturn sees ReturnLateral and gives
        // the carrier the yards and any touchdown but no second return.
        catcher = other;
        g_.ReturnLateral = 1;
        g_.PenaltyAllowed = 0;
        StatLine& line = ThisGame(receiving_, catcher);
        SaturatingAdd(line.KickReturns, 1);
        line.Games = 1;
      }
    }
    const std::string n = catcher == g_.BallCarrier ? g_.ReturnerName : LastName(receiving_, catcher);
    const std::string at = " at the" + YardText(y);
    const int32_t r = Roll(10);
    if (r == 1 || r == 7) {
      Say("it's " + n + at);
    } else if (r == 2) {
      Say(n + " has it" + at);
    } else if (r == 3) {
      Say(n + " catches it" + at);
    } else if (r == 4) {
      Say(n + at);
    } else if (r >= 8) {
      Say(n + " from the" + YardText(y));
    } else {
      Say("at the" + YardText(y));
      Say("it's " + n);
    }
    if (g_.ReturnLateral == 1) Say("he pitched it to " + g_.ReturnerName + "!");
    g_.PlayPhase = "OFFENSE";
  }

  // Step 16.
  void Return() {
    double expected = ExpectedAverage();
    // Having the hands team on the field costs 5 yards of expected return. The floor of 1 on the
    // next line keeps the formula from getting zero or a negative average.
    if (g_.WatchOnside == "Y") expected -= 5;
    expected = std::max(expected, 1.0);
    const StatLine& real = Real(receiving_, g_.BallCarrier);
    FormulaContext c = Context();
    g_.YardsGained = RoundHalfEven(
        KickReturnYardage(c, expected, real.KickReturns, real.KickReturnTouchdowns, real.KickReturnLong));
    ReachGoal();
  }

  void ReachGoal() {
    // A return cannot gain more than the field allows: 110 yards drawn with 103 to go becomes a
    // 103-yard touchdown. This sets Touchdown but does not clear it.
    if (g_.YardsGained >= g_.YardsToGoal) {
      g_.YardsGained = g_.YardsToGoal;
      g_.Touchdown = "Y";
    }
  }

  // ---- Step 17 -------------------------------------------------------------------------------

  // The onside kick; true when the receiving side's recoverer returns it.
  bool Onside() {
    g_.YardsGained = 0;
    // The kicking side recovers 25 times in 100 by surprise, 10 when the receivers expect it. Both
    // phrases are drawn before that roll, so they use dice whether or not the second one is
    // spoken.
    const int32_t p = g_.WatchOnside == "Y" ? 10 : 25;
    const std::string first = PhraseOf({{3, "onside kick!"}, {4, "onside"}, {10, "onside kick"}});
    const std::string second = PhraseOf({{2, "there's big pile up"},
                                         {4, "who has it?"},
                                         {5, "high hopper"},
                                         {10, "there's a scramble for it"}});
    if (Roll(100) <= p) {
      KickingSideRecovers(first, second);
      return false;
    }
    return ReceivingSideRecovers(first, second);
  }

  void KickingSideRecovers(const std::string& first, const std::string& second) {
    g_.KickoffYards = Roll(5) + 9;
    g_.OnsideRecovered = "Y";
    // Seen from the kicking side, which keeps the ball: from the 35, a 12-yard kick leaves 53 to
    // go. The receivers' version of this sum adds instead of subtracting.
    g_.YardsToGoal = 100 - g_.KickoffYardLine - g_.KickoffYards;
    SetBallInAir(g_.PbpLineCount + 1);
    g_.BallCarrier = DrawKickPlayer(
        kicking_, true,
        [&](int32_t p) {
          const int32_t carries = Roll(50);
          const int32_t catches = Roll(20);
          const int32_t defender = Roll(2);
          const PlayerRecord& r = Record(kicking_, p);
          const StatLine& real = Real(kicking_, p);
          return SpareBack(kicking_, p, carries) ||
                 (Trim(r.OffensePosition) == "WR" && real.Receptions < catches) ||
                 (IsOneOf(Trim(r.DefensePosition), {"LB", "OLB", "ILB", "DB", "S", "CB"}) &&
                  Ratings(kicking_, p).TotalDefense < defender + 3);
        },
        Kicker());
    MarkPlayed(kicking_, g_.BallCarrier);
    g_.KickoffFielder = Roll(7);
    g_.ReturnerName = LastName(kicking_, g_.BallCarrier);

    Say(first);
    if (Roll(2) == 1) Say(second);
    if (Roll(7) == 1) StillFighting();
    Say(g_.ReturnerName + " recovers it!");
    Say(std::string(RTrim(Team(kicking_).City)) + " has the ball!");
    s_.narrator->BuildPlayDescription(s_);
    Show();
    // Possession changes after the play has been shown, so the narrator still sees the sides as
    // they lined up. CommonEnd then logs the result under the side that recovered.
    std::swap(g_.OffenseSide, g_.DefenseSide);
    g_.PlayCall.clear();
  }

  bool ReceivingSideRecovers(const std::string& first, const std::string& second) {
    g_.KickoffYards = Roll(5) + 9;
    // The ball travels 10 to 14 yards, and two separate 1 in 3 chances each add 1 to 10 more, so
    // at most 34.
    for (int i = 0; i < 2; ++i) {
      if (Roll(3) == 1) g_.KickoffYards += Roll(10);
    }
    g_.YardsToGoal = g_.KickoffYardLine + g_.KickoffYards;
    SetBallInAir(g_.PbpLineCount + 1);
    const bool watching = g_.WatchOnside == "Y";
    g_.BallCarrier = DrawKickPlayer(
        receiving_, false,
        [&](int32_t p) {
          const PlayerRecord& r = Record(receiving_, p);
          // When the receivers are watching for the onside kick, the position alone decides and no
          // dice are drawn. Otherwise linemen and linebackers with low ratings are the likely
          // recoverers.
          if (watching) return IsOneOf(Trim(r.OffensePosition), {"RB", "WR", "CB", "S", "DB"});
          const int32_t blocker = Roll(2);
          const int32_t defender = Roll(2);
          const PlayerRatings& ratings = Ratings(receiving_, p);
          return (IsOneOf(Trim(r.OffensePosition), kLinemen) && ratings.RunBlock <= blocker + 3) ||
                 (IsOneOf(Trim(r.DefensePosition), kLinebackers) && ratings.TotalDefense < defender + 3);
        },
        Returner(1));
    const int32_t recoverer = g_.BallCarrier;
    MarkPlayed(receiving_, recoverer);
    g_.KickoffFielder = Roll(7);
    g_.ReturnerName = LastName(receiving_, recoverer);

    Say(first);
    const int32_t secondLine = Roll(5);
    if (secondLine == 1 && g_.KickoffYards < 15) Say(second);
    const int32_t fight = Roll(20);
    if (fight == 1 && g_.KickoffYards < 12) StillFighting();
    const int32_t tooFar = Roll(2);
    if (g_.KickoffYards > 15 && tooFar == 1) Say(g_.KickerName + " kicked it too far");
    Say(g_.ReturnerName + " recovers it");

    const PlayerRecord& r = Record(receiving_, recoverer);
    const bool runner = IsOneOf(Trim(r.OffensePosition), {"RB", "RB-WR", "WR"}) ||
                        IsOneOf(Trim(r.DefensePosition), {"LB", "OLB", "ILB", "DB", "S", "CB"});
    // The roll is drawn even for a man who does not run, keeping the dice in step. A back,
    // receiver or defender of the listed positions tries a return 1 time in 4.
    const bool tries = Roll(100) > 75;
    if (!(runner && tries)) {
      // Credits the recovery as a return here because AfterReturn, whose CountReturn would add it,
      // is skipped on this path.
      if (OnRoster(recoverer)) SaturatingAdd(ThisGame(receiving_, recoverer).KickReturns, 1);
      s_.narrator->BuildPlayDescription(s_);
      Show();
      g_.PlayPhase = "OFFENSE";
      g_.PlayCall.clear();
      return false;
    }
    // Usually a short run of 1 to 5 yards; 1 time in 100 it is replaced by anything from 1 to 100,
    // which ReachGoal cuts to the distance left.
    g_.YardsGained = Roll(5);
    if (Roll(100) == 1) g_.YardsGained = Roll(100);
    g_.YardsToGoal = g_.KickoffYardLine + g_.KickoffYards;
    SetBallInAir(g_.PbpLineCount);
    ReachGoal();
    return true;
  }

  void StillFighting() {
    Say("they're still fighting for it!");
    Say(".");
    Say(".");
  }

  // Proposes players of `side` until one is taken: a roster index taken when he can play for the
  // side and `takes` him (its own draws), then 1 in 100 whoever stands in slot 7..11 of a drawn
  // formation (the defensive one for the kicking side), an empty slot taking nobody.
  int32_t DrawKickPlayer(int32_t side, bool defensiveFormation, const std::function<bool(int32_t)>& takes,
                         int32_t fallback) {
    const size_t s = Side(side);
    const Lineups& l = slots_.lineups;
    // The limit on attempts keeps a roster where nobody qualifies from looping forever. After it,
    // the first fieldable player in roster order is used, and if there is none, the fallback.
    for (int attempt = 0; attempt < kMaxKickPlayerDraws; ++attempt) {
      int32_t taken = 0;
      const int32_t p = Roll(kRosterPlayers);
      const PlayerRecord& r = Record(side, p);
      const bool eligible =
          r.Team == g_.GameTeams[s] && r.Injury == 0 && l.Sidelined[s][Player(p)] == 0 && r.Inactive != 99;
      if (eligible && takes(p)) taken = p;
      const auto slot = static_cast<size_t>(Roll(5) + 6);
      const auto formation = static_cast<size_t>(Roll(12));
      // Slot, formation and this roll are drawn even when a player was already taken, and a hit
      // replaces him. If the drawn slot is empty the earlier choice is lost too, and the search
      // goes on.
      if (Roll(100) == 1) {
        taken =
            defensiveFormation ? l.DefenseLineup[s][formation][slot] : l.OffenseLineup[s][formation][slot];
      }
      if (taken != 0) return taken;
    }
    const LineupGameState state = SessionLineupState(s_, side);
    for (int32_t p = 1; p <= kRosterPlayers; ++p) {
      if (IsFieldable(slots_, side, p, state)) return p;
    }
    return fallback;
  }

  // ---- Steps 18 to 20 ------------------------------------------------------------------------

  void AfterReturn() {
    if (g_.Touchdown != "Y") {
      const StatLine& real = Real(receiving_, g_.BallCarrier);
      double fumbles = real.Fumbles;
      double rushes = real.RushAttempts;
      double receptions = real.Receptions;
      double puntReturns = real.PuntReturns;
      double kickReturns = real.KickReturns;
      double sacked = real.TimesSacked;
      FormulaContext c = Context();
      g_.FumbleOutcome = FumbleChance(c, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
      // Reaching the goal line takes priority over a fumble, so a scoring return cannot also be
      // lost.
      if (g_.YardsGained >= g_.YardsToGoal) g_.FumbleOutcome = "N";
    }
    g_.PlayKind = 5;
    s_.narrator->BuildPlayDescription(s_);
    // The return is described before the fumble is resolved, which puts the run ahead of the
    // recovery in the narration. Afterwards the statistics treat "D" as recovered by the kicking
    // side, and CommonEnd reads "O" as the receiving side.
    if (g_.FumbleOutcome == "Y") {
      FormulaContext c = Context();
      ResolveFumble(c);
    }
    DrawSpecialistInjury(s_, kicking_, Kicker(), SpecialistKick::kKickoff);
    Show();
    ClippingFlag();
    Statistics();
  }

  void ClippingFlag() {
    // `f` is the chance in 100 of a clip before the rules factor, and the later tests override the
    // earlier ones. A 20-yard return has 12 when the first roll is 1 to 4 and otherwise 3; a
    // 40-yard return has 19 on second rolls of 1 to 14 and otherwise 12. Returns up to 15 yards
    // and onside kicks have none.
    int32_t f = 3;
    const int32_t medium = Roll(15);
    if (g_.YardsGained > medium + 15) f = 12;
    const int32_t longer = Roll(25);
    if (g_.YardsGained > longer + 25) f = 19;
    if (g_.YardsGained <= 15 || Called("KICKONSIDE")) f = 0;
    const int32_t flag = Roll(100);
    g_.PenaltyOnPlay = flag <= f * KickPenaltyFactor(rules_.PenaltyLevel) ? "Y" : "N";
    if (KickFlagDropped(g_, rules_)) g_.PenaltyOnPlay = "N";
    if (g_.PenaltyOnPlay != "Y") return;
    g_.PenaltyKind = "CLIP";
    g_.ReturnTeamFoul = "Y";
    // A fumble cancels the flag, so the penalty check and the recovery do not both try to place
    // the ball.
    if (g_.FumbleOutcome != "N") {
      g_.PenaltyOnPlay = "N";
      return;
    }
    CheckPenalty(s_);
  }

  void Statistics() {
    // Players are paired with fixed sides here, before any swap of possession in CountReturn.
    // Entry 2 keeps its default, and entry 4 is filled in CommonEnd once the recoverer is known.
    update_[0] = {g_.PlayDefender, kicking_};
    update_[1] = {Kicker(), kicking_};
    update_[3] = {g_.BallCarrier, receiving_};
    if (g_.PlayStands == "Y" && CountReturn()) return;
    g_.OnsideRecovered = "N";
    if (g_.Safety == "Y") ScoreSafety();
  }

  // Counts the return; true when the play goes straight on to the common end.
  bool CountReturn() {
    const bool fumble = g_.FumbleOutcome != "N";
    if (OnRoster(g_.PlayDefender)) {
      StatLine& tackler = ThisGame(kicking_, g_.PlayDefender);
      // On a touchdown nobody made the tackle, so none is credited; a forced fumble still counts
      // either way.
      if (g_.Touchdown != "Y") {
        SaturatingAdd(tackler.Tackles, 1);
        tackler.Games = 1;
        if (tackler.Tackles > 250) tackler.Tackles = 250;
      }
      if (fumble) SaturatingAdd(tackler.ForcedFumbles, 1);
    }
    if (OnRoster(g_.BallCarrier)) {
      StatLine& returner = ThisGame(receiving_, g_.BallCarrier);
      RaiseLongest(returner.KickReturnLong, g_.YardsGained);
      if (g_.ReturnLateral != 1) SaturatingAdd(returner.KickReturns, 1);
      SaturatingAdd(returner.KickReturnYards, g_.YardsGained);
    }
    SaturatingAdd(g_.TeamKickReturns[Side(receiving_)], 1);
    SaturatingAdd(g_.TeamKickReturnYards[Side(receiving_)], g_.YardsGained);

    if (!fumble) {
      if (g_.Touchdown == "Y") {
        if (OnRoster(g_.BallCarrier))
          SaturatingAdd(ThisGame(receiving_, g_.BallCarrier).KickReturnTouchdowns, 1);
        AddPoints(receiving_, 6);
        AddSummaryLine(g_, FixedText(Team(receiving_).City, 15) + " TD " + g_.ReturnerName +
                               SignedNumber(g_.YardsGained) + " kick return");
        return false;
      }
      g_.Down = 1;
      g_.YardsToGo = 10;
      g_.YardsToGoal =
          g_.PenaltyKind == "CLIP" ? 100 - g_.YardsGained : g_.YardsToGoal - g_.YardsGained - g_.PenaltyYards;
      // A return that ends inside its own end zone would leave more than 99 to go: 105 minus 4
      // yards is 101, brought back to 99. The line after it makes first and goal, so with 6 yards
      // left the distance to gain is 6 instead of 10.
      g_.YardsToGoal = std::clamp(g_.YardsToGoal, 1, 99);
      g_.YardsToGo = std::min(g_.YardsToGo, g_.YardsToGoal);
      return true;
    }

    const bool kickingRecovered = g_.FumbleOutcome == "D";
    const int32_t recovering = kickingRecovered ? kicking_ : receiving_;
    if (OnRoster(g_.BallCarrier)) SaturatingAdd(ThisGame(receiving_, g_.BallCarrier).Fumbles, 1);
    SaturatingAdd(g_.TeamFumbles[Side(receiving_)], 1);
    // A turnover is charged only when the kicking side gets the ball; a fumble the receivers
    // recover counts as a fumble alone.
    if (kickingRecovered) SaturatingAdd(g_.Turnovers[Side(receiving_)], 1);
    if (OnRoster(g_.FumbleRecoverer))
      SaturatingAdd(ThisGame(recovering, g_.FumbleRecoverer).FumblesRecovered, 1);
    if (g_.Touchdown == "Y") {
      if (OnRoster(g_.FumbleRecoverer))
        SaturatingAdd(ThisGame(recovering, g_.FumbleRecoverer).FumbleTouchdowns, 1);
      AddPoints(recovering, 6);
      AddSummaryLine(g_, FixedText(Team(recovering).City, 15) + " TD " +
                             LastName(recovering, g_.FumbleRecoverer) + " fumble recovery");
      // The side that scored must be OffenseSide for the try that follows, since the extra-point
      // code treats OffenseSide as the kicking side.
      if (kickingRecovered) std::swap(g_.OffenseSide, g_.DefenseSide);
      return false;
    }
    g_.Down = 1;
    g_.YardsToGo = 10;
    // When the kickers recover, the field turns round. A carrier with 95 to go who gains 25
    // fumbles with 70 left, which is 30 for the other side; a 5-yard return of the fumble makes it
    // 25. If his own side recovers, the same 5 yards leave 65.
    g_.YardsToGoal = kickingRecovered ? 100 - (g_.YardsToGoal - g_.YardsGained) - g_.FumbleReturnYards
                                      : g_.YardsToGoal - g_.YardsGained - g_.FumbleReturnYards;
    g_.YardsToGo = std::min(g_.YardsToGo, g_.YardsToGoal);
    if (kickingRecovered) std::swap(g_.OffenseSide, g_.DefenseSide);
    return true;
  }

  void AddPoints(int32_t side, int32_t points) {
    // Periods beyond 6 are added to the sixth column, and a quarter below 1 to the first, so the
    // index stays within the columns used.
    const size_t quarter = static_cast<size_t>(std::clamp(g_.Quarter, 1, 6));
    SaturatingAdd(g_.QuarterScores[Side(side)][quarter], points);
    SaturatingAdd(g_.Score[Side(side)], points);
  }

  // Step 20.9: the kicking side scores two.
  void ScoreSafety() {
    g_.HurryUp = "N";
    g_.ClockStops = "Y";
    AddPoints(kicking_, 2);
    int32_t tackler = g_.PlayDefender;
    // Without a pass result the man credited is drawn by PickSacker and read from Tackler; with
    // one, the defender picked before the kick keeps the credit.
    if (Trim(g_.PassResult).empty()) {
      PickSacker(s_);
      tackler = g_.Tackler;
    }
    if (OnRoster(tackler)) SaturatingAdd(ThisGame(kicking_, tackler).Safeties, 1);
    const int32_t clock = std::max(g_.QuarterClock, 0);
    // Pads the seconds to two digits, so 125 seconds reads 2:05.
    const std::string clockText =
        " " + std::to_string(clock / 60) + ":" + (clock % 60 < 10 ? "0" : "") + std::to_string(clock % 60);
    AddSummaryLine(g_, FixedText(FixedText(Team(kicking_).City, 15) + " SAFETY " +
                                     LastName(kicking_, tackler) + " " + clockText,
                                 kScoringLineWidth) +
                           " " + SummaryScoreText(g_.Score[1], g_.Score[2]));
    Say("SAFETY by " + std::string(Trim(slots_.SlotShortNames[Side(kicking_)][Player(tackler)])));
    SaturatingAdd(g_.TeamSafeties[Side(kicking_)], 1);
    g_.PlayPhase = "OFFENSE";
  }

  // ---- Step 21 -------------------------------------------------------------------------------

  void CommonEnd() {
    if (!noReturn_) {
      RunOffClock(s_);
      g_.PlayPhase = "OFFENSE";
    }
    // Must follow the line that sets OFFENSE, since a touchdown sends the game to the try instead.
    if (g_.Touchdown == "Y") g_.PlayPhase = "EXTRAPOINT";
    // The log text is built from the touchdown, fumble and penalty fields, so it has to be written
    // before ResetPlayState.
    WriteResult();
    const int32_t fullQuarter = rules_.QuarterMinutes * 60;
    // Without a touchdown the period check runs below 165 seconds. With one, it runs here only in
    // overtime once the clock has moved; in the first four quarters the try comes next.
    if ((g_.Touchdown != "Y" && g_.QuarterClock < kPeriodEndCheckSeconds) ||
        (g_.Touchdown == "Y" && g_.Quarter > 4 && g_.QuarterClock < fullQuarter)) {
      CheckPeriodEnd(s_);
    }
    // SetUp leaves one of the four kick calls, so this value can only have been set while the play
    // ran. It means another kickoff follows.
    if (Called("STARTHALF")) g_.PlayPhase = "KICKOFF";
    // The reset clears the cursor, but the kicker it names still has to leave the lineups.
    const int32_t pending = g_.PlayerCursor;
    // The recovery is copied out before the reset and used for the update after it. An outcome
    // other than "O" or "D" sends player 0 and side 0.
    const int32_t recoverySide = g_.FumbleOutcome == "O"   ? receiving_
                                 : g_.FumbleOutcome == "D" ? kicking_
                                                           : 0;
    const int32_t recoverer = recoverySide == 0 ? 0 : g_.FumbleRecoverer;
    ResetPlayState(g_);
    update_[4] = {recoverer, recoverySide};
    SendSpecialUpdate(g_, slots_, hooks_, update_);
    g_.YardsToGoal = std::min(g_.YardsToGoal, 99);
    if (!Quick()) {
      hooks_.SaveGameCheckpoint();
      hooks_.RedrawScoreboard();
    }
    g_.PlayerCursor = pending;
    ReplaceInjuredSpecialist(s_, SpecialistKick::kKickoff);
  }

  // The play-log line takes its text only in a game whose log somebody reads.
  void WriteResult() {
    if (!PlayLogKept(s_)) return;
    // Uses the side holding the ball now, so an onside kick recovered by the kickers is logged
    // under their abbreviation.
    const std::string a = FixedText(Team(g_.OffenseSide).Abbreviation, 3);
    std::string text;
    if (noReturn_) {
      text = a + " kick downed";
    } else {
      text = a + " " + g_.ReturnerName + " ret of" + SignedNumber(g_.YardsGained);
      if (g_.FumbleOutcome != "N") text = std::string(Trim(text)) + " FMB";
    }
    // A penalty that was not on the return team replaces the whole return text; the touchdown mark
    // is added afterwards and so survives it.
    if (g_.PenaltyEnforced == "Y" && g_.ReturnTeamFoul != "Y")
      text = a + " Pen" + SignedNumber(g_.PenaltyYards);
    if (g_.FumbleOutcome == "Y") text += " FMB";
    if (g_.Touchdown == "Y") text = std::string(Trim(text)) + " TD";
    LogLine(g_, g_.PlayLogCount).Description = FixedText(text, kPlayTextWidth);
  }

  // ---- Shared sub-steps ----------------------------------------------------------------------

  void SayUsageWarning() {
    if (!Trim(g_.UsageNote).empty()) Say(g_.UsageNote);
  }

  // The show: the flag's line, the usage warning, then the narration is shown.
  void Show() {
    // The reveal line has to be fixed before the usage note is added and the narration shown.
    // Quick play leaves it at the 0 set by the reset.
    if (!Quick() && g_.PenaltyOnPlay == "Y") SetPenaltyRevealLine(s_);
    g_.ReplayingHistory = "N";
    SayUsageWarning();
    s_.narrator->ShowPlayByPlay(s_);
  }

  // A return's formulas belong to the driver's quiet run like a scrimmage play's, so their memos
  // of the real-life lines (the defenders' fumble sums) hold across the run.
  FormulaContext Context() { return SessionFormulas(s_); }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
  const RulesRecord& rules_;
  Dice& dice_;
  GameHooks& hooks_;
  int32_t receiving_ = 1;
  int32_t kicking_ = 2;
  bool noReturn_ = false;
  SpecialUpdatePlayers update_{};
};

}  // namespace

void RunKickoffPlay(Session& session) {
  // Each kickoff gets a new object, so `noReturn_` and the update list start clean and nothing
  // carries over except through the session.
  KickoffPlay(session).Run();
}

}  // namespace huddle
