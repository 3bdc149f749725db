#include "engine/play_defender.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "engine/coin_toss.h"
#include "model/game.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/slot_code.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

PlayDefenderMemo::PlayDefenderMemo() = default;
PlayDefenderMemo::~PlayDefenderMemo() = default;
PlayDefenderMemo::PlayDefenderMemo(const PlayDefenderMemo&) = default;
PlayDefenderMemo::PlayDefenderMemo(PlayDefenderMemo&&) noexcept = default;
PlayDefenderMemo& PlayDefenderMemo::operator=(const PlayDefenderMemo&) = default;
PlayDefenderMemo& PlayDefenderMemo::operator=(PlayDefenderMemo&&) noexcept = default;

namespace {

// Whether two arrays hold the same bytes, compared a word at a time: a spread is found by its
// slots' players and their figures' versions, compared at every pick.
template <class T, size_t N>
bool SameBytes(const std::array<T, N>& a, const std::array<T, N>& b) {
  static_assert(std::has_unique_object_representations_v<T> && sizeof(a) % sizeof(uint64_t) == 0);
  uint64_t differ = 0;
  for (size_t at = 0; at < sizeof(a); at += sizeof(uint64_t)) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, reinterpret_cast<const unsigned char*>(a.data()) + at, sizeof x);
    std::memcpy(&y, reinterpret_cast<const unsigned char*>(b.data()) + at, sizeof y);
    differ |= x ^ y;
  }
  return differ == 0;
}

}  // namespace

PlayDefenderMemo::Spread& PlayDefenderMemo::SpreadFor(size_t team, size_t kind, size_t shape, uint64_t groups,
                                                   const std::array<int32_t, Spread::kSlots>& players,
                                                   const std::array<uint32_t, Spread::kSlots>& versions) {
  TeamFigures& figures = Team(team);
  if (figures.spreads.empty()) figures.spreads.resize(kSearchKinds * kPlayShapes);
  // A situation's set of ways is made when it is first met, and a way when a situation takes it:
  // a team met for a few plays does not clear spreads it never fills.
  SpreadWays& set = figures.spreads[kind * kPlayShapes + shape];
  if (set.ways.empty()) set.ways.reserve(kSpreadWays);  // a spread handed out stays where it is
  // Plays in a row mostly meet the situation met last: it is asked first. (A situation is kept
  // in one way at most, so the order of asking finds the same one.)
  const auto holds = [&](const Spread& s) {
    return s.known && s.groups == groups && SameBytes(s.players, players) && SameBytes(s.versions, versions);
  };
  const size_t ways = set.ways.size();
  if (set.last < ways && holds(set.ways[set.last])) return set.ways[set.last];
  for (size_t way = 0; way < ways; ++way) {
    if (way != set.last && holds(set.ways[way])) {
      set.last = static_cast<uint8_t>(way);
      return set.ways[way];
    }
  }
  // A new situation takes the next way: a fresh one until the set is full, then the oldest.
  if (ways < kSpreadWays) {
    set.last = static_cast<uint8_t>(ways);
    return set.ways.emplace_back();
  }
  set.last = set.next;
  Spread& fresh = set.ways[set.next];
  set.next = static_cast<uint8_t>((set.next + 1) % kSpreadWays);
  fresh.known = false;
  return fresh;
}

PlayDefenderMemo::Entry* PlayDefenderMemo::TeamEntries(size_t team, int32_t season) {
  TeamFigures& figures = Team(team);
  if (figures.entries.empty()) {
    // Made entry by entry: each is cleared with a few wide stores, where one fill of the whole
    // table is a string instruction that steps once a byte.
    figures.entries.reserve(kEntriesPerSide);
    for (size_t p = 0; p < kEntriesPerSide; ++p) figures.entries.emplace_back();
  }
  Entry* entries = figures.entries.data();
  if (figures.season != season) {
    for (size_t p = 0; p < kEntriesPerSide; ++p) {
      entries[p].marks = 0;
      entries[p].checkedIn = 0;
    }
    figures.season = season;
  }
  return entries;
}

PlayDefenderMemo::TeamFigures& PlayDefenderMemo::Team(size_t team) {
  if (teams_.empty()) teams_.resize(kTeamKeys);
  return teams_[team < kTeamKeys ? team : 0];
}

namespace {

using SlotGroup = PlayDefenderMemo::SlotGroup;

SlotGroup SlotGroupOf(std::string_view code) {
  return {IsOneOf(code, {"DE", "DL", "DT", "DE-LB"}), IsOneOf(code, {"LB", "OLB", "ILB"}),
          IsOneOf(code, {"DT", "DL"})};
}

// The same for a formation table's code, told by its key (every pick asks for the eleven slots):
// a code without a blank is matched as it stands, one with a blank is trimmed first.
SlotGroup SlotGroupOf(const SlotCode& code) {
  const uint32_t key = code.Key();
  const uint32_t blanks = key ^ 0x20202020U;  // a zero byte where the code has a blank
  if (((blanks - 0x01010101U) & ~blanks & 0x80808080U) != 0) return SlotGroupOf(Trim(code.view()));
  switch (key) {
    case SlotCode("DE").Key():
      return {true, false, false};
    case SlotCode("DL").Key():
    case SlotCode("DT").Key():
      return {true, false, true};
    case SlotCode("LB").Key():
    case SlotCode("OLB").Key():
    case SlotCode("ILB").Key():
      return {false, true, false};
    default:
      return {};
  }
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

// A position code as its record holds it, as one number (PlayDefenderMemo::Entry::code): its
// length and bytes; a code of the files' width is read as one four-byte and one one-byte number
// (every pick reads the code of every candidate). A code longer than a number holds packs to
// kUnpacked, and its figures are worked out again every pick.
constexpr uint64_t kUnpacked = ~uint64_t{0};
uint64_t PackedPositionCode(std::string_view code) {
  if (code.size() == kCodeWidth) {
    uint32_t head = 0;
    std::memcpy(&head, code.data(), sizeof head);
    return uint64_t{kCodeWidth} << 56 | uint64_t{static_cast<unsigned char>(code[4])} << 32 | head;
  }
  return code.size() <= kLongestCode ? CodeKey(code) : kUnpacked;
}
static_assert(kCodeWidth == 5 && kLongestCode < 8);

static_assert(PlayDefenderMemo::kEntriesPerSide == kSlotPlayerEntries);

// The chance that RollDice(n) is below x (n below 1 rolls 1).
constexpr double RollBelow(int64_t x, int32_t n) {
  const int64_t sides = std::max(n, 1);
  return static_cast<double>(std::clamp<int64_t>(x - 1, 0, sides)) / static_cast<double>(sides);
}

// A kick's tests of the slots of formation 1 a starter holds: each slot on defence lets him through
// when RollDice(5) is not below 4, each on offence when RollDice(7) is not below 7.
constexpr double kOnDefenseKeeps = 1 - RollBelow(4, 5);
constexpr double kOnOffenseKeeps = 1 - RollBelow(7, 7);
// The chance that he passes them all, holding d slots on defence and o on offence: the product
// taken slot by slot from 1, the defence's first, as the tests come. Made once here: a kick asks
// it of nearly every starter it lists. (Each count is read from four bits.)
constexpr std::array<std::array<double, 16>, 16> kFormationOneKeeps = [] {
  std::array<std::array<double, 16>, 16> keeps{};
  for (size_t d = 0; d < 16; ++d) {
    for (size_t o = 0; o < 16; ++o) {
      double passes = 1;
      for (size_t slot = 0; slot < d; ++slot) passes *= kOnDefenseKeeps;
      for (size_t slot = 0; slot < o; ++slot) passes *= kOnOffenseKeeps;
      keeps[d][o] = passes;
    }
  }
  return keeps;
}();

class Picker {
 public:
  Picker(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws,
         PlayDefenderMemo& memo, uint64_t quietRun)
      : g_(game),
        slots_(slots),
        tables_(tables),
        dice_(dice),
        inFull_(draws == ProposalDraws::kInFull),
        memo_(memo),
        quietRun_(quietRun) {
    // The defence's formation and lineup stand for the whole pick: its slot codes and players are
    // read once.
    const auto& lineup =
        slots_.lineups.DefenseLineup[Side(g_.DefenseSide)][static_cast<size_t>(Formation())];
    // A kick's search proposes from the covering roster and asks no slot's group.
    const bool kick = Kick();
    const auto formation = static_cast<size_t>(Formation());
    if (!kick) ReadGroups(formation);
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      defenders_[slot] = lineup[slot];
      rowIndexes_[slot] = static_cast<uint8_t>(Player(lineup[slot]));
    }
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
    g_.TacklerName.assign(LastName(Covering(), g_.PlayDefender));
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

  // The formation's slot groups: the memo's while the table's codes for the formation read as
  // when they were told, else told again from the codes and kept.
  void ReadGroups(size_t formation) {
    const SlotCodeTable& codes = tables_.DefenseSlotPositions;
    PlayDefenderMemo::FormationGroups& kept = memo_.GroupsOf(formation);
    if (quietRun_ != 0 && kept.checkedIn == quietRun_) {
      // Found standing earlier in this quiet run, in which nothing changes the tables. (Builds
      // with assertions compare the codes all the same.)
      assert(CodesStand(kept, formation) && "a quiet run changed a formation's slot codes");
    } else if (!CodesStand(kept, formation)) {
      uint64_t packed = 0;
      for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
        const SlotGroup g = SlotGroupOf(codes[slot][formation]);
        kept.codes[slot] = codes[slot][formation].Key();
        kept.groups[slot] = g;
        packed |= uint64_t{(g.front ? 1U : 0U) | (g.backer ? 2U : 0U) | (g.inside ? 4U : 0U)} << (3 * slot + 1);
      }
      kept.packed = packed;
      kept.known = true;
    }
    kept.checkedIn = quietRun_;
    groups_ = kept.groups;
    packedGroups_ = kept.packed;
  }
  // Whether a formation's kept groups were told from the table's codes as they read now.
  bool CodesStand(const PlayDefenderMemo::FormationGroups& kept, size_t formation) const {
    const SlotCodeTable& codes = tables_.DefenseSlotPositions;
    uint32_t differ = kept.known ? 0 : 1;
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) differ |= kept.codes[slot] ^ codes[slot][formation].Key();
    return differ == 0;
  }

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
    return slot < 1 || slot > kFormationSlots ? 0 : defenders_[static_cast<size_t>(slot)];
  }
  const SlotGroup& Group(int32_t slot) const {
    return groups_[slot >= 1 && slot <= kFormationSlots ? static_cast<size_t>(slot) : 0];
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
  std::string_view Position(int32_t side, int32_t p) const { return TrimmedCode(Record(side, p).DefensePosition); }
  // A player's position group: the defence's from their figures (every proposal asks).
  PositionGroup GroupOf(int32_t side, int32_t p) {
    if (side != g_.DefenseSide) return MakeGroup(Position(side, p));
    const Lines& lines = LinesOf(p);
    return {true, lines.lineman, lines.linebacker, lines.inside};
  }
  static PositionGroup MakeGroup(std::string_view position) {
    PositionGroup group;
    group.lineman = IsOneOf(position, {"DT", "DE", "DL"});
    group.linebacker = IsOneOf(position, {"OLB", "ILB", "LB", "DE-LB"});
    group.inside = IsOneOf(position, {"DT", "DL"});
    group.known = true;
    return group;
  }

  // A defender's figures from his own lines (PlayDefenderMemo), worked out again when one of his
  // lines reads otherwise than when they were. The players of the formation's slots and the
  // cover man (key kCoverKey), whom every search asks about, have their lines read once a pick.
  using Lines = PlayDefenderMemo::Entry;
  static constexpr size_t kCoverKey = kFormationSlots + 1;
  Lines& KeyLines(size_t key) {
    Lines* lines = keyLines_[key];
    if (lines == nullptr) lines = keyLines_[key] = &LinesOf(KeyPlayer(key));
    return *lines;
  }
  // The cover man is named only on a completed pass (CoverManChances): elsewhere a search drawn at
  // once asks about the formation's slots alone.
  size_t LastKey() const { return Completed() ? kCoverKey : static_cast<size_t>(kFormationSlots); }
  int32_t KeyPlayer(size_t key) const {
    return key == kCoverKey ? CoverMan() : DefensePlayer(static_cast<int32_t>(key));
  }
  // Every key's lines at once, before a search drawn at once reads them; the cover man's only
  // where he can come in (LastKey).
  // (The slots' keys are told standing here, in one pass over the formation; a key that is not
  // goes through LinesOf.)
  void ReadKeyLines() {
    if (defenseLines_ == nullptr) defenseLines_ = memo_.TeamEntries(defenseTeam_, defenseSeason_);
    Lines* const entries = defenseLines_;
    const uint64_t stamp = quietStamp_;
    for (size_t key = 1; key <= static_cast<size_t>(kFormationSlots); ++key) {
      const int32_t p = defenders_[key];
      Lines& lines = entries[rowIndexes_[key]];
      if (stamp != 0 && lines.checkedIn == stamp) {
        assert(&LinesOf(p) == &lines);
        keyLines_[key] = &lines;
      } else {
        keyLines_[key] = &LinesOf(p);
      }
    }
    if (Completed()) keyLines_[kCoverKey] = &LinesOf(CoverMan());
    keysRead_ = true;
  }
  Lines& LinesOf(int32_t p) {
    if (defenseLines_ == nullptr) defenseLines_ = memo_.TeamEntries(defenseTeam_, defenseSeason_);
    const size_t index = Player(p);
    Lines& lines = defenseLines_[index];
    // Found standing earlier in this quiet run, on this side: the game has not changed them since.
    // (Builds with assertions read them again and check.)
    if (quietStamp_ != 0 && lines.checkedIn == quietStamp_) {
      assert(lines.marks == LinesMarks(index) &&
             lines.code == PackedPositionCode(defense_.records[index].DefensePosition) &&
             lines.available == Available(defense_.records[index]) &&
             "a quiet run changed a defender's rating, code, real-life line or marks");
      return lines;
    }
    return ReadLines(lines, index, p);
  }
  // A defender's lines read and compared with those his figures came from (LinesOf).
  [[gnu::noinline]] Lines& ReadLines(Lines& lines, size_t index, int32_t p) {
    const PlayerRatings& ratings = defense_.ratings[index];
    const uint8_t starter = ratings.DefenseSlots[1] != 0 ? 1 : 0;
    const StatLine& real = defense_.real[index];
    const uint64_t marks =
        PlayDefenderMemo::Marks(ratings.TotalDefense, starter, real.Tackles, real.Games, real.Stuffs);
    const uint64_t code = PackedPositionCode(defense_.records[index].DefensePosition);
    if (lines.marks != marks || lines.code != code) {
      WorkOut(lines, p, marks, starter, code);
    } else if (code == kUnpacked) [[unlikely]] {
      WorkOut(lines, p, marks, starter, code);
    }
    lines.available = Available(defense_.records[index]);
    // A code too long to pack is never told standing by its number: read again every pick.
    if (code != kUnpacked) lines.checkedIn = quietStamp_;
    return lines;
  }
  // A defender's lines as LinesOf compares them.
  uint64_t LinesMarks(size_t index) const {
    const PlayerRatings& ratings = defense_.ratings[index];
    const StatLine& real = defense_.real[index];
    return PlayDefenderMemo::Marks(ratings.TotalDefense, ratings.DefenseSlots[1] != 0 ? 1 : 0, real.Tackles,
                                   real.Games, real.Stuffs);
  }
  [[gnu::noinline]] void WorkOut(Lines& lines, int32_t p, uint64_t marks, uint8_t starter, uint64_t code) {
    const int32_t def = g_.DefenseSide;
    const StatLine& real = Real(def, p);
    lines = Lines{};
    lines.marks = marks;
    lines.starter = starter;
    lines.code = code;
    lines.version = memo_.NextVersion();
    const PositionGroup group = MakeGroup(Position(def, p));
    lines.lineman = group.lineman;
    lines.linebacker = group.linebacker;
    lines.inside = group.inside;
    lines.perGame = TacklesPerGame(real);
    lines.fewStuffs = Above(real.Stuffs, 10);
  }
  // A candidate's weights for a search, with the chance that the weight test lets each through.
  const PlayDefenderMemo::Weights& WeightsFor(Role role, Lines& lines, int32_t candidate) {
    PlayDefenderMemo::Weights& w = lines.weights[role == Role::kPlayDefender ? 0 : 1];
    if (!w.known) {
      const WeightChances chances = WeightsOf(role, candidate);
      for (size_t i = 0; i < 2; ++i) {
        w.drawn[i] = chances.chance[i] > 0;
        w.p[i] = chances.p[i];
        w.passes[i] = chances.chance[i] * (1 - WeightTestChance(role, chances.p[i]));
      }
      w.known = true;
    }
    return w;
  }
  bool Starter(int32_t side, int32_t p) const {
    return slots_.SlotRatings[Side(side)][Player(p)].DefenseSlots[1] != 0;
  }
  bool Blitzes(int32_t p) const { return g_.BlitzFlag[Player(p) < g_.BlitzFlag.size() ? Player(p) : 0] == 1; }
  int32_t Season(int32_t side) const { return slots_.SlotTeams[Side(side)].SeasonYear; }
  // The defending team as the memo keeps its figures.
  size_t DefenseTeam() const { return PlayDefenderMemo::TeamKey(g_.GameTeams[Side(g_.DefenseSide)]); }
  // Written into the game's name in place: no string of its own is made for it.
  std::string_view LastName(int32_t side, int32_t p) const { return RTrim(slots_.SlotLastNames[Side(side)][Player(p)]); }
  int32_t CoverMan() const {
    const size_t carrier = Player(g_.BallCarrier) < g_.CoverageDefender.size() ? Player(g_.BallCarrier) : 0;
    return g_.CoverageDefender[carrier];
  }
  static double TacklesPerGame(const StatLine& real) {
    return static_cast<double>(real.Tackles) / (real.Games + 1);
  }

  // ---- The draw loop of steps 1..12 ----

  // Proposals until one is taken, the last try the loop allows worked out in full (ProposeInFull),
  // so a search that never takes anybody ends exactly as the full rules leave it. In play the
  // proposals are not made one by one: DrawAtOnce draws where they end from its exact chances.
  int32_t Draw(Role role) {
    if (NobodyCanBeTaken()) return ProposeInFull(role);
    if (!inFull_) return DrawAtOnce(role);
    for (int32_t n = 0; n + 1 < kMaxDefenderDraws; ++n) {
      const int32_t taken = ProposeInFull(role);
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

  // The candidate a non-kick proposal starts from: the slot drawn (left in `s`, as the run
  // factor reads it), the tackler tries, the cover man and the busy-tackler rule.
  int32_t FirstCandidate(Role role, int32_t& s) {
    const bool main = role == Role::kPlayDefender;
    s = Roll(11);
    const bool behindLine = Pass() && Roll(10) <= 9;
    if (behindLine && Group(s).front) {
      // Mostly a player behind the line makes the play on a pass.
      s = main ? Linemen() + Roll(11 - Linemen()) : Roll(8) + 3;
    }
    int32_t candidate = DefensePlayer(s);
    if (main && g_.YardsGained >= 0) TacklerTries(candidate, s);
    if (Completed()) CoverMan(role, candidate);
    if (candidate != 0 && !Available(candidate)) candidate = 0;
    if (main && Roll(2) == 1) {
      if (candidate != 0 && Busy(candidate)) candidate = 0;
    }
    return candidate;
  }

  int32_t Linemen() const {
    return std::clamp(tables_.FormationLinemen[static_cast<size_t>(Formation())], 0, 10);
  }
  // Whether a formation candidate can make the play at all: active and a player of a team.
  bool Available(int32_t candidate) const { return Available(defense_.records[Player(candidate)]); }
  static bool Available(const PlayerRecord& r) { return !(r.Inactive != 0 || r.Team == 0 || r.Team == 255); }
  // Whether the defender of the play has made as many tackles this game as the quarter allows.
  bool Busy(int32_t candidate) const {
    return defense_.game[Player(candidate)].Tackles >= busy_;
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
      candidate = KickCandidate();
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
  // (No member defaults: a pick that meets every search in the memo never asks for a try, so
  // the tries are not cleared; `triesKnown_` tells which slots' tries were worked out.)
  struct TackleTry {
    int32_t player;
    int32_t sides;
    double perGame;
  };
  const TackleTry& TackleTryOf(int32_t slot) {
    const size_t at = static_cast<size_t>(slot >= 1 && slot <= kFormationSlots ? slot : 0);
    TackleTry& tt = tackleTries_[at];
    const auto bit = static_cast<uint16_t>(1U << at);
    if ((triesKnown_ & bit) != 0) return tt;
    tt.player = DefensePlayer(slot);
    const SlotGroup& group = Group(slot);
    // A starter's size, and a reserve's: half of it rounded half to even (7.5 to 8, 6.5 to 6).
    int32_t sides = 15;
    int32_t reserveSides = 8;
    if (group.front) {
      sides = 6;
      reserveSides = 3;
    } else if (group.backer) {
      sides = 13;
      reserveSides = 6;
    }
    const Lines& lines = KeyLines(static_cast<size_t>(slot >= 1 && slot <= kFormationSlots ? slot : 0));
    tt.sides = lines.starter == 0 ? reserveSides : sides;
    tt.perGame = lines.perGame;
    triesKnown_ |= bit;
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

  // A kick play's candidate from the covering roster, every draw made: the player, 0 when
  // rejected, or minus the player when he is taken at once.
  int32_t KickCandidate() {
    const int32_t cover = Covering();
    const int32_t def = g_.DefenseSide;
    int32_t candidate = Roll(75);
    if (g_.PlayKind == 3 && Roll(2000) == 1) candidate = slots_.lineups.LongSnapper[Side(g_.OffenseSide)];
    if (!KickEligible(candidate)) candidate = 0;
    const bool takenAtOnce = TakenAtOnce(candidate) && candidate != 0;
    if (Roll(1000) == 1 && takenAtOnce) return -candidate;
    if (StartersRule(candidate)) {
      // Starters and players with an offensive position hardly ever cover kicks.
      const bool offensive = !TrimmedCode(Record(cover, candidate).OffensePosition).empty();
      for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
        const bool onDefense = slots_.lineups.DefenseLineup[Side(cover)][1][slot] == candidate;
        const bool onOffense = slots_.lineups.OffenseLineup[Side(cover)][1][slot] == candidate;
        if (Roll(5) < 4 && onDefense) candidate = 0;
        if (Roll(7) < 7 && onOffense) candidate = 0;
        if (Roll(5) < 5 && offensive) candidate = 0;
      }
    }
    if (Season(def) >= 1941 && RegularElsewhere(candidate)) candidate = 0;
    return candidate;
  }

  // The kick candidate's tests that draw nothing. Eligible: not injured, sidelined or inactive, a
  // player of a team (and the defending side's player of his index not a bye), no quarterback, no
  // kicker or punter.
  // The marks are read before the codes: most of a roster's indexes are settled by them (empty,
  // hurt or inactive), and a code is trimmed only for a candidate still in.
  bool KickEligible(int32_t candidate) const { return KickMarksAllow(candidate) && KickCodesAllow(candidate); }
  bool KickMarksAllow(int32_t candidate) const {
    const int32_t cover = Covering();
    return KickMarksAllow(Record(cover, candidate), slots_.lineups.Sidelined[Side(cover)][Player(candidate)],
                          Record(g_.DefenseSide, candidate));
  }
  bool KickCodesAllow(int32_t candidate) const { return KickCodesAllow(Record(Covering(), candidate)); }
  // A back or linebacker whose index on the defending side is inactive is taken at once on 1 in 1000.
  bool TakenAtOnce(int32_t candidate) const {
    return Record(g_.DefenseSide, candidate).Inactive != 0 && TakenAtOnceCode(Record(Covering(), candidate));
  }
  // Whether the starters' and offensive players' tests apply to him: not the long snapper, after 1960.
  bool StartersRule(int32_t candidate) const {
    const int32_t cover = Covering();
    return candidate != slots_.lineups.LongSnapper[Side(cover)] && Season(cover) > 1960;
  }
  bool RegularElsewhere(int32_t candidate) const { return RegularElsewhere(Real(Covering(), candidate)); }
  // The same tests on the rows they read (a kick drawn at once reads every index's rows): `r` his
  // record on the covering side, `sidelined` his mark there, `d` the defending side's record of
  // his index, `real` his real-life line.
  // An empty index (Team 0) is the commonest way out and is asked first.
  static bool KickMarksAllow(const PlayerRecord& r, uint8_t sidelined, const PlayerRecord& d) {
    if (r.Team == 0) return false;
    // The three marks that rule him out when set, tested at once.
    return (r.Injury | r.Inactive | sidelined) == 0 && d.Team != 255;
  }
  static bool KickCodesAllow(const PlayerRecord& r) { return KickCodesAllow(KickCode(r.OffensePosition), r); }
  // A code as a kick's tests read it (TrimmedCode). Most of a covering roster has no offensive or
  // special code, a field of blanks: that one is told at once as empty, without trimming it.
  static std::string_view KickCode(std::string_view raw) {
    if (raw.size() == kCodeWidth) {
      uint32_t head = 0;
      std::memcpy(&head, raw.data(), sizeof head);
      if (head == 0x20202020U && raw[4] == ' ') return {};
    }
    return TrimmedCode(raw);
  }
  // `offense`: his offensive position code, trimmed (a kick drawn at once asks it twice).
  static bool KickCodesAllow(std::string_view offense, const PlayerRecord& r) {
    return !(offense == "QB"sv || IsOneOf(KickCode(r.SpecialPosition), {"K", "P", "K-P"}));
  }
  static bool TakenAtOnceCode(const PlayerRecord& r) {
    return IsOneOf(TrimmedCode(r.DefensePosition), {"DB", "CB", "S", "LB", "OLB", "ILB"});
  }
  // A real-life record of a regular on defence or offence.
  static bool RegularElsewhere(const StatLine& real) {
    return real.Tackles > 75 || real.Interceptions > 4 || real.Sacks > 5 || real.RushAttempts > 75 ||
           real.Receptions > 75 || real.PassAttempts > 25;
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
      inside = KeyLines(4).inside;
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
    const PositionGroup group = GroupOf(def, candidate);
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

  // ---- The proposals' outcome drawn at once ----
  //
  // The proposals of a search are alike and independent: each makes its own draws from the same
  // fixed situation (the formation, the records, the play), so the search ends with an outcome
  // with the chance that one proposal ends with it over the chance that one takes anybody, unless
  // every one of the first kMaxDefenderDraws - 1 proposals takes nobody, which happens with that
  // chance's complement to the power of their number; then the last, full proposal decides, as
  // in the loop. Every rule of a proposal is a yes-or-no on draws of its own, so the chance of
  // every outcome is a sum of products of the rules' chances, worked out below step by step in
  // the rules' order. A pick then costs one or two uniform draws instead of dozens of proposals.
  //
  // An outcome is the player taken and, on scrimmage plays, the candidate whose position the
  // rules looked at last (the position the pick leaves): the candidate himself when he is
  // accepted, and when a back is taken by the override, the proposal's candidate as the weight
  // test left him.

  // The chance that RollDice(n) is below x, above x, or at most the real x (n below 1 rolls 1).
  static double Below(int64_t x, int32_t n) { return RollBelow(x, n); }
  static double Above(int64_t x, int32_t n) { return 1 - Below(x + 1, n); }
  static double AtMost(double x, int32_t n) {
    const int32_t sides = std::max(n, 1);
    // Held to 0..sides, where cutting the fraction off is the floor.
    const double held = std::clamp(x, 0.0, static_cast<double>(sides));
    return static_cast<double>(static_cast<int32_t>(held)) / sides;
  }
  // The chance that RollDice(n) is below the real x.
  static double BelowReal(double x, int32_t n) {
    const int32_t sides = std::max(n, 1);
    const double held = std::clamp(x, 0.0, sides + 1.0);
    int32_t below = static_cast<int32_t>(held);  // 1..below are at most x
    if (below == held) --below;                  // and x itself is not below x
    return static_cast<double>(std::clamp(below, 0, sides)) / sides;
  }

  // The weights a candidate's weight draws can leave, with their chances (Weight).
  struct WeightChances {
    double p[2] = {0, 0};
    double chance[2] = {0, 0};
  };
  WeightChances WeightsOf(Role role, int32_t candidate) const {
    const int32_t def = g_.DefenseSide;
    const double rating = slots_.SlotRatings[Side(def)][Player(candidate)].TotalDefense;
    WeightChances w;
    const StatLine& real = Real(def, candidate);
    if (Season(def) > 1994 && real.Tackles > 0) {
      double p = 2 * TacklesPerGame(real);
      if (role == Role::kPlayDefender) {
        if (!Starter(def, candidate)) p *= 3;
        p *= 1.1;
      }
      w.p[0] = std::max(p, 1.0);
      w.chance[0] = 1;
      return w;
    }
    // Cut to 1: the play defender when 10 x rating <= RollDice(10) and RollDice(5) < 3; the others
    // when their rating is at most 3 and RollDice(5) < 5.
    double low = 0;
    if (role == Role::kPlayDefender) {
      w.p[0] = 10 * rating;
      low = (1 - BelowReal(w.p[0], 10)) * Below(3, 5);
    } else {
      w.p[0] = rating;
      low = rating <= 3 ? Below(5, 5) : 0;
    }
    w.chance[0] = 1 - low;
    w.p[1] = 1;
    w.chance[1] = low;
    return w;
  }

  // The chance that the weight test turns a candidate of weight p down: RollDice(4) (the others
  // RollDice(3)) is 1 and RollDice(round(p)) is below RollDice(1000).
  static double WeightTestChance(Role role, double p) {
    const int64_t m = std::max(RoundHalfEven(p), 1);
    // Sum over the m values x of RollDice(m) of the chance that RollDice(1000) is above x.
    const int64_t upTo = std::min<int64_t>(m, 1000);
    const double below =
        static_cast<double>(upTo * 1000 - upTo * (upTo + 1) / 2) / (1000.0 * static_cast<double>(m));
    return below / (role == Role::kPlayDefender ? 4 : 3);
  }

  // The chances of the position rules (PositionRules) that depend on the play only, by the
  // candidate's group, and those that depend on him: a record of few stuffs, a blitz, the spy.
  struct RuleChances {
    double lineman = 1;       // a lineman left by the yardage rules
    double linebacker = 1;    // a linebacker left by the yardage rules, his stuffs aside
    double other = 1;         // anyone else left by the yardage rules
    double backerStuffs = 0;  // a linebacker turned down for a short gain, times his few-stuffs chance
    double lossStuffs = 0;    // anyone turned down after a loss, times his few-stuffs chance
    double blitzer = 1;       // a blitzer left by the blitz rules
    double spy = 1;           // the spy left on a pass
  };
  RuleChances RuleChancesOf(Role role) const {
    const int32_t yards = g_.YardsGained;
    const double almostAlways = Below(30000, 30000);
    RuleChances r;
    if (role == Role::kPlayDefender) {
      r.lineman = (1 - Below(yards - 6, 5)) * (Completed() ? 1 - Below(yards - 4, 3) : 1);
      r.backerStuffs = Below(5, 10) * Above(yards, 3);
      r.linebacker = (1 - Below(7, 10) * Below(yards - 7, 12)) * (yards > 50 ? 1 - Below(1000, 1000) : 1);
      r.other = IsRun() ? 1 - Above(yards - 2, 6) * Below(9, 10) : 1;
      r.lossStuffs = yards < 0 ? Below(10, 10) : 0;
      r.blitzer = (1 - almostAlways * Below(yards, 2)) * (Completed() ? 1 - almostAlways : 1);
      r.spy = Pass() ? 1 - almostAlways : 1;
      return r;
    }
    r.lineman = (1 - Below(yards - 3, 7)) * (Completed() ? 1 - Below(5, 5) : 1);
    r.linebacker = 1 - Below(yards - 10, 20);
    r.other = (1 - Below(3, 3) * Above(yards, 3)) * (IsRun() ? 1 - Below(3, 3) * Above(yards, 9) : 1) *
              (1 - Below(3, 3));
    r.lossStuffs = yards < 0 ? Below(5, 5) : 0;
    r.blitzer = Completed() ? 1 - Below(1000, 1000) : 1;
    return r;
  }

  // The chance that the position rules leave the candidate: every rule a yes-or-no on draws of
  // its own, so he is left with the product of the chances that each one does not fire.
  // `blitz`: whether he blitzes (Blitzes), which the search asks once a candidate.
  double PositionRulesPass(const RuleChances& r, int32_t candidate, bool blitz, const Lines& lines) {
    const double fewStuffs = lines.fewStuffs;
    double pass = r.other;
    if (lines.lineman) {
      pass = r.lineman;
    } else if (lines.linebacker) {
      pass = r.linebacker * (1 - r.backerStuffs * fewStuffs);
    }
    pass *= 1 - r.lossStuffs * fewStuffs;
    if (blitz) pass *= r.blitzer;
    if (candidate == g_.QbSpy && candidate != 0) pass *= r.spy;
    return pass;
  }

  // PositionRulesPass for the keys of one search, where the play's chances stand: a factor that is
  // exactly 1 for this play (a rule of few stuffs that cannot fire, the spy's rule off a pass) is
  // left out, which changes no product. Takes a candidate other than 0.
  struct RulesRead {
    bool backerStuffs;
    bool lossStuffs;
    int32_t spy;  // the spy whose rule can fire; 0 for none
    RulesRead(const RuleChances& r, int32_t qbSpy)
        : backerStuffs(r.backerStuffs != 0), lossStuffs(r.lossStuffs != 0), spy(r.spy != 1 ? qbSpy : 0) {}
    double Pass(const RuleChances& r, int32_t candidate, bool blitz, const Lines& lines) const {
      double pass = r.other;
      if (lines.lineman) {
        pass = r.lineman;
      } else if (lines.linebacker) {
        pass = backerStuffs ? r.linebacker * (1 - r.backerStuffs * lines.fewStuffs) : r.linebacker;
      }
      if (lossStuffs) pass *= 1 - r.lossStuffs * lines.fewStuffs;
      if (blitz) pass *= r.blitzer;
      if (candidate == spy) pass *= r.spy;
      return pass;
    }
  };

  // The cover-man rules (CoverMan) as chances: which rule fires last decides the candidate.
  struct CoverChances {
    double cover = 0;    // the cover man named last
    double slot11 = 0;   // the slot-11 defender named last
    double neither = 1;  // no rule fires: the candidate stays
  };
  CoverChances CoverManChances(Role role) const {
    const bool doubled = g_.DoubledReceivers[1] == g_.BallCarrier;
    const bool man = man_;
    const int32_t yards = g_.YardsGained;
    const int32_t depth = g_.PassDepth;
    // The rules listed from the last back (CoverMan's order reversed), each with the chance it
    // fires (0 where its condition fails) and whether it names the slot-11 defender: a rule names
    // its man with the chance that it fires and none after it does.
    CoverChances c;
    const auto rule = [&c](bool condition, double chance, bool slot11 = false) {
      const double last = c.neither * (condition ? chance : 0.0);
      (slot11 ? c.slot11 : c.cover) += last;
      c.neither -= last;
    };
    if (role == Role::kPlayDefender) {
      rule(man && yards < depth + 10, Below(3, 5));
      rule(true, Below(2, 10));
      rule(depth > 20, Below(4, 10));
      rule(doubled && yards > 20, Below(2, 6), true);
      rule(man, Below(10, 10) * Above(yards - 5, 10));
      rule(man && routeOut_, Below(10, 10));
      rule(man, 1 - Above(6, 10));
      rule(true, 1 - Above(3, 10));
    } else if (role == Role::kPursuit) {
      rule(true, Below(5, 5));
      rule(depth > 20, Below(2, 2));
      rule(doubled, Below(2, 4), true);
      rule(true, 1 - Above(3, 5));
    } else {
      rule(true, Below(5, 5));
      rule(depth > 20, 1);
      rule(doubled, Below(2, 3), true);
      rule(true, Below(5, 5));
    }
    return c;
  }

  // One outcome of a proposal with its chance.
  // (No member defaults: a search's list is written only as far as it reads it.)
  struct Outcome {
    double chance;
    int32_t player;
    bool byOverride;  // a back taken by the override: the position left is drawn apart
  };
  // The outcomes of one proposal in the order they are drawn from, with the sum of their chances
  // added up in that order as they come.
  template <size_t N>
  struct Outcomes {
    std::array<Outcome, N> at;
    size_t n = 0;
    double anybody = 0;
    void Add(double chance, int32_t player, bool byOverride) {
      at[n++] = {chance, player, byOverride};
      anybody += chance;
    }
  };

  // Where a search ends when one proposal takes anybody with chance `anybody`: in the last, full
  // proposal (none) when nobody can be taken or all the tries before it take nobody, else at the
  // outcome found by walking the outcomes' chances down from the uniform returned, scaled to the sum.
  std::optional<double> OutcomeDraw(double anybody) {
    if (anybody <= 0) return std::nullopt;
    // (1 - anybody)^(tries) is below exp(-anybody x tries), which is 0 in doubles past 745.
    constexpr double kTries = kMaxDefenderDraws - 1;
    const double nobody = anybody * kTries > 750 ? 0 : std::exp(kTries * std::log1p(-std::min(anybody, 1.0)));
    if (nobody > 0) {
      const double tries = dice_.Uniform();
      if (tries < nobody) return std::nullopt;
    }
    return dice_.Uniform() * anybody;
  }

  // The chance of the override of step 12 (a back makes the play whatever the rules said).
  double OverrideChance(Role role) const {
    const double any = 1 - Below(2, 10000);
    const double early =
        role == Role::kPlayDefender && defenseSeason_ < 1951 ? 1 - Below(2, 1000) : 1;
    return 1 - any * early;
  }

  // The play's shape as a spread reads it (PlayDefenderMemo::kPlayShapes): what its figures ask
  // of the play and nothing more. The slot first drawn asks whether it is a pass; the run factors
  // whether it is a run left or right and whether that gained (a run in neither direction has
  // every factor 1, as any other play); the tackler tries come in for the defender of the play
  // when the yards are not a loss.
  size_t PlayShape(Role role) const {
    const int32_t yards = g_.YardsGained;
    const bool directed = IsRun() && (runLeft_ || runRight_);
    const size_t kind = directed ? (runLeft_ ? 0 : 1) : Pass() ? 2 : 3;
    const bool tries = role == Role::kPlayDefender && yards >= 0;
    const bool gain = directed && yards > 0;
    return kind * 4 + (tries ? 2 : 0) + (gain ? 1 : 0);
  }

  // The spread of a scrimmage search (PlayDefenderMemo::Spread): the memo's when the situation was
  // met before, worked out and kept when it is new. The keys' lines are read.
  using Spread = PlayDefenderMemo::Spread;
  const Spread& SpreadOf(Role role) {
    const uint64_t groups = static_cast<uint64_t>(Linemen()) | packedGroups_;
    static_assert(std::tuple_size_v<decltype(defenders_)> == Spread::kSlots);
    const std::array<int32_t, Spread::kSlots>& players = defenders_;  // slot 0 holds nobody
    std::array<uint32_t, Spread::kSlots> versions{};
    for (size_t s = 1; s < Spread::kSlots; ++s) versions[s] = keyLines_[s]->version;
    Spread& t = memo_.SpreadFor(defenseTeam_, static_cast<size_t>(role), PlayShape(role), groups, players, versions);
    if (!t.known) {
      WorkOutSpread(role, t);
      t.groups = groups;
      t.players = players;
      t.versions = versions;
      t.known = true;
    }
    return t;
  }

  [[gnu::noinline]] void WorkOutSpread(Role role, Spread& t) {
    const bool main = role == Role::kPlayDefender;
    constexpr size_t kSlots = Spread::kSlots;
    static_assert(kSlots == kFormationSlots + 1);

    // Where a proposal's candidate comes from, with s the slot last drawn (what the run factor
    // reads). The first slot drawn is s0 with chance first[s0], moved behind the line on a pass
    // 9 times in 10 when it is a front slot. Without tackler tries the candidate is that slot's
    // player with s = s0: own[s0] = first[s0]. With them, a try on slot t takes its player with
    // chance a(t) and leaves s = t: taken at the first, second or third try, own[t] = a(t) / 11
    // x (1 + f + f^2) with f the chance that a try fails; or all three fail, and the first slot's
    // player stays with s the third try's slot, of chance first[s0] x third[s] (third[t] = f^2 x
    // (1 - a(t)) / 11).
    std::array<double, kSlots> first{};
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const double drawn = 1.0 / 11;
      if (!Pass() || !Group(s).front) {
        first[static_cast<size_t>(s)] += drawn;
        continue;
      }
      const double moved = drawn * (1 - Above(9, 10));
      first[static_cast<size_t>(s)] += drawn - moved;
      const int32_t from = main ? Linemen() + 1 : 4;
      const double share = moved / (kFormationSlots - from + 1);
      for (int32_t t = from; t <= kFormationSlots; ++t) first[static_cast<size_t>(t)] += share;
    }
    std::array<double, kSlots> own = first;
    std::array<double, kSlots> third{};
    if (main && g_.YardsGained >= 0) {
      double fail = 0;
      for (size_t t = 1; t < kSlots; ++t) {
        const TackleTry& tt = TackleTryOf(static_cast<int32_t>(t));
        third[t] = (1 - BelowReal(tt.perGame, tt.sides)) / 11;
        fail += third[t];
      }
      for (size_t t = 1; t < kSlots; ++t) {
        own[t] = (1.0 / 11 - third[t]) * (1 + fail + fail * fail);
        third[t] *= fail * fail;
      }
    }

    // The run factor of each slot, and the slots grouped by their factor: a candidate's acceptance
    // depends on the slot only through it. By group: the chance of s for the all-failed tries
    // (third) and for any candidate before the cover-man rules (reach = own + third).
    std::array<size_t, kSlots> groupOf{};
    std::array<double, kSlots> factors{};
    std::array<double, kSlots> thirdBy{};
    std::array<double, kSlots> reachBy{};
    size_t groups = 1;
    factors[0] = 1;
    for (size_t s = 1; s < kSlots; ++s) {
      if (IsRun()) {
        const double f = RunFactor(role, static_cast<int32_t>(s));
        size_t g = 0;
        while (g < groups && factors[g] != f) ++g;
        if (g == groups) factors[groups++] = f;
        groupOf[s] = g;
      }
      thirdBy[groupOf[s]] += third[s];
      reachBy[groupOf[s]] += own[s] + third[s];
    }
    double thirdSum = 0;
    for (size_t g = 0; g < groups; ++g) thirdSum += thirdBy[g];
    t.first = first;
    t.own = own;
    t.thirdSum = thirdSum;
    t.groupCount = groups;
    t.factors = factors;
    t.reachBy = reachBy;

    // Each slot player's acceptance draw (see Accepts) for each of his weights, by group. The draw
    // reads the third try's sum only when the tries can all fail (thirdSum above 0), and the sum
    // over every slot only for slot 11's player, whom the cover-man rules can name; the sums
    // nobody reads stay 0.
    const bool thirdRead = thirdSum > 0;
    std::array<double, kSlots> accepts{};
    for (size_t k = 1; k < kSlots; ++k) {
      Spread::Plain& plain = t.plain[k];
      plain = {};
      const int32_t c = DefensePlayer(static_cast<int32_t>(k));
      if (c == 0) continue;
      const PlayDefenderMemo::Weights& w = WeightsFor(role, KeyLines(k), c);
      const bool reachRead = k == static_cast<size_t>(kFormationSlots);
      // The plain figures as DrawAtOnce would work them out with no cover-man rule, in its order.
      plain.from = own[k] + first[k] * thirdSum + 0.0;
      for (size_t i = 0; i < 2; ++i) {
        if (!w.drawn[i]) continue;
        // Cleared weight by weight: a weight never drawn is never asked about (DrawAtOnce reads the
        // drawn flags of the same figures), so only the drawn ones are written.
        Spread::Accepts& a = t.accepts[k][i];
        a = {};
        if (!thirdRead && !reachRead) {
          a.own = AcceptsAt(main, w.p[i], factors[groupOf[k]]);
        } else {
          for (size_t g = 0; g < groups; ++g) accepts[g] = AcceptsAt(main, w.p[i], factors[g]);
          a.own = accepts[groupOf[k]];
          if (thirdRead) a.third = Acceptance(thirdBy, accepts, groups);
          if (reachRead) a.reach = Acceptance(reachBy, accepts, groups);
        }
        double accepted = 0;
        if (own[k] > 0) accepted += own[k] * a.own;
        if (first[k] > 0 && thirdRead) accepted += first[k] * a.third;
        plain.accepted[i] = w.passes[i] * accepted;
        plain.kept += w.passes[i];
      }
    }
  }

  // The acceptance draw (RollDice(100) for the defender of the play, RollDice(25) for the others,
  // at most the weight times the run factor) for one weight and factor.
  static double AcceptsAt(bool main, double p, double factor) {
    return main ? AtMost(p * factor, 100) : AtMost(p * factor, 25);
  }
  // The same over the slots of a spread by group.
  static double Acceptance(const std::array<double, Spread::kSlots>& by,
                           const std::array<double, Spread::kSlots>& accepts, size_t groups) {
    double a = 0;
    for (size_t g = 0; g < groups; ++g)
      if (by[g] > 0) a += by[g] * accepts[g];
    return a;
  }

  // Key k of a scrimmage search drawn at once: the player of slot k (1..11), or the cover man
  // (kCoverKey); the chance that a proposal comes to him (`from`), that it comes to him and he is
  // accepted (`accepted`), and the chance that the weight test leaves him (`kept`; from x kept is
  // the chance that the override finds him left, which only a search ended by the override asks).
  struct KeyFigures {
    bool in = false;  // whether he counts at all: a player, available, with `from` above 0
    int32_t player = 0;
    size_t index = 0;  // his rows
    double from = 0;
    double kept = 0;
    double accepted = 0;
  };
  // Worked out in the search's loop and again for the override's position: inlined in both.
  [[gnu::always_inline]] KeyFigures FiguresOf(size_t k, Role role, const Spread& t, const CoverChances& cover) {
    const bool main = role == Role::kPlayDefender;
    const bool plain = !Completed();
    const double thirdSum = t.thirdSum;
    KeyFigures f;
    const int32_t c = k == kCoverKey ? CoverMan() : defenders_[k];
    f.player = c;
    if (c == 0) return f;
    // His rows, found once for the tests below; whether he is available, with his lines.
    const size_t index = Player(c);
    f.index = index;
    if (!keyLines_[k]->available) return f;
    // Busy tacklers: turned down when RollDice(2) is 1.
    const bool busy = main && defense_.game[index].Tackles >= busy_;
    double from = 0;
    double kept = 0;
    double accepted = 0;
    if (plain && !busy) {
      // No cover-man rule: the spread holds the rest (Spread::Plain), worked out in this order
      // (a factor of 1 for a free tackler left out: it changes no product).
      const Spread::Plain& e = t.plain[k];
      from = e.from;
      if (from <= 0) return f;
      accepted += e.accepted[0];
      accepted += e.accepted[1];
      kept = e.kept;
    } else if (plain) {
      const double free = 1 - Below(2, 2);
      const Spread::Plain& e = t.plain[k];
      from = e.from * free;
      if (from <= 0) return f;
      accepted += e.accepted[0] * free;
      accepted += e.accepted[1] * free;
      kept = e.kept;
    } else {
      const double free = busy ? 1 - Below(2, 2) : 1;
      // His chances: at his own slot, spread as the third try's slot, spread as any candidate's.
      const double atOwn = k < kCoverKey ? cover.neither * t.own[k] : 0;
      const double asThird = k < kCoverKey ? cover.neither * t.first[k] : 0;
      const double named = k == kCoverKey ? cover.cover : k == kFormationSlots ? cover.slot11 : 0;
      from = (atOwn + asThird * thirdSum + named) * free;
      if (from <= 0) return f;
      const PlayDefenderMemo::Weights& w = WeightsFor(role, KeyLines(k), c);
      for (size_t i = 0; i < 2; ++i) {
        if (!w.drawn[i]) continue;
        const double passes = w.passes[i];
        kept += passes;
        double a = 0;
        if (k < kCoverKey) {
          const Spread::Accepts& acc = t.accepts[k][i];
          if (atOwn > 0) a += atOwn * acc.own;
          if (asThird > 0 && thirdSum > 0) a += asThird * acc.third;
          if (named > 0) a += named * acc.reach;
        } else {
          // The cover man comes in by name only, over every slot.
          std::array<double, Spread::kSlots> accepts{};
          for (size_t g = 0; g < t.groupCount; ++g) accepts[g] = AcceptsAt(main, w.p[i], t.factors[g]);
          a += named * Acceptance(t.reachBy, accepts, t.groupCount);
        }
        accepted += passes * a * free;
      }
    }
    f.in = true;
    f.from = from;
    f.kept = kept;
    f.accepted = accepted;
    return f;
  }

  // A key's chance once his accepted chance stands: the position rules, the chase of a blitzer
  // and `keep`, the chance that the override does not come in. The play defender takes none in
  // a search for another defender.
  template <bool kMain>
  double KeyShare(int32_t c, size_t index, double accepted, const RulesRead& read, const RuleChances& r,
                  const Lines& lines, double chased, double keep) const {
    if (!kMain && c == g_.PlayDefender) return 0;
    const bool blitz = g_.BlitzFlag[index < g_.BlitzFlag.size() ? index : 0] == 1;
    double taken = accepted * read.Pass(r, c, blitz, lines);
    if (kMain && blitz) taken *= chased;
    return keep * taken;
  }

  // The keys of a play without cover-man rules (anything but a completed pass): slots 1..11, each
  // taken with his plain figures (Spread::Plain, halved for a busy tackler of the defender of the
  // play), the position rules' chance (PositionRulesPass) and the chase of a blitzer, times
  // `keep`, the chance that the override does not come in. Writes each slot's chance into `byKey`
  // and returns their sum, added up in slot order. The same products as FiguresOf and
  // PositionRulesPass make, in the same order; a factor those would take that is exactly 1 here
  // (a rule of few stuffs that cannot fire, a spy's rule off a pass) is left out, which changes no
  // product.
  template <bool kMain>
  double PlainKeys(const Spread& t, const RuleChances& r, double chased, double keep,
                   std::array<double, kCoverKey + 1>& byKey) {
    const RulesRead read(r, g_.QbSpy);
    double anybody = 0;
    for (size_t k = 1; k <= static_cast<size_t>(kFormationSlots); ++k) {
      byKey[k] = 0;
      const int32_t c = defenders_[k];
      if (c == 0) continue;
      const Lines& lines = *keyLines_[k];
      if (!lines.available) continue;
      const size_t index = rowIndexes_[k];
      const Spread::Plain& e = t.plain[k];
      double accepted = 0;
      if (kMain && defense_.game[index].Tackles >= busy_) {
        // Busy tacklers: turned down when RollDice(2) is 1.
        const double free = 1 - Below(2, 2);
        if (e.from * free <= 0) continue;
        accepted += e.accepted[0] * free;
        accepted += e.accepted[1] * free;
      } else {
        if (e.from <= 0) continue;
        accepted = e.accepted[0] + e.accepted[1];
      }
      byKey[k] = KeyShare<kMain>(c, index, accepted, read, r, lines, chased, keep);
      anybody += byKey[k];
    }
    return anybody;
  }

  // The same for the slots' keys of a completed pass, where the cover-man rules come in
  // (`cover`): each slot's figures as FiguresOf works them out, in its order. The cover man's
  // key is left to the caller.
  template <bool kMain>
  double CompletedKeys(Role role, const Spread& t, const CoverChances& cover, const RuleChances& r, double chased,
                       double keep, std::array<double, kCoverKey + 1>& byKey) {
    const RulesRead read(r, g_.QbSpy);
    const double thirdSum = t.thirdSum;
    double anybody = 0;
    for (size_t k = 1; k <= static_cast<size_t>(kFormationSlots); ++k) {
      byKey[k] = 0;
      const int32_t c = defenders_[k];
      if (c == 0) continue;
      Lines& lines = *keyLines_[k];
      if (!lines.available) continue;
      const size_t index = rowIndexes_[k];
      const bool busy = kMain && defense_.game[index].Tackles >= busy_;
      const double free = busy ? 1 - Below(2, 2) : 1;
      // His chances: at his own slot, spread as the third try's slot, named as slot 11's.
      const double atOwn = cover.neither * t.own[k];
      const double asThird = cover.neither * t.first[k];
      const double named = k == static_cast<size_t>(kFormationSlots) ? cover.slot11 : 0;
      const double from = (atOwn + asThird * thirdSum + named) * free;
      if (from <= 0) continue;
      const PlayDefenderMemo::Weights& w = WeightsFor(role, lines, c);
      double accepted = 0;
      for (size_t i = 0; i < 2; ++i) {
        if (!w.drawn[i]) continue;
        const double passes = w.passes[i];
        double a = 0;
        const Spread::Accepts& acc = t.accepts[k][i];
        if (atOwn > 0) a += atOwn * acc.own;
        if (asThird > 0 && thirdSum > 0) a += asThird * acc.third;
        if (named > 0) a += named * acc.reach;
        accepted += passes * a * free;
      }
      byKey[k] = KeyShare<kMain>(c, index, accepted, read, r, lines, chased, keep);
      anybody += byKey[k];
    }
    return anybody;
  }

  // A scrimmage play's search drawn at once.
  int32_t DrawAtOnce(Role role) {
    if (Kick()) return KickAtOnce();
    if (!keysRead_) ReadKeyLines();
    const bool main = role == Role::kPlayDefender;
    const Spread& t = SpreadOf(role);
    // On a completed pass the cover-man rules then name the cover man or the slot-11 defender
    // whatever the candidate was, keeping s; with no rule firing the candidate stays.
    const CoverChances cover = Completed() ? CoverManChances(role) : CoverChances{};

    const double override = OverrideChance(role);
    const RuleChances rules = RuleChancesOf(role);
    // The blitzer who chases a gain: RollDice(3) below the yards, then RollDice(30000) < 30000.
    const double chased = 1 - Below(g_.YardsGained, 3) * Below(30000, 30000);
    // The outcomes by where they are walked: each key's (0 where he is none) and then each back's
    // by the override, with their sum added up in that order. (Written for every key and back the
    // walk reads.)
    std::array<double, kCoverKey + 1> byKey;
    std::array<double, kFormationSlots + 1> byOverride;
    double anybody = 0;
    const size_t lastKey = LastKey();
    if (!Completed()) {
      // No cover-man rule: the slots' keys alone, from the spread's plain figures.
      anybody = main ? PlainKeys<true>(t, rules, chased, 1 - override, byKey)
                     : PlainKeys<false>(t, rules, chased, 1 - override, byKey);
    } else {
      // The slots' keys, then the cover man's.
      anybody = main ? CompletedKeys<true>(role, t, cover, rules, chased, 1 - override, byKey)
                     : CompletedKeys<false>(role, t, cover, rules, chased, 1 - override, byKey);
      for (size_t k = kCoverKey; k <= lastKey; ++k) {
        byKey[k] = 0;
        const KeyFigures f = FiguresOf(k, role, t, cover);
        if (!f.in) continue;
        const int32_t c = f.player;
        if (!main && c == g_.PlayDefender) continue;
        const size_t index = f.index;
        const bool blitz = g_.BlitzFlag[index < g_.BlitzFlag.size() ? index : 0] == 1;
        double taken = f.accepted * PositionRulesPass(rules, c, blitz, *keyLines_[k]);
        if (main && blitz) taken *= chased;
        byKey[k] = (1 - override) * taken;
        anybody += byKey[k];
      }
    }
    for (size_t back = 8; back <= kFormationSlots; ++back) {
      byOverride[back] = 0;
      const int32_t b = defenders_[back];
      if (b == 0 || (!main && b == g_.PlayDefender)) continue;
      byOverride[back] = override / 4;
      anybody += byOverride[back];
    }

    // The search's end: nobody taken in all the tries before the last (then the last, full
    // proposal), or one outcome by its chance.
    const std::optional<double> draw = OutcomeDraw(anybody);
    if (!draw) return ProposeInFull(role);
    double u = *draw;
    int32_t end = 0;
    for (size_t k = 1; k <= lastKey; ++k) {
      if (byKey[k] <= 0) continue;
      end = KeyPlayer(k);
      u -= byKey[k];
      if (u < 0) {
        ruledCandidate_ = end;
        return end;
      }
    }
    bool byBack = false;
    for (size_t back = 8; back <= kFormationSlots; ++back) {
      if (byOverride[back] <= 0) continue;
      end = defenders_[back];
      byBack = true;
      u -= byOverride[back];
      if (u < 0) break;
    }
    // Past the end only by the rounding of the sum: the last outcome.
    if (end == 0) return ProposeInFull(role);
    if (!byBack) {
      ruledCandidate_ = end;
      return end;
    }
    // The override's position: the proposal's candidate if the weight test left him, else 0.
    // (A key whose figures do not count is left with chance 0, which moves nothing.)
    u = dice_.Uniform();
    ruledCandidate_ = 0;
    for (size_t k = 1; k <= lastKey; ++k) {
      const KeyFigures f = FiguresOf(k, role, t, cover);
      if (!f.in) continue;
      const double keeps = f.from * f.kept;
      u -= keeps;
      if (keeps > 0 && u < 0) {
        ruledCandidate_ = f.player;
        break;
      }
    }
    return end;
  }

  // What a kick's chance of a candidate reads besides his own rows and marks, the same for every
  // candidate: the covering side's rows, its players of formation 1, its long snapper, the seasons
  // and the tests' chances.
  using KickCover = PlayDefenderMemo::KickCover;
  struct KickTests {
    const PlayerRecord* coverRecords;
    const PlayerRecord* defenseRecords;
    const StatLine* coverReal;
    const uint8_t* sidelined;
    const FormationSlots* defense;  // the covering side's formation 1 on defence
    const FormationSlots* offense;  // and on offence
    int32_t longSnapper;
    bool startersSeason;
    bool regularsOut;
    double atOnceChance;
    double offensiveKeeps;
  };
  KickTests KickTestsNow() const {
    const size_t cover = Side(Covering());
    const size_t def = Side(g_.DefenseSide);
    KickTests k{};
    // The roster rows every candidate's tests read, looked up once: a kick asks about all 75
    // indexes, most of whom the marks at the head of their records settle.
    k.coverRecords = slots_.SlotPlayers[cover].data();
    k.defenseRecords = slots_.SlotPlayers[def].data();
    k.coverReal = slots_.SlotStats[kRealStats][cover].data();
    k.sidelined = slots_.lineups.Sidelined[cover].data();
    k.defense = &slots_.lineups.DefenseLineup[cover][1];
    k.offense = &slots_.lineups.OffenseLineup[cover][1];
    k.longSnapper = slots_.lineups.LongSnapper[cover];
    k.startersSeason = Season(Covering()) > 1960;
    k.regularsOut = defenseSeason_ >= 1941;
    k.atOnceChance = Below(2, 1000);
    k.offensiveKeeps = 1;
    for (int slot = 1; slot <= kFormationSlots; ++slot) k.offensiveKeeps *= 1 - Below(5, 5);
    return k;
  }

  // The chance that a proposal of a candidate takes him, given the marks the game never changes
  // (KickCoverMarks) of a candidate they leave in and that he is neither hurt nor seated:
  // `starters` whether the starters' and offensive players' tests apply to him (StartersRule),
  // `defense` and `offense` how many slots of formation 1 he holds there (0..15).
  static double KickChance(const KickTests& k, uint8_t marks, bool starters, int defense, int offense) {
    assert(defense >= 0 && defense < 16 && offense >= 0 && offense < 16);
    const double atOnce = (marks & KickCover::kAtOnce) != 0 ? k.atOnceChance : 0;
    double passes = (marks & KickCover::kRegular) != 0 ? 0 : 1;
    if (passes > 0 && starters) {
      passes = kFormationOneKeeps[static_cast<size_t>(defense) & 15][static_cast<size_t>(offense) & 15];
      if ((marks & KickCover::kOffensive) != 0) passes *= k.offensiveKeeps;
    }
    return atOnce + (1 - atOnce) * passes;
  }
  // The same for a candidate who holds no slot of formation 1 and is not the long snapper.
  static double PlainKickChance(const KickTests& k, uint8_t marks) {
    return KickChance(k, marks, k.startersSeason, 0, 0);
  }
  // The marks a kick's chance reads of any candidate (`index` his roster index as a pick reads
  // it: Player(candidate)), every row read; -1 when he cannot be taken.
  static int KickMarksNow(const KickTests& k, int32_t candidate, size_t index) {
    if (candidate == 0) return -1;
    const PlayerRecord& r = k.coverRecords[index];
    if ((r.Injury | k.sidelined[index]) != 0) return -1;
    return KickCoverMarks(r, k.defenseRecords[index], k.coverReal[index], k.regularsOut);
  }

  // A kick play's search drawn at once: the candidate (RollDice(75), on a punt the long snapper
  // on 1 in 2000) is taken at once on 1 in 1000 when the rule allows, else when he passes the
  // rest of the tests; a proposal that takes no candidate takes a back by the override.
  int32_t KickAtOnce() {
    const KickTests k = KickTestsNow();
    // How many slots of formation 1 each roster index holds, on defence (the low four bits) and
    // on offence (the high four): one table to clear instead of two, as eleven slots fit in four bits.
    static_assert(kFormationSlots < 16);
    std::array<uint8_t, 256> onLineup{};
    for (size_t slot = 1; slot <= kFormationSlots; ++slot) {
      onLineup[(*k.defense)[slot]] += 1;
      onLineup[(*k.offense)[slot]] += 16;
    }
    // The chance of a candidate with these marks, every test asked.
    auto chanceOf = [&](int32_t candidate, uint8_t marks) {
      const bool inRange = candidate > 0 && candidate < 256;
      const size_t at = inRange ? static_cast<size_t>(candidate) : 0;
      const int defense = inRange ? onLineup[at] & 15 : 0;
      const int offense = inRange ? onLineup[at] >> 4 : 0;
      return KickChance(k, marks, candidate != k.longSnapper && k.startersSeason, defense, offense);
    };
    const double snapper = g_.PlayKind == 3 ? Below(2, 2000) : 0;
    // The roster's indexes that can be taken come first, in roster order, then the long snapper
    // and the backs: their chances are added up in that order as they come.
    // (No member defaults: the lists are written only as far as they are read.)
    struct Candidates {
      size_t count;
      std::array<uint8_t, KickCover::kCandidates> indexes;
      std::array<double, KickCover::kCandidates> chances;
    };
    Candidates head;
    head.count = 0;
    Outcomes<1 + 4> tail;
    double anyCandidate = 0;
    auto add = [&](int32_t candidate, double chance) {
      if (chance <= 0) return;
      head.indexes[head.count] = static_cast<uint8_t>(candidate);
      head.chances[head.count] = chance;
      ++head.count;
      tail.anybody += chance;
      anyCandidate += chance;
    };
    static_assert(KickCover::kCandidates < kSlotPlayerEntries);
    const double drawn = (1 - snapper) / 75;
    if (const KickCover* kept = KeptKickCover(); kept != nullptr) {
      // In a quiet run only the listed indexes can be taken; the rest would add nothing. Most of
      // them hold no slot of formation 1 and are not the long snapper: their chance is kept.
      for (size_t i = 0; i < kept->count; ++i) {
        const size_t index = kept->indexes[i];
        if ((k.coverRecords[index].Injury | k.sidelined[index]) != 0) continue;
        const auto candidate = static_cast<int32_t>(index);
        const bool plain = onLineup[index] == 0 && candidate != k.longSnapper;
        assert(!plain || kept->plain[i] == PlainKickChance(k, kept->marks[i]));
        add(candidate, drawn * (plain ? kept->plain[i] : chanceOf(candidate, kept->marks[i])));
      }
    } else {
      for (int32_t candidate = 1; candidate <= static_cast<int32_t>(KickCover::kCandidates); ++candidate) {
        const int marks = KickMarksNow(k, candidate, static_cast<size_t>(candidate));
        if (marks >= 0) add(candidate, drawn * chanceOf(candidate, static_cast<uint8_t>(marks)));
      }
    }
    if (snapper > 0) {
      const int32_t candidate = slots_.lineups.LongSnapper[Side(g_.OffenseSide)];
      const int marks = KickMarksNow(k, candidate, Player(candidate));
      const double chance = marks < 0 ? 0.0 : snapper * chanceOf(candidate, static_cast<uint8_t>(marks));
      if (chance > 0) {
        tail.Add(chance, candidate, false);
        anyCandidate += chance;
      }
    }
    const double override = OverrideChance(Role::kPlayDefender) * (1 - anyCandidate);
    for (int32_t back = 8; back <= kFormationSlots; ++back) {
      const int32_t b = DefensePlayer(back);
      if (b != 0) tail.Add(override / 4, b, true);
    }
    // The outcomes walked in the order their chances were added up.
    const std::optional<double> draw = OutcomeDraw(tail.anybody);
    if (!draw) return ProposeInFull(Role::kPlayDefender);
    double u = *draw;
    int32_t last = 0;
    for (size_t i = 0; i < head.count; ++i) {
      last = head.indexes[i];
      u -= head.chances[i];
      if (u < 0) return last;
    }
    for (size_t i = 0; i < tail.n; ++i) {
      if (tail.at[i].chance <= 0) continue;
      last = tail.at[i].player;
      u -= tail.at[i].chance;
      if (u < 0) return last;
    }
    // Past the end only by the rounding of the sum: the last outcome.
    return last != 0 ? last : ProposeInFull(Role::kPlayDefender);
  }

  // The marks of a covering roster's index that the game never changes, as a kick's chance reads
  // them (PlayDefenderMemo::KickCover), or -1 when they alone rule him out: `r` his record on the
  // covering side, `d` the defending side's record of his index, `real` his real-life line.
  // An empty index (Team 0) is the commonest way out and is asked first.
  static int KickCoverMarks(const PlayerRecord& r, const PlayerRecord& d, const StatLine& real,
                            bool regularsOut) {
    if (r.Team == 0 || r.Inactive != 0 || d.Team == 255) return -1;
    // A regular on defence or offence is left only the chance of being taken at once, which
    // needs his index inactive on the defending side: most are settled before any code is read.
    const bool indexInactive = d.Inactive != 0;
    const bool regular = regularsOut && RegularElsewhere(real);
    if (regular && !indexInactive) return -1;
    // Most of the rest have no offensive code, a field of blanks that KickCode tells at once.
    const std::string_view offenseCode = KickCode(r.OffensePosition);
    if (!KickCodesAllow(offenseCode, r)) return -1;
    const bool atOnce = indexInactive && TakenAtOnceCode(r);
    if (regular && !atOnce) return -1;  // nothing can take him
    using KickCover = PlayDefenderMemo::KickCover;
    return (atOnce ? KickCover::kAtOnce : 0) | (regular ? KickCover::kRegular : 0) |
           (offenseCode.empty() ? 0 : KickCover::kOffensive);
  }
  // The covering roster as those marks list it now.
  PlayDefenderMemo::KickCover ReadKickCover() const {
    const int32_t cover = Covering();
    const int32_t def = g_.DefenseSide;
    const bool regularsOut = Season(def) >= 1941;
    const KickTests k = KickTestsNow();
    PlayDefenderMemo::KickCover kc;
    for (size_t index = 1; index <= PlayDefenderMemo::KickCover::kCandidates; ++index) {
      const int marks =
          KickCoverMarks(slots_.SlotPlayers[Side(cover)][index], slots_.SlotPlayers[Side(def)][index],
                         slots_.SlotStats[kRealStats][Side(cover)][index], regularsOut);
      if (marks < 0) continue;
      kc.indexes[kc.count] = static_cast<uint8_t>(index);
      kc.marks[kc.count] = static_cast<uint8_t>(marks);
      kc.plain[kc.count] = PlainKickChance(k, static_cast<uint8_t>(marks));
      ++kc.count;
    }
    return kc;
  }
  // The covering roster kept for this quiet run, read when the run is new to the pair of sides;
  // nullptr outside a quiet run (every index is read).
  const PlayDefenderMemo::KickCover* KeptKickCover() {
    if (quietRun_ == 0) return nullptr;
    PlayDefenderMemo::KeptKickCover& kept = memo_.KickCoverOf(Side(Covering()), Side(g_.DefenseSide));
    if (kept.run != quietRun_) {
      kept.cover = ReadKickCover();
      kept.run = quietRun_;
    }
    assert(kept.cover == ReadKickCover() &&
           "a quiet run changed a covering player's codes, marks or real-life lines");
    return &kept.cover;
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
    g_.PursuerName.assign(LastName(g_.DefenseSide, g_.Pursuer));
  }

  Game& g_;
  TeamSlots& slots_;
  const Tables& tables_;
  Dice& dice_;
  const bool inFull_;
  std::array<SlotGroup, kFormationSlots + 1> groups_{};
  uint64_t packedGroups_ = 0;  // groups_ as a spread is keyed by them (ReadGroups)
  std::array<int32_t, kFormationSlots + 1> defenders_{};
  // Their roster indexes as the rows are read by them (Player), worked out once a pick: every
  // search reads each slot's rows.
  std::array<uint8_t, kFormationSlots + 1> rowIndexes_{};
  std::array<TackleTry, kFormationSlots + 1> tackleTries_;
  uint16_t triesKnown_ = 0;  // a bit by slot: its try in tackleTries_ is worked out
  PlayDefenderMemo& memo_;
  const uint64_t quietRun_;  // the driver's quiet run of the play (0: none)
  // The defending team as the memo keeps its figures, told once a pick.
  const size_t defenseTeam_ = DefenseTeam();
  // The stamp the defending side's entries take when found standing in the quiet run: none for a
  // side without a team location, whose entries every such side shares.
  const uint64_t quietStamp_ =
      defenseTeam_ == 0 ? 0 : PlayDefenderMemo::QuietStamp(quietRun_, Side(g_.DefenseSide));
  PlayDefenderMemo::Entry* defenseLines_ = nullptr;  // the memo's entries of the defending side
  const int32_t defenseSeason_ = Season(g_.DefenseSide);
  // The tackles a defender makes busy by this quarter (Busy).
  static constexpr int32_t kBusy[] = {0, 3, 6, 9, 12};
  const int32_t busy_ = kBusy[std::clamp(g_.Quarter, 1, 4)];
  std::array<PlayDefenderMemo::Entry*, kCoverKey + 1> keyLines_{};  // read this pick, by key
  bool keysRead_ = false;
  std::optional<int32_t> ruledCandidate_;
  // The defending side's rows, which every key of a search reads: found once a pick.
  struct Rows {
    const PlayerRecord* records;
    const PlayerRatings* ratings;
    const StatLine* real;
    const StatLine* game;
  };
  const Rows defense_{slots_.SlotPlayers[Side(g_.DefenseSide)].data(),
                      slots_.SlotRatings[Side(g_.DefenseSide)].data(),
                      slots_.SlotStats[kRealStats][Side(g_.DefenseSide)].data(),
                      slots_.SlotStats[kGameStats][Side(g_.DefenseSide)].data()};
  bool completed_ = false;
  bool man_ = false;
  bool routeOut_ = false;
  bool runLeft_ = false;
  bool runRight_ = false;
};

}  // namespace

int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice, ProposalDraws draws,
                         PlayDefenderMemo* memo, uint64_t quietRun) {
  if (memo != nullptr) return Picker(game, slots, tables, dice, draws, *memo, quietRun).Run();
  // A memo of its own only when none is kept: making one is not free. Nothing it keeps outlives
  // the pick, so no run is trusted.
  PlayDefenderMemo own;
  return Picker(game, slots, tables, dice, draws, own, 0).Run();
}

}  // namespace huddle
