#include "coach/autofill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "common/fixed_text.h"
#include "common/rounding.h"
#include "common/session.h"
#include "coach/autofill_fits.h"
#include "coach/fill_choice.h"
#include "coach/position_codes.h"
#include "model/unit_ratings.h"

namespace huddle {

// Codes and flags compare as views: their lengths are known, so no literal is measured first.
using namespace std::string_view_literals;

namespace {

bool InGame(const AutofillContext& c) {
  return c.game.GameInProgress == "Y"sv;
}

int OtherSide(int side) {
  return side == 1 ? 2 : 1;
}

// Whether a side should field its regulars now. A second-half game is close up to `margin` points
// (`twoPointMargin` in a league with two-point tries); a fourth-quarter lead of 21 by
// `leadingSide` over `trailingSide` lets the regulars rest.
void StartersOnlyRule(const AutofillContext& c, int margin, int twoPointMargin, int leadingSide,
                      int trailingSide) {
  const Game& g = c.game;
  CoachSituation& s = c.situation;
  if (c.rules.TwoPointConversions == 1) margin = twoPointMargin;
  // Worked out in a flag and stored once: the rules overwrite each other in this order.
  bool starters = false;
  if (g.Quarter > 2 && std::abs(g.Score[1] - g.Score[2]) <= margin) starters = true;
  if (g.Quarter == 4 && g.Score[leadingSide] >= g.Score[trailingSide] + 21) starters = false;
  if (!InGame(c)) {
    s.GameDecided = "N";
    starters = true;
  }
  if (g.Quarter < 4 && g.DrivePlays == 0) starters = true;
  if (g.QuarterClock == 900 && s.GameDecided != "Y"sv) starters = true;
  s.StartersOnly = starters ? "Y" : "N";
}

void ClearOveruse(TeamSlots& slots, bool levelsToo) {
  auto clear = [](SlotPlayerArray<uint8_t>& marks) { std::fill(marks.begin(), marks.end(), uint8_t{0}); };
  for (int side = 1; side <= 2; ++side) {
    clear(slots.Overused[side]);
    if (!levelsToo) continue;
    clear(slots.PassingOveruse[side]);
    clear(slots.RushingOveruse[side]);
    clear(slots.ReceivingOveruse[side]);
  }
}

using coach::FillFloor;
using coach::FillScore;

// Not 0 exactly when a formation has an empty slot (1..11): its slots' bytes as two overlapping
// words (1..8 and 4..11), each tested for a zero byte at once, instead of a look at every slot
// (the fill asks it of every formation of both units at every refill).
uint64_t EmptySlotFlags(const FormationSlots& row) {
  static_assert(sizeof(FormationSlots) == 12 && kFormationSlots == 11);
  uint64_t low = 0;
  uint64_t high = 0;
  std::memcpy(&low, row.data() + 1, sizeof low);
  std::memcpy(&high, row.data() + 4, sizeof high);
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  // A word has a zero byte exactly when this leaves a high bit set.
  auto zeroByte = [](uint64_t w) { return (w - kOnes) & ~w & kHighBits; };
  return zeroByte(low) | zeroByte(high);
}

// The empty slots (1..11) of a formation, bit s for slot s: the zero bytes of the same two words as
// EmptySlotFlags', each byte's flag exact (no carry crosses a byte), gathered into the word's top
// byte by one multiply (the eight flags' partial products land on bits of their own). The fill
// visits a formation's empty slots by this mask: filling one never fills another, so the slots
// empty when the formation is reached are those it fills, and the full ones cost nothing.
uint32_t EmptySlots(const FormationSlots& row) {
  uint64_t low = 0;
  uint64_t high = 0;
  std::memcpy(&low, row.data() + 1, sizeof low);   // slots 1..8
  std::memcpy(&high, row.data() + 4, sizeof high);  // slots 4..11
  constexpr uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7FULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  // Bit 0 of each zero byte (and no other bit).
  auto zeroBytes = [](uint64_t w) { return (~(((w & kLowSeven) + kLowSeven) | w) & kHighBits) >> 7; };
  // Byte k's bit 0 to bit k.
  auto gather = [](uint64_t flags) { return static_cast<uint32_t>((flags * 0x0102040810204080ULL) >> 56); };
  return gather(zeroBytes(low)) << 1 | (gather(zeroBytes(high)) >> 5) << 9;
}

// The side's kept codes for the fill's quiet run (nullptr where none are kept).
FillCodesMemo::Side* KeptCodesOf(const AutofillContext& c, int side) {
  return c.codesMemo != nullptr ? c.codesMemo->For(side, c.quietRun) : nullptr;
}

// How many kinds of slot a scorer keeps quick scores for (QuickKindSlot, numbered by QuickKind); 1 for
// a scorer that keeps none.
template <class Score>
constexpr size_t QuickKindsOf() {
  if constexpr (requires { Score::kFillKinds; }) {
    return Score::kFillKinds;
  } else {
    return 1;
  }
}

// The common frame of the two lineup fillers. `score(f, s, p)` scores candidate p for slot s of
// formation f; `fieldedOnlyIfHealthy` leaves injured players in the forward table unmarked (the
// offence's rule).
//
// A slot takes the first candidate with the highest score above 0 (coach/fill_choice.h). A score
// left with a draw of 1..n (a mismatch score, a quarterback's draw of 1..3, "Pro Blowout"'s
// draws) is drawn by the choice, after the candidates' own draws, in roster order, and only where
// it can change the choice.
template <size_t Formations, class Score>
void FillFormations(const AutofillContext& c, int side, std::array<FormationSlots, Formations>& lineup,
                    std::array<PlayerFormationSlots, Formations>& plan, bool fieldedOnlyIfHealthy,
                    Score& score) {
  const auto& players = c.slots.SlotPlayers[side];
  const auto& sidelined = c.slots.lineups.Sidelined[side];
  // Who may be picked at all does not change during the fill (scoring sets only over-use marks):
  // the roster is sifted once, in roster order, instead of for every empty slot, and only when a
  // formation has an empty slot (a fill with every formation full sifts nothing).
  std::array<uint8_t, kRosterPlayers> pool{};
  int poolSize = -1;
  // Where the scorer sets some candidates apart (Apart: the defence's players without a defensive
  // position, whose highest total is kApartHighest at most), the others in roster order: a slot
  // walks them first, and walks the whole pool only where one set apart could count.
  std::array<uint8_t, kRosterPlayers> near{};
  int nearSize = 0;
  // Where the scorer tells those whose quick score leaves their mark as it is in every kind of slot
  // out of the line's (AsIsEverywhere), the set of their codes (as the scorer numbers them: their
  // quick values in a kind are its values of those codes), and the pool's other players in roster
  // order: a kind's first slot that would take them all out of its pool at once
  // (TakesAsIsEverywhere) takes only the highest of their values, and sorts only the others one by
  // one.
  uint64_t asIsEverywhereCodes = 0;
  std::array<uint8_t, kRosterPlayers> sorted{};
  int sortedSize = 0;
  auto sift = [&] {
    poolSize = 0;
    // (Read once: the pool's byte writes would have them read again for every player.)
    const int team = c.game.GameTeams[side];
    const bool inGame = InGame(c);
    // The team's players who are not inactive, in roster order: nothing in a game changes who
    // they are, so the fills of a quiet run list them once (the run's kept members) and walk only
    // them; other fills list them afresh.
    auto listMembers = [&](std::array<uint8_t, kRosterPlayers>& out) {
      int n = 0;
      for (int p = 1; p <= kRosterPlayers; ++p) {
        const PlayerRecord& player = players[p];
        if (player.Team != team || player.Inactive == 99) continue;
        out[static_cast<size_t>(n++)] = static_cast<uint8_t>(p);
      }
      return n;
    };
    std::array<uint8_t, kRosterPlayers> listed;
    const uint8_t* members = listed.data();
    int memberCount = 0;
    if (FillCodesMemo::Side* kept = KeptCodesOf(c, side); kept != nullptr) {
      if (!kept->membersKnown) {
        kept->memberCount = listMembers(kept->members);
        kept->membersKnown = true;
      }
#ifndef NDEBUG
      const int fresh = listMembers(listed);
      assert(fresh == kept->memberCount &&
             std::equal(listed.begin(), listed.begin() + fresh, kept->members.begin()) &&
             "a quiet run changed who is of the team");
#endif
      members = kept->members.data();
      memberCount = kept->memberCount;
    } else {
      memberCount = listMembers(listed);
    }
    for (int i = 0; i < memberCount; ++i) {
      const int p = members[i];
      const PlayerRecord& player = players[p];
      if (inGame && player.Injury != 0) continue;
      if (sidelined[p] != 0) continue;
      pool[static_cast<size_t>(poolSize++)] = static_cast<uint8_t>(p);
      if constexpr (requires { score.Apart(1); }) {
        if (!score.Apart(p)) near[static_cast<size_t>(nearSize++)] = static_cast<uint8_t>(p);
      }
      // Every scoring is of a pool player: the scorer works out what it wants of him now.
      if constexpr (requires { score.Meet(1); }) score.Meet(p);
      if constexpr (requires { score.AsIsEverywhere(1); }) {
        if (score.AsIsEverywhere(p)) {
          asIsEverywhereCodes |= uint64_t{1} << score.CodesOf(p);
        } else {
          sorted[static_cast<size_t>(sortedSize++)] = static_cast<uint8_t>(p);
        }
      }
    }
  };
  // Whether an injured player on the field may still take another of the formation's slots:
  // the offence's rule, which counts only outside a game (see below).
  const bool healthyOnly = fieldedOnlyIfHealthy && !InGame(c);
  std::array<FillScore, kRosterPlayers> scores{};
  std::array<uint8_t, kRosterPlayers> scored{};
  // Where the scorer keeps quick scores by kind of slot (QuickKindSlot), a candidate whose quick
  // score is applied scores the same (QuickScore: a value and a draw of 1..10 at most) in every
  // later slot of the kind, with no work and no draw of its scoring. Such candidates are kept
  // apart: a slot scores the rest first, and looks at them only when the highest of their values
  // plus 10 could reach the best score that needs no draw; otherwise none of their draws would
  // be made, and none could take the slot. Per kind: the pool members not yet applied, in roster
  // order, and the highest value of those applied (-1 while none is).
  // The pools are found by the scorer's number of the slot's kind (QuickKind). A kind whose
  // quick scores are another's turned round (SharedKind: "Pro Blowout"'s) starts from that kind's
  // pool as the fill has left it, its applied candidates counted by a bound on their values
  // (SharedBound).
  //
  // Once a slot of the kind has found every member it scored with his kept scoring (Settled, which
  // never changes a mark it finds), and no mark has changed since (the scorer's MarkChanges), each
  // of those members scores the same in every later slot that reads the kind's kept scorings, with
  // no draw and no write. Their scores are then listed with the kind once, by lowest total and
  // (those who draw) by highest total, and such a slot reads its FillFloor from the first entries
  // not taken; where no draw can count and the applied candidates cannot reach its best, the slot
  // goes to that best's first holder, as the walk would give it (a slot where a draw can count is
  // walked, and the walk makes the draws). The
  // other members (those taken in that slot, and those never scored for the kind) are listed
  // apart, and a slot where one of them is not taken is walked.
  struct Ranked {  // left unset until a kind is steady (no member initializers)
    int total;
    int player;
  };
  // (Only `met` is set for every kind: a fill meets a few of them, and the rest of a kind's entry
  // is set when it is first met, its counts when it is listed.)
  struct KindPool {
    bool met = false;
    int size;
    int appliedMax;
    std::array<uint8_t, kRosterPlayers> members;
    bool steady;        // a walk found its members' kept scorings holding ...
    uint32_t steadyAt;  // ... at this count of mark changes
    bool listed;        // byLowest, byHighest and others are set (while steady)
    int keptCount;
    int drawCount;
    int otherCount;
    // The members with a kept scoring that holds, by lowest total, and those of them who draw by
    // highest total, highest first and in roster order among equals.
    std::array<Ranked, kRosterPlayers> byLowest;
    std::array<Ranked, kRosterPlayers> byHighest;
    std::array<uint8_t, kRosterPlayers> others;  // the other members
  };
  std::array<KindPool, QuickKindsOf<Score>()> kinds;
  // Lists a steady kind's members by whether their kept scoring holds as it is.
  auto listKind = [](KindPool& k, auto& scorer) {
    k.keptCount = 0;
    k.drawCount = 0;
    k.otherCount = 0;
    // Each entry goes in after those of a higher or equal total (the members come in roster order).
    auto insert = [](std::array<Ranked, kRosterPlayers>& row, int& n, Ranked x) {
      int j = n++;
      for (; j > 0 && row[static_cast<size_t>(j - 1)].total < x.total; --j) {
        row[static_cast<size_t>(j)] = row[static_cast<size_t>(j - 1)];
      }
      row[static_cast<size_t>(j)] = x;
    };
    for (int i = 0; i < k.size; ++i) {
      const uint8_t p = k.members[static_cast<size_t>(i)];
      FillScore sc;
      if (scorer.KeptAsIs(p, sc)) {
        insert(k.byLowest, k.keptCount, {FillFloor::LowestOf(sc), p});
        if (sc.roll > 0) insert(k.byHighest, k.drawCount, {sc.value + sc.roll, p});
      } else {
        k.others[static_cast<size_t>(k.otherCount++)] = p;
      }
    }
    k.listed = true;
  };
  // The player a steady, listed kind's slot goes to (0: nobody), or -1 where the slot must be
  // walked: another member is not taken, a draw can count, or the applied candidates could. The
  // floor is FillFloor's over the members not taken, in roster order, with players in place of
  // their places in the walk (their order is the same; 0 stands for the empty choice's -1).
  auto chooseKept = [](const KindPool& k, const PlayerValues<uint8_t>& taken) {
    for (int i = 0; i < k.otherCount; ++i) {
      if (taken[k.others[static_cast<size_t>(i)]] == 0) return -1;
    }
    // FillFloor's best and at: the first entry not taken by lowest total (0 and no one while
    // nobody's is above 0).
    int best = 0;
    int at = 0;
    for (int i = 0; i < k.keptCount; ++i) {
      const Ranked& e = k.byLowest[static_cast<size_t>(i)];
      if (taken[static_cast<size_t>(e.player)] != 0) continue;
      if (e.total > 0) {
        best = e.total;
        at = e.player;
      }
      break;
    }
    // Its drawHighest and drawAt: the first drawer not taken; NoDrawCounts, turned round.
    for (int i = 0; i < k.drawCount; ++i) {
      const Ranked& e = k.byHighest[static_cast<size_t>(i)];
      if (taken[static_cast<size_t>(e.player)] != 0) continue;
      if (e.total > best || (e.total == best && e.player <= at)) return -1;
      break;
    }
    if (k.appliedMax >= 0 && k.appliedMax + 10 >= best) return -1;
    return at;
  };
  // The position (plus 1) of a candidate among the slot's first scores; 0 for the others.
  PlayerValues<uint8_t> firstAt{};
  for (size_t f = 1; f < Formations; ++f) {
    // A full formation is not visited and draws nothing.
    const uint32_t open = EmptySlots(lineup[f]);
    if (open == 0) continue;
    if (poolSize < 0) sift();
    // Who cannot take this formation's slots, by player: those planned in it and those on its
    // field, in one row read once a candidate (a slot's choice joins it).
    // (In a game the injured are out of the pool, and only the pool's players are looked up
    // here: an injured player on the field is marked like the others, without a look at his
    // record. An empty slot marks entry 0, the discard, which no candidate reads.)
    PlayerValues<uint8_t> taken = plan[f];
    if (!healthyOnly) {
      for (int s = 1; s <= kFormationSlots; ++s) taken[lineup[f][s]] = 1;
    } else {
      for (int s = 1; s <= kFormationSlots; ++s) {
        int p = lineup[f][s];
        if (p != 0 && players[p].Injury == 0) taken[p] = 1;
      }
    }

    for (uint32_t left = open; left != 0; left &= left - 1) {
      const int s = std::countr_zero(left);
      // What the scorer works out once per slot instead of for every candidate.
      if constexpr (requires { score.Slot(1, 1); }) score.Slot(static_cast<int>(f), s);
      // The candidates' scores in roster order, and the first best of those that need no draw.
      int count = 0;
      FillFloor slotFloor;
      const bool quickKindSlot = [&] {
        if constexpr (requires { score.QuickKindSlot(); }) {
          return score.QuickKindSlot();
        } else {
          return false;
        }
      }();
      KindPool* kind = nullptr;
      // The kind's first slot in the fill: no scoring of the kind has been kept yet, so none is
      // looked for. (In a game every slot whose scorings are kept, Settled, has quick scores too,
      // so the kind's first slot with kept scorings is no earlier than its first with quick ones;
      // outside a game there are no kinds and every slot looks.)
      bool firstOfKind = false;
      if constexpr (requires { score.QuickKind(); }) {
        if (quickKindSlot) {
          kind = &kinds[score.QuickKind()];
          if (!kind->met) {
            kind->met = true;
            kind->size = poolSize;
            kind->appliedMax = -1;
            kind->steady = false;
            kind->steadyAt = 0;
            kind->listed = false;
            kind->members = pool;
            firstOfKind = true;
            // A kind whose candidates applied earlier in the fill are applied here too (their
            // quick score holds and their mark is set as it would be set) starts with what is
            // left of that kind's pool, and with a bound on the values of those applied.
            if constexpr (requires { score.SharedKind(); }) {
              const size_t shared = score.SharedKind();
              if (shared < kinds.size() && kinds[shared].met) {
                const KindPool& from = kinds[shared];
                if (score.SharedRejoin()) {
                  // Those applied there whom this slot cannot score quickly join again, in
                  // roster order (the pool's, of which the other's members are a part).
                  int n = 0;
                  int j = 0;
                  for (int i = 0; i < poolSize; ++i) {
                    const uint8_t p = pool[static_cast<size_t>(i)];
                    if (j < from.size && from.members[static_cast<size_t>(j)] == p) {
                      ++j;
                    } else if (!score.Rejoins(p)) {
                      continue;
                    }
                    kind->members[static_cast<size_t>(n++)] = p;
                  }
                  kind->size = n;
                } else {
                  kind->size = from.size;
                  kind->members = from.members;
                }
                kind->appliedMax = from.appliedMax < 0 ? -1 : score.SharedBound(from.appliedMax);
              }
            }
          }
        }
      }
      if constexpr (requires { score.MarkChanges(); }) {
        if (kind != nullptr && kind->steady && kind->steadyAt == score.MarkChanges() && score.SlotKeepsScores()) {
          if (!kind->listed) listKind(*kind, score);
          const int chosen = chooseKept(*kind, taken);
          if (chosen > 0) {
            lineup[f][s] = static_cast<uint8_t>(chosen);
            plan[f][chosen] = static_cast<uint8_t>(s);
            taken[chosen] = 1;
          }
          if (chosen >= 0) continue;
        }
      }
      const uint8_t* candidates = kind != nullptr ? kind->members.data() : pool.data();
      int candidateCount = kind != nullptr ? kind->size : poolSize;
      if constexpr (requires { score.Apart(1); }) {
        candidates = near.data();
        candidateCount = nearSize;
      }
      // The members whose quick score this slot applies for the first time leave the kind's pool:
      // the others are written back in place, in order, as the loop passes them (never ahead of
      // its reading), and the highest value of those leaving is kept.
      int kept = 0;
      int appliedMax = -1;
      int appliedHere = -1;  // the highest value of those applied in this slot who are not taken
      int fresh = 0;  // candidates scored by the steps (those Quick applies leave the pool)
      const uint32_t changesBefore = [&] {
        if constexpr (requires { score.MarkChanges(); }) {
          return score.MarkChanges();
        } else {
          return 0u;
        }
      }();
      std::array<uint8_t, kRosterPlayers> unkept;  // where the kept are written without a kind
      uint8_t* const keep = kind != nullptr ? kind->members.data() : unkept.data();
      if constexpr (requires { score.QuickKindSlot(); }) {
        // In the kind's first slot every member whose quick score leaves his mark as it is
        // (QuickAsIs) leaves the pool before the walk, taken or not, as the walk would have him
        // leave: another's scoring changes no one else's mark (where B lifts the marks, quick
        // scores come only once they are all 0, and they stay 0), so his quick score and his mark
        // are the same wherever the walk would meet him. Those not taken join the choice below
        // only where they could count.
        if (firstOfKind) {
          int left = 0;
          // (Where the kind takes every player AsIsEverywhere out at once, its pool is the whole
          // pool: such kinds share no other's, SharedKind. Their highest value stands for that of
          // those of them not taken too: it only widens the look at the applied candidates below,
          // which finds the choice again in full.)
          const uint8_t* from = candidates;
          if (score.TakesAsIsEverywhere()) {
            const int highest = score.HighestQuickValue(asIsEverywhereCodes);
#ifndef NDEBUG
            // Builds with assertions sort them one by one too: each is taken out, within the bound.
            for (int i = 0; i < poolSize; ++i) {
              const int p = pool[static_cast<size_t>(i)];
              int value = 0;
              if (!score.AsIsEverywhere(p)) continue;
              assert(score.QuickAsIs(p, value) && value <= highest);
            }
#endif
            appliedMax = std::max(appliedMax, highest);
            appliedHere = std::max(appliedHere, highest);
            from = sorted.data();
            candidateCount = sortedSize;
          }
          for (int i = 0; i < candidateCount; ++i) {
            const int p = from[i];
            int value = 0;
            if (score.QuickAsIs(p, value)) {
              appliedMax = std::max(appliedMax, value);
              if (taken[p] == 0) appliedHere = std::max(appliedHere, value);
            } else {
              keep[left++] = static_cast<uint8_t>(p);
            }
          }
          candidateCount = left;
        }
      }
      for (int i = 0; i < candidateCount; ++i) {
        const int p = candidates[i];
        if (taken[p] != 0) {
          if constexpr (requires { score.QuickKindSlot(); }) {
            // A member taken in the kind's first slot whose quick score would leave his mark as it
            // is leaves the pool now, as if applied (the line, on the field in every formation,
            // is never walked again): wherever he is not taken later, Quick would give him the
            // same score and write nothing, and the kind's applied candidates are looked at
            // wherever they could count.
            int value = 0;
            if (firstOfKind && score.QuickAsIs(p, value)) {
              appliedMax = std::max(appliedMax, value);
            } else {
              keep[kept++] = static_cast<uint8_t>(p);
            }
          }
          continue;
        }
        FillScore sc;
        if constexpr (requires { score.Quick(1, 1, 1, sc); }) {
          // No candidate here has a quick score applied before this slot: those left the kind's
          // pool, and without a kind there are no quick scores.
          if (!firstOfKind && score.Settled(p, sc)) {
            // a scoring kept from an earlier slot of the kind
            keep[kept++] = static_cast<uint8_t>(p);
          } else if (score.Quick(static_cast<int>(f), s, p, sc)) {
            appliedMax = std::max(appliedMax, sc.value);
            // A kind's candidate applied here is looked at below, with those applied before, only
            // where he could count (his score is his kept quick score, QuickScore).
            if (kind != nullptr) {
              appliedHere = std::max(appliedHere, sc.value);
              continue;
            }
          } else {
            sc = score(static_cast<int>(f), s, p);
            keep[kept++] = static_cast<uint8_t>(p);
            ++fresh;
          }
        } else {
          sc = score(static_cast<int>(f), s, p);
        }
        scores[static_cast<size_t>(count)] = sc;
        scored[static_cast<size_t>(count)] = static_cast<uint8_t>(p);
        slotFloor.Add(sc, count);
        ++count;
      }
      if constexpr (requires { score.QuickKindSlot(); }) {
        if (kind != nullptr) {
          // A candidate whose highest total is below the others' highest lowest cannot take the
          // slot, draws nothing and moves neither the highest lowest nor whether a draw counts
          // (fill_choice.h): the applied ones are left out of the choice where that holds of the
          // highest of them.
          const int applied = std::max(kind->appliedMax, appliedHere);
          if (applied >= 0 && applied + 10 >= slotFloor.best) {
            // The candidates applied in or before this slot could count: every candidate in
            // roster order, as the pool gives them, with the highest lowest total and its first
            // holder found again (theirs count too).
            for (int i = 0; i < count; ++i) firstAt[scored[static_cast<size_t>(i)]] = static_cast<uint8_t>(i + 1);
            const std::array<FillScore, kRosterPlayers> first = scores;
            int merged = 0;
            slotFloor = FillFloor{};
            for (int i = 0; i < poolSize; ++i) {
              const int p = pool[static_cast<size_t>(i)];
              if (taken[p] != 0) continue;
              const FillScore sc =
                  firstAt[p] != 0 ? first[firstAt[p] - 1u] : score.QuickScore(p);
              scores[static_cast<size_t>(merged)] = sc;
              scored[static_cast<size_t>(merged)] = static_cast<uint8_t>(p);
              slotFloor.Add(sc, merged);
              ++merged;
            }
            for (int i = 0; i < merged; ++i) firstAt[scored[static_cast<size_t>(i)]] = 0;
            count = merged;
          }
          if constexpr (requires { score.MarkChanges(); }) {
            const bool keeps = score.SlotKeepsScores();
            const bool held = fresh == 0 && score.MarkChanges() == changesBefore;
            // A walk of a slot that reads the kept scorings, in which every member not taken was
            // given his kept scoring (none applied, none scored by the steps, no mark changed),
            // makes the kind steady (the taken ones are looked at when it is listed); any other
            // such walk, or one that changes the pool, ends it. (A receiving back's slot reads
            // and keeps no scorings; a mark its scorings change is counted.)
            if (kept != kind->size || (keeps && !held)) {
              kind->steady = false;
              kind->listed = false;
            } else if (keeps && !firstOfKind && !(kind->steady && kind->steadyAt == changesBefore)) {
              kind->steady = true;
              kind->steadyAt = changesBefore;
              kind->listed = false;
            }
          }
          kind->size = kept;
          kind->appliedMax = std::max(kind->appliedMax, appliedMax);
        }
      }
      if constexpr (requires { score.Apart(1); }) {
        // A candidate set apart is out of the choice (he draws nothing and moves nothing of it,
        // fill_choice.h) where his highest total is below the best lowest of the others; where it
        // need not be, the whole pool is walked in roster order, as if nobody were set apart.
        if (nearSize < poolSize && Score::kApartHighest >= slotFloor.best) {
          count = 0;
          slotFloor = FillFloor{};
          for (int i = 0; i < poolSize; ++i) {
            const int p = pool[static_cast<size_t>(i)];
            if (taken[p] != 0) continue;
            const FillScore sc = score(static_cast<int>(f), s, p);
            scores[static_cast<size_t>(count)] = sc;
            scored[static_cast<size_t>(count)] = static_cast<uint8_t>(p);
            slotFloor.Add(sc, count);
            ++count;
          }
        }
#ifndef NDEBUG
        // Builds with assertions score those set apart too: none may pass the bound the choice
        // above rests on.
        for (int i = 0; i < poolSize; ++i) {
          const int p = pool[static_cast<size_t>(i)];
          if (taken[p] != 0 || !score.Apart(p)) continue;
          const FillScore sc = score(static_cast<int>(f), s, p);
          assert(sc.value + sc.roll <= Score::kApartHighest);
        }
#endif
      }
      const int chosen = coach::ChooseFilled(scores.data(), count, slotFloor, c.dice);
      if (chosen < 0) continue;
      const int choice = scored[static_cast<size_t>(chosen)];
      lineup[f][s] = static_cast<uint8_t>(choice);
      plan[f][choice] = static_cast<uint8_t>(s);
      taken[choice] = 1;
    }
  }
}

// Whether any formation has an empty slot. A fill of formations that are all full visits none and
// draws nothing, so a filler without an empty slot sets up no scorer (most refills in a game
// leave one side of the ball as it was).
// The offence's formations are asked one by one, up to the first with an empty slot (a refill of
// the offence opens slots in most of them); the defence's flags, which most calls find all full,
// are joined and tested once at the end, not once for each formation.
template <size_t Formations>
bool AnySlotEmpty(const std::array<FormationSlots, Formations>& lineup) {
  if constexpr (Formations == kOffenseFormations + 1) {
    for (size_t f = 1; f < Formations; ++f) {
      if (EmptySlotFlags(lineup[f]) != 0) return true;
    }
    return false;
  } else {
    uint64_t flags = 0;
    for (size_t f = 1; f < Formations; ++f) flags |= EmptySlotFlags(lineup[f]);
    return flags != 0;
  }
}

// The codes the offensive scorer compares (coach/position_codes.h), classified once per fill.
using coach::CodeSet;
using coach::DefGroup;
using coach::Fits;
using coach::OffCode;
using coach::SlotWants;

// Whether `code` is one of `codes` (offensive and defensive codes alike): one test of a bit in a
// constant set, as the scorers ask it for every candidate of every slot.
template <class Code, class... Codes>
constexpr bool In(Code code, Codes... codes) {
  return (CodeSet(codes...) >> static_cast<unsigned>(code)) & 1u;
}

// What the offensive scorer's steps D and G give a player whom E's position score leaves out of
// the slot's group (D's raise plus G's fit, before D's draw), by the slot's wanted code, whether
// it is a blocking back's slot, and the player's codes; -1 for a player of the group. Nothing of
// it reads more than the codes, so the quick scores look it up in a table made once.
constexpr int MismatchValue(SlotWants W, bool blockingBackSlot, OffCode off, DefGroup def) {
  using O = OffCode;
  // Whether the position score of E leaves him out (as the scorer chooses it).
  bool mismatch = false;
  switch (W) {
    case SlotWants::kQB:
      mismatch = !In(off, O::kQB, O::kQBRB, O::kQBWR);
      break;
    case SlotWants::kRB:
      mismatch = blockingBackSlot ? !In(off, O::kRB, O::kRBWR, O::kQBRB, O::kHB) : !In(off, O::kRB, O::kRBWR, O::kQBRB);
      break;
    case SlotWants::kWR:
      mismatch = !In(off, O::kRBWR, O::kTEWR, O::kWR);
      break;
    case SlotWants::kTE:
      mismatch = !In(off, O::kTE, O::kTEWR, O::kHB);
      break;
    case SlotWants::kOther:
      mismatch = true;
      break;
    default:
      mismatch = false;  // a lineman's slot scores everyone
  }
  if (!mismatch) return -1;
  int raise = 0;
  if (W == SlotWants::kRB) {
    if (def == DefGroup::kLinebacker) raise = 10;
    if (off == O::kWR) raise = 100;
  } else if (W == SlotWants::kWR) {
    if (def == DefGroup::kBack) raise = 10;
    if (In(off, O::kRB, O::kTE)) raise = 100;
  } else if (W == SlotWants::kTE) {
    if (off == O::kWR) raise = 100;
  } else if (W == SlotWants::kQB) {
    if (In(off, O::kRB, O::kRBWR)) raise = 100;
    if (off == O::kWR) raise = 10;
  }
  return raise + (Fits(W, off) ? 10000 : 0);
}
constexpr size_t kWantedCodes = static_cast<size_t>(SlotWants::kT) + 1;
constexpr size_t kOffCodes = static_cast<size_t>(OffCode::kOL) + 1;
constexpr size_t kDefGroups = static_cast<size_t>(DefGroup::kBack) + 1;
using MismatchTable = std::array<std::array<std::array<std::array<int16_t, kDefGroups>, kOffCodes>, 2>, kWantedCodes>;
constexpr MismatchTable MismatchValues() {
  MismatchTable t{};
  for (size_t w = 0; w < kWantedCodes; ++w)
    for (size_t b = 0; b < 2; ++b)
      for (size_t o = 0; o < kOffCodes; ++o)
        for (size_t d = 0; d < kDefGroups; ++d)
          t[w][b][o][d] = static_cast<int16_t>(MismatchValue(static_cast<SlotWants>(w), b != 0,
                                                             static_cast<OffCode>(o), static_cast<DefGroup>(d)));
  return t;
}
constexpr MismatchTable kMismatchValues = MismatchValues();
// The same values in one row of the player's codes (OffCode by DefGroup) for each wanted code and
// blocking back's slot, so that a slot finds its row once and a player's codes are one index.
constexpr size_t kCodePairs = kOffCodes * kDefGroups;
using MismatchRows = std::array<std::array<std::array<int16_t, kCodePairs>, 2>, kWantedCodes>;
constexpr MismatchRows kMismatchRows = [] {
  MismatchRows rows{};
  for (size_t w = 0; w < kWantedCodes; ++w)
    for (size_t b = 0; b < 2; ++b)
      for (size_t o = 0; o < kOffCodes; ++o)
        for (size_t d = 0; d < kDefGroups; ++d) rows[w][b][o * kDefGroups + d] = kMismatchValues[w][b][o][d];
  return rows;
}();
// The kinds of slot whose group leaves a player out (those with a mismatch value), by his codes'
// index: bit k for kind k as the offensive scorer numbers them (every wanted code by its value,
// and the blocking back's slot after them), so that whether he can have a quick score in a kind
// is one bit test.
constexpr size_t kBlockingBackKind = kWantedCodes;
constexpr std::array<uint16_t, kCodePairs> kOutOfGroupKinds = [] {
  std::array<uint16_t, kCodePairs> kinds{};
  for (size_t codes = 0; codes < kCodePairs; ++codes) {
    for (size_t w = 0; w < kWantedCodes; ++w) {
      if (kMismatchRows[w][0][codes] >= 0) kinds[codes] |= static_cast<uint16_t>(1u << w);
    }
    if (kMismatchRows[static_cast<size_t>(SlotWants::kRB)][1][codes] >= 0) {
      kinds[codes] |= static_cast<uint16_t>(1u << kBlockingBackKind);
    }
  }
  return kinds;
}();
// A kind below the blocking back's is one wanted code, whatever the slot's blocking back: only a
// runner's slot tells the blocking back's apart.
static_assert([] {
  for (size_t w = 0; w < kWantedCodes; ++w) {
    if (w != static_cast<size_t>(SlotWants::kRB) && kMismatchRows[w][0] != kMismatchRows[w][1]) return false;
  }
  return true;
}());

// A candidate's figures of a fill that read only what no game changes, kept for the quiet run by
// player (`known`, his mark of them): worked out (`afresh`) and kept (`keep`) at the first fill of
// the run that asks, given back (`give`) at the later ones. Builds with assertions work them out
// afresh every time and check the kept ones (`same`). Both scorers keep theirs so, each in fields
// of its own.
template <class Candidate, class Afresh, class Keep, class Give, class Same>
void FiguresForRun(bool& known, Candidate& cand, Afresh afresh, Keep keep, Give give, [[maybe_unused]] Same same) {
  if (!known) {
    afresh(cand);
    keep(cand);
    known = true;
    return;
  }
  give(cand);
#ifndef NDEBUG
  Candidate fresh = cand;
  afresh(fresh);
  assert(same(fresh, cand) && "a quiet run changed a rating or a real-life line that a fill keeps figures of");
#endif
}

// Player p's codes as kept for the run, classified at his first fill of the run. (Builds with
// assertions classify them in full every time and check the kept ones.)
const FillCodes& KeptCodes(FillCodesMemo::Side& kept, const PlayerRecord& player, int p) {
  const size_t pi = static_cast<size_t>(p);
  if (!kept.known[pi]) {
    kept.codes[pi] = ClassifyFillCodes(player);
    kept.known[pi] = true;
  }
  assert(kept.codes[pi] == ClassifyFillCodes(player) && "a quiet run changed a player's codes");
  return kept.codes[pi];
}

// Scores of one offensive candidate. Members mirror the rule's steps.
class OffenseScorer {
 public:
  // The kinds of slot: every wanted code, and the blocking back's slot apart.
  static constexpr size_t kQuickKinds = static_cast<size_t>(SlotWants::kT) + 2;
  // The fill's pools of quick scores: one a kind, and one a kind in "Pro Blowout" (whose quick
  // scores are turned by BlowoutTurn, and so differ from the kind's elsewhere), and one for its
  // first back's slot.
  static constexpr size_t kFillKinds = 2 * kQuickKinds + 1;

  OffenseScorer(const AutofillContext& c, int side)
      : c_(c),
        side_(side),
        players_(c.slots.SlotPlayers[side].data()),
        real_(c.slots.SlotStats[kRealStats][side].data()),
        league_(c.slots.SlotStats[kSeasonStats][side].data()),
        game_(c.slots.SlotStats[kGameStats][side].data()),
        depth_(c.slots.SlotDepthCharts[side].data()),
        ratings_(c.slots.SlotRatings[side].data()),
        overused_(c.slots.Overused[side].data()),
        inGame_(InGame(c)),
        decided_(c.situation.GameDecided == "Y"sv),
        startersOnly_(c.situation.StartersOnly == "Y"sv),
        fullQuarter_(c.game.QuarterClock == c.rules.QuarterMinutes * 60),
        exhibition_(c.game.GameType == "E"sv),
        underway_(c.game.GameUnderway == "Y"sv),
        paced_(c.game.GameType == "L"sv && underway_ && c.situation.StartersOnly == "N"sv &&
               c.game.QuarterClock < c.rules.QuarterMinutes * 60),
        marksLifted_(!inGame_ || (startersOnly_ && (c.game.Quarter > 3 || c.game.DrivePlays < 2 ||
                                                    c.game.QuarterClock == 900))),
        usageDraws_(!marksLifted_ && c.slots.GamesPlayed[side] > 1 + 2 && c.game.Quarter < 5),
        passerMarks_(c.game.Quarter > 1),
        usageScale_(c.slots.UsageScale[side]),
        seasonYear_(c.slots.SlotTeams[side].SeasonYear),
        blockingBacks_(seasonYear_ > 1977),
        passing_(c.slots.PassingOveruse[side].data()),
        keptCodes_(KeptCodesOf(c, side)) {}

  // What every candidate's scoring for slot s of formation f reads of the slot, worked out once
  // per slot by the fill (it calls Slot before the slot's first candidate; Quick, QuickValue and the
  // full steps read the slot it last set, and the f and s they are given are that slot's).
  void Slot(int f, int s) {
    SlotFacts& x = slot_;
    x.f = f;
    x.s = s;
    x.inTable = f >= 0 && f <= kOffenseFormations && s >= 1 && s <= kFormationSlots;
    x.W = Wants(f, s);
    const int backs = c_.tables.FormationBacks[static_cast<size_t>(f)];
    x.blockingBackSlot = backs >= 2 && s == backs && blockingBacks_;
    x.kind = x.W == SlotWants::kRB && x.blockingBackSlot ? kBlockingBackKind : static_cast<size_t>(x.W);
    x.mismatch = &kMismatchRows[static_cast<size_t>(x.W)][x.blockingBackSlot ? 1 : 0];
    x.kindBit = static_cast<uint16_t>(1u << x.kind);
    if ((rowsCleared_ & x.kindBit) == 0) {
      settled_[x.kind].found.fill(0);
      rowsCleared_ |= x.kindBit;
    }
    // (Slot 1 of formations 4 and 6, slot 2 of formation 5, in one range test and one comparison.)
    x.receivingSlot = static_cast<unsigned>(f - 4) <= 2u && s == (f == 5 ? 2 : 1);
    // Quick scores and settled scores hold for every slot of the kind but those of "Pro
    // Blowout" and the receiving back's slots, whose steps read the formation and slot (the
    // receiving back's quick scores are the kind's).
    x.quickKind = inGame_ && f != 12 && f >= 1 && x.inTable;
    x.fillKind = x.kind;
    // "Pro Blowout" scores a player out of the group quickly too, with its own turn of the score
    // (BlowoutTurn). In its first back's slot F's carry bonus draws for a player of 2 to 20
    // carries, who is scored by the steps (Quick).
    x.firstBack = f == 12 && x.W == SlotWants::kRB && s == 1;
    x.quick = x.quickKind || (inGame_ && f == 12 && x.inTable);
    // "Pro Blowout"'s slots of one kind share their quick scores too (BlowoutTurn reads only the
    // kind and the player), in pools of their own; its first back's slot, whose turn reads the
    // slot, has a pool of its own.
    if (inGame_ && f == 12 && x.inTable) {
      x.quickKind = true;
      x.fillKind = x.firstBack ? 2 * kQuickKinds : kQuickKinds + x.kind;
    }
    // The receiving back's slots of a runner's kind keep theirs in a row of their own (their steps
    // read only that they are such a slot besides what the kind's read); those of a blocking back's
    // keep none.
    x.settledRow = nullptr;
    if (f != 12 && x.inTable && !x.receivingSlot) {
      x.settledRow = &settled_[x.kind];
    } else if (f != 12 && x.inTable && x.kind == static_cast<size_t>(SlotWants::kRB)) {
      if ((rowsCleared_ & (1u << kReceivingRow)) == 0) {
        settled_[kReceivingRow].found.fill(0);
        rowsCleared_ |= 1u << kReceivingRow;
      }
      x.settledRow = &settled_[kReceivingRow];
    }
    quickNow_ = x.quick && !(marksLifted_ && !overuseCleared_);
  }

  // The score of a player out of the slot's group whose scoring draws nothing: from figures kept
  // per fill instead of the steps below, with the same score and the same over-use mark. False
  // (and nothing done) where the steps are needed: outside a game, in "Pro Blowout"'s first back's
  // slot for a player whose carry bonus draws, for a player of the slot's group, where A could
  // draw, or before B's first lifting of the marks.
  bool Quick(int /*f*/, int /*s*/, int p, FillScore& out) {
    if (!quickNow_) return false;
    const size_t pi = static_cast<size_t>(p);
    if ((quickKinds_[pi] & slot_.kindBit) == 0) return false;
    if (slot_.firstBack && CarryBonusDraws(real_[pi].RushAttempts)) return false;
    uint8_t& mark = overused_[pi];
    // (Where B lifts the marks, Quick scores only after their first lifting: the mark is 0 then.)
    if (marksLifted_) {
      mark = 0;
    } else if ((markKinds_[pi] & slot_.kindBit) != 0 && mark != 1) {
      ++markChanges_;
      mark = 1;
    }
    out = {QuickValue(p), 10};
    if (slot_.f == 12) BlowoutTurn(p, out);
    return true;
  }

  // Whether Quick would score player p now (for a slot of the kind, outside "Pro Blowout") and
  // leave his mark as it is, and his value then. He would score the same in every later slot of
  // the kind, and his mark would still be what Quick sets: marks in a game are only ever set to 1,
  // and where B lifts them Quick scores only after their first lifting, which leaves them 0.
  bool QuickAsIs(int p, int& value) const {
    if (!quickNow_ || slot_.f == 12) return false;
    const size_t pi = static_cast<size_t>(p);
    const uint16_t bit = slot_.kindBit;
    if ((quickKinds_[pi] & bit) == 0) return false;
    if (!marksLifted_ && (markKinds_[pi] & bit) != 0 && overused_[pi] != 1) return false;
    value = QuickValue(p);
    return true;
  }

  // Whether QuickAsIs holds of player p in every kind of slot but the line's (kAsIsEverywhereKinds)
  // whatever his mark: he is quick there with no draw, and no mark of A (or B lifts them).
  bool AsIsEverywhere(int p) const {
    const size_t pi = static_cast<size_t>(p);
    const uint16_t asIs = marksLifted_ ? quickKinds_[pi] : static_cast<uint16_t>(quickKinds_[pi] & ~markKinds_[pi]);
    return (asIs & kAsIsEverywhereKinds) == kAsIsEverywhereKinds;
  }
  // Player p's codes as one number below 64 (a row index of kMismatchRows).
  int CodesOf(int p) const { return candidates_[static_cast<size_t>(p)].codes; }
  // The highest quick value for the slot's kind of the codes in `codes` (a bit a CodesOf), -1 for
  // none.
  int HighestQuickValue(uint64_t codes) const {
    int highest = -1;
    for (; codes != 0; codes &= codes - 1) {
      highest = std::max(highest, static_cast<int>((*slot_.mismatch)[static_cast<size_t>(std::countr_zero(codes))]));
    }
    return highest;
  }
  // Whether the slot is the first of its kind in which QuickAsIs holds of every player
  // AsIsEverywhere: where Quick may score now, outside "Pro Blowout", in a kind of those.
  bool TakesAsIsEverywhere() const {
    return quickNow_ && slot_.f != 12 && (slot_.kindBit & kAsIsEverywhereKinds) != 0;
  }

  // Whether the slot is one of a kind whose quick scores hold for all its slots (in a game; those
  // of "Pro Blowout" are kinds of their own, its first back's slot one apart). A score whose
  // mark has been applied once (its candidate then leaves the fill's pool of the kind) can be
  // reused as it stands for every later slot of the kind: applying the mark again changes nothing.
  // (Lifted marks stay lifted: at the starters' moments nothing sets a mark once B has run;
  // otherwise marks are only ever set.)
  bool QuickKindSlot() const { return slot_.quickKind; }
  // The value of player p's quick score for the slot's kind (before its draw of 1..10), where he
  // has one.
  int QuickValue(int p) const { return (*slot_.mismatch)[candidates_[static_cast<size_t>(p)].codes]; }
  // Player p's quick score for the slot's kind, as Quick gives it, where he has one (nothing is
  // written).
  FillScore QuickScore(int p) const {
    FillScore out{QuickValue(p), 10};
    if (slot_.f == 12) BlowoutTurn(p, out);
    return out;
  }
  // The number of the slot's pool of quick scores, below kFillKinds, where QuickKindSlot holds.
  size_t QuickKind() const { return slot_.fillKind; }
  // The pool whose applied candidates are applied in the slot's pool too, or kFillKinds for none:
  // in "Pro Blowout" the kind's pool elsewhere (the same quick scores before BlowoutTurn, and
  // the same marks).
  size_t SharedKind() const { return slot_.f == 12 && slot_.quickKind ? slot_.kind : kFillKinds; }
  // Whether some of SharedKind's applied candidates may have no quick score in the slot (Rejoins):
  // in the first back's slot, those whose carry bonus draws.
  bool SharedRejoin() const { return slot_.firstBack; }
  bool Rejoins(int p) const { return CarryBonusDraws(real_[static_cast<size_t>(p)].RushAttempts); }
  // A bound on the values of SharedKind's applied candidates in the slot (but those who rejoin),
  // from the highest of their values there: BlowoutTurn gives 989 minus the raise at most (a
  // rested first choice) or the value as it is, besides the fit, and the fit is in the value;
  // in the first back's slot the carry bonus adds 10.
  static int SharedBound(int appliedMax) { return appliedMax + 999; }

  // The score of an earlier scoring of this player for a slot of the kind, when that scoring drew
  // nothing and found the over-use mark he has now: the steps read nothing else that can differ
  // between the slots of a kind (the player's figures, the game and the fill's flags stay as they
  // are all fill long), so they would draw nothing again, give the same score and leave the same
  // mark, which is set as they would set it. False where no such scoring was kept.
  // (A scoring given back never changes the mark: one that changed the mark it found is never
  // found again, since in a game marks are only ever set to 1, or, where B lifts them, cleared by
  // the fill's first scoring and left 0, and outside a game every scoring clears them.)
  bool Settled(int p, FillScore& out) {
    if (slot_.settledRow == nullptr) return false;
    uint8_t& mark = overused_[static_cast<size_t>(p)];
    // (One test: `found` is 0 where nothing was kept, and never equals a mark plus 1 then.)
    if (slot_.settledRow->found[static_cast<size_t>(p)] != mark + 1) return false;
    const SettledScore& kept = slot_.settledRow->scores[static_cast<size_t>(p)];
    mark = kept.markAfter;
    out = {kept.value, kept.roll};
    return true;
  }

  // Whether the slot reads the kept scorings of its kind (Settled): all but the receiving back's
  // slots among those of a kind (theirs, Settled's too, are of their own row, which the kind's
  // listing of its kept scores never reads).
  bool SlotKeepsScores() const { return slot_.settledRow != nullptr && !slot_.receivingSlot; }

  // Whether Settled would give player p's kept scoring for the slot's kind and leave his mark as
  // it is; nothing is written.
  bool KeptAsIs(int p, FillScore& out) const {
    const uint8_t mark = overused_[static_cast<size_t>(p)];
    if (slot_.settledRow->found[static_cast<size_t>(p)] != mark + 1) return false;
    const SettledScore& kept = slot_.settledRow->scores[static_cast<size_t>(p)];
    if (kept.markAfter != mark) return false;
    out = {kept.value, kept.roll};
    return true;
  }

  // How many times a scoring of this fill has changed a mark (a clearing of them all counts once).
  // While it stays the same, every kept scoring that held still holds (Settled changes none).
  uint32_t MarkChanges() const { return markChanges_; }

  FillScore operator()(int f, int s, int p) {
    const FillScore score = Steps(f, s, p);
    return score;
  }

  // Classifies a player's codes, once a fill, as the fill sifts him into its pool (every scoring
  // is of a pool player, so none has to ask whether he is known yet).
  // His quick scores' kinds and marks are worked out then too (nothing they read changes during a
  // fill; where B lifts the marks A neither draws nor marks, so there is nothing to ask).
  void Meet(int p) {
    const size_t pi = static_cast<size_t>(p);
    Candidate& cand = candidates_[pi];
    const PlayerRecord& player = players_[pi];
    if (keptCodes_ != nullptr) {
      const FillCodes& kept = KeptCodes(*keptCodes_, player, p);
      cand.off = kept.off;
      cand.def = kept.group;
    } else {
      cand.off = coach::OffCodeOfField(player.OffensePosition);
      cand.def = coach::DefGroupOfField(player.DefensePosition);
    }
    cand.codes = static_cast<uint8_t>(static_cast<size_t>(cand.off) * kDefGroups + static_cast<size_t>(cand.def));
    cand.figured = false;
    uint16_t drawKinds = 0;
    uint16_t markKinds = 0;
    if (!marksLifted_) FigureUsage(p, drawKinds, markKinds);
    quickKinds_[pi] = static_cast<uint16_t>(kOutOfGroupKinds[cand.codes] & ~drawKinds);
    markKinds_[pi] = markKinds;
  }

 private:
  // The rule's steps for candidate p in slot s of formation f (the current slot). A scoring that
  // drew nothing is kept for the later slots of the kind (Settled).
  FillScore Steps(int f, int s, int p) {
    const Game& g = c_.game;
    TeamSlots& st = c_.slots;
    const size_t pi = static_cast<size_t>(p);
    const PlayerRecord& player = players_[pi];
    const StatLine& real = real_[pi];
    const StatLine& league = league_[pi];
    const StatLine& game = game_[pi];
    const DepthChartRecord& depth = depth_[pi];
    const SlotWants W = slot_.W;
    const Candidate& cand = CandidateOf(p);
    const OffCode off = cand.off;
    const bool decided = decided_;
    const bool startersOnly = startersOnly_;
    const bool fullQuarter = fullQuarter_;
    // The candidate's mark is worked on in a local and stored once at the end (a store through a
    // byte reference would make every later read of the call go back to memory).
    uint8_t overused = overused_[pi];
    const uint8_t markBefore = overused;
    bool drew = false;
    auto roll = [&](int n) {
      drew = true;
      return c_.dice.RollDice(n);
    };

    // A. In-game over-use marks.
    auto usageMarks = [&](int realStat, int leagueStat, int gameStat, int bRoll) {
      // Draws that could not pass the test below whatever they showed are not made, nor those
      // whose mark could change nothing: a mark already set, or one that B lifts at once.
      if (overused != 0 || marksLifted_) return;
      if (st.GamesPlayed[side_] <= 1 + 2 || g.Quarter >= 5 || gameStat <= 1) return;
      int a = roll(2);
      int b = roll(bRoll);
      if (st.GamesPlayed[side_] > a + 2 && g.Quarter < 5 && gameStat > b) {
        int cDraw = roll(5);
        if (leagueStat > realStat * st.UsageScale[side_] && cDraw < 5) overused = 1;
        if (leagueStat / (league.Games + 1.0) > realStat / (real.Games + 1.0)) overused = 1;
      }
    };
    if (W == SlotWants::kRB) {
      usageMarks(real.RushAttempts, league.RushAttempts, game.RushAttempts, 5);
      if (decided && depth.RunningBackDepth == 10) overused = 1;
      if (decided && depth.BlockingBackDepth == 10) overused = 1;
    } else if (W == SlotWants::kWR || W == SlotWants::kTE) {
      usageMarks(real.Receptions, league.Receptions, game.Receptions, 2);
      if (decided && W == SlotWants::kWR && depth.WideReceiverDepth > 8) overused = 1;
      if (decided && W == SlotWants::kTE && depth.TightEndDepth == 10) overused = 1;
    } else if (W == SlotWants::kQB) {
      if (inGame_ && g.Quarter > 1 &&
          league.PassAttempts + game.PassAttempts > real.PassAttempts * st.UsageScale[side_]) {
        overused = 1;
      }
      if (decided && depth.QuarterbackDepth == 10) overused = 1;
    }

    // B. Marks count only in a game; at the starters' moments they are lifted for everyone.
    if (!inGame_) {
      ClearOveruse(st, true);
      ++markChanges_;
      overused = 0;
    } else if (marksLifted_) {
      // Once cleared, only this candidate's marks of A can have been set since (nothing else
      // runs between the scores of one fill, and E marks nobody at the starters' moments).
      if (!overuseCleared_) {
        ClearOveruse(st, false);
        ++markChanges_;
        overuseCleared_ = true;
        quickNow_ = slot_.quick;
      }
      overused = 0;
    }

    // C. Runner and receiver scores, halved for players used above their real-life pace in a
    // league game and raised for those used below it (the same all fill long: figured once, when
    // a position score of E first reads them).
    auto runner = [&] { return FiguresOf(p, candidates_[pi]).runner; };
    auto receiver = [&] { return FiguresOf(p, candidates_[pi]).receiver; };

    // E's choice of position score comes first: where it scores the player, D's mismatch score
    // would be overwritten, and its draws are not made.
    const uint8_t passing = passing_[pi];
    const int seasonYear = seasonYear_;
    const bool blockingBackSlot = slot_.blockingBackSlot;
    enum class PositionScore {
      kNone,
      kQuarterback,
      kBlockingBack,
      kRunningBack,
      kReceiver,
      kTightEnd,
      kLineman
    };
    using O = OffCode;
    PositionScore positionScore = PositionScore::kNone;
    if (W == SlotWants::kQB && In(off, O::kQB, O::kQBRB, O::kQBWR)) {
      positionScore = PositionScore::kQuarterback;
    } else if (W == SlotWants::kRB && blockingBackSlot && In(off, O::kRB, O::kRBWR, O::kQBRB, O::kHB)) {
      positionScore = PositionScore::kBlockingBack;
    } else if (W == SlotWants::kRB && !blockingBackSlot && In(off, O::kRB, O::kRBWR, O::kQBRB)) {
      positionScore = PositionScore::kRunningBack;
    } else if (W == SlotWants::kWR && In(off, O::kRBWR, O::kTEWR, O::kWR)) {
      positionScore = PositionScore::kReceiver;
    } else if (W == SlotWants::kTE && In(off, O::kTE, O::kTEWR, O::kHB)) {
      positionScore = PositionScore::kTightEnd;
    } else if (W == SlotWants::kG || W == SlotWants::kC || W == SlotWants::kT) {
      positionScore = PositionScore::kLineman;
    }

    // The score, and a draw of 1..`pending` still to be added to it (0: none). A draw that the
    // steps below only add to the score, or overwrite, is left to the slot's choice, which makes
    // it only where it can change the choice; a step that reads the score otherwise makes it
    // first (settle). Each such draw is one of its own, made or left out by values alone, so
    // every score keeps its chance; the draws made here keep their written order.
    int score = 0;
    int pending = 0;
    auto settle = [&] {
      if (pending > 0) score += roll(pending);
      pending = 0;
    };
    // The score replaced by `value` plus a draw of 1..n still to be made: a draw pending before
    // is read by nothing and is not made.
    auto set = [&](int value, int n) {
      score = value;
      pending = n;
    };
    // The score replaced by `from` minus the score. With a draw d of 1..n pending, from - (score
    // + d) is (from - score - n - 1) + (n + 1 - d), and n + 1 - d is again a draw of 1..n with
    // the same chances: the pending draw stands for it.
    auto flip = [&](int from) { score = pending > 0 ? from - score - pending - 1 : from - score; };
    // Whether the score is below `limit`: answered from the pending draw's range where both its
    // ends agree, after drawing it otherwise.
    auto below = [&](int limit) {
      if (pending > 0 && score + pending < limit) return true;
      if (pending > 0 && score + 1 >= limit) return false;
      settle();
      return score < limit;
    };

    // D. Mismatch score for players out of the slot's group: one draw of 1..10 and the raise of
    // the last rule that holds.
    if (positionScore == PositionScore::kNone) {
      int raise = 0;
      if (W == SlotWants::kQB) {
        if (In(off, O::kRB, O::kRBWR)) raise = 100;
        if (off == O::kWR) raise = 10;
      } else if (W == SlotWants::kRB) {
        if (cand.def == DefGroup::kLinebacker) raise = 10;
        if (off == O::kWR) raise = 100;
      } else if (W == SlotWants::kWR) {
        if (cand.def == DefGroup::kBack) raise = 10;
        if (In(off, O::kRB, O::kTE)) raise = 100;
      } else if (W == SlotWants::kTE) {
        if (off == O::kWR) raise = 100;
      }
      set(raise, 10);
    }

    // E. Position score.
    auto usageCheck = [&](uint8_t level) {
      if (level > 0 && !startersOnly) overused = 1;
    };
    if (positionScore == PositionScore::kQuarterback) {
      int used = league.PassAttempts + game.PassAttempts;
      score =
          used < real.PassAttempts ? real.PassAttempts - used + 5 : RoundHalfEven(real.PassAttempts / 10.0);
      if (!inGame_ || exhibition_ || (!underway_ && passing == 0) || (g.Quarter == 1 && fullQuarter)) {
        score = real.PassAttempts;
      }
      usageCheck(passing);
      set(score + 5, 3);  // plus a draw of 1..3
      if (below(1)) set(0, 5);
      if (overused == 0 && real.PassAttempts > 20) score += 1000;
      if (decided && depth.QuarterbackDepth == 10) {
        settle();
        score = RoundHalfEven(score / 100.0);
      }
      if (overused == 0 && !decided) score += depth.QuarterbackDepth * 1000;
      if (passing > 0 && g.Quarter == 1 && fullQuarter) set(5, 3);
    } else if (positionScore == PositionScore::kBlockingBack) {
      const PlayerRatings& ratings = ratings_[pi];
      score = runner();
      if (seasonYear > 1979) score += ratings.RunBlock * player.Durability * 15;
      score += 5;
      usageCheck(st.RushingOveruse[side_][pi]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.BlockingBackDepth * 1000;
    } else if (positionScore == PositionScore::kRunningBack) {
      score = runner() + 5;
      usageCheck(st.RushingOveruse[side_][pi]);
      if (overused == 0 && real.RushAttempts > 0) {
        score += 1000;
        if (!decided) score += depth.RunningBackDepth * 1000;
      }
      // The receiving back's slot of the one-back and three-wide sets.
      if (slot_.receivingSlot && real.RushAttempts > 4 && real.Receptions > 9) {
        double q = static_cast<double>(real.Receptions) / real.RushAttempts;
        if (q < 0.2) score = RoundHalfEven(score * 0.5);
        if (q > 0.5) score *= 2;
      }
    } else if (positionScore == PositionScore::kReceiver) {
      score = receiver() + 5;
      usageCheck(st.ReceivingOveruse[side_][pi]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.WideReceiverDepth * 1000;
    } else if (positionScore == PositionScore::kTightEnd) {
      const PlayerRatings& ratings = ratings_[pi];
      score = receiver() + ratings.RunBlock * 15 + 10;
      usageCheck(st.ReceivingOveruse[side_][pi]);
      if (overused == 0) score += 1000;
      if (overused == 0 && !decided) score += depth.TightEndDepth * 1000;
    } else if (positionScore == PositionScore::kLineman) {
      const PlayerRatings& ratings = ratings_[pi];
      score = (ratings.RunBlock + ratings.PassBlock) * 100 + real.Games;
    }

    // F. "Pro Blowout" keeps the first-choice players out.
    if (f == 12) {
      if (W == SlotWants::kTE && depth.TightEndDepth == 10) flip(1000);
      if ((W == SlotWants::kC || W == SlotWants::kG || W == SlotWants::kT) &&
          c_.slots.lineups.OffensePlatoonSlot[side_][1][pi] != 0) {
        score -= 1000;
      }
      if (W == SlotWants::kWR && depth.WideReceiverDepth > 7) flip(1000);
      if (W == SlotWants::kRB) {
        if (depth.RunningBackDepth > 7 || depth.BlockingBackDepth == 10) flip(1000);
        if (s == 1) {
          if (real.RushAttempts == 0) set(0, 3);
          // The carry bonus on d(20) below his carries: drawn only where the draw decides it.
          const int carries = real.RushAttempts;
          if (carries > 20 || (CarryBonusDraws(carries) && roll(20) < carries)) score += 10;
        }
      }
      if (W == SlotWants::kQB) {
        if (depth.QuarterbackDepth == 10) {
          flip(1000);
          if (below(0)) set(10, 10);
        }
        if (real.PassAttempts <= 10) set(0, 3);
      }
    }

    // G. Position fit (a slot outside the formation table's range fits everyone).
    if (!slot_.inTable || Fits(W, off)) score += 10000;
    // (A lifting of every mark has counted already.)
    markChanges_ += overused != markBefore ? 1u : 0u;
    overused_[pi] = overused;
    const FillScore result{score, pending};
    if (!drew && slot_.settledRow != nullptr) {
      slot_.settledRow->scores[pi] = {overused, result.value, result.roll};
      // A mark of 255 leaves 0: nothing kept (and the scoring is worked out again).
      slot_.settledRow->found[pi] = static_cast<uint8_t>(markBefore + 1);
    }
    return result;
  }

  // What a candidate brings to every slot of one fill: his position codes, trimmed and classified
  // once, and his runner and receiver scores (their figures do not change during a fill).
  // (Left unset until Meet: only pool players are asked for, and the fill's scorer need not clear
  // a row of the whole roster first.)
  struct Candidate {
    OffCode off;
    DefGroup def;
    uint8_t codes;  // off and def as one index of a row of kMismatchRows
    int runner;
    int receiver;
    bool figured;  // runner and receiver are set
  };
  static constexpr uint8_t WantBit(SlotWants w) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(w));
  }
  static_assert(kQuickKinds == kBlockingBackKind + 1);
  static_assert(kCodePairs <= 64);
  // The kinds of slot but the line's (whose slots score everyone by the steps).
  static constexpr uint16_t kAsIsEverywhereKinds =
      static_cast<uint16_t>(((1u << kQuickKinds) - 1) & ~(1u << static_cast<unsigned>(SlotWants::kG) |
                                                          1u << static_cast<unsigned>(SlotWants::kC) |
                                                          1u << static_cast<unsigned>(SlotWants::kT)));

  // What F does in "Pro Blowout" to the quick score `out` of a player out of the slot's group (D's
  // raise plus G's fit, and D's draw of 1..10), as the steps do it: a rested first choice's raise
  // is taken from 1000 (with the draw pending, 1000 - (raise + d) is 989 - raise plus a draw of
  // 1..10, see flip), which leaves it far above 0, so the quarterback's check below 0 draws
  // nothing; a quarterback's slot then gives a player of ten passes or fewer 0 and a draw of 1..3
  // (and G's fit). In the first back's slot a player without a carry likewise gets 0 and a draw of
  // 1..3 (and G's fit), and one of more than 20 carries the carry bonus of 10 for sure (one of a
  // single carry never gets it; those whose bonus draws are not quick).
  void BlowoutTurn(int p, FillScore& out) const {
    const size_t pi = static_cast<size_t>(p);
    const DepthChartRecord& depth = depth_[pi];
    const int fit = Fits(slot_.W, candidates_[pi].off) ? 10000 : 0;
    int raise = out.value - fit;
    bool rested = false;
    switch (slot_.W) {
      case SlotWants::kTE:
        rested = depth.TightEndDepth == 10;
        break;
      case SlotWants::kWR:
        rested = depth.WideReceiverDepth > 7;
        break;
      case SlotWants::kRB:
        rested = depth.RunningBackDepth > 7 || depth.BlockingBackDepth == 10;
        break;
      case SlotWants::kQB:
        rested = depth.QuarterbackDepth == 10;
        break;
      default:
        break;
    }
    if (rested) raise = 1000 - raise - 10 - 1;
    if (slot_.firstBack) {
      const int carries = real_[pi].RushAttempts;
      if (carries == 0) {
        out = {fit, 3};
        return;
      }
      if (carries > 20) raise += 10;
    }
    if (slot_.W == SlotWants::kQB && real_[pi].PassAttempts <= 10) {
      out = {fit, 3};
      return;
    }
    out.value = raise + fit;
  }

  // Whether "Pro Blowout"'s carry bonus (d(20) below the player's carries) needs its draw: with
  // one carry or none no value passes, with more than 20 every value does; the bonus is then
  // settled and keeps its chance (0 or 1), and no draw is made.
  static bool CarryBonusDraws(int carries) { return carries > 1 && carries <= 20; }

  // A's draws and sure marks for a player out of the slot's group, a bit a kind of slot: in a
  // runner's slot it draws for a player of more than one carry in the game, in a receiver's or a
  // tight end's for one of more than one catch (where its usage test can be reached at all); a
  // decided game marks the rested first choices, and a quarterback's slot marks a passer used
  // above his pace after the first quarter.
  void FigureUsage(int p, uint16_t& drawKinds, uint16_t& markKinds) const {
    const size_t pi = static_cast<size_t>(p);
    const StatLine& game = game_[pi];
    const DepthChartRecord& depth = depth_[pi];
    uint8_t draws = 0;
    uint8_t marks = 0;
    if (usageDraws_ && game.RushAttempts > 1) draws |= WantBit(SlotWants::kRB);
    if (usageDraws_ && game.Receptions > 1) draws |= WantBit(SlotWants::kWR) | WantBit(SlotWants::kTE);
    if (decided_) {
      if (depth.RunningBackDepth == 10 || depth.BlockingBackDepth == 10) marks |= WantBit(SlotWants::kRB);
      if (depth.WideReceiverDepth > 8) marks |= WantBit(SlotWants::kWR);
      if (depth.TightEndDepth == 10) marks |= WantBit(SlotWants::kTE);
      if (depth.QuarterbackDepth == 10) marks |= WantBit(SlotWants::kQB);
    }
    const StatLine& real = real_[pi];
    const StatLine& league = league_[pi];
    // (A player who never passed, in real life or since, is above no pace, whatever the scale:
    // asked in whole numbers first, as most of the roster is.)
    const int32_t passes = league.PassAttempts + game.PassAttempts;
    if (passerMarks_ && (passes | real.PassAttempts) != 0 && passes > real.PassAttempts * usageScale_) {
      marks |= WantBit(SlotWants::kQB);
    }
    // By kind: the blocking back's slot wants a runner.
    auto kinds = [](uint8_t wanted) {
      return static_cast<uint16_t>(wanted |
                                   ((wanted & WantBit(SlotWants::kRB)) != 0 ? 1u << kBlockingBackKind : 0u));
    };
    drawKinds = kinds(draws);
    markKinds = kinds(marks);
  }

  // Asked for every scoring, of a pool player, whom Meet has worked out.
  const Candidate& CandidateOf(int p) const { return candidates_[static_cast<size_t>(p)]; }

  // The candidate's runner and receiver scores (step C), worked out the first time a scoring of
  // the fill reads them: a player scored only out of his group never needs them.
  const Candidate& FiguresOf(int p, Candidate& cand) {
    if (!cand.figured) Figure(p, cand);
    return cand;
  }

  // (Unpaced figures read only what no game changes: within a quiet run they are worked out once
  // a run and kept with the run's codes.)
  [[gnu::noinline]] void Figure(int p, Candidate& cand) {
    const size_t pi = static_cast<size_t>(p);
    if (!paced_ && keptCodes_ != nullptr) {
      FillCodesMemo::Side& kept = *keptCodes_;
      FiguresForRun(
          kept.figured[pi], cand, [&](Candidate& c) { FigureAfresh(p, c); },
          [&](const Candidate& c) {
            kept.runner[pi] = c.runner;
            kept.receiver[pi] = c.receiver;
          },
          [&](Candidate& c) {
            c.runner = kept.runner[pi];
            c.receiver = kept.receiver[pi];
            c.figured = true;
          },
          [](const Candidate& a, const Candidate& b) { return a.runner == b.runner && a.receiver == b.receiver; });
      return;
    }
    FigureAfresh(p, cand);
  }

  void FigureAfresh(int p, Candidate& cand) const {
    const size_t pi = static_cast<size_t>(p);
    const StatLine& real = real_[pi];
    const StatLine& league = league_[pi];
    const StatLine& game = game_[pi];
    int runner = RoundHalfEven(real.RushAttempts * 10.0 / (real.Games + 3));
    int receiver = ratings_[pi].Receiving * 10;
    if (paced_) {
      auto paced = [&](int value, double leagueAndGame, double realStat) {
        double ratio = (leagueAndGame / (league.Games + 1)) / (0.1 + realStat / (real.Games + 1));
        if (ratio > 1) return RoundHalfEven(value * 0.5);
        if (ratio < 1) return RoundHalfEven(value * 1.5);
        return value;
      };
      runner = paced(runner, league.RushAttempts + game.RushAttempts, real.RushAttempts);
      receiver = paced(receiver, league.Receptions + game.Receptions, real.Receptions);
    }
    cand.runner = runner;
    cand.receiver = receiver;
    cand.figured = true;
  }

  // Asked once a slot (Slot), so nothing is kept of it.
  SlotWants Wants(int f, int s) const {
    return coach::SlotWantsOfStored(c_.tables.OffenseSlotPositions[static_cast<size_t>(s)][static_cast<size_t>(f)]);
  }

  const AutofillContext& c_;
  int side_;
  // The side's player tables, found once per fill rather than through the context's vectors for
  // every scoring (none of them is resized during a fill).
  const PlayerRecord* players_;
  const StatLine* real_;
  const StatLine* league_;
  const StatLine* game_;
  const DepthChartRecord* depth_;
  const PlayerRatings* ratings_;
  uint8_t* overused_;
  const bool inGame_;
  const bool decided_;
  const bool startersOnly_;
  const bool fullQuarter_;
  const bool exhibition_;
  const bool underway_;
  const bool paced_;
  // B lifts every in-game mark for the whole fill (nothing it reads changes during a fill).
  const bool marksLifted_;
  // Whether A's usage marks can draw for a player with more than one carry or catch in the game
  // (nothing else they ask changes during a fill).
  const bool usageDraws_;
  // What FigureUsage and Slot read of the game and the team, the same all fill long: whether a
  // quarterback's slot marks a passer used above his pace (after the first quarter), the team's
  // usage scale, and whether its formations have a blocking back's slot (its season's year).
  const bool passerMarks_;
  const double usageScale_;
  const int seasonYear_;
  const bool blockingBacks_;
  const uint8_t* passing_;  // the side's passing over-use levels (a fill clears them in place)
  FillCodesMemo::Side* keptCodes_;  // the run's kept codes of the side (KeptCodesOf), or nullptr
  std::array<Candidate, kSlotPlayerEntries> candidates_;  // a pool player's entry is set by Meet
  // By player, a bit a kind of slot (as kOutOfGroupKinds), set by Meet: the kinds where he has a
  // quick score (a mismatch score whose scoring draws nothing), and those where A marks him
  // whatever the draws.
  std::array<uint16_t, kSlotPlayerEntries> quickKinds_;
  std::array<uint16_t, kSlotPlayerEntries> markKinds_;
  // The rows of settled_ are left uncleared until the fill first meets their kind of slot (Slot
  // clears them then and marks the kind here), so a fill clears only the kinds it fills.
  //
  // A scoring that drew nothing, by kind of slot and player (Settled): the mark and score it left,
  // and the mark it found plus 1 in `found` (0: nothing kept). Made afresh for each fill; a kept
  // score is used only while the player's mark is the one it found.
  struct SettledScore {
    uint8_t markAfter;
    int value;
    int roll;
  };
  // Only `found` is cleared.
  struct SettledRow {
    std::array<SettledScore, kSlotPlayerEntries> scores;
    std::array<uint8_t, kSlotPlayerEntries> found;
  };
  // (The last row is the receiving back's slots', kReceivingRow.)
  static constexpr size_t kReceivingRow = kBlockingBackKind + 1;
  std::array<SettledRow, kReceivingRow + 1> settled_;
  uint32_t rowsCleared_ = 0;  // bit k: the rows of kind k (or kReceivingRow) are cleared
  // The slot being filled (Slot).
  struct SlotFacts {
    int f = -1;
    int s = -1;
    bool inTable = false;
    SlotWants W = SlotWants::kOther;
    bool blockingBackSlot = false;
    bool receivingSlot = false;
    bool firstBack = false;  // "Pro Blowout"'s first back's slot
    size_t kind = 0;
    size_t fillKind = 0;  // QuickKind
    const std::array<int16_t, kCodePairs>* mismatch = nullptr;  // the mismatch values of W's row
    uint16_t kindBit = 0;                                       // 1 << kind
    bool quickKind = false;                                     // QuickKindSlot
    bool quick = false;  // Quick may score players out of the slot's group
    SettledRow* settledRow = nullptr;
  };
  SlotFacts slot_;
  bool overuseCleared_ = false;
  uint32_t markChanges_ = 0;  // MarkChanges
  // Whether Quick may score now: the slot allows it (SlotFacts::quick) and, where B lifts the
  // marks, its first lifting is behind (set by Slot and by that lifting).
  bool quickNow_ = false;
};

// The codes the defensive scorer compares, classified once per fill (a slot's wanted code once
// per slot, a candidate's codes once per candidate) instead of trimmed and compared as texts for
// every candidate of every slot. The wanted code is taken as the table holds it, untrimmed.
using coach::DefCode;
using coach::DefWants;

// Whether the code fits the slot (as DefensePositionFits compares the texts).
constexpr bool Fits(DefWants w, DefCode d) {
  using D = DefCode;
  switch (w) {
    case DefWants::kDE:
      return In(d, D::kDE, D::kDELB, D::kDL);
    case DefWants::kDT:
      return In(d, D::kDT, D::kDL);
    case DefWants::kDL:
      return In(d, D::kDL, D::kDE, D::kDT);
    case DefWants::kILB:
      return In(d, D::kILB, D::kLB, D::kLBS);
    case DefWants::kOLB:
      return In(d, D::kOLB, D::kLB, D::kDELB, D::kLBS);
    case DefWants::kLB:
      return In(d, D::kLB, D::kOLB, D::kILB, D::kDELB, D::kLBS);
    case DefWants::kCB:
      return In(d, D::kCB, D::kDB);
    case DefWants::kS:
      return In(d, D::kS, D::kDB, D::kLBS);
    case DefWants::kDB:
      return In(d, D::kDB, D::kCB, D::kS, D::kLBS);
    case DefWants::kOther:
      return false;
  }
  return false;
}

// The defensive codes that fit a slot's wanted code, as a set (Fits of each code).
constexpr uint32_t FitSet(DefWants w) {
  uint32_t set = 0;
  for (unsigned d = 0; d <= static_cast<unsigned>(DefCode::kDB); ++d) {
    if (Fits(w, static_cast<DefCode>(d))) set |= 1u << d;
  }
  return set;
}
constexpr std::array<uint32_t, static_cast<size_t>(DefWants::kDB) + 1> kFitSets = [] {
  std::array<uint32_t, static_cast<size_t>(DefWants::kDB) + 1> sets{};
  for (size_t w = 0; w < sets.size(); ++w) sets[w] = FitSet(static_cast<DefWants>(w));
  return sets;
}();

// Scores of one defensive candidate.
class DefenseScorer {
 public:
  DefenseScorer(const AutofillContext& c, int side) : c_(c), side_(side), keptCodes_(KeptCodesOf(c, side)) {
    // (The kept figures are dropped here, by their own run, rather than with the codes: the
    // offence's fills need not look at them.)
    if (keptCodes_ != nullptr && keptCodes_->defenseRun != c.quietRun) {
      keptCodes_->defenseRated.fill(false);
      keptCodes_->defenseRun = c.quietRun;
    }
  }

  // What every candidate's scoring for slot s of formation f reads of the slot, worked out once
  // per slot by the fill (it calls Slot before the slot's first candidate, and the f and s the
  // scoring is given are that slot's): the wanted code, which players without a defensive
  // position suit it, the fronts' group of rating scores, and the codes that fit it and those of
  // them that give way at the head of their unit.
  void Slot(int f, int s) {
    SlotFacts& x = slot_;
    const bool inTable = f >= 0 && f <= kDefenseFormations && s >= 1 && s <= kFormationSlots;
    const DefWants W =
        coach::DefWantsOfStored(c_.tables.DefenseSlotPositions[static_cast<size_t>(s)][static_cast<size_t>(f)]);
    x.suits = 0;
    if (In(W, DefWants::kDE, DefWants::kDT, DefWants::kDL)) x.suits = kOffLineman;
    if (In(W, DefWants::kLB, DefWants::kOLB, DefWants::kILB)) x.suits = kOffRunner;
    if (In(W, DefWants::kCB, DefWants::kS, DefWants::kDB)) x.suits = kOffReceiver | kOffRunner;
    x.base = f <= 3 ? 0 : f <= 9 ? 1 : f <= 13 ? 2 : 3;
    x.fits = inTable ? kFitSets[static_cast<size_t>(W)] : 0;
    x.givesWay = 0;
    if (inTable) {
      // A generic lineman, linebacker or back at the head of his unit gives way to a specialist.
      const int L = c_.tables.FormationLinemen[static_cast<size_t>(f)];
      const int B = c_.tables.FormationLinebackers[static_cast<size_t>(f)];
      const int D = c_.tables.FormationDefensiveBacks[static_cast<size_t>(f)];
      if ((L == 3 && s == 1) || (L == 4 && s <= 2)) x.givesWay |= CodeSet(DefCode::kDL);
      if ((L == 3 && s == L + 1) || (L == 4 && s <= L + 2)) x.givesWay |= CodeSet(DefCode::kLB);
      if ((D == 3 && s == L + B + 1) || (D > 3 && s <= L + B + 2)) x.givesWay |= CodeSet(DefCode::kDB);
    }
  }

  // Whether player p has no defensive position (his code field is blank): whatever the slot, his
  // score is a mismatch score, 10 plus a draw of 1..10 or a draw of 1..5, whose highest total is
  // kApartHighest at most. The fill sets such players apart (read as it sifts its pool).
  bool Apart(int p) const {
    const PlayerRecord& player = c_.slots.SlotPlayers[side_][static_cast<size_t>(p)];
    if (keptCodes_ != nullptr) return KeptCodes(*keptCodes_, player, p).blankDefense;
    return coach::BlankField(player.DefensePosition);
  }
  static constexpr int kApartHighest = 10 + 10;

  FillScore operator()(int /*f*/, int /*s*/, int p) {
    const size_t pi = static_cast<size_t>(p);
    const Candidate& cand = CandidateOf(p);
    const SlotFacts& x = slot_;
    // A player with no defensive position gets a mismatch score: a draw of 1..10 raised by 10 when
    // his offensive position suits the slot, else a draw of 1..5 (both left to the fill).
    // (Linebacker and lineman codes are defensive positions, so theirs never applies here; every
    // other player is scored below, and a mismatch score of his would be overwritten, so it is not
    // drawn.)
    if (cand.noDefense) return (cand.offense & x.suits) != 0 ? FillScore{10, 10} : FillScore{0, 5};
    int score = 0;
    if (x.base < 3) {
      score = cand.base[x.base];
    } else {
      // The blowout fronts use the formation-1 starters last (read as the fill stands now: the
      // first formation is filled before them).
      score = c_.slots.SlotRatings[side_][pi].TotalDefense;
      if (c_.slots.lineups.DefensePlatoonSlot[side_][1][pi] != 0) score -= 1000;
    }
    score += cand.extra;
    const unsigned def = static_cast<unsigned>(cand.def);
    if (((x.fits >> def) & 1u) != 0) score += ((x.givesWay >> def) & 1u) != 0 ? 5000 - 500 : 5000;
    return {score, 0};
  }

 private:
  template <class... Wanted>
  static bool In(DefWants w, Wanted... wanted) {
    return ((w == wanted) || ...);
  }

  // A player's offensive code as the mismatch score reads it, a bit a group.
  static constexpr uint8_t kOffLineman = 1;   // an offensive lineman's code
  static constexpr uint8_t kOffRunner = 2;    // "RB"
  static constexpr uint8_t kOffReceiver = 4;  // "WR"

  // What a candidate brings to every slot of one fill: his codes, classified, and the rating
  // scores of the first three groups of fronts (nothing they read changes during a fill).
  struct Candidate {
    bool known = false;
    bool noDefense = false;  // no defensive position: the mismatch score
    uint8_t offense = 0;     // kOffLineman, kOffRunner or kOffReceiver (or none)
    DefCode def = DefCode::kOther;
    std::array<int, 3> base{};  // formations 1-3, 4-9 and 10-13
    int extra = 0;              // tackles and interceptions, added in every formation
  };

  // As the offence's: the known candidate at once, the first asking of a fill out of line.
  const Candidate& CandidateOf(int p) {
    Candidate& cand = candidates_[static_cast<size_t>(p)];
    if (!cand.known) Classify(p, cand);
    return cand;
  }

  [[gnu::noinline]] void Classify(int p, Candidate& cand) {
    const size_t pi = static_cast<size_t>(p);
    cand.known = true;
    const PlayerRecord& player = c_.slots.SlotPlayers[side_][pi];
    // The codes of the fields as they stand (coach/position_codes.h): a code of the list is not
    // blank, so only a field of no code is asked whether it is blank.
    OffCode offCode;
    if (keptCodes_ != nullptr) {
      const FillCodes& kept = KeptCodes(*keptCodes_, player, p);
      cand.def = kept.def;
      cand.noDefense = kept.blankDefense;
      offCode = kept.off;
    } else {
      cand.def = coach::DefCodeOfField(player.DefensePosition);
      cand.noDefense = cand.def == DefCode::kOther && coach::BlankField(player.DefensePosition);
      offCode = coach::OffCodeOfField(player.OffensePosition);
    }
    cand.offense = huddle::In(offCode, OffCode::kG, OffCode::kT, OffCode::kC, OffCode::kCT, OffCode::kCG, OffCode::kOL,
                              OffCode::kGT)
                       ? kOffLineman
                   : offCode == OffCode::kRB ? kOffRunner
                   : offCode == OffCode::kWR ? kOffReceiver
                                             : 0;
    // (Within a quiet run they are worked out once a run and kept with the run's codes.)
    if (keptCodes_ != nullptr) {
      FillCodesMemo::Side& kept = *keptCodes_;
      FiguresForRun(
          kept.defenseRated[pi], cand, [&](Candidate& c) { FigureAfresh(p, c); },
          [&](const Candidate& c) {
            kept.defenseBase[pi] = c.base;
            kept.defenseExtra[pi] = c.extra;
          },
          [&](Candidate& c) {
            c.base = kept.defenseBase[pi];
            c.extra = kept.defenseExtra[pi];
          },
          [](const Candidate& a, const Candidate& b) { return a.base == b.base && a.extra == b.extra; });
      return;
    }
    FigureAfresh(p, cand);
  }

  // The candidate's rating scores and tackles and interceptions, from his ratings and real-life
  // line as they stand.
  void FigureAfresh(int p, Candidate& cand) const {
    const size_t pi = static_cast<size_t>(p);
    const StatLine& real = c_.slots.SlotStats[kRealStats][side_][pi];
    const PlayerRatings& r = c_.slots.SlotRatings[side_][pi];
    cand.base[0] = RoundHalfEven(r.TotalDefense * 100 + real.Tackles / 10.0);
    cand.base[1] = RoundHalfEven((r.RunDefense + r.PassDefense * 3 + r.PassRush * 3) * 100 + real.Tackles / 10.0 +
                                 real.Interceptions * 3);
    cand.base[2] = RoundHalfEven((r.RunDefense * 3 + r.PassDefense + r.PassRush) * 100 + real.Tackles / 10.0);
    cand.extra = real.Tackles + real.Interceptions * 3;
  }

  // The slot being filled (Slot).
  struct SlotFacts {
    uint8_t suits = 0;      // the offensive groups (kOffLineman ...) a mismatch score is raised for
    int base = 0;           // the group of fronts (Candidate::base), 3 for the blowout fronts
    uint32_t fits = 0;      // the codes that fit, a bit a DefCode (none outside the table's range)
    uint32_t givesWay = 0;  // the fitting codes that give way to a specialist
  };

  const AutofillContext& c_;
  int side_;
  FillCodesMemo::Side* keptCodes_;  // the run's kept codes of the side (KeptCodesOf), or nullptr
  SlotFacts slot_;
  std::array<Candidate, kSlotPlayerEntries> candidates_{};
};

}  // namespace

FillCodes ClassifyFillCodes(const PlayerRecord& player) {
  FillCodes codes;
  codes.off = coach::OffCodeOfField(player.OffensePosition);
  codes.group = coach::DefGroupOfField(player.DefensePosition);
  codes.def = coach::DefCodeOfField(player.DefensePosition);
  // (A code of the list is not blank, so only a field of no code is asked.)
  codes.blankDefense = codes.def == DefCode::kOther && coach::BlankField(player.DefensePosition);
  return codes;
}

FillCodesMemo::Side* FillCodesMemo::For(int side, uint64_t quietRun) {
  if (quietRun == 0 || side < 1 || side > 2) return nullptr;
  Side& kept = sides_[static_cast<size_t>(side)];
  if (kept.quietRun != quietRun) {
    kept.known.fill(false);
    kept.figured.fill(false);
    kept.membersKnown = false;
    kept.quietRun = quietRun;
  }
  return &kept;
}

void AutofillLineups(const AutofillContext& c, int side) {
  if (InGame(c)) {
    const Game& g = c.game;
    SetCoachSituation(g, g.Score[g.OffenseSide] - g.Score[g.DefenseSide], "Y", c.rules, c.slots, c.dice,
                      c.situation);
  } else {
    c.situation.GameDecided = "N";
  }
  c.game.ScoreMargin = c.game.Score[side] - c.game.Score[OtherSide(side)];
  if (!InGame(c)) {
    for (int s = 1; s <= 2; ++s) c.slots.lineups.Sidelined[s].fill(0);
    ClearOveruse(c.slots, true);
  }
  if (c.state.RatingsOnly != "Y"sv) {
    c.game.FieldRedrawNeeded = "Y";
    AutofillOffense(c, side);
    AutofillDefense(c, side);
    AutofillSpecialTeams(c, side);
  }
  ComputeUnitRatings(c.slots, c.tables, side, c.quietRun);
}

AutofillContext SessionAutofill(Session& s, AutofillState state) {
  return {s.slots, s.tables, s.league.LeagueRules, s.game, state, s.coachSituation, *s.dice, 0};
}

void AutofillOffense(const AutofillContext& c, int side) {
  StartersOnlyRule(c, 7, 8, c.game.DefenseSide, c.game.OffenseSide);
  Lineups& l = c.slots.lineups;
  if (!AnySlotEmpty(l.OffenseLineup[side])) return;
  OffenseScorer scorer(c, side);
  FillFormations(c, side, l.OffenseLineup[side], l.OffensePlatoonSlot[side], true, scorer);
}

void AutofillDefense(const AutofillContext& c, int side) {
  StartersOnlyRule(c, 14, 16, c.game.OffenseSide, c.game.DefenseSide);
  Lineups& l = c.slots.lineups;
  if (!AnySlotEmpty(l.DefenseLineup[side])) return;
  DefenseScorer scorer(c, side);
  FillFormations(c, side, l.DefenseLineup[side], l.DefensePlatoonSlot[side], false, scorer);
}

namespace {

enum class Role {
  kLongSnapper,
  kHolder,
  kFieldGoalKicker,
  kKickoffKicker,
  kPunter,
  kPuntReturner,
  kKickReturner
};

int SpecialScore(const AutofillContext& c, int side, Role role, int p) {
  const PlayerRecord& player = c.slots.SlotPlayers[side][p];
  const StatLine& real = c.slots.SlotStats[kRealStats][side][p];
  const StatLine& league = c.slots.SlotStats[kSeasonStats][side][p];
  const std::string_view off = TrimmedCode(player.OffensePosition);
  const std::string_view special = TrimmedCode(player.SpecialPosition);
  const bool usageRule = InGame(c) && c.game.GameType != "E"sv && c.rules.SeasonUsagePenalties == 1;
  auto roll = [&](int n) { return c.dice.RollDice(n); };
  const bool runnerOrReceiver = IsOneOf(off, {"RB", "WR", "RB-WR"});

  switch (role) {
    case Role::kLongSnapper: {
      int score =
          IsOneOf(off, {"C", "C-G", "C-T", "OL"}) ? c.slots.SlotRatings[side][p].RunBlock + 10 : roll(5);
      if (player.LongSnapperSkill == 1) score += 100;
      return score;
    }
    case Role::kHolder: {
      int score = roll(5);
      if (IsOneOf(off, {"QB", "QB-RB"})) {
        int u = real.PassAttempts <= 100 ? 10 : real.PassAttempts <= 200 ? 3 : 5;
        score += roll(5) + u;
      }
      if (IsOneOf(special, {"P", "K-P"})) score += roll(10) + 10;
      if (player.HolderSkill == 1) score += 100;
      return score;
    }
    case Role::kFieldGoalKicker: {
      if (IsOneOf(special, {"K", "K-P"})) return real.FieldGoalAttempts + 100;
      if (special == "ALL"sv) return real.FieldGoalAttempts + 30;
      if (special == "P"sv) return roll(5) + 50;
      roll(5);  // drawn, then replaced by the offensive position's score
      if (off == "QB"sv) return roll(3) + 10;
      if (off.empty() || off == "RB"sv) return roll(3) + 5;
      return roll(3);
    }
    case Role::kKickoffKicker:
      if (IsOneOf(special, {"K", "K-P"})) return player.KickoffRating + 100;
      if (special == "ALL"sv) return player.KickoffRating + 30;
      if (special == "P"sv) return player.KickoffRating + 50;
      return roll(5);
    case Role::kPunter: {
      if (IsOneOf(special, {"P", "K-P"})) return real.Punts * 10 + 100;
      if (special == "K"sv) return real.Punts * 5 + roll(10) + 20;
      if (special == "ALL"sv) return real.Punts + roll(10) + 10;
      int score = roll(5);
      if (off == "QB"sv) score = roll(3) + 10;
      return score;
    }
    case Role::kPuntReturner:
      if (special == "KR"sv) return roll(3) + 5;
      if (IsOneOf(special, {"ALL", "PR", "KR-PR", "RET"})) {
        return usageRule ? real.PuntReturns - league.PuntReturns + 100 : real.PuntReturns + 5;
      }
      return runnerOrReceiver ? roll(3) + 1 : 1;
    case Role::kKickReturner:
      if (IsOneOf(special, {"ALL", "KR", "KR-PR", "RET"})) {
        return usageRule ? real.KickReturns - league.KickReturns + 150 : real.KickReturns + 5;
      }
      if (special == "PR"sv) return roll(5) + 2;
      return runnerOrReceiver ? roll(3) + 1 : 1;
  }
  return 0;
}

}  // namespace

void AutofillSpecialTeams(const AutofillContext& c, int side) {
  Lineups& l = c.slots.lineups;
  auto& players = c.slots.SlotPlayers[side];
  const bool inGame = InGame(c);

  auto choose = [&](Role role) {
    int choice = 0;
    int best = 0;
    for (int p = 1; p <= kRosterPlayers; ++p) {
      const PlayerRecord& player = players[p];
      if (player.Team != c.game.GameTeams[side] || player.Inactive == 99) continue;
      if (l.Sidelined[side][p] != 0 || (inGame && player.Injury != 0)) continue;
      if (role == Role::kKickReturner &&
          std::find(l.KickReturners[side].begin() + 1, l.KickReturners[side].end(), p) !=
              l.KickReturners[side].end()) {
        continue;
      }
      int score = SpecialScore(c, side, role, p);
      // The punt returner goes to the last of equal candidates, every other role to the first.
      if (score > best || (role == Role::kPuntReturner && score == best)) {
        best = score;
        choice = p;
      }
    }
    return choice;
  };

  if (l.LongSnapper[side] == 0) {
    l.LongSnapper[side] = choose(Role::kLongSnapper);
    if (l.LongSnapper[side] != 0) players[l.LongSnapper[side]].LongSnapperFlag = 1;
  }
  if (l.Holder[side] == 0) {
    l.Holder[side] = choose(Role::kHolder);
    if (l.Holder[side] != 0) players[l.Holder[side]].HolderFlag = 1;
  }
  // In a game the other roles are the game's own: they do not reach the players' role marks.
  if (l.FieldGoalKicker[side] == 0) {
    l.FieldGoalKicker[side] = choose(Role::kFieldGoalKicker);
    if (l.FieldGoalKicker[side] != 0 && !inGame) players[l.FieldGoalKicker[side]].PlaceKickerFlag = 1;
  }
  if (l.KickoffKicker[side] == 0) {
    l.KickoffKicker[side] = choose(Role::kKickoffKicker);
    if (l.KickoffKicker[side] != 0 && !inGame) players[l.KickoffKicker[side]].KickoffKickerFlag = 1;
  }
  if (l.Punter[side] == 0) {
    l.Punter[side] = choose(Role::kPunter);
    if (l.Punter[side] != 0 && !inGame) players[l.Punter[side]].PunterFlag = 1;
  }
  if (l.PuntReturner[side] == 0) {
    l.PuntReturner[side] = choose(Role::kPuntReturner);
    if (l.PuntReturner[side] != 0 && !inGame) players[l.PuntReturner[side]].PuntReturnerFlag = 1;
  }
  for (int r = 1; r <= kKickReturners; ++r) {
    if (l.KickReturners[side][r] != 0) continue;
    int p = choose(Role::kKickReturner);
    l.KickReturners[side][r] = p;
    if (p != 0 && !inGame) players[p].KickReturnerNumber = static_cast<uint8_t>(r);
  }
}

}  // namespace huddle
