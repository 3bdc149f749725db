#include "engine/presnap.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <optional>
#include <string_view>
#include <utility>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/coin_toss.h"
#include "engine/engine_tallies.h"
#include "engine/game_start.h"
#include "model/game.h"
#include "model/game_hooks.h"
#include "model/lineups.h"
#include "model/position_code_key.h"
#include "model/tables.h"
#include "model/team_slots.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

// A rating times its factors, kept as an exact fraction. The factors are decimal (0.5, 0.7,
// 0.33), so a term whose value is exactly a half (5 x 0.7 = 3.5) stays a half and the running
// total rounds it to the even neighbour as the sums require.
struct Term {
  int64_t numerator;
  int64_t denominator = 1;

  // Times hundredths / 100.
  Term& Times(int64_t hundredths) {
    numerator *= hundredths;
    denominator *= 100;
    return *this;
  }
  Term& Zero() {
    numerator = 0;
    return *this;
  }
};

constexpr int64_t kOutOfPosition = 50;  // 0.5
constexpr int64_t kHurt = 70;           // 0.7
constexpr int64_t kSplitWideEnd = 33;   // 0.33

// The running total plus a whole term.
void AddWhole(int32_t& total, int64_t value) {
  total = static_cast<int32_t>(static_cast<int64_t>(total) + value);
}

// The running total plus the term, rounded to the nearest whole number, halves to even.
void AddRounded(int32_t& total, const Term& term) {
  const int64_t d = term.denominator;
  // A term no factor touched is whole: most are, and they need no division.
  if (d == 1) {
    AddWhole(total, term.numerator);
    return;
  }
  const int64_t sum = static_cast<int64_t>(total) * d + term.numerator;
  int64_t whole = sum / d;
  int64_t rest = sum % d;
  if (rest < 0) {
    rest += d;
    --whole;
  }
  if (2 * rest > d || (2 * rest == d && whole % 2 != 0)) ++whole;
  total = static_cast<int32_t>(whole);
}

// The position groups the pass reads of a slot's or a player's code, each compare inline (they run
// for every slot of every snap).
bool IsLinemanCode(std::string_view code) {
  return code == "DL"sv || code == "DT"sv || code == "DE"sv;
}
bool IsLinebackerCode(std::string_view code) {
  return code == "LB"sv || code == "OLB"sv || code == "ILB"sv;
}
bool IsDefensiveBackCode(std::string_view code) {
  return code == "DB"sv || code == "CB"sv || code == "S"sv;
}

// The slot codes the match-ups tell apart, as their keys (SlotCode::Key): a slot's code is
// compared as one number instead of as text.
constexpr uint32_t kWideReceiverKey = SlotCode("WR").Key();
constexpr uint32_t kTightEndKey = SlotCode("TE").Key();
constexpr uint32_t kRunningBackKey = SlotCode("RB").Key();
constexpr uint32_t kCornerKey = SlotCode("CB").Key();
constexpr uint32_t kDefensiveBackKey = SlotCode("DB").Key();
constexpr uint32_t kSafetyKey = SlotCode("S").Key();
constexpr bool IsLinebackerKey(uint32_t key) {
  return key == SlotCode("LB").Key() || key == SlotCode("OLB").Key() || key == SlotCode("ILB").Key();
}

// A formation number as the lineups can be read with it: outside its range it is formation 1.
int32_t OffenseFormationOf(int32_t formation) {
  return formation < 1 || formation > kOffenseFormations ? 1 : formation;
}
int32_t DefenseFormationOf(int32_t formation) {
  return formation < 0 || formation > kDefenseFormations ? 1 : formation;
}

// Up to seven bytes of a text as one number, byte i in bits 8i; only the text's own bytes are read.
inline uint64_t PackedCode(std::string_view code) {
  const char* at = code.data();
  switch (code.size()) {
    case 0:
      return 0;
    case 1:
      return static_cast<unsigned char>(at[0]);
    case 2: {
      uint16_t two = 0;
      std::memcpy(&two, at, 2);
      return two;
    }
    case 3: {
      uint16_t two = 0;
      std::memcpy(&two, at, 2);
      return two | static_cast<uint64_t>(static_cast<unsigned char>(at[2])) << 16;
    }
    default: {
      uint64_t packed = 0;
      for (size_t i = 0; i < code.size(); ++i)
        packed |= static_cast<uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
      return packed;
    }
  }
}

}  // namespace

SlotWantsMemo::OffenseRow SlotWantsMemo::OffenseRowOf(const Tables& tables, int32_t formation) {
  OffenseRow row{};
  for (size_t s = 1; s <= kFormationSlots; ++s)
    row[s] = OffenseWantedPositionBit(tables.OffenseSlotPositions[s][static_cast<size_t>(formation)]);
  return row;
}

SlotWantsMemo::DefenseRow SlotWantsMemo::DefenseRowOf(const Tables& tables, int32_t formation) {
  DefenseRow row{};
  for (size_t s = 1; s <= kFormationSlots; ++s) {
    const std::string_view code = tables.DefenseSlotPositions[s][static_cast<size_t>(formation)];
    const DefenseKind kind = IsLinemanCode(code) ? DefenseKind::kLineman
                             : code == "CB"sv    ? DefenseKind::kCorner
                             : code == "S"sv     ? DefenseKind::kSafety
                             : code == "DB"sv    ? DefenseKind::kBack
                                                 : DefenseKind::kOther;
    row[s] = {DefenseWantedPositionBit(code), kind};
  }
  return row;
}

PlayerFitsMemo::SideFits PlayerFitsMemo::Read(const TeamSlots& slots, int32_t side) {
  static_assert(std::tuple_size_v<SideFits> == kSlotPlayerEntries);
  const auto at = static_cast<size_t>(side);
  SideFits fits{};
  for (size_t p = 0; p < fits.size(); ++p) {
    const PlayerRecord& player = slots.SlotPlayers[at][p];
    Fit& fit = fits[p];
    fit.offense = OffenseCodeFitMask(player.OffensePosition);
    fit.defense = DefenseCodeFitMask(player.DefensePosition);
    fit.noDefensePosition = fit.defense == 0 && TrimmedCode(player.DefensePosition).empty();
    fit.injured = slots.SlotStats[kRealStats][at][p].GameInjury != 0;
  }
  return fits;
}

const PlayerFitsMemo::Fit* PlayerFitsMemo::Side(const TeamSlots& slots, int32_t side, uint64_t quietRun) {
  if (quietRun == 0) return nullptr;
  const auto at = static_cast<size_t>(side);
  if (runs_[at] != quietRun) {
    fits_[at] = Read(slots, side);
    runs_[at] = quietRun;
  }
  assert(fits_[at] == Read(slots, side) && "a quiet run changed a player's codes or real-life lines");
  return fits_[at].data();
}

bool CoverageMemo::Code::Set(std::string_view code) {
  if (code.size() > 7) return false;
  size = static_cast<uint8_t>(code.size());
  bytes = PackedCode(code);
  return true;
}

bool CoverageMemo::Code::SameAs(std::string_view code) const {
  return code.size() == size && PackedCode(code) == bytes;
}

namespace {

// The pre-snap pass over one play: the game, the two teams and the shape tables.
class Presnap {
 public:
  Presnap(Game& game, const TeamSlots& slots, const Tables& tables, DefenseEraMemo* eraMemo = nullptr,
          SlotWantsMemo* slotWants = nullptr, uint64_t quietRun = 0, PlayerFitsMemo* playerFits = nullptr,
          WholeSumsMemo* wholeSums = nullptr)
      : g_(game),
        slots_(slots),
        tables_(tables),
        lineups_(slots.lineups),
        eraMemo_(eraMemo),
        slotWants_(slotWants),
        quietRun_(quietRun),
        playerFits_(playerFits),
        wholeSums_(wholeSums) {}

  int32_t OffensePlayer(int32_t formation, int32_t slot) const {
    return lineups_.OffenseLineup[static_cast<size_t>(g_.OffenseSide)][static_cast<size_t>(formation)]
                                 [static_cast<size_t>(slot)];
  }
  // The formation's lineup row of the side on the field, for a pass over its slots: the sums write
  // the game as they go, and each lookup through the game's side and formation was made again.
  const FormationSlots& OffenseRow(int32_t formation) const {
    return lineups_.OffenseLineup[static_cast<size_t>(g_.OffenseSide)][static_cast<size_t>(formation)];
  }
  const FormationSlots& DefenseRow() const {
    return lineups_.DefenseLineup[static_cast<size_t>(g_.DefenseSide)][static_cast<size_t>(g_.DefenseFormation)];
  }
  int32_t DefensePlayer(int32_t slot) const {
    return lineups_.DefenseLineup[static_cast<size_t>(g_.DefenseSide)]
                                 [static_cast<size_t>(g_.DefenseFormation)][static_cast<size_t>(slot)];
  }
  const PlayerRecord& Player(int32_t side, int32_t p) const {
    return slots_.SlotPlayers[static_cast<size_t>(side)][static_cast<size_t>(p)];
  }
  const PlayerRatings& Ratings(int32_t side, int32_t p) const {
    return slots_.SlotRatings[static_cast<size_t>(side)][static_cast<size_t>(p)];
  }
  // A side's player arrays, taken once a pass: every slot of the sums reads them, and the pointers
  // stay in registers where the lookups through the slots were repeated for each player.
  struct SideArrays {
    const PlayerRecord* players;
    const PlayerRatings* ratings;
    const StatLine* real;
    const uint8_t* sidelined;
    const PlayerFitsMemo::Fit* fits;  // the run's fits of the side's players, or nullptr

    // A real-life injury mark or a seat on the sideline.
    bool Hurt(int32_t p) const {
      const auto at = static_cast<size_t>(p);
      return (fits != nullptr ? fits[at].injured : real[at].GameInjury != 0) || sidelined[at] == 1;
    }
    uint16_t OffenseMask(int32_t p) const {
      return fits != nullptr ? fits[static_cast<size_t>(p)].offense
                             : OffenseCodeFitMask(Player(p).OffensePosition);
    }
    const PlayerRatings& Ratings(int32_t p) const { return ratings[static_cast<size_t>(p)]; }
    const PlayerRecord& Player(int32_t p) const { return players[static_cast<size_t>(p)]; }
  };
  SideArrays Arrays(int32_t side) const {
    const auto at = static_cast<size_t>(side);
    return {slots_.SlotPlayers[at].data(), slots_.SlotRatings[at].data(),
            slots_.SlotStats[kRealStats][at].data(), lineups_.Sidelined[at].data(),
            playerFits_ != nullptr ? playerFits_->Side(slots_, side, quietRun_) : nullptr};
  }

  const SlotCode& OffenseSlotCode(int32_t slot) const {
    return tables_.OffenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(g_.OffenseFormation)];
  }
  const SlotCode& DefenseSlotCode(int32_t slot) const {
    return tables_.DefenseSlotPositions[static_cast<size_t>(slot)][static_cast<size_t>(g_.DefenseFormation)];
  }
  // Whether a player of the offence fits the bit his slot wants (the formation is one of 1..12 and
  // the slot one of 1..11 here, so the table is read as CheckOffensePosition reads it): a slot
  // whose code the rule does not know fits everyone, and his code is not read.
  bool OffenseFits(const SideArrays& a, uint16_t want, int32_t p) const {
    return want == 0 || (a.OffenseMask(p) & want) != 0;
  }
  // A back split wide adds nothing in a back's slot; a tight end split wide adds a third in a
  // tight end's slot, once for each option naming him.
  // The flags come first: a split is rare, and the slot's code is read only for one. A play with no
  // split at all takes the sums' pass without the step (kSplit false).
  template <bool kSplit>
  void SplitWide(Term& term, int32_t slot, int32_t p) const {
    if constexpr (!kSplit) return;
    for (size_t option = 1; option <= 2; ++option) {
      if (g_.SplitWideBackFlag[option] == 1 && g_.SplitWideBackPlayer[option] == p &&
          OffenseSlotCode(slot) == "RB"sv)
        term.Zero();
      if (g_.SplitWideTightEndFlag[option] == 1 && g_.SplitWideTightEndPlayer[option] == p &&
          OffenseSlotCode(slot) == "TE"sv) {
        term.Times(kSplitWideEnd);
      }
    }
  }

  // The offence's sums in one pass over the slots of the formation on the field: the backfield's
  // (slots 1..5, and formation 1's players in them) and the on-field unit's. Slots 1..5 add to
  // both, and their player's fit, hurt mark and ratings are read once for the two; each total
  // still takes its terms in slot order.
  void Offense() {
    if (const std::optional<OffenseTotals> kept = WholeOffense()) {
#ifndef NDEBUG
      OffenseSums<false>();
      assert(*kept == OffenseTotalsOf(g_) && "the kept sums of a row differ from its sums");
#endif
      SetOffenseTotals(*kept);
      return;
    }
    if (anySplit_) {
      OffenseSums<true>();
    } else {
      OffenseSums<false>();
    }
  }

  // The offence's six totals, as the sums leave them in the game.
  struct OffenseTotals {
    int32_t baseRun, basePass, backRun, backPass, run, pass;
    bool operator==(const OffenseTotals&) const = default;
  };
  static OffenseTotals OffenseTotalsOf(const Game& g) {
    return {g.BaseBackfieldRunBlocking, g.BaseBackfieldPassBlocking, g.BackfieldRunBlocking,
            g.BackfieldPassBlocking,    g.OnFieldRunBlocking,        g.OnFieldPassBlocking};
  }
  void SetOffenseTotals(const OffenseTotals& t) {
    g_.BaseBackfieldRunBlocking = t.baseRun;
    g_.BaseBackfieldPassBlocking = t.basePass;
    g_.BackfieldRunBlocking = t.backRun;
    g_.BackfieldPassBlocking = t.backPass;
    g_.OnFieldRunBlocking = t.run;
    g_.OnFieldPassBlocking = t.pass;
  }

  // Whether a player in slots 1..last of a row sits on the sideline (a seat mark of 1). The whole
  // sums join the row's marks as they go and ask this only when one of them is set: mostly none is.
  static bool Seated(const SideArrays& a, const FormationSlots& row, size_t last) {
    for (size_t s = 1; s <= last; ++s) {
      if (a.sidelined[static_cast<size_t>(row[s])] == 1) return true;
    }
    return false;
  }

  // The offence's totals from the run's whole sums of its rows (see WholeSumsMemo), or nothing
  // when they do not apply: no quiet run, a split-wide option, a player out of position or hurt.
  std::optional<OffenseTotals> WholeOffense() {
    if (wholeSums_ == nullptr || anySplit_) return std::nullopt;
    const SideArrays a = Arrays(g_.OffenseSide);
    if (a.fits == nullptr) return std::nullopt;
    const FormationSlots& baseRow = OffenseRow(1);
    const FormationSlots& row = OffenseRow(g_.OffenseFormation);
    WholeSumsMemo::OffenseEntry& e = wholeSums_->Offense(g_.OffenseSide, g_.OffenseFormation);
    if (e.quietRun != quietRun_ || !SameRow(e.row, row) || !SameRow(e.baseRow, baseRow))
      FillOffense(e, a, baseRow, row);
    if (!e.whole) return std::nullopt;
    // The game's own changes: a seat on the sideline leaves the whole sums; the carrier adds
    // nothing, a held-in blocker no pass blocking.
    const int32_t carrier = g_.BallCarrier;
    uint32_t seats = 0;  // the seat marks of the rows, joined (see Seated)
    int32_t run = e.runSum;
    int32_t pass = e.passSum;
    for (size_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t p = row[s];
      seats |= a.sidelined[static_cast<size_t>(p)];
      if (p == carrier) {
        run -= e.run[s];
        pass -= e.pass[s];
      } else if (s <= 5 && g_.PassBlockFlags[s] == 1) {
        pass -= e.pass[s];
      }
    }
    for (size_t s = 1; s <= 5; ++s) seats |= a.sidelined[baseRow[s]];
    if (seats != 0 && (Seated(a, row, kFormationSlots) || Seated(a, baseRow, 5))) return std::nullopt;
    const auto plus = [](int32_t total, int32_t sum) {
      AddWhole(total, sum);
      return total;
    };
    return OffenseTotals{plus(g_.BaseBackfieldRunBlocking, e.baseRun), plus(g_.BaseBackfieldPassBlocking, e.basePass),
                         plus(g_.BackfieldRunBlocking, e.backRun),     plus(g_.BackfieldPassBlocking, e.backPass),
                         plus(g_.OnFieldRunBlocking, run),             plus(g_.OnFieldPassBlocking, pass)};
  }
  void FillOffense(WholeSumsMemo::OffenseEntry& e, const SideArrays& a, const FormationSlots& baseRow,
                   const FormationSlots& row) {
    SlotWantsMemo::OffenseRow read;
    const SlotWantsMemo::OffenseRow& wants =
        slotWants_ != nullptr ? slotWants_->Offense(tables_, g_.OffenseFormation, quietRun_)
                              : (read = SlotWantsMemo::OffenseRowOf(tables_, g_.OffenseFormation));
    e = {};
    e.quietRun = quietRun_;
    e.row = row;
    e.baseRow = baseRow;
    bool whole = true;
    // The backfield totals read neither the carrier nor the held-in flags: they are worked out
    // here in full, terms and all, from the zero totals the set-up starts them at.
    const auto add = [](int32_t& total, int32_t rating, bool fits, bool hurt) {
      Term term{rating};
      if (!fits) term.Times(kOutOfPosition);
      if (hurt) term.Times(kHurt);
      AddRounded(total, term);
    };
    for (size_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t p = row[s];
      const bool fits = OffenseFits(a, wants[s], p);
      const bool hurt = a.fits[static_cast<size_t>(p)].injured;
      whole = whole && fits && !hurt;
      const PlayerRatings& r = a.Ratings(p);
      e.run[s] = r.RunBlock;
      e.pass[s] = r.PassBlock;
      e.runSum += r.RunBlock;
      e.passSum += r.PassBlock;
      if (s > 5) continue;
      add(e.backRun, r.RunBlock, fits, hurt);
      add(e.backPass, r.PassBlock, fits, hurt);
      // The base slot is judged against the slot of the formation on the field.
      const int32_t base = baseRow[s];
      const bool baseFits = OffenseFits(a, wants[s], base);
      const bool baseHurt = a.fits[static_cast<size_t>(base)].injured;
      add(e.baseRun, a.Ratings(base).RunBlock, baseFits, baseHurt);
      add(e.basePass, a.Ratings(base).PassBlock, baseFits, baseHurt);
    }
    e.whole = whole;
  }
  template <bool kSplit>
  void OffenseSums() {
    const SideArrays a = Arrays(g_.OffenseSide);
    const FormationSlots& baseRow = OffenseRow(1);
    const FormationSlots& row = OffenseRow(g_.OffenseFormation);
    SlotWantsMemo::OffenseRow read;
    const SlotWantsMemo::OffenseRow& wants =
        slotWants_ != nullptr ? slotWants_->Offense(tables_, g_.OffenseFormation, quietRun_)
                              : (read = SlotWantsMemo::OffenseRowOf(tables_, g_.OffenseFormation));
    const int32_t carrierPlayer = g_.BallCarrier;
    // The totals are kept here and written once: the game's fields would be read and written again
    // for every term.
    int32_t baseRunTotal = g_.BaseBackfieldRunBlocking;
    int32_t basePassTotal = g_.BaseBackfieldPassBlocking;
    int32_t backRunTotal = g_.BackfieldRunBlocking;
    int32_t backPassTotal = g_.BackfieldPassBlocking;
    int32_t runTotal = g_.OnFieldRunBlocking;
    int32_t passTotal = g_.OnFieldPassBlocking;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t p = row[static_cast<size_t>(s)];
      const uint16_t want = wants[static_cast<size_t>(s)];
      const bool fits = OffenseFits(a, want, p);
      const bool hurt = a.Hurt(p);
      const PlayerRatings& r = a.Ratings(p);

      // A player in position and unhurt, with no split-wide option on the play (mostly so), takes
      // no factor: his terms are whole and are added as they are.
      const bool whole = !kSplit && fits && !hurt;

      if (s <= 5) {
        // The same slot of formation 1, judged against the slot of the formation on the field
        // (mostly the same man).
        const int32_t base = baseRow[static_cast<size_t>(s)];
        const bool same = base == p;
        const bool baseFits = same ? fits : OffenseFits(a, want, base);
        const bool baseHurt = same ? hurt : a.Hurt(base);
        const PlayerRatings& baseRatings = a.Ratings(base);
        if (baseFits && !baseHurt) {
          AddWhole(baseRunTotal, baseRatings.RunBlock);
          AddWhole(basePassTotal, baseRatings.PassBlock);
        } else {
          Term run{baseRatings.RunBlock};
          Term pass{baseRatings.PassBlock};
          for (Term* t : {&run, &pass}) {
            if (!baseFits) t->Times(kOutOfPosition);
            if (baseHurt) t->Times(kHurt);
          }
          AddRounded(baseRunTotal, run);
          AddRounded(basePassTotal, pass);
        }

        if (whole) {
          AddWhole(backRunTotal, r.RunBlock);
          AddWhole(backPassTotal, r.PassBlock);
        } else {
          Term run{r.RunBlock};
          Term pass{r.PassBlock};
          for (Term* t : {&run, &pass}) {
            if (!fits) t->Times(kOutOfPosition);
            if (hurt) t->Times(kHurt);
            SplitWide<kSplit>(*t, s, p);
          }
          AddRounded(backRunTotal, run);
          AddRounded(backPassTotal, pass);
        }
      }

      const bool carrier = p == carrierPlayer;
      // A back or end held in to block is counted by the pass formula on its own.
      const bool heldIn = s <= 5 && g_.PassBlockFlags[static_cast<size_t>(s)] == 1;
      if (whole) {
        AddWhole(runTotal, carrier ? 0 : r.RunBlock);
        AddWhole(passTotal, carrier || heldIn ? 0 : r.PassBlock);
        continue;
      }
      Term run{r.RunBlock};
      if (carrier) run.Zero();
      // The quarterback's slot never takes the out-of-position factor.
      if (!fits && s != kQuarterbackSlot) run.Times(kOutOfPosition);
      if (hurt) run.Times(kHurt);
      SplitWide<kSplit>(run, s, p);
      AddRounded(runTotal, run);

      Term pass{r.PassBlock};
      if (carrier) pass.Zero();
      if (s != kQuarterbackSlot && !fits) pass.Times(kOutOfPosition);
      if (heldIn) pass.Zero();
      if (hurt) pass.Times(kHurt);
      SplitWide<kSplit>(pass, s, p);
      AddRounded(passTotal, pass);
    }
    g_.BaseBackfieldRunBlocking = baseRunTotal;
    g_.BaseBackfieldPassBlocking = basePassTotal;
    g_.BackfieldRunBlocking = backRunTotal;
    g_.BackfieldPassBlocking = backPassTotal;
    g_.OnFieldRunBlocking = runTotal;
    g_.OnFieldPassBlocking = passTotal;
  }

  // The defence's totals and blitz marks, as the sums leave them in the game.
  struct DefenseTotals {
    int32_t run, cover, rush, total, blitzers;
    bool corner, safety;  // a corner, a safety blitzes
    bool operator==(const DefenseTotals&) const = default;
  };
  static DefenseTotals DefenseTotalsOf(const Game& g) {
    return {g.OnFieldRunDefense, g.OnFieldPassCoverage, g.OnFieldPassRush,        g.OnFieldDefenseTotal,
            g.BlitzerCount,      g.CornerBlitzing == "Y"sv, g.SafetyBlitzing == "Y"sv};
  }

  void OnFieldDefense() {
    const SideArrays a = Arrays(g_.DefenseSide);
    const FormationSlots& row = DefenseRow();
    SlotWantsMemo::DefenseRow read;
    const SlotWantsMemo::DefenseRow& wants =
        slotWants_ != nullptr ? slotWants_->Defense(tables_, g_.DefenseFormation, quietRun_)
                              : (read = SlotWantsMemo::DefenseRowOf(tables_, g_.DefenseFormation));
    if (const std::optional<DefenseTotals> kept = WholeDefense(a, row, wants)) {
#ifndef NDEBUG
      DefenseSums(a, row, wants);
      assert(*kept == DefenseTotalsOf(g_) && "the kept sums of a row differ from its sums");
#endif
      g_.OnFieldRunDefense = kept->run;
      g_.OnFieldPassCoverage = kept->cover;
      g_.OnFieldPassRush = kept->rush;
      g_.OnFieldDefenseTotal = kept->total;
      g_.BlitzerCount = kept->blitzers;
      g_.CornerBlitzing = kept->corner ? "Y" : "N";
      g_.SafetyBlitzing = kept->safety ? "Y" : "N";
      return;
    }
    DefenseSums(a, row, wants);
  }

  // The defence's totals from the run's whole sums of its row (see WholeSumsMemo), or nothing when
  // they do not apply.
  std::optional<DefenseTotals> WholeDefense(const SideArrays& a, const FormationSlots& row,
                                            const SlotWantsMemo::DefenseRow& wants) {
    using Kind = SlotWantsMemo::DefenseKind;
    if (wholeSums_ == nullptr || a.fits == nullptr) return std::nullopt;
    WholeSumsMemo::DefenseEntry& e = wholeSums_->Defense(g_.DefenseSide, g_.DefenseFormation);
    if (e.quietRun != quietRun_ || !SameRow(e.row, row)) FillDefense(e, a, row, wants);
    if (!e.whole) return std::nullopt;
    // The game's own changes: a seat on the sideline leaves the whole sums; a blitzer covers
    // nobody, and one off the line rushes.
    DefenseTotals t{g_.OnFieldRunDefense, g_.OnFieldPassCoverage, g_.OnFieldPassRush, g_.OnFieldDefenseTotal,
                    0, false, false};
    int32_t cover = e.coverSum;
    int32_t rush = e.rushSum;
    uint32_t seats = 0;  // the seat marks of the row, joined (see Seated)
    for (size_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t d = row[s];
      seats |= a.sidelined[static_cast<size_t>(d)];
      if (g_.BlitzFlag[static_cast<size_t>(d)] != 1) continue;
      cover -= e.passDefense[s];
      const auto kind = static_cast<Kind>(e.kind[s]);
      if (kind == Kind::kLineman) continue;
      ++t.blitzers;
      rush += e.blitzRush[s];
      t.corner |= kind == Kind::kCorner;
      t.safety |= kind == Kind::kSafety;
    }
    if (seats != 0 && Seated(a, row, kFormationSlots)) return std::nullopt;
    AddWhole(t.run, e.runSum);
    AddWhole(t.cover, cover);
    AddWhole(t.rush, rush);
    AddWhole(t.total, e.totalSum);
    return t;
  }
  void FillDefense(WholeSumsMemo::DefenseEntry& e, const SideArrays& a, const FormationSlots& row,
                   const SlotWantsMemo::DefenseRow& wants) {
    using Kind = SlotWantsMemo::DefenseKind;
    e = {};
    e.quietRun = quietRun_;
    e.row = row;
    bool whole = true;
    for (size_t s = 1; s <= kFormationSlots; ++s) {
      const auto d = static_cast<size_t>(row[s]);
      const SlotWantsMemo::DefenseSlot slot = wants[s];
      whole = whole && (a.fits[d].defense & slot.want) != 0 && !a.fits[d].injured;
      const PlayerRatings& r = a.Ratings(static_cast<int32_t>(d));
      e.kind[s] = static_cast<uint8_t>(slot.kind);
      e.passDefense[s] = r.PassDefense;
      e.runSum += r.RunDefense;
      e.coverSum += r.PassDefense;
      e.totalSum += r.TotalDefense;
      if (slot.kind == Kind::kLineman) {
        e.rushSum += r.PassRush;
      } else {
        const bool back = slot.kind == Kind::kCorner || slot.kind == Kind::kSafety || slot.kind == Kind::kBack;
        e.blitzRush[s] = 3 * r.PassRush + 2 + (back ? 1 : 0);
      }
    }
    e.whole = whole;
  }

  // The defence's sums slot by slot.
  void DefenseSums(const SideArrays& a, const FormationSlots& row, const SlotWantsMemo::DefenseRow& wants) {
    using Kind = SlotWantsMemo::DefenseKind;
    g_.SafetyBlitzing = "N";
    g_.CornerBlitzing = "N";
    g_.BlitzerCount = 0;
    int32_t runTotal = g_.OnFieldRunDefense;
    int32_t coverTotal = g_.OnFieldPassCoverage;
    int32_t rushTotal = g_.OnFieldPassRush;
    int32_t defenseTotal = g_.OnFieldDefenseTotal;
    for (int32_t s = 1; s <= kFormationSlots; ++s) {
      const int32_t d = row[static_cast<size_t>(s)];
      const SlotWantsMemo::DefenseSlot slot = wants[static_cast<size_t>(s)];
      // As CheckDefensePosition answers for the formation (0..15 here) and slot. A code that fits
      // some slot is not blank, so only a code that fits none is trimmed to see whether it is.
      uint16_t mask = 0;
      bool noPosition = false;
      if (a.fits != nullptr) {
        mask = a.fits[static_cast<size_t>(d)].defense;
        noPosition = a.fits[static_cast<size_t>(d)].noDefensePosition;
      } else {
        const std::string& stored = a.Player(d).DefensePosition;
        mask = DefenseCodeFitMask(stored);
        noPosition = mask == 0 && TrimmedCode(stored).empty();
      }
      const bool fits = (mask & slot.want) != 0;
      const bool hurt = a.Hurt(d);
      const bool blitz = g_.BlitzFlag[static_cast<size_t>(d)] == 1;
      const PlayerRatings& r = a.Ratings(d);
      const bool lineSlot = slot.kind == Kind::kLineman;

      // Linemen rush whatever the call; others only when sent, and then three times as hard.
      int64_t rushValue = 0;
      if (lineSlot) {
        rushValue = r.PassRush;
      } else if (blitz) {
        ++g_.BlitzerCount;
        rushValue = 3 * static_cast<int64_t>(r.PassRush) + 2;
        if (slot.kind == Kind::kCorner) {
          ++rushValue;
          g_.CornerBlitzing = "Y";
        } else if (slot.kind == Kind::kSafety) {
          ++rushValue;
          g_.SafetyBlitzing = "Y";
        } else if (slot.kind == Kind::kBack) {
          ++rushValue;
        }
      }

      // A player in position and unhurt (most are) takes no factor: his terms are whole (a code
      // that fits is not blank) and are added as they are.
      if (fits && !hurt) {
        AddWhole(runTotal, r.RunDefense);
        if (!blitz) AddWhole(coverTotal, r.PassDefense);
        AddWhole(rushTotal, rushValue);
        AddWhole(defenseTotal, r.TotalDefense);
        continue;
      }

      Term run{r.RunDefense};
      if (!fits) run.Times(kOutOfPosition);
      if (noPosition && slot.kind != Kind::kCorner) run = Term{-1};
      if (hurt) run.Times(kHurt);
      AddRounded(runTotal, run);

      Term cover{r.PassDefense};
      if (!fits) cover.Times(kOutOfPosition);
      if (noPosition && !lineSlot) cover = Term{-1};
      if (hurt) cover.Times(kHurt);
      if (!blitz) AddRounded(coverTotal, cover);

      Term rush{rushValue};
      if (hurt) rush.Times(kHurt);
      AddRounded(rushTotal, rush);

      Term total{r.TotalDefense};
      if (!fits) total.Times(kOutOfPosition);
      AddRounded(defenseTotal, total);
    }
    g_.OnFieldRunDefense = runTotal;
    g_.OnFieldPassCoverage = coverTotal;
    g_.OnFieldPassRush = rushTotal;
    g_.OnFieldDefenseTotal = defenseTotal;
  }

  void DrawPassDepth(Dice& dice) {
    const auto& call = g_.PlayCall;
    int32_t depth = 0;
    if (call == "SCREEN"sv) {
      depth = 2 - RollDice(dice, 3);
    } else if (call == "SHORT"sv) {
      if (g_.PassRoute == "FLAT"sv) {
        depth = -RollDice(dice, 3) - 3;
        // Behind the line is not possible with the ball on the offence's own goal line.
        if (g_.YardsToGoal > 95) depth = 1;
      } else if (g_.PassRoute == "OUT"sv) {
        depth = RollDice(dice, 3) + 1;
      } else {
        depth = RollDice(dice, 3) + 5;
      }
      if (g_.PassRoute == "SHOVEL"sv) depth = -RollDice(dice, 3) - 2;
    } else if (call == "LONG"sv || call == "FLEAFLKR"sv) {
      depth = RollDice(dice, 4) + 19;
    } else if (call == "BOMB"sv) {
      depth = RollDice(dice, 7) + 35;
    } else if (call == "HAILMARY"sv) {
      depth = RollDice(dice, 7) + 43;
    } else if (call == "SECONDARY"sv) {
      depth = RollDice(dice, 3) + 5;
      if (TrimmedCode(Player(g_.OffenseSide, g_.BallCarrier).OffensePosition) == "WR"sv) depth += 3;
      if (g_.YardsToGo > 10) depth += 2;
    } else {
      depth = RollDice(dice, 3) + 9;
    }
    // No deeper than the back of the end zone allows.
    if (depth > g_.YardsToGoal + 5) depth = g_.YardsToGoal + RollDice(dice, 3) + 3;
    g_.PassDepth = depth;
  }

  void Run(Dice& dice) {
    if (g_.OffenseSide != 1 && g_.OffenseSide != 2) return;
    g_.OffenseFormation = OffenseFormationOf(g_.OffenseFormation);

    for (int32_t s = 1; s <= kQuarterbackSlot; ++s) {
      if (OffensePlayer(g_.OffenseFormation, s) == g_.BallCarrier) g_.BallCarrierSlot = s;
    }

    g_.OnFieldRunDefense = 0;
    g_.OnFieldPassRush = 0;
    g_.OnFieldPassCoverage = 0;
    g_.CoverPassDefense = 0;
    g_.OnFieldDefenseTotal = 0;
    g_.OnFieldRunBlocking = 0;
    g_.OnFieldPassBlocking = 0;
    g_.BackfieldRunBlocking = 0;
    g_.BackfieldPassBlocking = 0;
    g_.BaseBackfieldRunBlocking = 0;
    g_.BaseBackfieldPassBlocking = 0;

    Offense();

    if (g_.DefenseSide != 1 && g_.DefenseSide != 2) return;
    g_.DefenseFormation = DefenseFormationOf(g_.DefenseFormation);
    OnFieldDefense();

    // The coverer of the last assignment; AssignCoverage runs after this routine.
    const int32_t coverer = g_.CoverageDefender[static_cast<size_t>(g_.BallCarrier)];
    g_.CoverPassDefense = Ratings(g_.DefenseSide, coverer).PassDefense;

    if (eraMemo_ != nullptr) {
      eraMemo_->Set(g_, slots_, tables_, quietRun_);
    } else {
      SetDefenseEraAverages(g_, slots_, tables_);
    }

    if (g_.DefenseCall == "GOALLINE"sv) {
      g_.CoverageDepth = g_.CoverageType == "ZONE"sv ? "SHORT" : "TIGHT";
    } else if (g_.DefenseCall == "PREVENT"sv) {
      g_.CoverageDepth = "DEEP";
      g_.CoverageType = "ZONE";
    }

    const auto& call = g_.PlayCall;
    g_.PassLengthClass = call == "SCREEN"sv  ? 2
                         : call == "SHORT"sv ? 3
                         : call == "LONG"sv  ? 7
                         : call == "BOMB"sv  ? 8
                                             : 5;

    g_.FeatureBack = 0;
    g_.LeadBlocker = 0;
    const int32_t backs = tables_.FormationBacks[static_cast<size_t>(g_.OffenseFormation)];
    if (backs > 0) {
      g_.FeatureBack = OffensePlayer(g_.OffenseFormation, 1);
      g_.LeadBlocker = OffensePlayer(g_.OffenseFormation, backs);
    }

    DrawPassDepth(dice);
  }

  // ---- Coverage ----

  using Entry = CoverageEntry;
  static void ExchangeSort(Entry* entries, int32_t n) { ExchangeSortCoverage(entries, n); }

  using MemoEntry = CoverageMemo::Entry;

  // Whether the entry's record still reads as the snap's inputs (see CoverageMemo). What the game
  // itself changes (the sides, the rows, the corner swap) is compared every snap; the tables, the
  // ratings and the codes once a quiet run (see EngineTallies::QuietRun).
  bool Holds(const MemoEntry& e, const SideArrays& oa, const SideArrays& da, const FormationSlots& orow,
             const FormationSlots& drow, size_t of, size_t df) const {
    if (!e.Known || e.DefenseSide != g_.DefenseSide) return false;
    if (!SameRow(e.OffenseRow, orow) || !SameRow(e.DefenseRow, drow)) return false;
    if (e.CornerSwap != g_.CornerbackSwap[static_cast<size_t>(g_.DefenseSide)]) return false;
    if (quietRun_ != 0 && e.QuietRun == quietRun_) {
      assert(Stands(e, oa, da, orow, drow, of, df) && "a quiet run changed a rating, a code or the tables");
      return true;
    }
    return Stands(e, oa, da, orow, drow, of, df);
  }
  // The rest of the record: the tables' codes and counts, the ratings read and the searched codes.
  bool Stands(const MemoEntry& e, const SideArrays& oa, const SideArrays& da, const FormationSlots& orow,
              const FormationSlots& drow, size_t of, size_t df) const {
    if (!TablesStand(e, of, df)) return false;
    for (size_t s = 1; s <= static_cast<size_t>(e.ReceivingSlots); ++s) {
      if (oa.Ratings(orow[s]).Receiving != e.Receiving[s]) return false;
    }
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      if (da.Ratings(drow[j]).PassDefense != e.PassDefense[j]) return false;
    }
    for (unsigned read = e.SearchRead; read != 0; read &= read - 1) {
      const auto j = static_cast<size_t>(std::countr_zero(read));
      if (!e.SearchCodes[j].SameAs(da.Player(drow[j]).DefensePosition)) return false;
    }
    return true;
  }

  // Whether the parts of a record Record may keep read as the snap's tables and defence.
  bool Recorded(const MemoEntry& e, const SideArrays& da, const FormationSlots& drow, size_t of, size_t df) const {
    if (!TablesStand(e, of, df)) return false;
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      if (e.PassDefense[j] != da.Ratings(drow[j]).PassDefense) return false;
    }
    return true;
  }

  // Whether a record's formation counts and slot codes read as the snap's tables.
  bool TablesStand(const MemoEntry& e, size_t of, size_t df) const {
    if (e.Counts[0] != tables_.FormationBacks[of] || e.Counts[1] != tables_.FormationLinemen[df] ||
        e.Counts[2] != tables_.FormationLinebackers[df] || e.Counts[3] != tables_.FormationDefensiveBacks[df])
      return false;
    for (size_t k = 1; k <= 5; ++k) {
      if (e.OffenseCodes[k] != OffenseSlotCode(static_cast<int32_t>(k))) return false;
    }
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      if (e.DefenseCodes[j] != DefenseSlotCode(static_cast<int32_t>(j))) return false;
    }
    return true;
  }

  // Writes what the match-ups wrote when the entry was recorded.
  void Replay(const MemoEntry& e, const FormationSlots& orow) {
    g_.CoverageDefender.fill(0);
    if (!e.Cleared) return;
    for (size_t s = 1; s <= kFormationSlots; ++s) g_.CoverageDefender[orow[s]] = e.Result[s];
    g_.FreeDefenders.clear();
  }

  // Starts the entry's record of a snap worked out in full: everything it will read but the
  // codes of the linebacker search, which are noted as they are read. More backs than slots do
  // not fit the record and leave the entry unknown.
  bool Record(MemoEntry& e, const SideArrays& oa, const SideArrays& da, const FormationSlots& orow,
              const FormationSlots& drow, size_t of, size_t df) const {
    // A record that stood earlier in this quiet run holds the tables' codes and counts as they are
    // (the run changes none), and the pass defence of its defensive row as well while that row
    // and side are the snap's (nor does it change a rating): mostly only the offence's row moved.
    const bool tablesStand = e.Known && quietRun_ != 0 && e.QuietRun == quietRun_;
    const bool defenseStands = tablesStand && e.DefenseSide == g_.DefenseSide && SameRow(e.DefenseRow, drow);
    e.Known = false;
    e.DefenseSide = g_.DefenseSide;
    e.OffenseRow = orow;
    e.DefenseRow = drow;
    if (!tablesStand)
      e.Counts = {tables_.FormationBacks[of], tables_.FormationLinemen[df], tables_.FormationLinebackers[df],
                  tables_.FormationDefensiveBacks[df]};
    e.CornerSwap = g_.CornerbackSwap[static_cast<size_t>(g_.DefenseSide)];
    const int32_t backs = tables_.FormationBacks[of];
    if (backs > kFormationSlots) return false;
    e.ReceivingSlots = backs > 5 ? backs : 5;
    if (!tablesStand) {
      for (size_t k = 1; k <= 5; ++k) e.OffenseCodes[k] = OffenseSlotCode(static_cast<int32_t>(k));
      for (size_t j = 1; j <= kFormationSlots; ++j) e.DefenseCodes[j] = DefenseSlotCode(static_cast<int32_t>(j));
    }
    if (!defenseStands) {
      for (size_t j = 1; j <= kFormationSlots; ++j) e.PassDefense[j] = da.Ratings(drow[j]).PassDefense;
    }
    assert(Recorded(e, da, drow, of, df) && "a record kept from earlier in the run differs from the snap's");
    for (size_t s = 1; s <= static_cast<size_t>(e.ReceivingSlots); ++s)
      e.Receiving[s] = oa.Ratings(orow[s]).Receiving;
    e.SearchRead = 0;
    e.Cleared = false;
    return true;
  }

  using SortedDefense = CoverageMemo::SortedDefense;

  // The defenders of the row by their priorities, sorted over places 1..n.
  void SortDefense(std::array<Entry, 12>& defense, const SideArrays& da, const FormationSlots& drow,
                   int32_t front, int32_t defensiveBacks, int32_t n) const {
    for (int32_t j = 1; j <= kFormationSlots; ++j) {
      const int32_t d = drow[static_cast<size_t>(j)];
      const uint32_t code = DefenseSlotCode(j).Key();
      int32_t priority = 0;
      if (code == kCornerKey) {
        priority = 400;
      } else if (code == kDefensiveBackKey) {
        priority = 300;
      } else if (code == kSafetyKey) {
        priority = 200;
      } else if (IsLinebackerKey(code)) {
        priority = 100;
      }
      if (priority > 0) priority += da.Ratings(d).PassDefense;
      // The first two defensive backs' slots come first.
      if (j == front + 1 || j == front + 2) priority += 1000;
      defense[static_cast<size_t>(j)] = {d, priority};
    }
    if (defensiveBacks > 4 && front + 5 <= kFormationSlots)
      defense[static_cast<size_t>(front + 5)].priority = 400;
    ExchangeSort(defense.data(), n);
  }

  // Whether the sorted defence's record still reads as the snap's defence. The row (which the game
  // itself changes) is compared every snap; the tables and the ratings once a quiet run.
  bool SortedHolds(const SortedDefense& e, const SideArrays& da, const FormationSlots& drow, size_t df) const {
    if (!e.Known || !SameRow(e.Row, drow)) return false;
    if (quietRun_ != 0 && e.QuietRun == quietRun_) {
      assert(SortedStands(e, da, drow, df) && "a quiet run changed a rating, a code or the tables");
      return true;
    }
    return SortedStands(e, da, drow, df);
  }
  bool SortedStands(const SortedDefense& e, const SideArrays& da, const FormationSlots& drow, size_t df) const {
    if (e.Counts[0] != tables_.FormationLinemen[df] || e.Counts[1] != tables_.FormationLinebackers[df] ||
        e.Counts[2] != tables_.FormationDefensiveBacks[df])
      return false;
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      if (e.Codes[j] != DefenseSlotCode(static_cast<int32_t>(j))) return false;
      if (e.PassDefense[j] != da.Ratings(drow[j]).PassDefense) return false;
    }
    return true;
  }
  void RecordSorted(SortedDefense& e, const SideArrays& da, const FormationSlots& drow, size_t df,
                    const std::array<Entry, 12>& defense) const {
    e.Known = true;
    e.Row = drow;
    e.Counts = {tables_.FormationLinemen[df], tables_.FormationLinebackers[df], tables_.FormationDefensiveBacks[df]};
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      e.Codes[j] = DefenseSlotCode(static_cast<int32_t>(j));
      e.PassDefense[j] = da.Ratings(drow[j]).PassDefense;
    }
    e.QuietRun = quietRun_;
    e.Entries = defense;
  }

  void Coverage(GameHooks& hooks, CoverageMemo* memo) {
    g_.DefenseFormation = DefenseFormationOf(g_.DefenseFormation);
    g_.OffenseFormation = OffenseFormationOf(g_.OffenseFormation);
    const size_t of = static_cast<size_t>(g_.OffenseFormation);
    const size_t df = static_cast<size_t>(g_.DefenseFormation);
    const int32_t oside = g_.OffenseSide;
    const int32_t dside = g_.DefenseSide;
    // The rows and the sides' arrays are taken once: the assignments write the game as they go,
    // and each lookup through its side and formation was made again after every write.
    const FormationSlots& orow = OffenseRow(g_.OffenseFormation);
    const FormationSlots& drow = DefenseRow();
    const SideArrays oa = Arrays(oside);
    const SideArrays da = Arrays(dside);
    const auto onOffense = [&orow](int32_t slot) -> int32_t { return orow[static_cast<size_t>(slot)]; };
    const auto onDefense = [&drow](int32_t slot) -> int32_t { return drow[static_cast<size_t>(slot)]; };

    // Quick play's match-ups come from the memo while their record stands; otherwise the snap is
    // worked out in full and recorded.
    MemoEntry* entry = nullptr;
    const bool quick = memo != nullptr && (oside == 1 || oside == 2) && (dside == 1 || dside == 2) &&
                       g_.QuickPlayMode == "Y"sv;
    if (quick) {
      MemoEntry& e = memo->At(oside, g_.OffenseFormation, g_.DefenseFormation);
      if (Holds(e, oa, da, orow, drow, of, df)) {
        e.QuietRun = quietRun_;
        Replay(e, orow);
        return;
      }
      if (Record(e, oa, da, orow, drow, of, df)) entry = &e;
    }
    const auto finish = [&](bool cleared) {
      if (entry == nullptr) return;
      entry->Cleared = cleared;
      for (size_t s = 1; s <= kFormationSlots; ++s) entry->Result[s] = g_.CoverageDefender[orow[s]];
      entry->Known = true;
      entry->QuietRun = quietRun_;
    };

    int32_t receivers = 0;
    for (int32_t k = 1; k <= 5; ++k) {
      const uint32_t code = OffenseSlotCode(k).Key();
      const int32_t p = onOffense(k);
      if (code == kWideReceiverKey || code == kTightEndKey || (code == kRunningBackKey && oa.Ratings(p).Receiving > 4))
        ++receivers;
    }

    g_.CoverageDefender.fill(0);
    std::array<Entry, 6> offense{};
    std::array<Entry, 12> defense{};

    for (int32_t k = 1; k <= 5; ++k) {
      const int32_t p = onOffense(k);
      if (p == 0) {  // an empty skill slot: nobody is assigned
        finish(false);
        return;
      }
      const uint32_t code = OffenseSlotCode(k).Key();
      const int32_t receiving = oa.Ratings(p).Receiving;
      offense[static_cast<size_t>(k)] = {p, receiving + (code == kWideReceiverKey ? 2000 : code == kTightEndKey ? 1000 : 0)};
    }
    ExchangeSort(offense.data(), 5);

    const int32_t front = tables_.FormationLinemen[df] + tables_.FormationLinebackers[df];
    const int32_t defensiveBacks = tables_.FormationDefensiveBacks[df];
    int32_t n = receivers + 11 - defensiveBacks;
    const int32_t offenseBacks = tables_.FormationBacks[of];
    if (n < 10 && offenseBacks > 1) n = 10;
    if (n < 10 && offenseBacks > 0 && defensiveBacks > 5) n = 10;
    if (n > 11) n = 11;
    // In quick play the defenders may come sorted from the memo (see CoverageMemo::SortedDefense).
    SortedDefense* sorted = nullptr;
    if (quick && n >= 0 && n < CoverageMemo::kSortedCounts) sorted = &memo->Sorted(dside, g_.DefenseFormation, n);
    if (sorted != nullptr && SortedHolds(*sorted, da, drow, df)) {
      sorted->QuietRun = quietRun_;
      defense = sorted->Entries;
    } else {
      SortDefense(defense, da, drow, front, defensiveBacks, n);
      if (sorted != nullptr) RecordSorted(*sorted, da, drow, df, defense);
    }

    for (size_t k = 1; k <= 5; ++k) {
      if (defense[k].player != 0)
        g_.CoverageDefender[static_cast<size_t>(offense[k].player)] = defense[k].player;
    }

    // Backs who are poor receivers are taken by a linebacker.
    int32_t searchStart = 6;
    std::array<bool, 12> used{};
    for (int32_t b = 1; b <= offenseBacks; ++b) {
      const int32_t p = onOffense(b);
      if (oa.Ratings(p).Receiving > 4) continue;
      const int32_t coverer = g_.CoverageDefender[static_cast<size_t>(p)];
      uint32_t covererCode = 0;  // the empty code's key
      for (int32_t j = 1; j <= kFormationSlots && coverer != 0; ++j) {
        if (onDefense(j) == coverer) covererCode = DefenseSlotCode(j).Key();
      }
      if (IsLinebackerKey(covererCode)) continue;
      for (int32_t k = searchStart; k <= kFormationSlots; ++k) {
        const Entry& e = defense[static_cast<size_t>(k)];
        if (used[static_cast<size_t>(k)]) continue;
        const std::string& position = da.Player(e.player).DefensePosition;
        if (entry != nullptr) NoteSearchCode(entry, drow, e.player, position);
        if (!IsLinebackerCode(TrimmedCode(position))) continue;
        g_.CoverageDefender[static_cast<size_t>(p)] = e.player;
        used[static_cast<size_t>(k)] = true;
        ++searchStart;
        break;
      }
    }

    // The corners trade receivers, except in the stack that has none to trade.
    constexpr int32_t kSixThreeStack = 13;
    if (g_.CornerbackSwap[static_cast<size_t>(dside)] == 1 && g_.DefenseFormation != kSixThreeStack) {
      std::swap(g_.CoverageDefender[static_cast<size_t>(offense[1].player)],
                g_.CoverageDefender[static_cast<size_t>(offense[2].player)]);
    }

    g_.FreeDefenders.clear();
    if (g_.QuickPlayMode != "Y"sv) {
      std::string caption = "Free: ";
      for (int32_t j = kFormationSlots; j >= 1; --j) {
        const int32_t d = onDefense(j);
        std::string_view code = TrimmedCode(da.Player(d).DefensePosition);
        if (code == "LB-S"sv) code = j > 6 ? "S" : "LB";
        if (!IsDefensiveBackCode(code)) continue;
        bool covers = false;
        for (int32_t k = 1; k <= 5; ++k) {
          if (g_.CoverageDefender[static_cast<size_t>(onOffense(k))] == d)
            covers = true;
        }
        if (covers) continue;
        caption += std::string(Trim(da.Player(d).ShortName)) + " ";
        g_.FreeDefenders.push_back(j);
      }
      if (g_.CoverageType == "ZONE"sv) caption.clear();
      g_.FreeSafetyCaption = caption;
      if (g_.SideController[1] == "H"sv || g_.SideController[2] == "H"sv) hooks.ShowFreeSafetyLabel(caption);
    }

    const int32_t quarterback = onOffense(kQuarterbackSlot);
    g_.CoverageDefender[static_cast<size_t>(quarterback)] = onDefense(tables_.FormationLinemen[df] + 1);
    finish(true);
  }

  // The search read the code of a defender: the record keeps it by his slot (the first slot that
  // holds him, which the check reads again), or gives up the entry when it cannot.
  static void NoteSearchCode(MemoEntry*& entry, const FormationSlots& drow, int32_t player, std::string_view code) {
    for (size_t j = 1; j <= kFormationSlots; ++j) {
      if (drow[j] != player) continue;
      if (entry->SearchCodes[j].Set(code)) {
        entry->SearchRead = static_cast<uint16_t>(entry->SearchRead | 1U << j);
      } else {
        entry = nullptr;
      }
      return;
    }
    entry = nullptr;
  }

 private:
  Game& g_;
  const TeamSlots& slots_;
  const Tables& tables_;
  const Lineups& lineups_;
  DefenseEraMemo* eraMemo_;
  SlotWantsMemo* slotWants_;
  uint64_t quietRun_;  // the driver's quiet run of the snap, 0 for none (see EngineTallies::QuietRun)
  PlayerFitsMemo* playerFits_;
  WholeSumsMemo* wholeSums_;
  // Whether any split-wide option is on for this play (mostly none is).
  const bool anySplit_ = g_.SplitWideBackFlag[1] == 1 || g_.SplitWideBackFlag[2] == 1 ||
                         g_.SplitWideTightEndFlag[1] == 1 || g_.SplitWideTightEndFlag[2] == 1;
};

}  // namespace

// The rule's exchanges are two full passes, a over 1..n and b over 1..n, exchanging entries a and
// b when b's priority is below a's; only the compares that can exchange anything are made. The
// pass of a = 1 leaves a lowest priority of all at 1. Each later pass of a reaches b = a - 1,
// whose entry has not moved yet in that pass and holds a lowest priority (left there by the pass
// before), so entry a leaves it holding a lowest priority too: then no b above a is below it,
// and those compares of the full pass never exchange. The entries end exactly where the full
// passes leave them, ties included.
void ExchangeSortCoverage(CoverageEntry* entries, int32_t n) {
  for (int32_t b = 1; b <= n; ++b) {
    if (entries[b].priority < entries[1].priority) std::swap(entries[1], entries[b]);
  }
  for (int32_t a = 2; a <= n; ++a) {
    for (int32_t b = 1; b < a; ++b) {
      if (entries[b].priority < entries[a].priority) std::swap(entries[a], entries[b]);
    }
  }
}

void PrePlaySetup(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                  DefenseEraMemo* eraMemo, SlotWantsMemo* slotWants, uint64_t quietRun,
                  PlayerFitsMemo* playerFits, WholeSumsMemo* wholeSums) {
  Presnap(game, slots, tables, eraMemo, slotWants, quietRun, playerFits, wholeSums).Run(dice);
}

void AssignCoverage(Game& game, const TeamSlots& slots, const Tables& tables, GameHooks& hooks,
                    CoverageMemo* memo, uint64_t quietRun) {
  // Side 0 reads the empty lineups of the unused entry; anything else is no side at all.
  if (game.OffenseSide < 0 || game.OffenseSide > kTeamSlots) return;
  if (game.DefenseSide < 0 || game.DefenseSide > kTeamSlots) return;
  Presnap(game, slots, tables, nullptr, nullptr, quietRun).Coverage(hooks, memo);
}

void PrePlaySetup(Session& session) {
  PrePlaySetup(session.game, session.slots, session.tables, *session.dice, &session.tallies.DefenseEra,
               &session.tallies.SlotWants, session.tallies.QuietRunFor(session.hooks),
               &session.tallies.PlayerFits, &session.tallies.WholeSums);
}

void AssignCoverage(Session& session) {
  AssignCoverage(session.game, session.slots, session.tables, *session.hooks, &session.tallies.Coverage,
                 session.tallies.QuietRunFor(session.hooks));
}

}  // namespace huddle
