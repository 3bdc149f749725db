#pragma once

// The defenders who finish a play: the one who makes the tackle (or, on a kick, the cover man who
// stops the return), the chaser the narration names, and the pursuit defender and assist tackler
// the field shows. Each is drawn by rejection: a candidate is proposed from the defensive
// formation (on kicks from the whole covering roster) and tested against weights and rules of his
// position, his real tackling record, the yards gained and the call until one is accepted.

#include <array>
#include <cstdint>
#include <vector>

namespace huddle {

struct Game;
struct TeamSlots;
struct Tables;
class Dice;

// How the proposals are worked out. kLazy (play) does not make them one by one: it works out the
// exact chance of every way the search can end and draws one at once (one uniform draw, rarely two
// or three); kInFull makes every proposal with every draw the rules name, in their written order.
// Both give every outcome the same chance; the streams of draws differ.
enum class ProposalDraws { kLazy, kInFull };

// What a scrimmage pick works out from a defender's own lines alone: his position group (from his
// defensive position code), his real-life tackles a game, the chance that his stuffs count as few,
// and for each kind of search (the defender of the play; the pursuit defender and the assist
// tackler) the weights his weight draws can leave with the chance that the weight test lets each
// through (from his defence rating, his starter's mark, his tackles and games and his side's
// season). They stand while those lines do, so a session keeps them from pick to pick
// (`EngineTallies`): a pick reads a player's lines as before and works his figures out again only
// when one reads otherwise than when they were worked out. A pick given none works out its own.
class PlayDefenderMemo {
 public:
  // The weights of one kind of search: up to two, each with the chance of being drawn times the
  // chance that the weight test lets the candidate through.
  struct Weights {
    bool known = false;
    std::array<bool, 2> drawn{};  // whether the weight can be drawn at all
    std::array<double, 2> p{};
    std::array<double, 2> passes{};
  };
  struct Entry {
    // The lines the figures were worked out from (`known` once they were).
    bool known = false;
    uint8_t rating = 0;
    uint8_t starter = 0;
    uint8_t tackles = 0;
    uint8_t games = 0;
    uint8_t stuffs = 0;
    int32_t season = 0;
    uint64_t code = 0;  // the position code as its record holds it, packed (PackedPositionCode)
    // The figures.
    bool lineman = false;
    bool linebacker = false;
    bool inside = false;
    double perGame = 0;
    double fewStuffs = 0;
    std::array<Weights, 2> weights{};  // the defender of the play; the other searches
  };

  // The entries of a defending side (0..2, as the pick reads the side), by roster index.
  Entry* SideEntries(size_t side) {
    if (entries_.empty()) entries_.resize(3 * kEntriesPerSide);
    return &entries_[side * kEntriesPerSide];
  }

  static constexpr size_t kEntriesPerSide = 77;  // roster indexes 0..76

 private:
  std::vector<Entry> entries_;
};

// Sets and returns `PlayDefender` (a roster index of the covering side: the defence, on a punt
// the kicking team), with `TacklerName`, `Pursuer`, `PursuerName`, `PursuitDefender` and
// `AssistTackler` (999 on kick plays, left 0 in quick play), and marks the defender's appearance
// in his this-game line (`Games` 1). Reads the final `YardsGained`.
// `memo` keeps the defenders' figures between picks (none: the pick works out its own).
int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice,
                         ProposalDraws draws = ProposalDraws::kLazy, PlayDefenderMemo* memo = nullptr);

// Every draw loop stops after this many proposals, the last worked out in full; a formation where
// nobody can ever be accepted goes straight to that last proposal and ends with nobody (0). Drawn
// at once, the search reaches that last proposal with the chance that all the ones before it take
// nobody.
inline constexpr int32_t kMaxDefenderDraws = 100'000;

}  // namespace huddle
