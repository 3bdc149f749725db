#pragma once

// The defenders who finish a play: the one who makes the tackle (or, on a kick, the cover man who
// stops the return), the chaser the narration names, and the pursuit defender and assist tackler
// the field shows. Each is drawn by rejection: a candidate is proposed from the defensive
// formation (on kicks from the whole covering roster) and tested against weights and rules of his
// position, his real tackling record, the yards gained and the call until one is accepted.

#include <array>
#include <cstddef>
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
  // Defined in play_defender.cpp: what the memo holds is nested deep, so its code is made once
  // there instead of in every file that holds a session's tallies.
  PlayDefenderMemo();
  ~PlayDefenderMemo();
  PlayDefenderMemo(const PlayDefenderMemo&);
  PlayDefenderMemo(PlayDefenderMemo&&) noexcept;
  PlayDefenderMemo& operator=(const PlayDefenderMemo&);
  PlayDefenderMemo& operator=(PlayDefenderMemo&&) noexcept;

  // The weights of one kind of search: up to two, each with the chance of being drawn times the
  // chance that the weight test lets the candidate through.
  struct Weights {
    bool known = false;
    std::array<bool, 2> drawn{};  // whether the weight can be drawn at all
    std::array<double, 2> p{};
    std::array<double, 2> passes{};
  };
  struct Entry {
    // The lines the figures were worked out from, as one number (`Marks`: 0 until they were),
    // and the position code as its record holds it, packed (PackedPositionCode). The team's
    // season is kept for all its entries (TeamEntries).
    uint64_t marks = 0;
    uint64_t code = 0;
    uint8_t starter = 0;
    // Which working out these figures are (the memo counts them): what a search's spread was
    // worked out from names its players' by this.
    uint32_t version = 0;
    // The quiet run and defending side in which these lines were last found to stand
    // (QuietStamp; 0: none): the game never changes them within such a run, so a pick of that run
    // and side takes the figures without reading the lines again.
    uint64_t checkedIn = 0;
    // Whether he can make a play: active and a player of a team. Read with the lines at every
    // pick that reads them, and like them never changed by the game within a quiet run; the
    // figures do not depend on it.
    bool available = false;
    // The figures.
    bool lineman = false;
    bool linebacker = false;
    bool inside = false;
    double perGame = 0;
    double fewStuffs = 0;
    std::array<Weights, 2> weights{};  // the defender of the play; the other searches
  };

  // What a scrimmage search draws its proposals from before the play's own chances (the cover
  // man, the position rules, the busy tacklers, the override) come in: where a proposal's
  // candidate comes from by slot, the slots grouped by their run factor, and for each slot's
  // player and weight the chance of being accepted at his own slot, spread as the third try's
  // slot and spread as anyone's. All of it follows from the formation's slot groups, its players'
  // figures, the kind of search and the play's shape (a run left or right, a pass or anything
  // else; whether the tackler tries come in; whether a run left or right gained), so the memo keeps
  // it for the situations met last: a pick of the same situation reads it instead of working it
  // out again.
  struct Spread {
    static constexpr size_t kSlots = 12;  // formation slots 1..11
    // What it was worked out from (`known` once it was).
    bool known = false;
    uint64_t groups = 0;                    // the slots' groups and the formation's linemen
    std::array<int32_t, kSlots> players{};  // the slots' players
    std::array<uint32_t, kSlots> versions{};  // their entries' versions
    // The figures.
    std::array<double, kSlots> first{};  // a slot first drawn (moved behind the line on a pass)
    std::array<double, kSlots> own{};    // a slot's player proposed at his own slot
    double thirdSum = 0;                 // all three tackler tries failing
    size_t groupCount = 1;
    std::array<double, kSlots> factors{};  // the run factor of each group
    std::array<double, kSlots> reachBy{};  // the chance of the slot last drawn, by group
    // For each slot's player and weight: the acceptance chance at his own slot, over the third
    // try's slots and over every slot.
    struct Accepts {
      double own = 0;
      double third = 0;
      double reach = 0;
    };
    std::array<std::array<Accepts, 2>, kSlots> accepts{};
    // Where no cover-man rule comes in (any play but a completed pass), what a slot's player is
    // drawn with that the play does not change: the chance of his proposals before the busy rule,
    // for each weight the chance that it passes the weight test times his acceptance, and the
    // chance that the weight test leaves him.
    struct Plain {
      double from = 0;
      std::array<double, 2> accepted{};
      double kept = 0;
    };
    std::array<Plain, kSlots> plain{};
  };
  static constexpr size_t kSearchKinds = 3;  // the defender of the play, the pursuit defender, the assist tackler
  static constexpr size_t kPlayShapes = 16;  // (a run left, a run right, a pass, other) x tries x gain
  static constexpr size_t kSpreadWays = 8;   // situations kept for one team, kind of search and shape

  // The spread kept for a situation, or the place to keep it (`known` false when it is new).
  Spread& SpreadFor(size_t team, size_t kind, size_t shape, uint64_t groups,
                    const std::array<int32_t, Spread::kSlots>& players,
                    const std::array<uint32_t, Spread::kSlots>& versions);

  // The version a new working out of an entry's figures takes.
  uint32_t NextVersion() { return ++versions_; }

  // A defender's lines as one number, so that a pick tells his figures still stand with one
  // compare: his defence rating, whether he starts, his real-life tackles, games and stuffs, and
  // a mark that they were worked out.
  static uint64_t Marks(uint8_t rating, uint8_t starter, uint8_t tackles, uint8_t games, uint8_t stuffs) {
    return uint64_t{1} << 40 | uint64_t{stuffs} << 32 | uint64_t{games} << 24 | uint64_t{tackles} << 16 |
           uint64_t{starter} << 8 | rating;
  }

  // The entries of a defending team, by roster index, for its season: a team met in another
  // season has all its figures worked out again. A team is told by its location (`TeamKey`), so
  // the figures of a team outlive its games: a session that meets the team again, on either
  // side, finds them standing while its players' lines read as before.
  Entry* TeamEntries(size_t team, int32_t season);

  // The key of a side's team: its location 1..192, or 0 for a side without one (every such side
  // shares key 0, whose figures stand only while the lines they came from read the same).
  static constexpr size_t kTeamKeys = 193;
  static size_t TeamKey(int32_t location) {
    return location > 0 && static_cast<size_t>(location) < kTeamKeys ? static_cast<size_t>(location) : 0;
  }

  static constexpr size_t kEntriesPerSide = 77;  // roster indexes 0..76

  // A quiet run of the between-play driver (EngineTallies::QuietRun) and the defending side 1..2
  // as one number; 0 outside such a run.
  static uint64_t QuietStamp(uint64_t quietRun, size_t side) {
    return quietRun == 0 ? 0 : quietRun * 4 + side;
  }

  // What a kick's search reads of a covering roster that the game itself never changes: the
  // players' team, inactive marks, position codes and real-life lines, the defending side's marks
  // of the same indexes and the seasons. From them alone most of the 75 roster indexes can never
  // be taken; the rest are listed with the marks their chance takes, and with that chance for a
  // player who holds no slot of formation 1 and is not the long snapper (most of them): it follows
  // from the marks and the seasons alone. In a quiet run (nothing but the game changes the teams)
  // a kick reads this once a run and covering side, and reads for the listed indexes only what the
  // game does change: injuries, sideline seats, lineups and the long snapper.
  struct KickCover {
    static constexpr uint8_t kAtOnce = 1;     // taken at once on 1 in 1000 (his index inactive on defence)
    static constexpr uint8_t kRegular = 2;    // a regular on defence or offence: only taken at once
    static constexpr uint8_t kOffensive = 4;  // has an offensive position code
    static constexpr size_t kCandidates = 75;
    uint8_t count = 0;                           // indexes listed
    std::array<uint8_t, kCandidates> indexes{};  // roster indexes 1..75 that can be taken, in order
    std::array<uint8_t, kCandidates> marks{};    // their marks (kAtOnce | kRegular | kOffensive)
    std::array<double, kCandidates> plain{};     // their chance off formation 1 and not the snapper
    bool operator==(const KickCover&) const = default;
  };
  // The kept roster of a covering and a defending side (1..2), with the run it was read in.
  struct KeptKickCover {
    uint64_t run = 0;  // 0: never read
    KickCover cover;
  };
  KeptKickCover& KickCoverOf(size_t covering, size_t defending) {
    return kickCovers_[(covering < 3 ? covering : 0) * 3 + (defending < 3 ? defending : 0)];
  }

  // What a formation slot's code says to the draws: a front player (DE, DL, DT, DE-LB), a
  // linebacker (LB, OLB, ILB) or anyone else; `inside` for the inside front codes DT and DL.
  struct SlotGroup {
    bool front = false;
    bool backer = false;
    bool inside = false;
  };
  // A defensive formation's slot groups with the table's codes they were told from: every
  // scrimmage pick asks for all eleven, and the codes of a formation hardly ever change.
  struct FormationGroups {
    bool known = false;
    std::array<uint32_t, 12> codes{};   // the slots' code keys (SlotCode::Key), slots 1..11
    std::array<SlotGroup, 12> groups{};
    uint64_t packed = 0;                // the groups as a spread is keyed by them (3 bits a slot)
    uint64_t checkedIn = 0;             // the quiet run in which the codes were last found standing (0: none)
  };
  FormationGroups& GroupsOf(size_t formation) {
    if (formations_.empty()) formations_.resize(16);  // defensive formations 1..15
    return formations_[formation < formations_.size() ? formation : 0];
  }

 private:
  struct SpreadWays {
    std::vector<Spread> ways;  // made one at a time as situations take them, up to kSpreadWays
    uint8_t next = 0;          // the way a new situation takes next once all are made
    uint8_t last = 0;          // the way met last
  };
  // What is kept for one team, made when the team is first met.
  struct TeamFigures {
    std::vector<Entry> entries;
    int32_t season = 0;  // the season of the entries
    std::vector<SpreadWays> spreads;
  };
  TeamFigures& Team(size_t team);
  std::vector<FormationGroups> formations_;
  std::array<KeptKickCover, 9> kickCovers_{};  // by covering side x 3 + defending side
  std::vector<TeamFigures> teams_;
  uint32_t versions_ = 0;
};

// Sets and returns `PlayDefender` (a roster index of the covering side: the defence, on a punt
// the kicking team), with `TacklerName`, `Pursuer`, `PursuerName`, `PursuitDefender` and
// `AssistTackler` (999 on kick plays, left 0 in quick play), and marks the defender's appearance
// in his this-game line (`Games` 1). Reads the final `YardsGained`.
// `memo` keeps the defenders' figures between picks (none: the pick works out its own);
// `quietRun` is the driver's quiet run the play belongs to (EngineTallies::QuietRunFor, 0 for
// none), in which the memo trusts what it found earlier in the run of what only the game changes.
int32_t PickPlayDefender(Game& game, TeamSlots& slots, const Tables& tables, Dice& dice,
                         ProposalDraws draws = ProposalDraws::kLazy, PlayDefenderMemo* memo = nullptr,
                         uint64_t quietRun = 0);

// Every draw loop stops after this many proposals, the last worked out in full; a formation where
// nobody can ever be accepted goes straight to that last proposal and ends with nobody (0). Drawn
// at once, the search reaches that last proposal with the chance that all the ones before it take
// nobody.
inline constexpr int32_t kMaxDefenderDraws = 100'000;

}  // namespace huddle
