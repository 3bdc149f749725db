#include "engine/play_stats.h"

#include <cassert>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "common/session.h"
#include "engine/engine_tallies.h"
#include "engine/game_situation.h"
#include "engine/participants.h"
#include "engine/play_log_text.h"
#include "engine/stat_counters.h"
#include "engine/usage_levels.h"

namespace huddle {

namespace {

// The 250 rule: a breakdown counter that reached 251 is put back to 250 before it is counted, so
// it never passes 251.
template <class T>
void AddHeld(T& counter) {
  if (counter >= 251) counter = 250;
  SaturatingAdd(counter, 1);
}

// A tackle is counted, then held at 250.
void HoldTackles(StatLine& line) {
  if (line.Tackles >= 251) line.Tackles = 250;
}

int32_t PassCategory(const ShortText& call) {
  if (call == "SCREEN") return kScreenPass;
  if (call == "SHORT") return kShortPass;
  if (call == "MEDIUM") return kMediumPass;
  if (call == "LONG") return kLongPass;
  if (call == "BOMB") return kBombPass;
  return kMiscPass;
}

int32_t RunType(const ShortText& call) {
  if (call == "DIVE") return kDiveRun;
  if (call == "DRAW") return kDrawRun;
  if (call == "TRAP") return kTrapRun;
  if (call == "OFFTACKLE") return kOffTackleRun;
  if (call == "SWEEP") return kSweepRun;
  if (call == "PITCH") return kPitchRun;
  return kMiscRun;
}

bool IsSide(int32_t side) {
  return side == 1 || side == 2;
}

bool IsPlayer(int32_t player) {
  return player >= 1 && player <= kRosterPlayers;
}

size_t At(int32_t index) {
  return static_cast<size_t>(index);
}

// One counted play. Every lookup of a player or a side that is out of range yields nothing, and
// the update that needed it is skipped while the rest of the step goes on.
class PlayCounter {
 public:
  explicit PlayCounter(Session& session) : s_(session), g_(session.game), slots_(session.slots) {}

  void Run() {
    CorrectTouchdowns();
    if (g_.NetHost == "Y") FillUpdateLineup();
    // The call, the result and the scoring are read once for both sets: counting them changes none.
    const Breakdown play = ReadBreakdown();
    CountBreakdowns(kSeasonStats, play);
    CountBreakdowns(kGameStats, play);
    // A play that reaches the goal line has no fumble; it was counted in the breakdowns above.
    if (g_.YardsGained >= g_.YardsToGoal) g_.FumbleOutcome = "N";
    if (g_.FumbleOutcome != "N" || g_.PassResult == "I") g_.FieldRedrawNeeded = "Y";
    // The play's text and its penalty note are the play log's, which nobody may read.
    const bool logged = PlayLogKept(s_);
    if (logged) WritePlayText(g_, slots_);
    if (g_.Safety == "Y") CountSafety();
    MarkPlayersOnField();
    if (g_.YardsGained > g_.YardsToGo) g_.FirstDownMade = "Y";
    SaturatingAdd(g_.DrivePlays, 1);
    SaturatingAdd(g_.DriveYards, g_.YardsGained);
    if (g_.FumbleOutcome == "O" || g_.FumbleOutcome == "D") CountFumble();
    if (g_.PlayKind == 1) {
      CountRun();
    } else if (g_.PlayKind == 2) {
      CountPass();
    } else if (g_.PlayKind >= 3 && g_.PlayKind <= 5 && g_.PuntOutcome == "BK") {
      CountBlockedPunt();
    }
    if (logged) AddPenaltyNote(g_);
    RecordFilmScore();
    if (g_.NetHost == "Y") s_.hooks->SendStatUpdate(g_);
  }

 private:
  int32_t Off() const { return g_.OffenseSide; }
  int32_t Def() const { return g_.DefenseSide; }
  // The call and the route read as one text, "MEDIUMLADDER", compared without joining them.
  bool Ladder() const {
    const std::string_view call = g_.PlayCall, route = g_.PassRoute, ladder = "MEDIUMLADDER";
    return call.size() + route.size() == ladder.size() && ladder.starts_with(call) && ladder.ends_with(route);
  }
  bool Touchdown() const { return g_.Touchdown == "Y"; }
  bool Fumbled() const { return g_.FumbleOutcome != "N"; }

  // The game line (set 3) of a player of a side; nullptr for nobody.
  StatLine* Line(int32_t side, int32_t player) {
    if (!IsSide(side) || !IsPlayer(player)) return nullptr;
    return &slots_.SlotStats[kGameStats][At(side)][At(player)];
  }
  // The breakdown lines of the offence's player in set 2 or 3.
  PassAnalysisLine* PassLine(int set, int32_t player) {
    if (!IsSide(Off()) || !IsPlayer(player)) return nullptr;
    auto& lines = set == kSeasonStats ? slots_.SlotPassAnalysis : slots_.SlotGamePassAnalysis;
    return &lines[At(Off())][At(player)];
  }
  RunRecAnalysisLine* RunRecLine(int set, int32_t player) {
    if (!IsSide(Off()) || !IsPlayer(player)) return nullptr;
    auto& lines = set == kSeasonStats ? slots_.SlotRunRecAnalysis : slots_.SlotGameRunRecAnalysis;
    return &lines[At(Off())][At(player)];
  }

  // Adds to a team total of a side.
  void Team(BySide<int32_t>& total, int32_t side, int32_t amount) {
    if (IsSide(side)) SaturatingAdd(total[At(side)], amount);
  }
  void ResetDrive() {
    g_.DrivePlays = 0;
    g_.DriveYards = 0;
    g_.DriveSeconds = 0;
  }
  // The side's score and its points of the current period (1..6; a later overtime period has no
  // column, its points still count in the score).
  void Score(int32_t side, int32_t points) {
    if (!IsSide(side)) return;
    if (g_.Quarter >= 1 && At(g_.Quarter) < g_.QuarterScores[At(side)].size()) {
      SaturatingAdd(g_.QuarterScores[At(side)][At(g_.Quarter)], points);
    }
    SaturatingAdd(g_.Score[At(side)], points);
  }

  int32_t Punter(int32_t side) const { return IsSide(side) ? slots_.lineups.Punter[At(side)] : 0; }
  int32_t OffenseSlotPlayer(int32_t slot) const {
    if (!IsSide(Off()) || g_.OffenseFormation < 1 || g_.OffenseFormation > kOffenseFormations) return 0;
    return slots_.lineups.OffenseLineup[At(Off())][At(g_.OffenseFormation)][At(slot)];
  }
  int32_t DefenseSlotPlayer(int32_t slot) const {
    if (!IsSide(Def()) || g_.DefenseFormation < 1 || g_.DefenseFormation > kDefenseFormations) return 0;
    return slots_.lineups.DefenseLineup[At(Def())][At(g_.DefenseFormation)][At(slot)];
  }

  // An interception or a fumble that ended short of the goal line is no touchdown. The tests read
  // a return of 0 yards: only a return that was not run out is corrected.
  void CorrectTouchdowns() {
    if (g_.PassResult == "I" && g_.InterceptionReturnYards == 0 && g_.FumbleOutcome == "N" &&
        g_.InterceptionReturnYards < g_.YardsToGoal + g_.InterceptionDepth) {
      g_.Touchdown = "N";
    }
    if (g_.FumbleOutcome != "N" && g_.PlayKind < 3 && g_.FumbleReturnYards == 0 && Touchdown() &&
        g_.FumbleReturnYards < g_.YardsToGoal + g_.YardsGained) {
      g_.Touchdown = "N";
    }
  }

  void FillUpdateLineup() {
    auto byte = [](int32_t v) { return static_cast<uint8_t>(v >= 0 && v <= 255 ? v : 0); };
    Game::StatUpdateLineup& u = g_.UpdateBuffer;
    u.OffenseSide = byte(Off());
    u.DefenseSide = byte(Def());
    u.OffenseFormation = byte(g_.OffenseFormation);
    u.DefenseFormation = byte(g_.DefenseFormation);
    for (int32_t slot = 1; slot <= kFormationSlots; ++slot) {
      u.OffensePlayers[At(slot)] = byte(OffenseSlotPlayer(slot));
      u.DefensePlayers[At(slot)] = byte(DefenseSlotPlayer(slot));
    }
  }

  // ---- Breakdown lines --------------------------------------------------------------------

  // What the breakdowns of a play read: its category, its pass result and whether it scored.
  enum class Thrown : uint8_t { kNone, kComplete, kIntercepted, kIncomplete, kSacked };
  struct Breakdown {
    int32_t category = kMiscRun;
    Thrown result = Thrown::kNone;
    bool scored = false;
  };
  Breakdown ReadBreakdown() const {
    Breakdown play;
    if (g_.PlayKind == 1) {
      play.category = RunType(g_.PlayCall);
    } else if (g_.PlayKind == 2) {
      play.category = PassCategory(g_.PlayCall);
    }
    const ShortText& r = g_.PassResult;
    play.result = r == "C"   ? Thrown::kComplete
                  : r == "I" ? Thrown::kIntercepted
                  : r == "X" ? Thrown::kIncomplete
                  : r == "K" ? Thrown::kSacked
                             : Thrown::kNone;
    play.scored = !Fumbled() && Touchdown();
    return play;
  }

  void CountBreakdowns(int set, const Breakdown& play) {
    if (g_.PlayKind == 2) {
      CountPassBreakdown(set, play, play.category, true);
    } else {
      CountRunBreakdown(set, play);
    }
    // Third-down and fourth-quarter passes also count in their own categories (without the 250
    // rule); a run has no pass result and leaves them alone.
    if (g_.Down == 3) CountPassBreakdown(set, play, kThirdDownPass, false);
    if (g_.Quarter == 4) CountPassBreakdown(set, play, kFourthQuarterPass, false);
  }

  void CountRunBreakdown(int set, const Breakdown& play) {
    RunRecAnalysisLine* l = RunRecLine(set, g_.BallCarrier);
    if (l == nullptr) return;
    const size_t t = At(play.category);
    AddHeld(l->RunTypeAttempts[t]);
    SaturatingAdd(l->RunTypeYards[t], g_.YardsGained);
    if (g_.YardsGained > 0) SaturatingAdd(l->RunTypeGains[t], 1);
    if (play.scored) SaturatingAdd(l->RunTypeTouchdowns[t], 1);
  }

  void CountPassBreakdown(int set, const Breakdown& play, int32_t category, bool held) {
    // A play with no pass result (a run's third down, say) counts nothing: its lines are not looked up.
    if (play.result == Thrown::kNone) return;
    const size_t c = At(category);
    PassAnalysisLine* thrower = PassLine(set, g_.Passer);
    RunRecAnalysisLine* receiver = RunRecLine(set, g_.BallCarrier);
    auto attempt = [&] {
      if (thrower == nullptr) return;
      if (held) {
        AddHeld(thrower->CategoryAttempts[c]);
      } else {
        SaturatingAdd(thrower->CategoryAttempts[c], 1);
      }
    };
    const bool scored = play.scored;
    switch (play.result) {
      case Thrown::kComplete:
        attempt();
        if (thrower != nullptr) {
          SaturatingAdd(thrower->CategoryCompletions[c], 1);
          SaturatingAdd(thrower->CategoryPassYards[c], g_.YardsGained);
          if (scored) SaturatingAdd(thrower->CategoryTouchdowns[c], 1);
        }
        if (receiver != nullptr) {
          SaturatingAdd(receiver->CategoryTargets[c], 1);
          SaturatingAdd(receiver->CategoryReceptions[c], 1);
          SaturatingAdd(receiver->CategoryReceivingYards[c], g_.YardsGained);
        }
        if (scored) {
          RunRecAnalysisLine* scorer = Ladder() ? RunRecLine(set, g_.LadderReceiver) : receiver;
          if (scorer != nullptr) SaturatingAdd(scorer->CategoryReceivingTouchdowns[c], 1);
        }
        break;
      case Thrown::kIntercepted:
        attempt();
        if (thrower != nullptr) SaturatingAdd(thrower->CategoryInterceptions[c], 1);
        break;
      case Thrown::kIncomplete:
        attempt();
        if (receiver != nullptr) SaturatingAdd(receiver->CategoryTargets[c], 1);
        break;
      case Thrown::kSacked:
        if (thrower != nullptr) SaturatingAdd(thrower->CategorySacks[c], 1);
        break;
      case Thrown::kNone:
        break;
    }
  }

  // ---- Safety, players on the field, fumbles ------------------------------------------------

  void CountSafety() {
    Score(Def(), 2);
    if (g_.PassResult == " ") {
      PickSacker(s_);
    } else if (g_.PassResult.empty()) {
      g_.Tackler = g_.PlayDefender;
    }
    if (StatLine* l = Line(Def(), g_.Tackler)) SaturatingAdd(l->Safeties, 1);
    // Of the counted plays' lines only the safety's carries the clock stamp (a field goal and a
    // try write their own), so it is written here, not on every play.
    SetGameClockStamp(g_);
    AddSafetyLine(g_, slots_, s_.league.LeagueRules.QuarterMinutes);
  }

  // Every counted play marks its 22 players: the two formations on the field are looked up once,
  // not once a slot (a mark written into a stat line could, for all the compiler knows, be the side
  // or the formation it would otherwise read again). In a quiet run a row marked once in the run is
  // not marked again (OnFieldMarksMemo).
  void MarkPlayersOnField() {
    const uint64_t run = s_.tallies.QuietRunFor(s_.hooks);
    OnFieldMarksMemo& memo = s_.tallies.OnFieldMarks;
    if (const FormationSlots* row = OffenseFormationOnField()) {
      MarkFormation(Off(), *row, run, memo.offense[At(Off())][At(g_.OffenseFormation)]);
    }
    if (const FormationSlots* row = DefenseFormationOnField()) {
      MarkFormation(Def(), *row, run, memo.defense[At(Def())][At(g_.DefenseFormation)]);
    }
  }
  const FormationSlots* OffenseFormationOnField() const {
    if (!IsSide(Off()) || g_.OffenseFormation < 1 || g_.OffenseFormation > kOffenseFormations) return nullptr;
    return &slots_.lineups.OffenseLineup[At(Off())][At(g_.OffenseFormation)];
  }
  const FormationSlots* DefenseFormationOnField() const {
    if (!IsSide(Def()) || g_.DefenseFormation < 1 || g_.DefenseFormation > kDefenseFormations) return nullptr;
    return &slots_.lineups.DefenseLineup[At(Def())][At(g_.DefenseFormation)];
  }
  void MarkFormation(int32_t side, const FormationSlots& formation, uint64_t run, OnFieldMarksMemo::Kept& kept) {
    // The lines' start too is read once: the list's own pointer is as open to a byte's write.
    StatLine* const lines = slots_.SlotStats[kGameStats][At(side)].data();
    if (run != 0 && kept.quietRun == run && SameRow(kept.row, formation)) {
#ifndef NDEBUG
      for (int32_t slot = 1; slot <= kFormationSlots; ++slot) {
        const int32_t player = formation[At(slot)];
        assert((!IsPlayer(player) || lines[At(player)].Games == 1) && "a quiet run cleared a player's game mark");
      }
#endif
      return;
    }
    for (int32_t slot = 1; slot <= kFormationSlots; ++slot) {
      const int32_t player = formation[At(slot)];
      if (IsPlayer(player)) lines[At(player)].Games = 1;
    }
    kept.quietRun = run;
    kept.row = formation;
  }

  // Who lost the ball, and on which side.
  std::pair<int32_t, int32_t> Fumbler() const {
    if (g_.PlayCall == "FUMBLEPUNT") return {Off(), Punter(Off())};
    switch (g_.PlayKind) {
      case 1:
        return {Off(), g_.BallCarrier};
      case 2:
        if (g_.PassResult == "C") return {Off(), g_.BallCarrier};
        if (g_.PassResult == "I") {
          return {Def(), g_.SecondaryTackler != 0 ? g_.SecondaryTackler : g_.Interceptor};
        }
        return {Off(), g_.Passer};
      case 3:
        // A punt play that is counted here lost the ball before the kick: the punter had it.
        return {Off(), Punter(Off())};
      case 4:
        return {Off(), IsSide(Off()) ? slots_.lineups.Holder[At(Off())] : 0};
      default:
        return {Off(), g_.BallCarrier};
    }
  }

  void CountFumble() {
    const auto [side, fumbler] = Fumbler();
    if (StatLine* l = Line(side, fumbler)) SaturatingAdd(l->Fumbles, 1);
    if (g_.PitchFumbled == "Y") {
      // A botched pitch is the quarterback's fumble.
      if (StatLine* l = Line(Off(), fumbler)) SaturatingAdd(l->Fumbles, -1);
      if (StatLine* l = Line(Off(), OffenseSlotPlayer(kQuarterbackSlot))) SaturatingAdd(l->Fumbles, 1);
    }
    // On the ladder play a long gain means the lateral taker had the ball.
    if (Ladder() && g_.YardsGained > s_.dice->RollDice(4) + 10) {
      if (StatLine* l = Line(Off(), fumbler)) SaturatingAdd(l->Fumbles, -1);
      if (StatLine* l = Line(Off(), g_.LadderReceiver)) SaturatingAdd(l->Fumbles, 1);
    }
    Team(g_.TeamFumbles, Off(), 1);
    if (g_.FumbleOutcome == "O") {
      if (StatLine* l = Line(Off(), g_.FumbleRecoverer)) SaturatingAdd(l->FumblesRecovered, 1);
    } else {
      if (StatLine* l = Line(Def(), g_.FumbleRecoverer)) SaturatingAdd(l->FumblesRecovered, 1);
      Team(g_.Turnovers, Off(), 1);
      ResetDrive();
    }
  }

  // The touchdown of a recovered fumble (or a lateral after it): the recovering side scores; when
  // that is the defence it takes the ball.
  void CountFumbleTouchdown(bool resetDrive) {
    const int32_t side = g_.FumbleOutcome == "D" ? Def() : Off();
    const int32_t scorer = g_.FumbleLateralReceiver != 0 ? g_.FumbleLateralReceiver : g_.FumbleRecoverer;
    if (StatLine* l = Line(side, scorer)) SaturatingAdd(l->FumbleTouchdowns, 1);
    Score(side, 6);
    AddFumbleTouchdownLine(g_, slots_);
    if (side == Def()) {
      std::swap(g_.OffenseSide, g_.DefenseSide);
      if (resetDrive) ResetDrive();
    }
  }

  // ---- Run ---------------------------------------------------------------------------------

  void CountRun() {
    const int32_t rusher = g_.PlayCall == "FAKERUN" ? Punter(Off()) : g_.BallCarrier;
    if (StatLine* d = Line(Def(), g_.PlayDefender)) {
      if (!Touchdown()) SaturatingAdd(d->Tackles, 1);
      HoldTackles(*d);
      if (Fumbled()) SaturatingAdd(d->ForcedFumbles, 1);
      if (g_.YardsGained < 0) {
        SaturatingAdd(d->Stuffs, 1);
        SaturatingAdd(d->StuffYards, std::abs(g_.YardsGained));
      }
    }
    if (StatLine* r = Line(Off(), rusher)) {
      SaturatingAdd(r->RushYards, g_.YardsGained);
      SaturatingAdd(r->RushAttempts, 1);
      RaiseLongest(r->RushLong, g_.YardsGained);
      if (g_.YardsGained > 9) SaturatingAdd(r->Runs10Plus, 1);
    }
    Team(g_.TeamRushAttempts, Off(), 1);
    Team(g_.TeamRushYards, Off(), g_.YardsGained);
    for (int set : {kSeasonStats, kGameStats}) {
      if (g_.HoleOpeningBlocker != 0) {
        if (PassAnalysisLine* b = PassLine(set, g_.HoleOpeningBlocker)) SaturatingAdd(b->BigHoles, 1);
      }
      if (g_.BadRunBlocker != 0) {
        if (PassAnalysisLine* b = PassLine(set, g_.BadRunBlocker)) SaturatingAdd(b->BadRuns, 1);
      }
    }
    // The usage check reads the carrier's side before a fumble touchdown can hand the ball over;
    // the touchdown itself changes none of the figures it reads.
    RaiseRushingUsage(slots_, g_, s_.league.LeagueRules);
    if (!Touchdown()) return;
    if (Fumbled()) {
      CountFumbleTouchdown(true);
      return;
    }
    if (StatLine* r = Line(Off(), g_.BallCarrier)) SaturatingAdd(r->RushTouchdowns, 1);
    Team(g_.TeamRushTouchdowns, Off(), 1);
    Score(Off(), 6);
    AddRushingTouchdownLine(g_, slots_);
  }

  // ---- Pass --------------------------------------------------------------------------------

  void CountPass() {
    // A copy, as the counts below read the result the play had when they began.
    const ShortText result = g_.PassResult;
    if (result != "K") {
      if (StatLine* r = Line(Off(), g_.BallCarrier)) SaturatingAdd(r->TimesTargeted, 1);
    }
    if (g_.PlayCall == "FAKEPASS") g_.Passer = Punter(Off());
    if (g_.PassDefended == 1) {
      if (StatLine* d = Line(Def(), g_.PassDefender)) SaturatingAdd(d->PassesDefended, 1);
    }
    if (g_.PassDeflected == "Y") {
      if (StatLine* d = Line(Def(), g_.LineDeflector)) SaturatingAdd(d->PassesDefended, 1);
    }
    if (result == "K") g_.RusherChasing = "N";
    if (g_.RusherChasing == "Y") {
      if (StatLine* d = Line(Def(), g_.PassRushDefender)) SaturatingAdd(d->Hurries, 1);
    }
    if (g_.BadPassCalled == "Y") {
      if (StatLine* t = Line(Off(), g_.Passer)) SaturatingAdd(t->BadPasses, 1);
    }
    // The usage levels are raised once the play's own figures are in, and before a fumble
    // touchdown can hand the ball over (the touchdown changes none of the figures they read).
    if (result == "K") {
      CountSack();
      RaisePassingUsage(slots_, g_, s_.league.LeagueRules);
      if (Touchdown() && Fumbled()) CountFumbleTouchdown(true);
      g_.TeamSlot = g_.DefenseSide;
      g_.PlayerIndex = g_.Tackler;
    } else if (result == "C") {
      CountCompletion();
      RaisePassingUsage(slots_, g_, s_.league.LeagueRules);
      if (Touchdown()) CountPassingTouchdown();
    } else {
      if (result == "X") CountIncompletion();
      if (result == "I") CountInterception();
      RaisePassingUsage(slots_, g_, s_.league.LeagueRules);
    }
  }

  void CountSack() {
    const int32_t yards = g_.YardsGained;
    StatLine* sacker = Line(Def(), g_.Tackler);
    StatLine* thrower = Line(Off(), g_.Passer);
    if (sacker != nullptr) {
      SaturatingAdd(sacker->Sacks, 1);
      ++s_.tallies.SackReach.CreditedSacks[At(Def())];  // the side's rows reach their slots afresh
    }
    for (int set : {kSeasonStats, kGameStats}) {
      if (g_.SackAllowedBlocker == 0) break;
      if (PassAnalysisLine* b = PassLine(set, g_.SackAllowedBlocker)) SaturatingAdd(b->SacksAllowed, 1);
    }
    if (s_.league.LeagueRules.LeagueKind != "C") {
      Team(g_.TeamSackYards, Off(), std::abs(yards));
    } else {
      // College rules count a sack as a run.
      if (thrower != nullptr) {
        SaturatingAdd(thrower->RushAttempts, 1);
        SaturatingAdd(thrower->RushYards, yards);
      }
      Team(g_.TeamRushYards, Off(), yards);
      Team(g_.TeamRushAttempts, Off(), 1);
    }
    if (thrower != nullptr) SaturatingAdd(thrower->TimesSacked, 1);
    Team(g_.TeamTimesSacked, Off(), 1);
    if (sacker != nullptr) {
      SaturatingAdd(sacker->Tackles, 1);
      HoldTackles(*sacker);
      if (Fumbled()) SaturatingAdd(sacker->ForcedFumbles, 1);
      SaturatingAdd(sacker->SackYards, std::abs(yards));
    }
  }

  void CountCompletion() {
    const int32_t yards = g_.YardsGained;
    const int32_t depth = g_.PassDepth;
    StatLine* receiver = Line(Off(), g_.BallCarrier);
    StatLine* lateral = Ladder() ? Line(Off(), g_.LadderReceiver) : nullptr;
    StatLine* thrower = Line(Off(), g_.Passer);
    // On the ladder play the catcher is credited with the depth of the catch, the lateral taker
    // with the rest of the gain.
    if (Ladder()) {
      if (lateral != nullptr) SaturatingAdd(lateral->ReceivingYards, yards - depth);
      if (receiver != nullptr) SaturatingAdd(receiver->ReceivingYards, depth);
    } else if (receiver != nullptr) {
      SaturatingAdd(receiver->ReceivingYards, yards);
    }
    if (thrower != nullptr) {
      SaturatingAdd(thrower->PassYards, yards);
      SaturatingAdd(thrower->PassAttempts, 1);
      SaturatingAdd(thrower->Completions, 1);
      if (!Ladder()) RaiseLongest(thrower->PassLong, yards);
    }
    Team(g_.TeamPassAttempts, Off(), 1);
    Team(g_.TeamPassCompletions, Off(), 1);
    if (yards > 24) {
      if (receiver != nullptr) SaturatingAdd(receiver->Receptions25Plus, 1);
      if (thrower != nullptr) SaturatingAdd(thrower->Passes25Plus, 1);
    }
    if (StatLine* d = Line(Def(), g_.PlayDefender)) {
      if (g_.Touchdown == "N") {
        SaturatingAdd(d->Tackles, 1);
        HoldTackles(*d);
      }
      if (Fumbled()) SaturatingAdd(d->ForcedFumbles, 1);
    }
    if (receiver != nullptr) {
      SaturatingAdd(receiver->Receptions, 1);
      SaturatingAdd(receiver->YardsAfterCatch, yards - depth);
    }
    Team(g_.TeamPassYards, Off(), yards);
    if (Ladder()) {
      if (lateral != nullptr) RaiseLongest(lateral->ReceivingLong, yards - depth);
      if (receiver != nullptr) RaiseLongest(receiver->ReceivingLong, depth);
    } else if (receiver != nullptr) {
      RaiseLongest(receiver->ReceivingLong, yards);
    }
  }

  void CountPassingTouchdown() {
    if (Fumbled()) {
      CountFumbleTouchdown(true);
      return;
    }
    if (StatLine* t = Line(Off(), g_.Passer)) SaturatingAdd(t->PassTouchdowns, 1);
    Team(g_.TeamPassTouchdowns, Off(), 1);
    if (StatLine* r = Line(Off(), Ladder() ? g_.LadderReceiver : g_.BallCarrier))
      SaturatingAdd(r->ReceivingTouchdowns, 1);
    Score(Off(), 6);
    AddPassingTouchdownLine(g_, slots_);
  }

  void CountIncompletion() {
    if (StatLine* t = Line(Off(), g_.Passer)) SaturatingAdd(t->PassAttempts, 1);
    Team(g_.TeamPassAttempts, Off(), 1);
    if (g_.PassDropped == "Y") {
      if (StatLine* r = Line(Off(), g_.BallCarrier)) SaturatingAdd(r->Drops, 1);
    }
  }

  // The ball changes hands later, with the down and distance.
  void CountInterception() {
    ResetDrive();
    if (StatLine* t = Line(Off(), g_.Passer)) {
      SaturatingAdd(t->PassInterceptions, 1);
      SaturatingAdd(t->PassAttempts, 1);
    }
    Team(g_.TeamInterceptionsThrown, Off(), 1);
    Team(g_.TeamPassAttempts, Off(), 1);
    Team(g_.Turnovers, Off(), 1);
    const int32_t returner = g_.SecondaryTackler != 0 ? g_.SecondaryTackler : g_.Interceptor;
    if (StatLine* i = Line(Def(), g_.Interceptor)) SaturatingAdd(i->Interceptions, 1);
    StatLine* r = Line(Def(), returner);
    if (r != nullptr) SaturatingAdd(r->InterceptionYards, g_.InterceptionReturnYards);
    Team(g_.TeamInterceptionReturnYards, Def(), g_.InterceptionReturnYards);
    if (r != nullptr) RaiseLongest(r->InterceptionLong, g_.InterceptionReturnYards);
    if (!Touchdown()) return;
    if (r != nullptr) SaturatingAdd(r->InterceptionTouchdowns, 1);
    Score(Def(), 6);
    AddInterceptionTouchdownLine(g_, slots_);
  }

  // ---- Blocked punt, film ------------------------------------------------------------------

  void CountBlockedPunt() {
    if (StatLine* p = Line(Off(), Punter(Off()))) SaturatingAdd(p->PuntsBlocked, 1);
    if (Touchdown()) CountFumbleTouchdown(false);
  }

  void RecordFilmScore() {
    if (g_.FilmPlayCount < 1 || g_.FilmPlayCount > kFilmCapacity) return;
    FilmPlay& film = g_.GameFilm[At(g_.FilmPlayCount)];
    auto store = [](uint8_t& field, int32_t value) {
      if (value >= 0 && value <= 255) field = static_cast<uint8_t>(value);
    };
    store(film.VisitorScore, g_.Score[1]);
    store(film.HomeScore, g_.Score[2]);
    store(film.Quarter, g_.Quarter);
  }

  Session& s_;
  Game& g_;
  TeamSlots& slots_;
};

}  // namespace

void UpdatePlayStats(Session& session) {
  PlayCounter(session).Run();
}

}  // namespace huddle
