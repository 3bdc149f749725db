#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/lineups.h"
#include "model/position_code_key.h"

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
struct Session;
class Dice;
class DefenseEraMemo;
class GameHooks;

// The fit masks of the players' position codes, kept between snaps (the session keeps one beside
// its tallies). A mask is a function of the code's bytes alone, and a side fields the same few
// codes snap after snap: a code of the files' width is looked up by its bytes in a small table
// instead of being classified again (the classifier's chain of compares goes another way for
// almost every player, which the processor cannot foresee). A line holds one code's bytes and its
// mask, so a code that meets another's line only takes that line over: every answer is the
// classifier's answer for exactly those bytes. Any other width is classified at once.
class PositionFitMemo {
 public:
  // As OffenseCodeFitMask and DefenseCodeFitMask of the same code.
  uint16_t Offense(std::string_view stored) { return Look(offense_, stored, &OffenseCodeFitMask); }
  uint16_t Defense(std::string_view stored) { return Look(defense_, stored, &DefenseCodeFitMask); }

  // The line a code of the files' width takes, by its key (see Key).
  static constexpr size_t LineOf(uint64_t key) { return static_cast<size_t>((key * kMix) >> (64 - kLineBits)); }
  // A code of the files' width as one number: the width above its five bytes, so no key is 0
  // (the mark of an empty line).
  static constexpr uint64_t Key(std::string_view stored) {
    const auto byte = [stored](size_t i) { return uint64_t{static_cast<unsigned char>(stored[i])}; };
    // The first four bytes are read as one number (the compiler joins the byte loads).
    const uint64_t head = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    return uint64_t{kCodeWidth} << 40 | head << 8 | byte(4);
  }

 private:
  static constexpr int kLineBits = 5;
  static constexpr uint64_t kMix = 0x9752F10A8F7B5609ull;  // keeps the files' codes on lines of their own
  struct Line {
    uint64_t key = 0;
    uint16_t mask = 0;
  };
  using Lines = std::array<Line, size_t{1} << kLineBits>;

  static uint16_t Look(Lines& lines, std::string_view stored, uint16_t (*classify)(std::string_view)) {
    if (stored.size() != kCodeWidth) return classify(stored);
    const uint64_t key = Key(stored);
    Line& line = lines[LineOf(key)];
    if (line.key != key) line = {key, classify(stored)};
    return line.mask;
  }

  Lines offense_{};
  Lines defense_{};
};

// Before every scrimmage play (and whenever an estimate is wanted) the two lineups on the field
// become the numbers the run and pass formulas read: the blocking, run-defence, pass-rush and
// coverage sums of the 22 players (out-of-position players count half, hurt players 0.7), the
// ball carrier's slot, the feature back and lead blocker, the league averages of the defending
// roster's seasons, the coverage adjustments of goal-line and prevent calls, and the depth the
// pass is aimed at (drawn). Nothing happens when the offence's side is not 1 or 2; with no
// defending side the defensive half and everything after it is left out. With a memo the era
// averages are taken from it (the same figures, summed again only when the roster or tables
// changed); without one they are worked out in full. With a fit memo the players' fit masks are
// looked up in it (the same masks).
void PrePlaySetup(Game& game, const TeamSlots& slots, const Tables& tables, Dice& dice,
                  DefenseEraMemo* eraMemo = nullptr, PositionFitMemo* fitMemo = nullptr);

// Matches the five skill players of the offence with the defenders who cover them (by receiving
// and coverage priority), gives backs who are poor receivers a linebacker, swaps the corners on
// request, lists the defensive backs left free (not in quick play) and shows them to a human
// side, and names the defender who watches the quarterback. An empty skill slot leaves every
// assignment clear.
void AssignCoverage(Game& game, const TeamSlots& slots, const Tables& tables, GameHooks& hooks);

// A player of the match-ups and his priority.
struct CoverageEntry {
  int32_t player = 0;
  int32_t priority = 0;
};

// The match-ups' exchange sort of entries[1..n] (entry 0 unused): the highest priority ends
// first, and where ties end is decided by the rule's exact sequence of exchanges (two full passes,
// exchanging entries a and b whenever b's priority is below a's).
void ExchangeSortCoverage(CoverageEntry* entries, int32_t n);

// The same on a session: its game, team slots, tables, dice and hooks (and its era memo).
void PrePlaySetup(Session& session);
void AssignCoverage(Session& session);

}  // namespace huddle
