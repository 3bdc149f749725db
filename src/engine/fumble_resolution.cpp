/*
 * Settles a loose ball through one Resolution object that works directly on the game record. The
 * side is chosen first, then the player, then the return and any score, and the text comes last,
 * because each step reads what the earlier ones stored in the game. The outcome letter "O" or "D"
 * steers the lineup searched, the yardage sums and the wording. Chance comes from the context's
 * dice, so the number and order of rolls are part of the behaviour. Narration is built line by
 * line, and a later step may overwrite the newest line.
 */
#include "engine/fumble_resolution.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "engine/coin_toss.h"
#include "engine/injuries.h"
#include "engine/turnovers.h"
#include "league/league.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

// A negative or too large value falls back to entry 0 instead of reading outside the array. With
// size 12, 11 stays 11, while 12 and -1 both give 0.
size_t Index(int32_t v, size_t size) {
  return v >= 0 && static_cast<size_t>(v) < size ? static_cast<size_t>(v) : 0;
}

class Resolution {
 public:
  // Holds references only, so the context must outlive the object. The phrases are read from the
  // game's own array, not from a copy.
  explicit Resolution(FormulaContext& c) : c_(c), g_(c.game), phrases_(c.game.DrawnPhrases) {}

  void Run() {
    // An incomplete pass is a dead ball: no dice are rolled and no other field is touched.
    if (g_.PassResult == "X") {
      g_.FumbleOutcome = "N";
      return;
    }
    WhoGetsTheBall();
    WhoRecovers();
    HowFar();
    // Must be set before Narrate, which leaves out the fumble cry on a blocked kick.
    g_.KickBlocked = g_.PuntOutcome == "BK" || g_.FieldGoalOutcome == "BK" ? "Y" : "N";
    Narrate();
    // This class only ever raises Touchdown to "Y", so a score already marked when the resolution
    // starts also leads to the extra point.
    g_.PlayPhase = g_.Touchdown == "Y" ? "EXTRAPOINT" : "OFFENSE";
  }

 private:
  int32_t Roll(int32_t n) { return RollDice(c_.dice, n); }

  bool Scrimmage() const { return g_.PlayKind < 3; }
  bool Sack() const { return g_.PlayKind == 2 && g_.PassResult == "K"; }
  bool WithDefense() const { return g_.FumbleOutcome == "D"; }
  // Side and outcome are written together here and in ToDefense, so the two cannot disagree. Later
  // rules call either one again to overturn an earlier choice.
  void ToOffense() {
    g_.FumbleRecoverySide = g_.OffenseSide;
    g_.FumbleOutcome = "O";
  }
  void ToDefense() {
    g_.FumbleRecoverySide = g_.DefenseSide;
    g_.FumbleOutcome = "D";
  }

  // Sides are 1 and 2; anything else lands on entry 0 of the per-side arrays.
  size_t Side(int32_t side) const { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }
  int32_t OffensePlayer(int32_t slot) const {
    const auto& lineup = c_.slots.lineups.OffenseLineup[Side(g_.OffenseSide)];
    return lineup[Index(g_.OffenseFormation, lineup.size())][Index(slot, kFormationSlots + 1)];
  }
  int32_t DefensePlayer(int32_t slot) const {
    const auto& lineup = c_.slots.lineups.DefenseLineup[Side(g_.DefenseSide)];
    return lineup[Index(g_.DefenseFormation, lineup.size())][Index(slot, kFormationSlots + 1)];
  }
  // The player in a slot of the side's formation, whichever side is on the ball.
  int32_t FormationPlayer(int32_t side, int32_t slot) const {
    return side == g_.OffenseSide ? OffensePlayer(slot) : DefensePlayer(slot);
  }
  size_t Player(int32_t p) const { return Index(p, kSlotPlayerEntries); }
  const StatLine& Line(int set, int32_t side, int32_t p) const {
    return c_.slots.SlotStats[static_cast<size_t>(set)][Side(side)][Player(p)];
  }
  StatLine& ThisGame(int32_t side, int32_t p) {
    return c_.slots.SlotStats[kGameStats][Side(side)][Player(p)];
  }
  std::string LastName(int32_t side, int32_t p) const {
    return std::string(RTrim(c_.slots.SlotLastNames[Side(side)][Player(p)]));
  }
  const TeamRecord& Team(int32_t side) const { return c_.slots.SlotTeams[Side(side)]; }
  std::string City(int32_t side) const { return std::string(RTrim(Team(side).City)); }
  std::string Abbreviation(int32_t side) const { return std::string(RTrim(Team(side).Abbreviation)); }
  bool Blitzes(int32_t p) const { return g_.BlitzFlag[Index(p, g_.BlitzFlag.size())] == 1; }
  std::string Phrase(int32_t number) const {
    return number >= 0 && static_cast<size_t>(number) < phrases_.size()
               ? phrases_[static_cast<size_t>(number)]
               : std::string();
  }

  void Append(std::string line) { AddNarrationLine(g_, std::move(line)); }
  // Overwrites the current line (the last appended).
  void Replace(std::string line) { ReplaceNarrationLine(g_, std::move(line)); }
  const std::string& Current() const { return CurrentNarrationLine(g_); }

  // ---- Who gets the ball ----

  void WhoGetsTheBall() {
    // Cleared for every resolution, since Lateral writes it only when a pitch happens.
    g_.FumbleLateralReceiver = 0;
    // An even split to start with. The rules below may overturn it and the last one that applies
    // wins, so the order of the blocks is their priority.
    if (Roll(100) <= 50) {
      ToDefense();
    } else {
      ToOffense();
    }
    // Half of the sacks are given to the offence outright, which lifts its share from 50 to about
    // 75 percent.
    if (Sack() && Roll(2) == 1) ToOffense();
    if (Scrimmage() && Roll(2) == 1) {
      // Whoever has a history of falling on loose balls ends up with it.
      for (int draw = 1; draw <= 5; ++draw) {
        const int32_t side = Roll(2);
        const int32_t player = FormationPlayer(side, Roll(11));
        // With 3 or more recoveries a player always passes, with 1 he passes one time in three,
        // with 0 never. The loop does not stop at a winner, so the last of the five draws to pass
        // decides.
        if (Line(kRealStats, side, player).FumblesRecovered >= Roll(3)) {
          if (side == g_.OffenseSide) {
            ToOffense();
          } else {
            ToDefense();
          }
        }
      }
    }
    if (g_.PitchFumbled == "Y") ToDefense();
    if (g_.PlayKind == 5) {
      // Both rolls are taken before the test, so the same number of dice is used whoever carried
      // the ball.
      const int32_t record = Roll(3);
      const int32_t half = Roll(2);
      if (Line(kRealStats, g_.OffenseSide, g_.BallCarrier).FumblesRecovered >= record && half == 1)
        ToOffense();
    }
    if (!RTrim(g_.PuntOutcome).empty()) {
      // A punt outcome discards the choice made so far and splits evenly again. A returner with 3
      // recoveries then takes half of the balls left to the offence, about 75 percent for the
      // defence in all.
      g_.PenaltyAllowed = 0;
      ToOffense();
      if (Roll(2) == 1) ToDefense();
      const int32_t returner = c_.slots.lineups.PuntReturner[Side(g_.DefenseSide)];
      const int32_t record = Roll(3);
      const int32_t half = Roll(2);
      if (Line(kRealStats, g_.DefenseSide, returner).FumblesRecovered >= record && half == 1) ToDefense();
    }
    // Stands after the general punt rule so that a blocked punt goes to the defence whatever the
    // rolls said.
    if (g_.PlayKind == 3 && g_.PuntOutcome == "BK") ToDefense();
    if (!RTrim(g_.FieldGoalOutcome).empty()) {
      g_.PenaltyAllowed = 0;
      ToDefense();
    }
  }

  // ---- Who recovers ----

  // One draw of the recovering player: true when it is accepted, with the recoverer in `recoverer`.
  bool DrawRecoverer(int32_t& recoverer) {
    int32_t slot = Roll(11);
    // Two sack draws in three are forced to slot 6, which on defence also passes the slot limit
    // below.
    if (Sack() && Roll(3) < 3) slot = 6;
    int32_t drawn = 0;
    if (WithDefense()) {
      drawn = DefensePlayer(slot);
      if (g_.PassResult.empty() && g_.YardsGained < 1 && !Blitzes(drawn)) {
        // A stopped run piles up at the line: the linemen and linebackers stand first.
        slot = Roll(7);
        drawn = DefensePlayer(slot);
      }
      // On a sack, slots from 7 up are rejected unless that man blitzed. Of those left, anyone but
      // the tackler is sent back half the time, which favours the tackler.
      if (Sack() && slot >= 7 && !Blitzes(drawn)) return false;
      if (Sack()) {
        const int32_t away = Roll(2);
        if (drawn != g_.Tackler && away == 1) return false;
      }
      if (g_.PassResult == "C") {
        const int32_t away = Roll(2);
        // After a completion the defender who covered the ball carrier is favoured: anyone else is
        // sent back half the time.
        if (drawn != g_.CoverageDefender[Index(g_.BallCarrier, g_.CoverageDefender.size())] && away == 1) {
          return false;
        }
      }
      recoverer = drawn;
      // The returner replaces the result only; the blitz test at the end still looks at the man
      // drawn.
      if (g_.PlayKind == 3 && Roll(2) == 1) recoverer = c_.slots.lineups.PuntReturner[Side(g_.DefenseSide)];
    } else {
      drawn = OffensePlayer(slot);
      // The assignments from here on run from general to special and the last that applies stands.
      // A sack can turn a lineman into the quarterback, a fake replaces either with slots 7 to 11,
      // and a punt overrides them all.
      recoverer = drawn;
      if (g_.PlayKind == 5 && Roll(2) == 1) recoverer = g_.BallCarrier;
      // Away from the ball carrier on a short gain the linemen are the ones near it.
      if (drawn != g_.BallCarrier && g_.YardsGained < 3) slot = Roll(5) + 6;
      // A draw on the quarterback's slot is rejected on plays of kind 3 and up, and after a gain
      // unless he carried the ball himself.
      if (slot == kQuarterbackSlot) {
        if (g_.PlayKind > 2) return false;
        if (g_.YardsGained > 0 && OffensePlayer(kQuarterbackSlot) != g_.BallCarrier) return false;
      }
      const int32_t lineman = Roll(5);
      if (g_.PlayKind == 2 && g_.YardsGained < 1) recoverer = OffensePlayer(lineman + 6);
      if (Sack() && Roll(2) == 1) recoverer = OffensePlayer(kQuarterbackSlot);
      if (IsOneOf(g_.PlayCall,
                  {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER", "FAKEPASS", "FAKERUN"})) {
        recoverer = OffensePlayer(Roll(5) + 6);
      }
      if (g_.PlayKind == 3) {
        recoverer = OffensePlayer(Roll(5) + 6);
        // The two rolls together give the long snapper 7.5 percent: 75 in 100 times 1 in 10.
        const int32_t cover = Roll(100);
        const int32_t snapper = Roll(10);
        if (cover <= 75 && snapper == 1) recoverer = c_.slots.lineups.LongSnapper[Side(g_.OffenseSide)];
      }
    }
    // A blitzing defender is rejected nine times in ten on a play that gained at least a yard. The
    // roll is taken on every draw that gets this far, needed or not.
    const int32_t passedOver = Roll(10);
    return !(WithDefense() && Blitzes(drawn) && g_.YardsGained >= 1 && passedOver <= 9);
  }

  void WhoRecovers() {
    int32_t recoverer = 0;
    // A draw can be rejected before it writes the recoverer, so the value of an earlier draw is
    // kept, or 0 if none got that far.
    for (int32_t draw = 0; draw < kMaxRecoveryDraws; ++draw) {
      if (DrawRecoverer(recoverer)) break;
    }
    g_.FumbleRecoverer = recoverer;
  }

  // ---- How far, and does it score ----

  void HowFar() {
    // The narration may have told the ball as dead where it fell: then there is no return.
    g_.FumbleReturnYards = g_.NoFumbleReturn == "Y" ? 0 : FumbleReturnYardage(c_);
    if (WithDefense()) {
      // The yards the defence still has to go after its return. From 20 yards out with a gain of 5
      // and no kick, the ball is 85 yards from the other goal, so a return of 85 brings w to 0 and
      // scores.
      const int32_t w =
          g_.KickDistance + g_.ReturnYards + g_.YardsGained - g_.YardsToGoal - g_.FumbleReturnYards + 100;
      if (w <= 0) {
        g_.Touchdown = "Y";
        g_.FumbleReturnYards = g_.KickDistance + g_.YardsGained - g_.YardsToGoal - g_.ReturnYards + 101;
      }
    } else {
      // The yards the offence still has to go. From 20 yards out with a gain of 5, a return of 30
      // gives -15: a touchdown, with the return cut to the 15 yards there were. From 95 out with a
      // loss of 5 and no return, w is 100, behind its own goal line, and that is a safety.
      const int32_t w =
          g_.YardsToGoal + g_.ReturnYards - g_.KickDistance - g_.FumbleReturnYards - g_.YardsGained;
      if (w > 99) g_.Safety = "Y";
      if (w < 1) {
        g_.Touchdown = "Y";
        g_.FumbleReturnYards = g_.YardsToGoal + g_.ReturnYards - g_.KickDistance - g_.YardsGained;
      }
    }
  }

  // ---- Narration ----

  void Narrate() {
    // The calls below follow the order in which the listener hears the play, and each relies on
    // the lines before it being in place.
    if (g_.KickBlocked != "Y" && g_.PitchFumbled != "Y" && g_.PlayCall != "BADSNAP") Exclamation();
    const int32_t scramble = Roll(10);
    if (g_.FumbleReturnYards >= -2 && g_.FumbleReturnYards <= 2 && g_.PitchFumbled != "Y" &&
        g_.PlayCall != "FUMBLEPUNT" && scramble == 1) {
      const int32_t r = Roll(5);
      Append(r <= 2   ? "there's a scramble for the ball!"
             : r <= 4 ? "there's a big fight for the ball"
                      : "it's tough to see who has it");
    }
    // One scrimmage fumble in 150 gets the chain. It only tells and counts extra fumbles; the
    // recoverer settled earlier still ends up with the ball in the line that follows.
    if (Scrimmage() && Roll(150) == 1 && g_.PitchFumbled != "Y") Chain();
    RecoveryLine();
    Lateral();
    ReturnLines();
    PossessionLines();
  }

  void Exclamation() {
    const int32_t pause = Roll(3);
    if (g_.PbpLineCount < 9 && pause == 1) Append("..");
    // Used only by the default branch, which reads column 16 of the play phrases. Half the time it
    // is forced to 1, so the first variant comes up in about 52.5 percent of cases.
    int32_t variant = Roll(20);
    if (Roll(2) == 1) variant = 1;
    switch (Roll(15)) {
      case 1:
        Append("and he fumbled!");
        break;
      case 2:
        Append("he fumbled!");
        break;
      case 3:
      case 4:
      case 8:
        Append("fumble!");
        break;
      case 5:
        Append("the ball is on the ground!");
        break;
      case 6:
        Append("the ball is loose!");
        break;
      case 7:
        Append("loose ball!");
        break;
      case 9:
        Append("there's a fumble!");
        break;
      case 10:
        Append("ball's out!");
        break;
      case 11:
      case 12:
        Append("fumble! ");
        break;
      default: {
        const auto& phrases = c_.league.PlayPhrases;
        const size_t v = Index(variant, phrases.size());
        Append(std::string(RTrim(phrases[v][16])));
      }
    }
    // Only a scrimmage fumble that does not follow an interception can be told as forced by the
    // tackler.
    if (!Scrimmage() || g_.PassResult == "I") return;
    const int32_t defender = g_.PlayDefender;
    const PlayerRecord& record = c_.slots.SlotPlayers[Side(g_.DefenseSide)][Player(defender)];
    // One of three tests is enough: a 1 in 10 chance, a record of forced fumbles (4 or more always
    // passes, 0 never) or ratings that add up high enough (10 or more always passes, 5 or less
    // never). All three rolls are taken first, so the dice used do not depend on the result.
    const bool lucky = Roll(10) == 1;
    const bool forcer = Line(kRealStats, g_.DefenseSide, defender).ForcedFumbles >= Roll(4);
    const bool strong = record.BaseRunDefense + record.BasePassDefense + record.BasePassRush >= Roll(5) + 5;
    if (!(lucky || forcer || strong)) return;
    const std::string& tackler = g_.TacklerName;
    // Overwrites the cry appended above, so the play gets one fumble line, not two.
    switch (Roll(10)) {
      case 1:
        Replace(tackler + " ripped the ball out!");
        break;
      case 2:
        Replace(tackler + " knocked the ball out!");
        break;
      case 3:
      case 6:
        Replace(tackler + " forced a fumble!");
        break;
      case 4:
        Replace(tackler + " stripped the ball out!");
        break;
      case 5:
        Replace("stripped by " + tackler + "!");
        break;
      default:
        Replace(tackler + " stripped the ball!");
    }
  }

  // The ball squirts loose again, once or a few times, between players of both sides.
  void Chain() {
    // Follows the ball through the chain alone and does not touch the recovery side. If the
    // offence is side 1 and the ball goes to 2 and back to 1, hands have changed but no turnover
    // is counted.
    int32_t holder = g_.OffenseSide;
    const int32_t fumbles = Roll(3);
    for (int32_t n = 1; n <= fumbles; ++n) {
      const int32_t side = Roll(2);
      int32_t slot = Roll(11);
      if (side == g_.OffenseSide) {
        // The gain narrows who can be near the ball: past 3 yards the offence draws from slots 1
        // to 5, past 10 yards the defence from slots 8 to 11.
        if (g_.YardsGained > 3) slot = Roll(5);
      } else if (g_.YardsGained > 10) {
        slot = Roll(4) + 7;
      }
      const int32_t player = FormationPlayer(side, slot);
      const std::string name = LastName(side, player) + "(" + Abbreviation(side) + ")";
      switch (Roll(10)) {
        case 1:
          Append(name + " has it");
          break;
        case 2:
          Append(name + " with the recovery");
          break;
        case 3:
          Append(name + " came away with it");
          break;
        case 4:
          Append("picked up by " + name);
          break;
        case 5:
          Append("covered up by " + name);
          break;
        case 6:
          Append("pounced on by " + name);
          break;
        case 7:
          Append(name + " recovers the ball");
          break;
        default:
          Append("recovered by " + name);
      }
      const int32_t loss = Roll(10);
      Append(loss <= 2   ? "now he fumbled it!"
             : loss <= 4 ? "but he dropped it!"
             : loss <= 6 ? "he lost the handle on it!"
             : loss == 7 ? "it squirted out!"
                         : "now he lost it!");
      StatLine& line = ThisGame(side, player);
      ++line.Fumbles;
      ++line.FumblesRecovered;
      if (side != holder) {
        holder = side;
        g_.FumbleChangedHands = "Y";
      }
    }
    if (holder != g_.OffenseSide) ++g_.Turnovers[Side(holder)];
  }

  // Appends one general line, then lets special cases overwrite it in rising priority: a quick
  // cover by the offence, a fumble after an interception, a dropped pitch. Without the append
  // first, Replace would wipe out the line of an earlier event.
  void RecoveryLine() {
    const std::string name = LastName(g_.FumbleRecoverySide, g_.FumbleRecoverer);
    switch (Roll(10)) {
      case 1:
        Append(name + " has it");
        break;
      case 2:
        Append(name + " with the recovery");
        break;
      case 3:
        Append(name + " came away with it");
        break;
      case 4:
        Append("picked up by " + name);
        break;
      case 5:
        Append("covered up by " + name);
        break;
      case 6:
        Append("pounced on by " + name);
        break;
      case 7:
        Append(name + " recovers it");
        break;
      case 8:
        Append("it's recovered by " + name);
        break;
      default:
        Append("recovered by " + name);
    }
    const int32_t jump = Roll(3);
    const int32_t shortGain = Roll(3);
    // Applies in two of three cases when the gain is 1 or less, less often at 2 or 3, and never
    // from 4 yards up.
    if (jump < 3 && Scrimmage() && !WithDefense() && shortGain >= g_.YardsGained) {
      switch (Roll(10)) {
        case 1:
          Replace(name + " jumps on it");
          break;
        case 2:
          Replace(name + " pounced on it");
          break;
        case 3:
        case 4:
          Replace(name + " got it back");
          break;
        case 5:
        case 6:
        case 7:
          Replace("covered up by " + name);
          break;
        case 8:
        case 9:
          Replace(name + " covered it up");
          break;
        default:
          Replace("recovered by " + name);
      }
    }
    if (g_.PassResult == "I") {
      if (!WithDefense()) {
        Replace(name + (Roll(10) <= 3 ? " recovers for " : " got it back for ") +
                Abbreviation(g_.OffenseSide) + "!");
        Append("that's a first down!");
      } else {
        switch (Roll(10)) {
          case 1:
            Replace(name + " jumps on it");
            break;
          case 2:
            Replace(name + " pounced on it");
            break;
          case 3:
          case 4:
            Replace("covered up by " + name);
            break;
          case 5:
          case 6:
            Replace(name + " covered it up");
            break;
          default:
            Replace("recovered by " + name);
        }
        // Adds the city to whichever wording was just chosen, so it has to follow the switch.
        Replace(Current() + " for " + City(g_.DefenseSide));
      }
    }
    if (g_.PitchFumbled == "Y") Replace(name + " caught the pitch!");
  }

  void Lateral() {
    const int32_t pitch = Roll(10);
    // One defensive return in ten of 5 yards or more on a scrimmage play gets a pitch, to a man
    // from slots 8 to 11.
    if (g_.FumbleReturnYards > 4 && pitch == 1 && WithDefense() && Scrimmage()) {
      int32_t receiver = DefensePlayer(12 - Roll(4));
      if (receiver == g_.FumbleRecoverer) receiver = DefensePlayer(11);
      g_.FumbleLateralReceiver = receiver;
      Append("he pitched it to " + LastName(g_.DefenseSide, receiver));
    }
  }

  void ReturnLines() {
    const int32_t yards = g_.FumbleReturnYards;
    if (yards > 20) {
      Append(Phrase(12));
      if (g_.Touchdown == "Y") {
        Append(Phrase(13));
      } else {
        Append(Roll(10) <= 2 ? "he's finally tripped up" : "he's finally brought down");
      }
    } else if (yards >= 6) {
      Append(Phrase(11));
    }
    // From 6 yards up the length is always told, at 2 yards one time in five, at 1 or less only
    // after a blocked punt. The "no return" wording can therefore appear only on a blocked punt.
    if (Roll(5) < yards || g_.PuntOutcome == "BK") {
      if (g_.Touchdown == "Y") {
        Append("Touchdown!");
      } else {
        const int32_t r = Roll(10);
        const std::string count = std::to_string(yards);
        if (yards == 0) {
          Append("no return");
        } else if (r == 1) {
          Append(count + " yard return");
        } else if (r == 2) {
          Append(count + " yards on the return");
        } else {
          Append("return of " + count);
        }
      }
    }
  }

  void PossessionLines() {
    const bool touchdown = g_.Touchdown == "Y";
    if (Scrimmage() && g_.PassResult != "I" && WithDefense() && !touchdown) {
      const std::string city = City(g_.DefenseSide);
      const int32_t r = Roll(10);
      Append(r == 1 ? "it's " + city + " ball!" : r == 2 ? city + " takes over!" : city + " ball!");
    }
    // Rewrites the newest line whatever it is, so a return line written just before is replaced by
    // the recovery.
    if (g_.PlayKind == 3 && !WithDefense() && !touchdown) {
      const std::string name = LastName(g_.FumbleRecoverySide, g_.FumbleRecoverer);
      switch (Roll(10)) {
        case 1:
          Replace(name + " jumps on it!");
          break;
        case 2:
          Replace(name + " pounced on it!");
          break;
        case 3:
        case 4:
          Replace(name + " got it back!");
          break;
        case 5:
        case 6:
        case 7:
          Replace("covered up by " + name + "!");
          break;
        case 8:
        case 9:
          Replace(name + " got it!");
          break;
        default:
          Replace("recovered by " + name + "!");
      }
    }
    // On fourth down the offence is said to keep the ball only if the gain exceeded the yards
    // needed.
    if (Scrimmage() && g_.PassResult != "I" && !WithDefense() && !touchdown &&
        (g_.Down < 4 || (g_.Down == 4 && g_.YardsGained > g_.YardsToGo))) {
      const int32_t r = Roll(10);
      Append(City(g_.OffenseSide) + (r == 1   ? " keeps possession"
                                     : r == 2 ? " keeps the ball"
                                     : r == 3 ? " will keep possession"
                                              : " maintains possession"));
    }
  }

  FormulaContext& c_;
  Game& g_;
  const PhraseSlots& phrases_;
};

}  // namespace

// The object lives for this one call; what it decides is left in the game.
void ResolveFumble(FormulaContext& c) {
  Resolution(c).Run();
}

}  // namespace huddle
