#include "engine/play_defender.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

// What a formation slot's code says to the draws: a front player (DE, DL, DT, DE-LB), a
// linebacker (LB, OLB, ILB) or anyone else; `inside` for the inside front codes DT and DL.
struct SlotGroup {
  bool front = false;
  bool backer = false;
  bool inside = false;
};

SlotGroup SlotGroupOf(std::string_view code) {
  return {IsOneOf(code, {"DE", "DL", "DT", "DE-LB"}), IsOneOf(code, {"LB", "OLB", "ILB"}),
          IsOneOf(code, {"DT", "DL"})};
}

// What a player's defensive position code says to the proposal rules: a lineman (DT, DE, DL), a
// linebacker (OLB, ILB, LB, DE-LB) or anyone else, and `inside` for DT and DL.
struct PositionGroup {
  bool known = false;
  bool lineman = false;
  bool linebacker = false;
  bool inside = false;
};

// Which of the three draws runs: the rules of the pursuit defender and the assist tackler differ
// from those of the defender of the play in a few places.
enum class Role { kPlayDefender, kPursuit, kAssist };

class Picker {
 public:
  Picker(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws)
      : g_(game), slots_(slots), tables_(tables), dice_(dice), inFull_(draws == ProposalDraws::kInFull) {
    // The defence's formation stands for the whole pick: its slot codes are read once.
    for (int32_t slot = 1; slot <= kFormationSlots; ++slot)
      groups_[static_cast<size_t>(slot)] = SlotGroupOf(SlotCode(slot));
    // So do the play's result, coverage, route and direction, which every proposal asks about.
    completed_ = g_.PassResult == "C"sv;
    man_ = g_.CoverageType == "MAN"sv;
    routeOut_ = g_.PassRoute == "OUT"sv;
    runLeft_ = g_.RunDirection == "L"sv;
    runRight_ = g_.RunDirection == "R"sv;
  }

  int32_t Run() {
    g_.PursuitDefender = 0;
    g_.AssistTackler = 0;
    g_.PlayDefender = 0;
    g_.PlayDefender = Draw(Role::kPlayDefender);
    ForcedFumble();
    const size_t cover = Side(Covering());
    g_.TacklerName = LastName(Covering(), g_.PlayDefender);
    slots_.SlotStats[kGameStats][cover][Player(g_.PlayDefender)].Games = 1;
    PickPursuer();
    if (g_.QuickPlayMode != "Y"sv) {
      if (Kick()) {
        g_.PursuitDefender = 999;
        g_.AssistTackler = 999;
      } else {
        g_.PursuitDefender = Draw(Role::kPursuit);
        g_.AssistTackler = Draw(Role::kAssist);
      }
    }
    // The position of the last candidate the rules looked at, as each proposal would leave it.
    if (ruledCandidate_) g_.CurrentDefensePosition.assign(Position(g_.DefenseSide, *ruledCandidate_));
    return g_.PlayDefender;
  }

 private:
  int32_t Roll(int32_t n) { return RollDice(dice_, n); }

  bool Kick() const { return g_.PlayKind >= 3; }
  bool IsRun() const { return g_.PlayKind == 1; }
  bool Pass() const { return g_.PlayKind == 2; }
  bool Completed() const { return completed_; }
  int32_t Covering() const { return g_.PlayKind == 3 ? g_.OffenseSide : g_.DefenseSide; }

  static size_t Side(int32_t side) { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }
  static size_t Player(int32_t p) { return p >= 0 && p < kSlotPlayerEntries ? static_cast<size_t>(p) : 0; }
  int32_t Formation() const {
    const int32_t f = g_.DefenseFormation;
    return f < 1 || f > kDefenseFormations ? 1 : f;
  }
  int32_t DefensePlayer(int32_t slot) const {
    if (slot < 1 || slot > kFormationSlots) return 0;
    return slots_.lineups
        .DefenseLineup[Side(g_.DefenseSide)][static_cast<size_t>(Formation())][static_cast<size_t>(slot)];
  }
  const SlotGroup& Group(int32_t slot) const {
    return groups_[slot >= 1 && slot <= kFormationSlots ? static_cast<size_t>(slot) : 0];
  }
  std::string_view SlotCode(int32_t slot) const {
    return Trim(tables_.DefenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(Formation())]);
  }
  const PlayerRecord& Record(int32_t side, int32_t p) const {
    return slots_.SlotPlayers[Side(side)][Player(p)];
  }
  const StatLine& Real(int32_t side, int32_t p) const {
    return slots_.SlotStats[kRealStats][Side(side)][Player(p)];
  }
  const StatLine& ThisGame(int32_t side, int32_t p) const {
    return slots_.SlotStats[kGameStats][Side(side)][Player(p)];
  }
  std::string_view Position(int32_t side, int32_t p) const { return Trim(Record(side, p).DefensePosition); }
  // The defence's players' position groups, read from their codes once a pick (every proposal
  // asks).
  const PositionGroup& GroupOf(int32_t side, int32_t p) {
    if (side != g_.DefenseSide) return MakeGroup(Position(side, p), scratch_);
    PositionGroup& group = positionGroups_[Player(p)];
    if (!group.known) MakeGroup(Position(side, p), group);
    return group;
  }
  static const PositionGroup& MakeGroup(std::string_view position, PositionGroup& group) {
    group.lineman = IsOneOf(position, {"DT", "DE", "DL"});
    group.linebacker = IsOneOf(position, {"OLB", "ILB", "LB", "DE-LB"});
    group.inside = IsOneOf(position, {"DT", "DL"});
    group.known = true;
    return group;
  }
  bool Starter(int32_t side, int32_t p) const {
    return slots_.SlotRatings[Side(side)][Player(p)].DefenseSlots[1] != 0;
  }
  bool Blitzes(int32_t p) const { return g_.BlitzFlag[Player(p) < g_.BlitzFlag.size() ? Player(p) : 0] == 1; }
  int32_t Season(int32_t side) const { return slots_.SlotTeams[Side(side)].SeasonYear; }
  std::string LastName(int32_t side, int32_t p) const {
    return std::string(RTrim(slots_.SlotLastNames[Side(side)][Player(p)]));
  }
  int32_t CoverMan() const {
    const size_t carrier = Player(g_.BallCarrier) < g_.CoverageDefender.size() ? Player(g_.BallCarrier) : 0;
    return g_.CoverageDefender[carrier];
  }
  static double TacklesPerGame(const StatLine& real) {
    return static_cast<double>(real.Tackles) / (real.Games + 1);
  }

  // ---- The draw loop of steps 1..12 ----

  // Proposals until one is taken. A proposal is worked out lazily (Propose); the last try the
  // loop allows is worked out in full (ProposeInFull), so a search that never takes anybody ends
  // exactly as the full rules leave it.
  int32_t Draw(Role role) {
    if (NobodyCanBeTaken()) return ProposeInFull(role);
    for (int32_t n = 0; n + 1 < kMaxDefenderDraws; ++n) {
      const int32_t taken = inFull_ ? ProposeInFull(role) : Propose(role);
      if (taken != 0) return taken;
    }
    return ProposeInFull(role);
  }

  // Whether no proposal can ever return anybody: no formation slot holds a player and no cover
  // man or long snapper can be named, so every proposal ends with 0 and only the last one's
  // position is left.
  bool NobodyCanBeTaken() const {
    for (int32_t slot = 1; slot <= kFormationSlots; ++slot)
      if (DefensePlayer(slot) != 0) return false;
    if (Kick()) return false;  // the covering roster, not the formation, proposes
    return !(Completed() && CoverMan() != 0);
  }

  // One proposal, with the same chance of every outcome as ProposeInFull but without the draws
  // whose values cannot change it. Each rule's draws are independent, so the order of the tests
  // that can only turn a candidate down is free: the cheapest come first and a turned-down
  // proposal stops there. What a proposal leaves besides its player (the position of the
  // candidate the rules looked at) is read only from the proposal that is taken, so a proposal
  // turned down leaves it unset.
  int32_t Propose(Role role) {
    if (Kick()) return ProposeKick(role);
    const bool main = role == Role::kPlayDefender;
    int32_t s = 0;
    const int32_t candidate = FirstCandidate(role, s, true);

    // The back who now and then makes the play whatever the rules say.
    const bool anyBack = Roll(10000) == 1;
    const bool earlyBack = main && Season(g_.DefenseSide) < 1951 && Roll(1000) == 1;
    if (anyBack || earlyBack) {
      const int32_t back = DefensePlayer(Roll(4) + 7);
      if (back == 0 || (!main && back == g_.PlayDefender)) return 0;
      // Taken: the position left is the candidate's as the weight test leaves him.
      const double p = Weight(role, candidate);
      ruledCandidate_ = WeightTestTurnsDown(role, p) ? 0 : candidate;
      return back;
    }

    if (candidate == 0 || (!main && candidate == g_.PlayDefender)) return 0;
    const double weight = Weight(role, candidate);
    const double p = IsRun() ? weight * RunFactor(role, s) : weight;
    // Acceptance first: it turns most candidates down.
    if (main) {
      if (Roll(100) > p) return 0;
    } else if (Roll(25) > p) {
      return 0;
    }
    if (WeightTestTurnsDown(role, weight)) return 0;
    if (PositionRules(role, candidate) == 0) return 0;
    if (main && Blitzes(candidate)) {
      const bool chase = Roll(3) < g_.YardsGained;
      if (chase && Roll(30000) < 30000) return 0;
    }
    return candidate;
  }

  // The candidate a non-kick proposal starts from: the slot drawn (left in `s`, as the run
  // factor reads it), the tackler tries, the cover man and the busy-tackler rule.
  //
  // `lazy` (a lazy proposal on a completed pass that is not a run) works the cover-man rules out
  // first, from the last to the first: the last that fires decides the candidate whatever came
  // before it, so the rules before it, the slot draws and the tackler tries are not drawn. Every
  // rule's draws are its own, so each candidate keeps his chance; the slot is not read off a run.
  int32_t FirstCandidate(Role role, int32_t& s, bool lazy = false) {
    const bool main = role == Role::kPlayDefender;
    const int32_t def = g_.DefenseSide;
    int32_t candidate = 0;
    const bool coverFirst = lazy && Completed() && !IsRun();
    if (coverFirst && CoverManFromTheLast(role, candidate)) {
      s = 0;
    } else {
      s = Roll(11);
      const bool behindLine = Pass() && Roll(10) <= 9;
      if (behindLine && Group(s).front) {
        // Mostly a player behind the line makes the play on a pass.
        const int32_t linemen = std::clamp(tables_.FormationLinemen[static_cast<size_t>(Formation())], 0, 10);
        s = main ? linemen + Roll(11 - linemen) : Roll(8) + 3;
      }
      candidate = DefensePlayer(s);
      if (main && g_.YardsGained >= 0) TacklerTries(candidate, s);
      if (Completed() && !coverFirst) CoverMan(role, candidate);
    }
    if (candidate != 0) {
      const PlayerRecord& r = Record(def, candidate);
      if (r.Inactive != 0 || r.Team == 0 || r.Team == 255) candidate = 0;
    }
    if (main && Roll(2) == 1) {
      static constexpr int32_t kBusy[] = {0, 3, 6, 9, 12};
      const int32_t busy = kBusy[std::clamp(g_.Quarter, 1, 4)];
      if (candidate != 0 && ThisGame(def, candidate).Tackles >= busy) candidate = 0;
    }
    return candidate;
  }

  // The weight test: with a chance of one in four (the play defender) or three, a candidate whose
  // weight `p` loses to a draw of 1..1000 is turned down.
  bool WeightTestTurnsDown(Role role, double p) {
    if (Roll(role == Role::kPlayDefender ? 4 : 3) != 1) return false;
    const int32_t second = Roll(1000);
    return Roll(RoundHalfEven(p)) < second;
  }

  // A kick play's proposal: the cover man from KickCandidate, or now and then a back.
  int32_t ProposeKick(Role role) {
    const int32_t candidate = KickCandidate(true);
    if (candidate < 0) return -candidate;
    if (candidate != 0) return candidate;
    const bool main = role == Role::kPlayDefender;
    const bool anyBack = Roll(10000) == 1;
    const bool earlyBack = main && Season(g_.DefenseSide) < 1951 && Roll(1000) == 1;
    if (!anyBack && !earlyBack) return 0;
    const int32_t back = DefensePlayer(Roll(4) + 7);
    return !main && back == g_.PlayDefender ? 0 : back;
  }

  // One proposal with every draw its rules name, in their written order.
  int32_t ProposeInFull(Role role) {
    const bool main = role == Role::kPlayDefender;
    const int32_t def = g_.DefenseSide;
    int32_t candidate = 0;
    int32_t s = 0;
    if (!Kick()) {
      candidate = FirstCandidate(role, s);
    } else {
      candidate = KickCandidate(false);
      if (candidate < 0) return -candidate;  // taken at once
    }

    // Weight p on the scale of RollDice(100).
    double p = 0;
    if (!Kick()) p = Weight(role, candidate);
    const int32_t first = Roll(main ? 4 : 3);
    const int32_t second = Roll(1000);
    const int32_t third = Roll(RoundHalfEven(p));
    if (Kick()) {
      if (candidate != 0) return candidate;
    } else if (first == 1 && third < second) {
      candidate = 0;
    }
    if (IsRun()) p *= RunFactor(role, s);
    if (!Kick()) candidate = PositionRules(role, candidate);

    // Acceptance.
    if (main) {
      if (Record(def, candidate).Inactive != 0 && candidate != 0) candidate = 0;
      const bool over = Roll(100) > p;
      const bool chase = Roll(3) < g_.YardsGained;
      const bool survives = Roll(30000) < 30000;
      if (over || (chase && Blitzes(candidate) && survives)) candidate = 0;
    } else if (Roll(25) > p) {
      candidate = 0;
    }

    // A defensive back now and then makes the play whatever the rules said.
    const int32_t back = DefensePlayer(Roll(4) + 7);
    if (Roll(10000) == 1) candidate = back;
    if (main && Roll(1000) == 1 && Season(def) < 1951) candidate = back;
    if (!main && candidate == g_.PlayDefender) candidate = 0;
    return candidate;
  }

  void TacklerTries(int32_t& candidate, int32_t& s) {
    for (int32_t attempt = 1; attempt <= 3; ++attempt) {
      const int32_t t = Roll(11);
      s = t;
      const TackleTry& tt = TackleTryOf(t);
      if (tt.perGame > Roll(tt.sides)) {
        candidate = tt.player;
        return;
      }
    }
  }

  // A slot's tackler try: its player, the size of the draw his tackles per game must beat (by the
  // slot's group, halved for a reserve) and those tackles. None of it changes during a pick, and
  // the tries of every proposal ask for it: worked out once a slot.
  struct TackleTry {
    bool known = false;
    int32_t player = 0;
    int32_t sides = 0;
    double perGame = 0;
  };
  const TackleTry& TackleTryOf(int32_t slot) {
    TackleTry& tt = tackleTries_[static_cast<size_t>(slot >= 1 && slot <= kFormationSlots ? slot : 0)];
    if (tt.known) return tt;
    const int32_t def = g_.DefenseSide;
    tt.player = DefensePlayer(slot);
    const SlotGroup& group = Group(slot);
    double w = 15;
    if (group.front) {
      w = 6;
    } else if (group.backer) {
      w = 13;
    }
    if (!Starter(def, tt.player)) w /= 2;
    tt.sides = RoundHalfEven(w);
    tt.perGame = TacklesPerGame(Real(def, tt.player));
    tt.known = true;
    return tt;
  }

  void CoverMan(Role role, int32_t& candidate) {
    const int32_t cover = CoverMan();
    const bool doubled = g_.DoubledReceivers[1] == g_.BallCarrier;
    const bool man = man_;
    if (role == Role::kPlayDefender) {
      if (Roll(10) <= 3) candidate = cover;
      if (man) {
        if (Roll(10) <= 6) candidate = cover;
        if (Roll(10) < 10 && routeOut_) candidate = cover;
        const bool first = Roll(10) < 10;
        const bool second = g_.YardsGained < Roll(10) + 5;
        if (first && second) candidate = cover;
      }
      if (Roll(6) == 1 && doubled && g_.YardsGained > 20) candidate = DefensePlayer(11);
      if (Roll(10) < 4 && g_.PassDepth > 20) candidate = cover;
      if (Roll(10) == 1) candidate = cover;
      if (Roll(5) < 3 && man && g_.YardsGained < g_.PassDepth + 10) candidate = cover;
    } else if (role == Role::kPursuit) {
      if (Roll(5) <= 3) candidate = cover;
      if (Roll(4) == 1 && doubled) candidate = DefensePlayer(11);
      if (Roll(2) == 1 && g_.PassDepth > 20) candidate = cover;
      if (Roll(5) < 5) candidate = cover;
    } else {
      if (Roll(5) < 5) candidate = cover;
      if (Roll(3) == 1 && doubled) candidate = DefensePlayer(11);
      if (g_.PassDepth > 20) candidate = cover;
      if (Roll(5) < 5) candidate = cover;
    }
  }

  // The cover-man rules of CoverMan from the last to the first, each drawn only where its other
  // conditions hold: true, with the candidate it names, at the first (the last in the rules' order)
  // that fires; false when none does.
  bool CoverManFromTheLast(Role role, int32_t& candidate) {
    const int32_t cover = CoverMan();
    const bool doubled = g_.DoubledReceivers[1] == g_.BallCarrier;
    const bool man = man_;
    const int32_t yards = g_.YardsGained;
    const int32_t depth = g_.PassDepth;
    auto names = [&candidate](int32_t player) {
      candidate = player;
      return true;
    };
    if (role == Role::kPlayDefender) {
      if (man && yards < depth + 10 && Roll(5) < 3) return names(cover);
      if (Roll(10) == 1) return names(cover);
      if (depth > 20 && Roll(10) < 4) return names(cover);
      if (doubled && yards > 20 && Roll(6) == 1) return names(DefensePlayer(11));
      if (man) {
        if (Roll(10) < 10 && yards < Roll(10) + 5) return names(cover);
        if (routeOut_ && Roll(10) < 10) return names(cover);
        if (Roll(10) <= 6) return names(cover);
      }
      if (Roll(10) <= 3) return names(cover);
    } else if (role == Role::kPursuit) {
      if (Roll(5) < 5) return names(cover);
      if (depth > 20 && Roll(2) == 1) return names(cover);
      if (doubled && Roll(4) == 1) return names(DefensePlayer(11));
      if (Roll(5) <= 3) return names(cover);
    } else {
      if (Roll(5) < 5) return names(cover);
      if (depth > 20) return names(cover);
      if (doubled && Roll(3) == 1) return names(DefensePlayer(11));
      if (Roll(5) < 5) return names(cover);
    }
    return false;
  }

  // A kick play's candidate from the covering roster: the player, 0 when rejected, or minus the
  // player when he is taken at once. `lazy` leaves out the draws that cannot change the outcome
  // (a candidate already turned down draws nothing more; the tests that only turn him down stop
  // at the first that does), with the same chance of every outcome.
  int32_t KickCandidate(bool lazy) {
    const int32_t cover = Covering();
    const int32_t def = g_.DefenseSide;
    int32_t candidate = Roll(75);
    if (g_.PlayKind == 3 && Roll(2000) == 1) candidate = slots_.lineups.LongSnapper[Side(g_.OffenseSide)];
    const PlayerRecord& r = Record(cover, candidate);
    const std::string_view special = Trim(r.SpecialPosition);
    if (r.Injury != 0 || slots_.lineups.Sidelined[Side(cover)][Player(candidate)] != 0 || r.Inactive != 0 ||
        r.Team == 0 || Record(def, candidate).Team == 255 || Trim(r.OffensePosition) == "QB"sv ||
        IsOneOf(special, {"K", "P", "K-P"})) {
      candidate = 0;
    }
    if (lazy && candidate == 0) return 0;
    const bool takenAtOnce = IsOneOf(Position(cover, candidate), {"DB", "CB", "S", "LB", "OLB", "ILB"}) &&
                             Record(def, candidate).Inactive != 0 && candidate != 0;
    if (lazy) {
      if (takenAtOnce && Roll(1000) == 1) return -candidate;
    } else if (Roll(1000) == 1 && takenAtOnce) {
      return -candidate;
    }
    if (candidate != slots_.lineups.LongSnapper[Side(cover)] && Season(cover) > 1960) {
      // Starters and players with an offensive position hardly ever cover kicks.
      const bool offensive = !Trim(Record(cover, candidate).OffensePosition).empty();
      for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
        const bool onDefense = slots_.lineups.DefenseLineup[Side(cover)][1][slot] == candidate;
        const bool onOffense = slots_.lineups.OffenseLineup[Side(cover)][1][slot] == candidate;
        if (lazy) {
          if ((onDefense && Roll(5) < 4) || (onOffense && Roll(7) < 7) || (offensive && Roll(5) < 5)) return 0;
          continue;
        }
        if (Roll(5) < 4 && onDefense) candidate = 0;
        if (Roll(7) < 7 && onOffense) candidate = 0;
        if (Roll(5) < 5 && offensive) candidate = 0;
      }
    }
    if (Season(def) >= 1941) {
      const StatLine& real = Real(cover, candidate);
      if (real.Tackles > 75 || real.Interceptions > 4 || real.Sacks > 5 || real.RushAttempts > 75 ||
          real.Receptions > 75 || real.PassAttempts > 25) {
        candidate = 0;
      }
    }
    return candidate;
  }

  double Weight(Role role, int32_t candidate) {
    const int32_t def = g_.DefenseSide;
    const double rating = slots_.SlotRatings[Side(def)][Player(candidate)].TotalDefense;
    double p = 0;
    if (role == Role::kPlayDefender) {
      p = 10 * rating;
      const bool low = p <= Roll(10);
      if (Roll(5) < 3 && low) p = 1;
    } else {
      p = rating;
      if (Roll(5) < 5 && rating <= 3) p = 1;
    }
    const StatLine& real = Real(def, candidate);
    if (Season(def) > 1994 && real.Tackles > 0) {
      p = 2 * TacklesPerGame(real);
      if (role == Role::kPlayDefender) {
        if (!Starter(def, candidate)) p *= 3;
        p *= 1.1;
      }
      p = std::max(p, 1.0);
    }
    return p;
  }

  // Where the run went against where he stands: x a on a gain, x b otherwise.
  double RunFactor(Role role, int32_t s) {
    const bool gain = g_.YardsGained > 0;
    const auto ab = [gain](double a, double b) { return gain ? a : b; };
    const bool left = runLeft_;
    const bool right = runRight_;
    if (!left && !right) return 1;
    bool inside = false;
    if (role == Role::kAssist) {
      inside = GroupOf(g_.DefenseSide, DefensePlayer(4)).inside;
    } else {
      inside = Group(4).inside;
    }
    if (role == Role::kPlayDefender) {
      switch (s) {
        case 1:
        case 6:
          return left ? ab(0.1, 0.01) : 4.5;
        case 2:
        case 7:
          return left ? 6.5 : ab(0.1, 0.01);
        case 3:
          return inside ? (left ? ab(0.2, 0.002) : 4.5) : 1;
        case 4:
          if (left) return inside ? 4.5 : ab(2.5, 0.25);
          return inside ? ab(0.2, 0.02) : 1.5;
        case 8:
          return left ? ab(0.1, 0.01) : 1;
        case 9:
          return left ? 4.5 : ab(0.1, 0.01);
        default:
          return 1;
      }
    }
    switch (s) {
      case 1:
      case 6:
        return left ? ab(0.1, 0.01) : 2.5;
      case 2:
      case 7:
        return left ? 2.5 : ab(0.1, 0.01);
      case 3:
        return inside ? (left ? ab(0.5, 0.05) : 1.5) : 1;
      case 4:
        if (left) return inside ? 1.5 : ab(0.75, 0.075);
        return inside ? ab(0.5, 0.05) : 1.25;
      case 8:
        return left ? ab(0.25, 0.025) : 1.75;
      case 9:
        return left ? 1.75 : ab(0.25, 0.025);
      default:
        return 1;
    }
  }

  int32_t PositionRules(Role role, int32_t candidate) {
    const int32_t def = g_.DefenseSide;
    const int32_t yards = g_.YardsGained;
    const PositionGroup& group = GroupOf(def, candidate);
    ruledCandidate_ = candidate;
    const int32_t stuffs = Real(def, candidate).Stuffs;
    const bool blitz = Blitzes(candidate);
    int32_t c = candidate;
    const bool lineman = group.lineman;
    const bool linebacker = group.linebacker;
    if (role == Role::kPlayDefender) {
      if (lineman) {
        if (yards > Roll(5) + 6) c = 0;
        if (Completed() && yards > Roll(3) + 4) c = 0;
      } else if (linebacker) {
        const bool a = Roll(10) < 5;
        const bool b = yards < Roll(3);
        const bool fewStuffs = stuffs < Roll(10);
        if (a && b && fewStuffs) c = 0;
        const bool d = Roll(10) < 7;
        const bool longGain = yards > Roll(12) + 7;
        if (d && longGain) c = 0;
        if (Roll(1000) < 1000 && yards > 50) c = 0;
      } else if (IsRun()) {
        const bool shortGain = yards < Roll(6) + 2;
        if (Roll(10) < 9 && shortGain) c = 0;
      }
      const bool a = Roll(10) < 10;
      const bool fewStuffs = stuffs < Roll(10);
      if (yards < 0 && a && fewStuffs) c = 0;
      const bool b = Roll(2) < yards;
      if (Roll(30000) < 30000 && b && blitz) c = 0;
      if (Roll(30000) < 30000 && Completed() && blitz) c = 0;
      if (Pass() && Roll(30000) < 30000 && candidate == g_.QbSpy && candidate != 0) c = 0;
      return c;
    }
    if (lineman) {
      if (yards > Roll(7) + 3) c = 0;
      if (Completed() && Roll(5) < 5) c = 0;
    } else if (linebacker) {
      if (yards > Roll(20) + 10) c = 0;
    } else {
      const bool a = yards < Roll(3);
      if (Roll(3) < 3 && a) c = 0;
      if (IsRun()) {
        const bool b = yards < Roll(9);
        if (Roll(3) < 3 && b) c = 0;
      }
      if (Roll(3) < 3) c = 0;
    }
    const bool a = Roll(5) < 5;
    const bool fewStuffs = stuffs < Roll(10);
    if (yards < 0 && a && fewStuffs) c = 0;
    if (Completed() && Roll(1000) < 1000 && blitz) c = 0;
    return c;
  }

  // A defender with a record of forcing fumbles is credited with the loose ball.
  void ForcedFumble() {
    if (Kick()) return;
    const bool close = g_.YardsGained < Roll(5) + 5;
    if (g_.FumbleOutcome == "N"sv || !close) return;
    for (int32_t slot = kFormationSlots; slot >= 1; --slot) {
      const int32_t p = DefensePlayer(slot);
      if (Roll(10) < Real(g_.DefenseSide, p).ForcedFumbles) g_.PlayDefender = p;
    }
  }

  void PickPursuer() {
    if (Kick()) {
      g_.Pursuer = Roll(30);
    } else {
      g_.Pursuer = 0;
      for (int32_t n = 0; n < kMaxDefenderDraws && g_.Pursuer == 0; ++n) {
        const int32_t s = Roll(7);
        int32_t candidate = DefensePlayer(s);
        const SlotGroup& group = Group(s);
        if (Completed()) {
          if (group.front && Roll(10) < 10) candidate = 0;
          if (group.backer) {
            const bool a = Roll(10) < 10;
            const bool deep = g_.YardsGained > Roll(7) + 15;
            if (a && deep) candidate = 0;
          }
          if (Roll(100) < 100 && Blitzes(candidate)) candidate = 0;
        }
        if (candidate != 0) g_.Pursuer = candidate;
        if (Roll(100) == 1) g_.Pursuer = DefensePlayer(Roll(4) + 7);
      }
    }
    g_.PursuerName = LastName(g_.DefenseSide, g_.Pursuer);
  }

  Game& g_;
  TeamSlots& slots_;
  const Tables& tables_;
  Dice& dice_;
  const bool inFull_;
  std::array<SlotGroup, kFormationSlots + 1> groups_{};
  std::array<TackleTry, kFormationSlots + 1> tackleTries_{};
  std::array<PositionGroup, kSlotPlayerEntries> positionGroups_{};
  PositionGroup scratch_;
  std::optional<int32_t> ruledCandidate_;
  bool completed_ = false;
  bool man_ = false;
  bool routeOut_ = false;
  bool runLeft_ = false;
  bool runRight_ = false;
};

}  // namespace

int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws) {
  return Picker(game, slots, tables, dice, draws).Run();
}

}  // namespace huddle
