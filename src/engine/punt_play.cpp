/*
 * Plays one punt from the snap call to the state of the next play, including the free kick after a
 * safety, fakes, blocks, bad snaps, fouls and fumbles. A short-lived object runs the steps in a
 * fixed order and passes results along through the session's game record, above all the outcome
 * code, kick distance, return yards and fumble outcome. Later steps may overwrite the outcome left
 * by earlier ones, so their order is part of the rules. A pre-snap foul ends the play early, and
 * fakes and fumbled snaps go to the scrimmage play instead of the kick steps. Everything random
 * comes from the session's dice, so moving or dropping a roll changes what follows.
 */
#include "engine/punt_play.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/dice.h"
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
#include "engine/kick_plays.h"
#include "engine/kicking.h"
#include "engine/penalty_check.h"
#include "engine/penalty_state.h"
#include "engine/play_defender.h"
#include "engine/play_log_text.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "engine/scrimmage_play.h"
#include "engine/snap_players.h"
#include "engine/stat_counters.h"
#include "engine/turnovers.h"
#include "model/film.h"

namespace huddle {
namespace {

size_t At(int32_t index) {
  return static_cast<size_t>(index);
}

// CommonEnd asks for the period-end check only when the quarter clock is below this, unless the
// punt ended in a touchdown.
constexpr int32_t kPeriodEndCheckSeconds = 165;
// The receiver of a fake pass is drawn from, and as a last resort searched among, roster places 1
// to this.
constexpr int32_t kFakePassRoster = 60;

// True for the four calls that really kick. Fakes and the FUMBLEPUNT call set by BadSnap are not
// among them.
bool IsKickCall(const std::string& call) {
  return IsOneOf(call, {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "PUNTQUICK"});
}

// The return call as the play log's defensive column shows it.
std::string ReturnCallText(const Game& g) {
  // The lower-cased call is what remains for calls not named below. Watching for fakes is tested
  // last and so hides even a BLOCK call.
  std::string text = LowerCase(g.PuntReturnCall);
  if (g.PuntReturnCall == "RETURN") text = "Return";
  if (g.PuntReturnCall == "LETROLL") text = "LetRoll";
  if (g.PuntReturnCall == "BLOCK") text = "Block";
  if (g.PuntWatchFakes == "Y") text = "WatchFake";
  return text;
}

std::string PuntCallText(const std::string& call) {
  if (call == "PUNTDEEP") return "Pt-deep";
  if (call == "PUNTSIDELINE") return "Pt-side";
  if (call == "PUNTPOOCH") return "Pt-pooch";
  if (call == "PUNTQUICK") return "Pt-quick";
  return "";
}

// The state of a single punt. The sides and the free-kick mark are copied at construction because
// the steps below swap the sides in the game record and rewrite its Safety field while they still
// need the original values.
class PuntPlay {
 public:
  explicit PuntPlay(Session& s)
      : s_(s),
        g_(s.game),
        slots_(s.slots),
        rules_(s.league.LeagueRules),
        kicking_(g_.OffenseSide),
        receiving_(g_.DefenseSide),
        freeKick_(g_.Safety == "Y") {}

  // Without two valid sides nothing is touched. Otherwise each step relies on the fields the
  // earlier ones set, and two early exits, the pre-snap foul and the hand-over to the scrimmage
  // play, skip CommonEnd.
  void Run() {
    if (!IsPlaySide(kicking_) || !IsPlaySide(receiving_)) return;
    SetUp();
    OpenFilmEntry();
    WornReturner();
    DrawFlags();
    PreKickState();
    if (PreSnapFoul()) return;
    // A free kick can be neither blocked nor badly snapped, and whatever was called it is a deep
    // punt with a return.
    if (freeKick_) {
      g_.PlayCall = "PUNTDEEP";
      g_.PuntReturnCall = "RETURN";
      g_.PuntOutcome = "RET";
    } else {
      Block();
      // A blocked punt keeps its outcome; a bad snap would replace it with F and turn the play
      // into a scrimmage run.
      if (g_.PuntOutcome != "BK") BadSnap();
    }
    Fakes();
    if (HandedToScrimmage()) return;
    Kick();
    Narrate();
    // A wiped-out punt has already had its down, distance and clock handled, so these three steps
    // must not run again for it.
    if (!PuntWipedOut()) {
      CountStatistics();
      PlaceBall();
      RunClock();
    }
    WriteResult();
    CommonEnd();
  }

 private:
  bool Quick() const { return g_.QuickPlayMode == "Y"; }
  // Read afresh at each use, because OutOfBoundsByCall and Length can still replace a BK given by
  // the block draw.
  bool Blocked() const { return g_.PuntOutcome == "BK"; }
  int32_t Roll(int32_t n) { return s_.dice->RollDice(n); }
  // Of the driver's quiet run, as at a kickoff.
  FormulaContext Formulas() { return SessionFormulas(s_); }

  // The punter of the lineup, who is not always the man kicking: on a quick kick kicker_ is the
  // player in the quarterback's slot.
  int32_t Punter() const { return slots_.lineups.Punter[At(kicking_)]; }
  // Looked up in the lineup on each call, so it gives the replacement once WornReturner has had
  // the slot refilled.
  int32_t Returner() const { return slots_.lineups.PuntReturner[At(receiving_)]; }
  const StatLine& Real(int32_t side, int32_t player) const {
    return slots_.SlotStats[kRealStats][At(side)][At(PlayerEntry(player))];
  }
  // Writable access to a real-life line, used only where FairCatchTendency corrects it.
  StatLine& RealToRepair(int32_t side, int32_t player) {
    return slots_.SlotStats[kRealStats][At(side)][At(PlayerEntry(player))];
  }
  const StatLine& Season(int32_t side, int32_t player) const {
    return slots_.SlotStats[kSeasonStats][At(side)][At(PlayerEntry(player))];
  }
  // Callers test the result for null before counting anything.
  StatLine* GameLine(int32_t side, int32_t player) { return GameStatLine(slots_, side, player); }
  void MarkPlayed(int32_t side, int32_t player) { MarkPlayedInGame(slots_, side, player); }
  const TeamRecord& Team(int32_t side) const { return slots_.SlotTeams[At(side)]; }
  // The play-log line takes texts only in a game whose log somebody reads (PlayLogKept).
  bool LogTexts() const { return logOpened_ && PlayLogKept(s_); }
  void WriteLogResult(const std::string& text) {
    if (LogTexts()) WriteKickResult(g_, text);
  }
  std::string PenaltyResult(int32_t penalisedSide) const {
    return KickPenaltyResult(g_, slots_, penalisedSide);
  }

  // Step 1.
  void SetUp() {
    g_.SpecialFormation = 0;
    g_.FlagRevealLine = 0;
    g_.FumbleLateralReceiver = 0;
    g_.InjuredPlayer = 0;
    g_.PuntOutcome = "RET";
    g_.PlayKind = 3;
    SetDefaultFormations(s_);
    MarkPlayed(kicking_, slots_.lineups.Holder[At(kicking_)]);
    MarkPlayed(kicking_, slots_.lineups.LongSnapper[At(kicking_)]);
    MarkPlayed(kicking_, Punter());
    // A quick kick is kicked by whoever stands in the quarterback's slot.
    kicker_ = g_.PlayCall == "PUNTQUICK" ? OffensePlayerInSlot(g_, slots_, kQuarterbackSlot) : Punter();
  }

  // Step 2: the fakes get their film entry from the scrimmage play.
  void OpenFilmEntry() {
    // Nothing is opened for a fake or on a network client. logOpened_ remembers this for the
    // result text and for HandedToScrimmage, which takes the entry back.
    if (!IsOneOf(g_.PlayCall, {"FAKERUN", "FAKEPASS"}) && g_.NetClient != "Y") {
      RecordFilmPlay(s_);
      logOpened_ = true;
      if (LogTexts()) {
        PlayLogLine& line = LogLine(g_, g_.PlayLogCount);
        line.OffenseCode = "---";
        line.DefenseCode = "---";
        line.DefenseCallText = ReturnCallText(g_);
        line.OffenseCallText = PuntCallText(g_.PlayCall);
      }
    }
    g_.FieldRedrawNeeded = "Y";
    g_.DefenseCall = "BASIC";
    g_.PuntOutcome = "RET";
  }

  // Step 3: a computer-coached receiving side rests a returner used beyond his real season.
  void WornReturner() {
    if (g_.SideController[At(receiving_)] == "C") {
      const std::string& rule = s_.league.RulesText.ReturnerUsageRule;
      const bool usageRule = rule == "YES" || rule == "Y";
      const int32_t returner = Returner();
      // With 20 real returns the limit is 22, so the 23rd return of the season marks him as
      // overused.
      const bool overused = Season(receiving_, returner).PuntReturns >
                            RoundHalfEven(1.1 * Real(receiving_, returner).PuntReturns);
      // All three rolls are made before the test, so the dice advance equally whether or not the
      // usage rule applies.
      const int32_t tired = Roll(2);
      const int32_t era = Roll(10);
      const int32_t oldTimes = Roll(2);
      // Either the usage rule is on, he is overused and one roll in two agrees, or the era roll
      // reaches the team's season and a second even roll agrees. A 1930 team, for example, needs
      // an era roll of 5 or more.
      const bool worn = (usageRule && overused && tired == 1) ||
                        (era + 1925 >= Team(receiving_).SeasonYear && oldTimes == 1);
      if (worn) {
        // The slot is emptied before the refill is asked for. The name and the played mark below
        // are set afterwards, so they belong to the man who actually returns.
        slots_.lineups.PuntReturner[At(receiving_)] = 0;
        g_.TeamSlot = receiving_;
        SessionLineupRefill(s_)(receiving_);
      }
    }
    g_.ReturnerName = std::string(Trim(LastName(slots_, receiving_, Returner())));
    MarkPlayed(receiving_, Returner());
  }

  // Step 4.
  void DrawFlags() {
    const double h = KickPenaltyFactor(rules_.PenaltyLevel);
    g_.PenaltyOnPlay = "N";
    g_.PreSnapFoul = "N";
    const int32_t early = Roll(656);
    // The comparison is strict: with a factor of 1, rolls up to 11 out of 656 give a foul and 12
    // does not.
    if (12 * h > early) g_.PreSnapFoul = "Y";
    const int32_t flag = Roll(100);
    if (6 * h >= flag) g_.PenaltyOnPlay = "Y";
    // Going for the block adds a second, separate chance of a flag: with a factor of 1, 15 in 100
    // on top of the ordinary 6 in 100.
    if (g_.PuntReturnCall == "BLOCK") {
      const int32_t rush = Roll(100);
      if (15 * h >= rush) g_.PenaltyOnPlay = "Y";
    }
    if (KickFlagDropped(g_, rules_)) g_.PenaltyOnPlay = "N";
    // Cleared only after the rolls, so a free kick uses up the same flag dice as any other punt.
    if (freeKick_) {
      g_.PenaltyOnPlay = "N";
      g_.PreSnapFoul = "N";
    }
  }

  // Step 5.
  void PreKickState() {
    g_.CoverageType = "ZONE";
    g_.HurryUp = "N";
    g_.ClockStops = "Y";
    // Blank means undecided. The draws that follow write a code only when something happens, and
    // Kick turns what is still blank into RET.
    g_.PuntOutcome = " ";
    g_.PenaltyEnforced = "N";
  }

  // Step 6; true when a pre-snap foul ended the play before the kick.
  bool PreSnapFoul() {
    if (freeKick_) return false;
    // Penalty level 3 discards the foul even though the dice gave one; PuntWipedOut does the same
    // for fouls during the play.
    if (rules_.PenaltyLevel == 3) g_.PreSnapFoul = "N";
    if (g_.PreSnapFoul != "Y") return false;
    const int32_t r = Roll(100);
    // 92 rolls in 100 charge the kicking side, the rest the receiving side.
    const bool offence = r <= 92;
    g_.PenaltyKind = offence ? "OFFPRE" : "DEFPRE";
    CheckPenalty(s_);
    WriteLogResult(PenaltyResult(offence ? kicking_ : receiving_));
    g_.PlayPhase = "OFFENSE";
    if (!Quick()) s_.hooks->SaveGameCheckpoint();
    ResetPlayState(g_);
    return true;
  }

  // Step 8.
  void Block() {
    // The tackler comes from the kicking side's own defensive lineup, at a random formation and
    // slot, because that side covers the return.
    const int32_t slot = Roll(11);
    const int32_t formation = Roll(11);
    g_.PlayDefender = slots_.lineups.DefenseLineup[At(kicking_)][At(formation)][At(slot)];
    g_.TacklerName = std::string(Trim(LastName(slots_, kicking_, g_.PlayDefender)));
    const int32_t p = Real(kicking_, kicker_).Punts;
    const int32_t b = Real(kicking_, kicker_).PuntsBlocked;
    if (g_.PuntReturnCall != "BLOCK") {
      // A kicker with 60 punts and 2 blocks rolls 63 sides and is blocked on 1 or 2. With no
      // blocks on his line he is not blocked here, and the added 1 keeps the die valid for an
      // empty line.
      if (b >= Roll(p + b + 1)) g_.PuntOutcome = "BK";
      return;
    }
    const int32_t rush = Roll(p + b + 9);
    // With 60 punts and 2 blocks the die has 71 sides and the limit is 4.6, so 1 to 4 block the
    // kick. Even a kicker never blocked in real life is caught on a 1.
    if (rush <= 1.8 * b + 1) g_.PuntOutcome = "BK";
    // A second, independent chance that grows with his real blocks: 1 in 300 for none, 1 in 150
    // for one, 1 in 50 for more.
    const int32_t lucky = Roll(b == 0 ? 300 : b == 1 ? 150 : 50);
    if (lucky == 1) g_.PuntOutcome = "BK";
    const int32_t stayHome = Roll(10);
    // A side that rushes while also watching for fakes loses the block on nine rolls in ten. This
    // is reached only with the BLOCK call.
    if (g_.PuntWatchFakes == "Y" && stayHome < 10) g_.PuntOutcome.clear();
  }

  // Step 9.
  void BadSnap() {
    const int32_t snapper = slots_.lineups.LongSnapper[At(kicking_)];
    g_.BadSnapOdds = PuntBadSnapOdds(slots_.SlotPlayers[At(kicking_)][At(PlayerEntry(snapper))],
                                     Team(kicking_).SeasonYear);
    const int32_t snap = Roll(g_.BadSnapOdds);
    const int32_t rare = Roll(1000);
    const int32_t runner = Roll(100);
    // Three separate ways to lose the snap: the snapper's own odds, a flat 1 in 1000, and 1 in 100
    // when the kicker has rushed in real life.
    if (snap == 1 || rare == 1 || (Real(kicking_, kicker_).RushAttempts > 0 && runner == 1)) {
      g_.PuntOutcome = "F";
      // Replacing the call is what sends the play to the scrimmage run in HandedToScrimmage. It
      // also cancels a called fake, since Fakes looks for the original call.
      g_.PlayCall = "FUMBLEPUNT";
    }
  }

  // Step 10.
  void Fakes() {
    if (g_.PlayCall == "FAKERUN") {
      g_.PlayKind = 1;
      g_.BallCarrier = Punter();
    } else if (g_.PlayCall == "FAKEPASS") {
      g_.PlayKind = 2;
      g_.BallCarrier = FakePassReceiver();
    }
  }

  // He must be active, still on this team, uninjured and not on the sideline.
  bool Eligible(int32_t player) const {
    const PlayerRecord& record = slots_.SlotPlayers[At(kicking_)][At(player)];
    return record.Inactive != 99 && record.Team == g_.GameTeams[At(kicking_)] && record.Injury == 0 &&
           slots_.lineups.Sidelined[At(kicking_)][At(player)] == 0;
  }

  int32_t FakePassReceiver() {
    for (int32_t draw = 0; draw < kMaxFakePassDraws; ++draw) {
      const int32_t player = Roll(kFakePassRoster);
      const int32_t catches = Real(kicking_, player).Receptions;
      const int32_t open = Roll(5);
      const int32_t record = Roll(7);
      const int32_t rare = Roll(1000);
      // Both catch tests must pass. With 3 real catches the record roll must be 4 or less and the
      // open roll 2 or less; with 6 or more catches he is always taken. A man without catches
      // needs a record roll of 1 and the 1 in 1000.
      if (Eligible(player) && catches >= record - 1 && (open < catches || rare == 1)) return player;
    }
    // Nobody qualified in all those draws: the surest pair of hands among them.
    int32_t best = 0;
    // Starting below zero lets an eligible man without catches be chosen. On equal catches the
    // lower roster place stays.
    int32_t mostCatches = -1;
    for (int32_t player = 1; player <= kFakePassRoster; ++player) {
      const int32_t catches = Real(kicking_, player).Receptions;
      if (Eligible(player) && catches > mostCatches) {
        best = player;
        mostCatches = catches;
      }
    }
    // Still 0 when no one on the roster is eligible.
    return best;
  }

  // Step 19: the fakes and the fumbled snap are run as scrimmage plays.
  bool HandedToScrimmage() {
    if (g_.PlayCall == "FUMBLEPUNT") {
      g_.PlayKind = 1;
      g_.BallCarrier = kicker_;
      g_.FumbleOutcome = "Y";
      g_.YardsGained = FumbledSnapLoss(*s_.dice, g_.YardsToGoal);
      // A fake turned into a bad snap never opened an entry, so there is then nothing to take
      // back.
      if (logOpened_) {
        // The scrimmage play opens its own entry in their place.
        --g_.PlayLogCount;
        --g_.FilmPlayCount;
      }
    } else if (g_.PlayCall == "FAKEPASS") {
      g_.Passer = Punter();
    } else if (g_.PlayCall != "FAKERUN") {
      // A real kick goes on in Run. A FAKERUN needs no more preparation than Fakes gave it and
      // falls through to the scrimmage play.
      return false;
    }
    RunScrimmagePlay(s_);
    return true;
  }

  // Step 11.
  void Kick() {
    // The outcome is settled in layers: out of bounds by call, length, touchback, the return call,
    // the bounce near the goal, then the returner's own habit. What is still undecided at the end
    // is returned.
    PickPlayDefender(g_, slots_, s_.tables, *s_.dice, ProposalDraws::kLazy, &s_.tallies.PlayDefenders,
                     s_.tallies.QuietRunFor(s_.hooks));
    OutOfBoundsByCall();
    Length();
    if (g_.KickDistance >= g_.YardsToGoal) g_.PuntOutcome = "TB";
    if (g_.PuntReturnCall == "LETROLL" && !IsOneOf(g_.PuntOutcome, {"TB", "BK"})) {
      g_.PuntOutcome = "RD";
      if (Roll(3) == 1) g_.PuntOutcome = "OB";
    }
    // A called fair catch needs a kick of more than 10 yards and yields to a ball already rolling
    // dead, out of bounds, in the end zone or blocked.
    if (g_.PuntReturnCall == "FAIRCATCH" && g_.KickDistance > 10 &&
        !IsOneOf(g_.PuntOutcome, {"RD", "OB", "TB", "BK"})) {
      g_.PuntOutcome = "FC";
    }
    const int32_t nearGoal = Roll(3);
    // The margin is 4 to 6 yards. From 60 yards out a 55-yard punt lands at the 5, so only a roll
    // of 3 gives it the one-in-eight chance of a touchback.
    if (g_.YardsToGoal - g_.KickDistance < nearGoal + 3) {
      // Coming down a few yards from the goal line, it bounces into the end zone now and then.
      const int32_t bounce = Roll(8);
      if (bounce == 1) g_.PuntOutcome = "TB";
    }
    // A touchback is credited only with the distance to the goal line: 45 yards kicked from 40 out
    // count as 40.
    if (g_.PuntOutcome == "TB") g_.KickDistance = g_.YardsToGoal;
    FairCatchTendency();
    if (IsKickCall(g_.PlayCall) && !IsOneOf(g_.PuntOutcome, {"BK", "F", "OB", "TB", "FC", "RD"})) {
      g_.PuntOutcome = "RET";
    }
    // Return reads the expected figure, so it must be worked out first.
    ExpectedReturn();
    Return();
    const int32_t h = NextPlayHistory(g_);
    g_.PlayHistoryPuntReturn[At(h)] = g_.ExpectedPuntReturn;
    g_.PlayHistoryResult[At(h)] =
        g_.PuntOutcome == "RET" ? PlainNumber(g_.ReturnYards) : std::string(g_.PuntOutcome);
    // Who took part is noted now for the network update CommonEnd sends. Place 1 stays empty, and
    // place 4 is filled there with any fumble recoverer.
    update_[0] = {g_.PlayDefender, kicking_};
    update_[1] = {0, 0};
    update_[2] = {Punter(), kicking_};
    update_[3] = {Returner(), receiving_};
  }

  // Step 11.2: made whatever the block draw gave; a ball out of bounds or downed here was not
  // blocked after all.
  void OutOfBoundsByCall() {
    const ShortText& call = g_.PlayCall;
    if (call == "PUNTSIDELINE") {
      // The strict comparison makes the chance 85 in 100 from 45 yards or nearer, 65 up to 55
      // yards, and 55 from farther out.
      const int32_t gate = g_.YardsToGoal <= 45 ? 86 : g_.YardsToGoal <= 55 ? 66 : 56;
      if (Roll(100) < gate) {
        g_.PuntOutcome = "OB";
        if (Roll(7) == 1) g_.PuntOutcome = "RD";
      }
    } else if (IsOneOf(call, {"PUNTPOOCH", "PUNTQUICK", "PUNTDEEP"})) {
      if (Roll(100) <= (call == "PUNTDEEP" ? 3 : 2)) {
        g_.PuntOutcome = "OB";
        if (Roll(4) == 1) g_.PuntOutcome = "RD";
      }
    }
  }

  // Step 11.3.
  void Length() {
    const StatLine& real = Real(kicking_, kicker_);
    // A kicker without real punts is treated as a 30-yard punter.
    double average = real.Punts > 0 ? static_cast<double>(real.PuntYards) / real.Punts : 30;
    FormulaContext c = Formulas();
    g_.KickDistance = PuntDistance(c, average);
    const int32_t shanked = Roll(10);
    // A short kick goes out of bounds: 25 yards does so on a roll of 5 or more, while anything
    // over 30 cannot.
    if (shanked + 20 >= g_.KickDistance) g_.PuntOutcome = "OB";
    // This drops both the out-of-bounds draw and the shank for a free kick, leaving the outcome
    // open again.
    if (freeKick_) g_.PuntOutcome = " ";
    // Made last, so that only a block that survived the steps above is given a negative distance,
    // 6 to 15 yards back.
    if (Blocked()) g_.KickDistance = -(Roll(10) + 5);
  }

  // Step 11.8: how often this returner signals for a fair catch against this punter.
  void FairCatchTendency() {
    if (!IsKickCall(g_.PlayCall) || IsOneOf(g_.PuntOutcome, {"F", "TB", "OB", "RD", "BK"})) return;
    StatLine& punter = RealToRepair(kicking_, kicker_);
    // A damaged line with more returns than punts is put right in memory.
    if (punter.PuntReturnsAllowed > punter.Punts) punter.PuntReturnsAllowed = punter.Punts;
    const StatLine& returner = Real(receiving_, Returner());
    const int32_t seasonYear = Team(receiving_).SeasonYear;
    double c = returner.FairCatches;
    // Early seasons may show returns but no fair catches, so a share is assumed: 20 returns count
    // as 6.8 fair catches.
    if (c == 0 && returner.PuntReturns > 5 && seasonYear < 1950) c = 0.34 * returner.PuntReturns;
    // Scaled by how many of the punter's kicks went unreturned, measured against 0.48. With 10
    // fair catches and 30 of 60 punts returned this is 10 * 30 / 60 / 0.48, about 10.4. The max
    // avoids dividing by zero.
    double l = c * (punter.Punts - punter.PuntReturnsAllowed) / std::max<int32_t>(punter.Punts, 1) / 0.48;
    l = std::min<double>(l, returner.PuntReturns);
    if (!freeKick_) {
      // With 20 returns and 10 fair catches he rolls 30 sides, so a tendency of 10.4 makes him
      // signal on 1 to 10.
      const int32_t signal = Roll(returner.PuntReturns + returner.FairCatches);
      if (signal <= (seasonYear == 1965 ? 0.65 * l : l) && g_.KickDistance > 10) {
        g_.PuntOutcome = "FC";
        NearGoalLineFairCatch();
      }
    }
    // A called fair catch wins over a ball that NearGoalLineFairCatch has just let go, except when
    // that became a touchback.
    if (g_.PuntReturnCall == "FAIRCATCH" && g_.KickDistance > 10 && g_.PuntOutcome != "TB") {
      g_.PuntOutcome = "FC";
    }
  }

  // A fair catch coming down within a few yards of the goal line is let go instead.
  void NearGoalLineFairCatch() {
    const int32_t letGo = Roll(100);
    const int32_t nearGoal = Roll(5);
    // The margin is 4 to 8 yards, so a ball coming down at the 7 is let go only on a nearGoal roll
    // of 5.
    if (!(letGo < 100 && g_.YardsToGoal - g_.KickDistance < nearGoal + 3)) return;
    g_.PuntOutcome = "OB";
    if (Roll(3) == 1) g_.PuntOutcome = "RD";
    if (Roll(3) == 1) {
      g_.PuntOutcome = "TB";
      // Kick has already shortened its touchbacks by now, so this one must set the distance
      // itself.
      g_.KickDistance = g_.YardsToGoal;
    }
  }

  // Step 11.10.
  void ExpectedReturn() {
    const StatLine& returner = Real(receiving_, Returner());
    const StatLine& punter = Real(kicking_, kicker_);
    // The returner's average, or 3 without returns, is shifted by how far the punter's allowed
    // average lies from a norm of 6 or 8. A 10-yard returner against a punter allowing 9.5 under
    // 1990 rules expects 11.5.
    double e =
        returner.PuntReturns > 0 ? static_cast<double>(returner.PuntReturnYards) / returner.PuntReturns : 3;
    if (punter.PuntReturnsAllowed > 0) {
      e += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntReturnsAllowed -
           (rules_.RulesYear <= 1959 ? 6 : 8);
    }
    // The two shifts cancel when both teams are from before 1945, so only a meeting of eras is
    // affected.
    if (Team(kicking_).SeasonYear < 1945) e += 7;
    if (Team(receiving_).SeasonYear < 1945) e -= 7;
    g_.ExpectedPuntReturn = std::max(e, 0.0);
  }

  // Step 11.11.
  void Return() {
    if (g_.PuntOutcome == "RET") {
      // The fumble is drawn before the yardage, and a touchdown found afterwards takes it back.
      if (g_.Touchdown != "Y") g_.FumbleOutcome = ReturnerFumbles();
      const StatLine& real = Real(receiving_, Returner());
      double expected = g_.ExpectedPuntReturn;
      double returns = real.PuntReturns;
      double touchdowns = real.PuntReturnTouchdowns;
      double longest = real.PuntReturnLong;
      FormulaContext c = Formulas();
      g_.ReturnYards = static_cast<int32_t>(PuntReturnYardage(c, expected, returns, touchdowns, longest));
      if (g_.Touchdown == "Y") g_.FumbleOutcome = "N";
      return;
    }
    g_.ReturnYards = 0;
    // A fair catch has no return, but one in seven is still put to the fumble check as a dropped
    // catch.
    if (g_.PuntOutcome == "FC" && Roll(7) == 1 && g_.Touchdown != "Y") g_.FumbleOutcome = ReturnerFumbles();
  }

  // Gives the text for FumbleOutcome and, as a side effect, makes the returner the ball carrier.
  std::string ReturnerFumbles() {
    const StatLine& real = Real(receiving_, Returner());
    g_.BallCarrier = Returner();
    double fumbles = real.Fumbles;
    double rushes = real.RushAttempts;
    double receptions = real.Receptions;
    double puntReturns = real.PuntReturns;
    double kickReturns = real.KickReturns;
    double sacked = real.TimesSacked;
    FormulaContext c = Formulas();
    return FumbleChance(c, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
  }

  // Step 12.
  void Narrate() {
    g_.PbpLines.assign(1, std::string());
    g_.LineSound.fill(0);
    g_.PbpLineCount = 0;
    g_.PlayKind = 3;
    if (Blocked()) {
      const int32_t deep = Roll(10);
      // The deep loss of 16 to 30 yards needs at least 31 yards of field behind the ball, so only
      // the ordinary 8 to 14 can reach the kicking side's own goal line and count as a safety.
      g_.YardsGained = deep == 1 && g_.YardsToGoal < 70 ? -(Roll(15) + 15) : -(Roll(7) + 7);
      if (-g_.YardsGained >= 100 - g_.YardsToGoal) g_.Safety = "Y";
    }
    s_.narrator->BuildPlayDescription(s_);
    // This has to come before the lines below, which depend on whether the recovery made a
    // touchdown.
    if (g_.FumbleOutcome == "Y" || Blocked()) {
      FormulaContext c = Formulas();
      ResolveFumble(c);
    }
    if (!Blocked() && g_.Touchdown != "Y") {
      const std::string yards = PlainNumber(g_.KickDistance);
      const int32_t r = Roll(10);
      AddNarrationLine(g_, r <= 2   ? "Punt of " + yards
                           : r <= 4 ? yards + " yard punt"
                                    : "Punt of " + yards + " yards");
    }
    g_.PunterName = std::string(Trim(slots_.SlotShortNames[At(kicking_)][At(PlayerEntry(kicker_))]));
    DrawSpecialistInjury(s_, kicking_, Punter(), SpecialistKick::kPunt);
    if (!Quick() && g_.PenaltyOnPlay == "Y") SetPenaltyRevealLine(s_);
    if (!Trim(g_.UsageNote).empty()) AddNarrationLine(g_, g_.UsageNote);
    g_.ReplayingHistory = "N";
    s_.narrator->ShowPlayByPlay(s_);
  }

  // Step 13; true when an enforced foul wiped the punt out.
  bool PuntWipedOut() {
    // A free kick carries no flag, and a blocked punt run in for a touchdown stands whatever was
    // flagged.
    if (freeKick_ || (Blocked() && g_.Touchdown == "Y")) return false;
    if (rules_.PenaltyLevel == 3) g_.PenaltyOnPlay = "N";
    if (g_.PenaltyOnPlay != "Y") return false;
    const int32_t r = Roll(100);
    const bool inPlay = !IsOneOf(g_.PuntOutcome, {"TB", "OB", "FC", "RD"});
    std::string kind;
    if (g_.PuntReturnCall != "BLOCK") {
      // Clipping is possible only while the ball is in play. An ordinary return draws it on half
      // the rolls; going for the block moves most fouls to DEF instead.
      kind = inPlay ? (r <= 50 ? "CLIP" : r <= 80 ? "OFF" : "DEF") : (r <= 85 ? "OFF" : "DEF");
    } else {
      kind = inPlay ? (r <= 10 ? "CLIP" : r <= 20 ? "OFF" : "DEF") : (r <= 15 ? "OFF" : "DEF");
    }
    if (kind == "CLIP") g_.ReturnTeamFoul = "Y";
    g_.PenaltyKind = kind;
    CheckPenalty(s_);
    // A foul that was not enforced leaves the punt, its touchdown and its statistics as they were.
    if (g_.PenaltyEnforced != "Y") return false;
    g_.Touchdown = "N";
    g_.PlayPhase = "OFFENSE";
    // A return team's foul keeps the return and moves the ball back from its end.
    if (g_.ReturnTeamFoul == "Y") return false;
    // Run skips PlaceBall and RunClock after this, so the down and the clock are dealt with here.
    UpdateDownAndDistance(s_);
    RunOffClock(s_);
    g_.PlayPhase = "OFFENSE";
    return true;
  }

  // Step 14.
  void CountStatistics() {
    // The free kick after a safety is no punt in the statistics, its length neither.
    StatLine* kicker = freeKick_ ? nullptr : GameLine(kicking_, kicker_);
    // The longest punt and the drive reset come before the PlayStands test, so they apply even to
    // a play that does not stand.
    if (kicker != nullptr) RaiseLongest(kicker->PuntLong, g_.KickDistance);
    g_.DrivePlays = 0;
    g_.DriveYards = 0;
    g_.DriveSeconds = 0;
    if (g_.PlayStands != "Y") return;
    if (StatLine* d = GameLine(kicking_, g_.PlayDefender)) {
      if (g_.Touchdown != "Y") {
        SaturatingAdd(d->Tackles, 1);
        d->Games = 1;
      }
      if (g_.FumbleOutcome != "N") SaturatingAdd(d->ForcedFumbles, 1);
      // Tackles are held at 250 after the addition, below what the byte could store.
      d->Tackles = std::min<uint8_t>(d->Tackles, 250);
    }
    // A block is charged to the lineup's punter and counts neither as a punt nor as a return.
    if (Blocked()) {
      if (StatLine* p = GameLine(kicking_, Punter())) SaturatingAdd(p->PuntsBlocked, 1);
      return;
    }
    if (g_.Safety == "Y") return;  // the free kick after a safety counts no punt and no return
    StatLine* k = GameLine(kicking_, kicker_);
    StatLine* r = GameLine(receiving_, Returner());
    if (k != nullptr) {
      SaturatingAdd(k->Punts, 1);
      SaturatingAdd(k->PuntYards, g_.KickDistance);
    }
    SaturatingAdd(g_.TeamPunts[At(kicking_)], 1);
    SaturatingAdd(g_.TeamPuntYards[At(kicking_)], g_.KickDistance);
    // Yards from the receiving side's goal line to where the play ended: 60 out, a 45-yard kick
    // and an 8-yard return give 23.
    const int32_t start = g_.YardsToGoal - g_.KickDistance + g_.ReturnYards;
    const bool inside20 = PuntInside20(g_.PuntOutcome, start);
    if (g_.PuntOutcome == "TB") {
      if (k != nullptr) SaturatingAdd(k->PuntTouchbacks, 1);
    } else if (IsOneOf(g_.PuntOutcome, {"OB", "RD", "FC"})) {
      if (g_.PuntOutcome == "FC" && r != nullptr) SaturatingAdd(r->FairCatches, 1);
    } else {
      if (k != nullptr) {
        SaturatingAdd(k->PuntReturnsAllowed, 1);
        SaturatingAdd(k->PuntReturnYardsAllowed, g_.ReturnYards);
      }
      if (r != nullptr) {
        SaturatingAdd(r->PuntReturns, 1);
        SaturatingAdd(r->PuntReturnYards, g_.ReturnYards);
        RaiseLongest(r->PuntReturnLong, g_.ReturnYards);
      }
      SaturatingAdd(g_.TeamPuntReturns[At(receiving_)], 1);
      SaturatingAdd(g_.TeamPuntReturnYards[At(receiving_)], g_.ReturnYards);
    }
    // Counted apart from the outcome branches because returned, downed and fairly caught punts can
    // all qualify.
    if (inside20 && k != nullptr) SaturatingAdd(k->PuntsInside20, 1);
  }

  // Step 15.
  void PlaceBall() {
    g_.Safety = "N";  // a safety found by the narration scores nothing here
    const int32_t landed = g_.YardsToGoal - g_.KickDistance + g_.ReturnYards;
    if (g_.FumbleOutcome == "N") {
      g_.Down = 1;
      g_.YardsToGo = 10;
      // The field is turned round for the new offence: a ball dead 23 yards from its own goal has
      // 77 to go, plus any penalty yards.
      g_.YardsToGoal = std::max(0, 100 - landed + g_.PenaltyYards);
      // A touchback replaces the spot altogether, penalty yards included.
      if (g_.PuntOutcome == "TB") g_.YardsToGoal = 80;
      g_.YardsToGo = std::min(g_.YardsToGo, g_.YardsToGoal);
      if (g_.Touchdown == "Y") ReturnTouchdown();
      return;
    }
    if (g_.FumbleOutcome != "O" && g_.FumbleOutcome != "D") return;
    const bool punterSide = g_.FumbleOutcome == "O";
    const int32_t recovering = punterSide ? kicking_ : receiving_;
    // A blocked punt never was in the returner's hands.
    if (!Blocked()) {
      if (StatLine* r = GameLine(receiving_, Returner())) SaturatingAdd(r->Fumbles, 1);
      SaturatingAdd(g_.TeamFumbles[At(receiving_)], 1);
    }
    // The receiving side had gained the ball, so its loss to the punting side is a turnover.
    if (punterSide) SaturatingAdd(g_.Turnovers[At(receiving_)], 1);
    StatLine* recoverer = GameLine(recovering, g_.FumbleRecoverer);
    if (recoverer != nullptr) SaturatingAdd(recoverer->FumblesRecovered, 1);
    if (g_.Touchdown == "Y") {
      if (recoverer != nullptr) SaturatingAdd(recoverer->FumbleTouchdowns, 1);
      AddPoints(g_, recovering, 6);
      const std::string name = std::string(Trim(LastName(slots_, recovering, g_.FumbleRecoverer)));
      AddSummaryLine(
          g_, City(slots_, recovering) + " TD " + name +
                  (Blocked() ? " blk punt ret " + PlainNumber(g_.FumbleReturnYards) : " fumble recovery"));
      // Set outright so that the scoring side has the ball for the extra point, whichever side
      // recovered.
      g_.OffenseSide = recovering;
      g_.DefenseSide = 3 - recovering;
      return;
    }
    g_.Down = 1;
    g_.YardsToGo = 10;
    // Seen from the punting side the spot is landed itself, so with 23 left and a 5-yard recovery
    // run it has 18 to go. The receiving side gets the turned figure, 77, and the sides are
    // swapped below.
    g_.YardsToGoal = std::max(0, punterSide ? landed + g_.PenaltyYards - g_.FumbleReturnYards : 100 - landed);
    g_.YardsToGo = std::min(g_.YardsToGo, g_.YardsToGoal);
    if (!punterSide) std::swap(g_.OffenseSide, g_.DefenseSide);
  }

  // The sides are swapped here because RunClock leaves them alone after a touchdown and the
  // returning side must try the extra point.
  void ReturnTouchdown() {
    if (StatLine* r = GameLine(receiving_, Returner())) SaturatingAdd(r->PuntReturnTouchdowns, 1);
    AddPoints(g_, receiving_, 6);
    AddSummaryLine(g_, City(slots_, receiving_) + " TD " + g_.ReturnerName + SignedNumber(g_.ReturnYards) +
                           " punt return");
    std::swap(g_.OffenseSide, g_.DefenseSide);
  }

  // Step 16.
  void RunClock() {
    RunOffClock(s_);
    g_.PlayPhase = g_.Touchdown == "Y" ? "EXTRAPOINT" : "OFFENSE";
    // Possession must change hands once only. Touchdowns and recovered fumbles were settled in
    // PlaceBall, so just the plain punt is swapped here.
    if (g_.Touchdown != "Y" && g_.FumbleOutcome == "N") std::swap(g_.OffenseSide, g_.DefenseSide);
  }

  // Step 17.
  void WriteResult() {
    if (!LogTexts()) return;
    std::string text;
    if (!Blocked()) {
      text = Abbreviation(slots_, kicking_) + " " + LastName(slots_, kicking_, kicker_) +
             SignedNumber(g_.KickDistance) + "," + LastName(slots_, receiving_, Returner()) +
             SignedNumber(g_.ReturnYards);
    } else {
      text = Abbreviation(slots_, kicking_) + " Punt blk/" + g_.KickBlockerName;
    }
    if (g_.FumbleOutcome == "Y") text = std::string(Trim(text)) + " FMB";
    if (g_.Touchdown == "Y") text = std::string(Trim(text)) + " TD";
    // The side the foul was called on (after the hand-over the sides no longer tell it).
    if (g_.PenaltyEnforced == "Y") text = PenaltyResult(g_.PenalizedSide);
    WriteLogResult(text);
  }

  // Step 18.
  void CommonEnd() {
    const RulesRecord& rules = rules_;
    // After a touchdown the check is left for later, except past the fourth quarter once some of
    // the period has been played.
    if ((g_.Touchdown != "Y" && g_.QuarterClock < kPeriodEndCheckSeconds) ||
        (g_.Touchdown == "Y" && g_.Quarter > 4 && g_.QuarterClock < rules.QuarterMinutes * 60)) {
      CheckPeriodEnd(s_);
    }
    const bool recovered = g_.FumbleOutcome == "O" || g_.FumbleOutcome == "D";
    // The recoverer is copied before ResetPlayState is called, while the fields still describe
    // this punt.
    update_[4] =
        recovered ? SpecialUpdatePlayer{g_.FumbleRecoverer, g_.FumbleRecoverySide} : SpecialUpdatePlayer{};
    ResetPlayState(g_);
    if (g_.PlayCall == "STARTHALF") {
      g_.PlayPhase = "KICKOFF";
      g_.Down = 1;
      g_.YardsToGo = 10;
    }
    if (!Quick()) {
      s_.hooks->RedrawOffense();
      s_.hooks->RedrawDefense();
      s_.hooks->RedrawScoreboard();
    }
    if (g_.NetHost == "Y") SendSpecialUpdate(g_, slots_, *s_.hooks, update_);
    if (!Quick()) s_.hooks->SaveGameCheckpoint();
    // Done last, after the network update has gone out with the men who actually played.
    ReplaceInjuredSpecialist(s_, SpecialistKick::kPunt);
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
  const RulesRecord& rules_;
  // The sides as they stood at the snap; the steps use these rather than the game record's sides,
  // which may already be swapped.
  const int32_t kicking_;
  const int32_t receiving_;
  const bool freeKick_;
  // The man who really kicks, set in SetUp; 0 until then.
  int32_t kicker_ = 0;
  bool logOpened_ = false;
  SpecialUpdatePlayers update_{};
};

}  // namespace

void RunPuntPlay(Session& session) {
  PuntPlay(session).Run();
}

// Gives the sides of the die on which a 1 is a bad snap, so a larger result is a better snapper. A
// season after 2001 with a long-snapping skill skips the deductions altogether.
int32_t PuntBadSnapOdds(const PlayerRecord& snapper, int32_t seasonYear) {
  const bool modern = seasonYear > 2001;
  const int32_t blocking = snapper.BaseRunBlock + snapper.BasePassBlock;
  int32_t n = 0;
  if (!(modern && snapper.LongSnapperSkill != 0)) {
    if (modern) n = 1;
    if (!IsOneOf(Trim(snapper.OffensePosition), {"C", "C-G", "C-T", "OL"})) n += 3;
    if (blocking < 3) n += 3;
  }
  // The lower bound prevents a division by zero for a snapper without deductions. A modern one
  // without the skill, out of position and with blocking 2 has n = 7 and gets 20 + 42.9, rounded
  // to 63; an older centre with blocking 8 gets 380.
  n = std::clamp(n, 1, 15);
  return RoundHalfEven(blocking * 10 + 300.0 / n);
}

// The result is negative: one roll in ten from inside 70 yards loses 16 to 30, otherwise 9 to 21,
// or 6 to 18 when 80 or more yards remain.
int32_t FumbledSnapLoss(Dice& dice, int32_t yardsToGoal) {
  const int32_t deep = dice.RollDice(10);
  if (deep == 1 && yardsToGoal < 70) return -(dice.RollDice(15) + 15);
  const int32_t first = dice.RollDice(7);
  const int32_t second = dice.RollDice(7);
  return -(first + second + (yardsToGoal < 80 ? 7 : 4));
}

bool PuntInside20(std::string_view outcome, int32_t start) {
  if (outcome == "TB") return false;
  // A ball dead at the 20 counts, but one returned to the 20 does not. A start of 0 or less is
  // refused as well.
  const int32_t deepest = IsOneOf(outcome, {"OB", "RD", "FC"}) ? 20 : 19;
  return start >= 1 && start <= deepest;
}

}  // namespace huddle
