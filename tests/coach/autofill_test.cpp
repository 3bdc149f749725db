#include "coach/autofill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "coach/autofill_fits.h"
#include "coach/depth_chart.h"
#include "coach_fixture.h"
#include "common/fixed_text.h"
#include "league/vocabulary.h"

namespace huddle {
namespace {

using test::CoachTeam;
constexpr int kSide = CoachTeam::kSlot;

// A team in slot 1 with the vocabulary, the game state and a seeded random source.
struct AutofillTeam : CoachTeam {
  explicit AutofillTeam(int seasonYear = 2000) : CoachTeam(seasonYear) {
    BuildVocabulary(*tables);
    game->GameTeams[kSide] = kTeam;
    game->GameTeams[2] = kTeam + 1;
    rules.QuarterMinutes = 15;
  }

  AutofillContext Context() { return {slots, *tables, rules, *game, state, situation, dice}; }
  Lineups& L() { return slots.lineups; }
  int Offense(int f, int s) { return L().OffenseLineup[kSide][f][s]; }
  int Defense(int f, int s) { return L().DefenseLineup[kSide][f][s]; }

  // Fills every slot of every formation with a player of another team, so that a test opens only
  // the slots it wants filled.
  int FillAllWithOutsider() {
    int outsider = Add("", "");
    Player(outsider).Team = kTeam + 1;
    for (int f = 1; f <= kOffenseFormations; ++f)
      L().OffenseLineup[kSide][f].fill(static_cast<uint8_t>(outsider));
    for (int f = 1; f <= kDefenseFormations; ++f)
      L().DefenseLineup[kSide][f].fill(static_cast<uint8_t>(outsider));
    return outsider;
  }

  // An exhibition's first quarter, mid-drive (or no game at all): nothing of the game changes the
  // fill's scores there.
  void ExhibitionMidDrive(bool inGame) {
    game->GameInProgress = inGame ? "Y" : "N";
    game->GameUnderway = inGame ? "Y" : "N";
    game->GameType = "E";
    game->Quarter = 1;
    game->QuarterClock = 600;
    game->DrivePlays = 5;
  }

  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
  std::unique_ptr<Game> game = std::make_unique<Game>();
  RulesRecord rules;
  AutofillState state;
  CoachSituation situation;
  RandomDice dice{20240607};
};

// Players are stored with their positions padded, as read from a roster file.
int AddPadded(CoachTeam& t, const std::string& off, const std::string& def = "",
              const std::string& special = "") {
  return t.Add(FixedText(off, 5), FixedText(def, 5), FixedText(special, 5));
}

TEST(AutofillOffense, EqualScoresGoToTheLowerRosterIndex) {
  AutofillTeam t;
  t.FillAllWithOutsider();
  t.L().OffenseLineup[kSide][1][7] = 0;  // formation 1's left tackle
  int first = AddPadded(t, "T"), second = AddPadded(t, "T");
  for (int p : {first, second}) {
    t.Ratings(p).RunBlock = 6;
    t.Ratings(p).PassBlock = 6;
  }
  AutofillOffense(t.Context(), kSide);
  EXPECT_EQ(t.Offense(1, 7), first);
  EXPECT_EQ(t.L().OffensePlatoonSlot[kSide][1][first], 7);
  EXPECT_EQ(t.L().OffensePlatoonSlot[kSide][1][second], 0);
}

// Formation 12 rests the first-choice players.
TEST(AutofillOffense, ProBlowoutFieldsTheBackups) {
  AutofillTeam t;
  int qb1 = AddPadded(t, "QB"), qb2 = AddPadded(t, "QB");
  t.Real(qb1).PassAttempts = 400;
  t.Real(qb2).PassAttempts = 100;
  int rb[4], wr[5], te[2];
  for (int i = 0; i < 4; ++i) {
    rb[i] = AddPadded(t, "RB");
    t.Real(rb[i]).RushAttempts = static_cast<int16_t>(200 - 40 * i);
  }
  for (int i = 0; i < 5; ++i) {
    wr[i] = AddPadded(t, "WR");
    t.Ratings(wr[i]).Receiving = static_cast<uint8_t>(12 - i);
  }
  for (int i = 0; i < 2; ++i) {
    te[i] = AddPadded(t, "TE");
    t.Ratings(te[i]).Receiving = static_cast<uint8_t>(8 - i);
  }
  // Starting line and two backups with lower ratings.
  int line[7];
  const char* codes[7] = {"T", "G", "C", "G", "T", "T", "G"};
  for (int i = 0; i < 7; ++i) {
    line[i] = AddPadded(t, codes[i]);
    t.Ratings(line[i]).RunBlock = i < 5 ? 7 : 4;
    t.Ratings(line[i]).PassBlock = i < 5 ? 7 : 4;
  }
  ComputerDepth(t.slots, kSide, CoachTeam::kTeam);
  ASSERT_EQ(t.Depth(qb1).QuarterbackDepth, 10);
  AutofillOffense(t.Context(), kSide);

  // "Pro Basic 1" fields the first choices.
  EXPECT_EQ(t.Offense(1, 6), qb1);
  EXPECT_EQ(t.Offense(1, 1), rb[0]);
  EXPECT_EQ(t.Offense(1, 3), wr[0]);
  EXPECT_EQ(t.Offense(1, 5), te[0]);
  EXPECT_EQ(t.Offense(1, 7), line[0]);
  // "Pro Blowout": the backup quarterback, the fourth back (depth 7) in slot 1, receivers of depth
  // 7 and below, the second tight end and the backup linemen ahead of the starters.
  EXPECT_EQ(t.Offense(12, 6), qb2);
  EXPECT_EQ(t.Offense(12, 1), rb[3]);
  EXPECT_EQ(t.Offense(12, 3), wr[3]);
  EXPECT_EQ(t.Offense(12, 4), wr[4]);
  EXPECT_EQ(t.Offense(12, 5), te[1]);
  EXPECT_EQ(t.Offense(12, 7), line[5]);
  EXPECT_EQ(t.Offense(12, 8), line[6]);
}

TEST(AutofillOffense, FullFormationsDrawNothing) {
  AutofillTeam t;
  t.FillAllWithOutsider();
  for (int i = 0; i < 20; ++i) AddPadded(t, "WR", "CB");
  ScriptedDice none;  // any draw throws
  AutofillContext c{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, none};
  EXPECT_NO_THROW(AutofillOffense(c, kSide));
  EXPECT_NO_THROW(AutofillDefense(c, kSide));
}

// A formation with one empty slot, wherever it lies, is filled, on either side of the ball: the
// fill finds a formation's empty slots all at once, and the first and last slots and those around
// the middle are where such a search slips.
TEST(AutofillLineups, OneEmptySlotAnywhereIsFilled) {
  for (const bool offense : {true, false}) {
    const int formations = offense ? kOffenseFormations : kDefenseFormations;
    for (const int f : {1, formations}) {
      for (const int s : {1, 3, 4, 5, 8, 9, kFormationSlots}) {
        SCOPED_TRACE(testing::Message()
                     << (offense ? "offence" : "defence") << " formation " << f << " slot " << s);
        AutofillTeam t;
        t.ExhibitionMidDrive(false);
        t.FillAllWithOutsider();
        // Without a defensive code he scores above 0 in every slot of both units.
        const int p = AddPadded(t, "WR", "");
        FormationSlots& row = offense ? t.L().OffenseLineup[kSide][f] : t.L().DefenseLineup[kSide][f];
        row[s] = 0;
        AutofillContext c = t.Context();
        if (offense) {
          AutofillOffense(c, kSide);
        } else {
          AutofillDefense(c, kSide);
        }
        EXPECT_EQ(offense ? t.Offense(f, s) : t.Defense(f, s), p);
      }
    }
  }
}

// Several empty slots of one formation, among full ones held by the roster's first player (whose
// index, 1, sits in the bytes beside the empty slots' zeros), are each filled once, and the full
// ones keep their player: candidates are left over, so a full slot taken for an empty one would
// change hands.
TEST(AutofillLineups, SeveralEmptySlotsOfAFormationAreFilledAndNoOthers) {
  const std::vector<std::vector<int>> openSets = {
      {1, 2, 8, 9, kFormationSlots}, {4, 5}, {8}, {9, 10}, {1, 3, 5, 7, 9, kFormationSlots}, {2, 4, 6, 8, 10}};
  for (const bool offense : {true, false}) {
    const int formations = offense ? kOffenseFormations : kDefenseFormations;
    for (const int f : {1, formations}) {
      for (const std::vector<int>& open : openSets) {
        SCOPED_TRACE(testing::Message() << (offense ? "offence" : "defence") << " formation " << f << ", "
                                        << open.size() << " open from slot " << open.front());
        AutofillTeam t;
        t.ExhibitionMidDrive(false);
        const int outsider = t.FillAllWithOutsider();
        ASSERT_EQ(outsider, 1);
        std::set<int> candidates;
        for (int i = 0; i < kFormationSlots; ++i) candidates.insert(AddPadded(t, "WR", ""));
        FormationSlots& row = offense ? t.L().OffenseLineup[kSide][f] : t.L().DefenseLineup[kSide][f];
        for (int s : open) row[static_cast<size_t>(s)] = 0;
        AutofillContext c = t.Context();
        if (offense) {
          AutofillOffense(c, kSide);
        } else {
          AutofillDefense(c, kSide);
        }
        std::set<int> fielded;
        for (int s = 1; s <= kFormationSlots; ++s) {
          const bool wasOpen = std::find(open.begin(), open.end(), s) != open.end();
          if (wasOpen) {
            EXPECT_EQ(candidates.count(row[static_cast<size_t>(s)]), 1U) << "slot " << s;
            fielded.insert(row[static_cast<size_t>(s)]);
          } else {
            EXPECT_EQ(row[static_cast<size_t>(s)], outsider) << "slot " << s;
          }
        }
        EXPECT_EQ(fielded.size(), open.size()) << "each open slot has a player of its own";
      }
    }
  }
}

TEST(AutofillOffense, ProBlowoutStillFieldsAnOnlyQuarterback) {
  AutofillTeam t;
  int qb = AddPadded(t, "QB");
  t.Real(qb).PassAttempts = 400;
  // Receivers with a carry each: the back's slot 1 goes to one of them whatever the draws show
  // (a roster with no carries at all scores everyone 1..3 there, and the quarterback could go).
  for (int i = 0; i < 11; ++i) t.Real(AddPadded(t, "WR")).RushAttempts = 1;
  ComputerDepth(t.slots, kSide, CoachTeam::kTeam);
  AutofillOffense(t.Context(), kSide);
  EXPECT_EQ(t.Offense(12, 6), qb);
}

TEST(AutofillOffense, DecidedGameRestsTheStartingQuarterback) {
  AutofillTeam t;
  int qb1 = AddPadded(t, "QB"), qb2 = AddPadded(t, "QB");
  t.Real(qb1).PassAttempts = 400;
  t.Real(qb2).PassAttempts = 150;
  for (int i = 0; i < 12; ++i) AddPadded(t, "WR");
  ComputerDepth(t.slots, kSide, CoachTeam::kTeam);
  t.game->GameInProgress = "Y";
  t.game->GameUnderway = "Y";
  t.situation.GameDecided = "Y";
  t.game->Quarter = 4;
  t.game->QuarterClock = 300;
  t.game->DrivePlays = 3;
  t.game->Score = {0, 45, 3};
  AutofillOffense(t.Context(), kSide);
  EXPECT_EQ(t.Offense(1, 6), qb2);
  EXPECT_EQ(t.slots.Overused[kSide][qb1], 1);
}

TEST(AutofillOffense, InjuredPlayersOnlyOutsideAGame) {
  for (bool inGame : {false, true}) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().OffenseLineup[kSide][1][6] = 0;
    int injured = AddPadded(t, "QB"), healthy = AddPadded(t, "QB");
    t.Player(injured).Injury = 3;
    t.Real(injured).PassAttempts = 400;
    t.Real(healthy).PassAttempts = 100;
    t.game->GameInProgress = inGame ? "Y" : "N";
    AutofillOffense(t.Context(), kSide);
    EXPECT_EQ(t.Offense(1, 6), inGame ? healthy : injured) << inGame;
  }
}

// An injured player standing in one slot of a formation (placed there by hand, not planned) is
// no bar to his taking another open slot of it outside a game, where the injured are candidates;
// in a game he is not a candidate, and the healthy one takes the slot.
TEST(AutofillOffense, AnInjuredPlayerOnTheFieldTakesAnotherSlotOnlyOutsideAGame) {
  for (bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "in a game" : "outside a game");
    AutofillTeam t;
    t.FillAllWithOutsider();
    const int injured = AddPadded(t, "WR"), healthy = AddPadded(t, "WR");
    t.Player(injured).Injury = 3;
    t.Ratings(injured).Receiving = 9;
    t.Ratings(healthy).Receiving = 2;
    t.L().OffenseLineup[kSide][1][3] = 0;
    t.L().OffenseLineup[kSide][1][4] = static_cast<uint8_t>(injured);
    t.game->GameInProgress = inGame ? "Y" : "N";
    AutofillOffense(t.Context(), kSide);
    EXPECT_EQ(t.Offense(1, 3), inGame ? healthy : injured);
    EXPECT_EQ(t.Offense(1, 4), injured);
  }
}

TEST(AutofillOffense, StartersOnlyMoments) {
  struct Case {
    const char* name;
    bool inGame;
    int quarter, clock, drivePlays, visitor, home;
    uint8_t twoPoint;
    const char* decided;
    const char* expected;
  } cases[] = {
      {"outside a game", false, 3, 300, 4, 0, 30, 0, "N", "Y"},
      {"close second half", true, 3, 300, 4, 14, 7, 0, "N", "Y"},
      {"eight points apart", true, 3, 300, 4, 15, 7, 0, "N", "N"},
      {"eight points with two-point tries", true, 3, 300, 4, 15, 7, 1, "N", "Y"},
      {"first half", true, 2, 300, 4, 7, 7, 0, "N", "N"},
      {"first play of a drive", true, 2, 300, 0, 30, 0, 0, "N", "Y"},
      {"not in the fourth quarter", true, 4, 300, 0, 30, 0, 0, "N", "N"},
      {"start of a quarter", true, 2, 900, 4, 30, 0, 0, "N", "Y"},
      {"start of a quarter, game decided", true, 2, 900, 4, 30, 0, 0, "Y", "N"},
  };
  for (const auto& c : cases) {
    AutofillTeam t;
    t.game->GameInProgress = c.inGame ? "Y" : "N";
    t.situation.GameDecided = c.decided;
    t.game->Quarter = c.quarter;
    t.game->QuarterClock = c.clock;
    t.game->DrivePlays = c.drivePlays;
    t.game->Score = {0, c.visitor, c.home};
    t.rules.TwoPointConversions = c.twoPoint;
    AutofillOffense(t.Context(), kSide);
    EXPECT_EQ(t.situation.StartersOnly, c.expected) << c.name;
  }
}

// At the starters' moments a fill that scores anyone lifts every over-use mark, of both sides and
// of players it never scores, even where every score it needs is a quick one (a quarterback's
// slot with only receivers, or only a guard and a linebacker, to choose from; those two are quick
// in every slot but the line's): the quick scores wait for the first lifting.
TEST(AutofillOffense, AStartersMomentLiftsEveryMarkWhereEveryScoreIsQuick) {
  const struct {
    const char* name;
    std::pair<const char*, const char*> firstCodes, secondCodes;  // offensive and defensive
  } cases[] = {
      {"receivers", {"WR", ""}, {"WR", ""}},
      {"a guard and a linebacker", {"G", ""}, {"", "LB"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AutofillTeam t;
    const int outsider = t.FillAllWithOutsider();
    t.L().OffenseLineup[kSide][1][6] = 0;
    const int first = AddPadded(t, c.firstCodes.first, c.firstCodes.second);
    const int second = AddPadded(t, c.secondCodes.first, c.secondCodes.second);
    t.game->GameInProgress = "Y";
    t.game->GameUnderway = "Y";
    t.game->GameType = "E";
    t.game->Quarter = 1;
    t.game->QuarterClock = 600;
    t.game->DrivePlays = 0;  // a drive's first play: the starters' moment
    for (const int p : {first, second, outsider}) t.slots.Overused[kSide][p] = 1;
    t.slots.Overused[2][5] = 1;
    AutofillOffense(t.Context(), kSide);
    ASSERT_EQ(t.situation.StartersOnly, "Y");
    EXPECT_NE(t.Offense(1, 6), 0);
    for (const int p : {first, second, outsider}) EXPECT_EQ(t.slots.Overused[kSide][p], 0) << "player " << p;
    EXPECT_EQ(t.slots.Overused[2][5], 0) << "the other side";
  }
}

// The receiving back's slots (the one-back set's and the three-wide set's only back, and the
// second back of the two-back three-wide set where it is no blocking back's slot, before 1978)
// double the score of a back who catches more than half as often as he runs: there he beats the
// stronger runner, who takes every other back's slot. (The seasons either side of the first with
// blocking backs' slots included.)
TEST(AutofillOffense, TheReceivingBacksSlotsFavourTheCatchingBack) {
  for (const int year : {2000, 1978, 1977, 1970}) {
    for (int f = 1; f <= kOffenseFormations; ++f) {
      AutofillTeam probe(year);
      const int backs = probe.tables->FormationBacks[static_cast<size_t>(f)];
      for (int s = 1; s <= backs; ++s) {
        SCOPED_TRACE("season " + std::to_string(year) + ", formation " + std::to_string(f) + ", slot " +
                     std::to_string(s));
        AutofillTeam t(year);
        t.FillAllWithOutsider();
        t.L().OffenseLineup[kSide][f][s] = 0;
        const int runner = AddPadded(t, "RB"), catcher = AddPadded(t, "RB");
        t.Real(runner).RushAttempts = 200;
        t.Real(catcher).RushAttempts = 60;
        t.Real(catcher).Receptions = 40;
        AutofillOffense(t.Context(), kSide);
        const bool receiving = (f == 4 && s == 1) || (f == 6 && s == 1) || (f == 5 && s == 2 && year <= 1977);
        EXPECT_EQ(t.Offense(f, s), receiving ? catcher : runner);
      }
    }
  }
}

// Candidates for one open defensive slot: `generic` with a total-defence rating 4 better than
// `specialist`; the generic player gives way where he would head his unit.
TEST(AutofillDefense, GenericPlayersGiveWayAtTheHeadOfTheirUnit) {
  struct Case {
    int formation, slot;
    const char* generic;
    const char* specialist;
    bool specialistWins;
  } cases[] = {
      {2, 1, "DL", "DE", true},                               // 3-man front, slot 1
      {2, 2, "DL", "DE", false},                              // 3-man front, slot 2
      {1, 2, "DL", "DE", true},                               // 4-man front, slots 1 and 2
      {3, 1, "DL", "DE", false},                              // 5-man front
      {2, 4, "LB", "OLB", true},                              // "3-4 Basic": slot 4 only
      {2, 7, "LB", "OLB", false}, {1, 5, "LB", "OLB", true},  // "4-3 Basic": slots 5 and 6, not 7
      {1, 6, "LB", "ILB", true},  {1, 7, "LB", "OLB", false},
      {1, 8, "DB", "CB", true},  // four backs: up to slot 9
      {1, 9, "DB", "CB", true},   {1, 10, "DB", "S", false},
      {10, 9, "DB", "CB", true},  // "5-3 Stack", three backs: slot 9 only
      {10, 10, "DB", "S", false},
  };
  for (const auto& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().DefenseLineup[kSide][c.formation][c.slot] = 0;
    int generic = AddPadded(t, "", c.generic), specialist = AddPadded(t, "", c.specialist);
    t.Ratings(generic).TotalDefense = 9;
    t.Ratings(specialist).TotalDefense = 5;
    // The other formations weigh the run and pass ratings: give the generic player 400 there too.
    if (c.formation >= 4 && c.formation <= 9) t.Ratings(generic).RunDefense = 4;
    if (c.formation >= 10 && c.formation <= 13) t.Ratings(generic).PassDefense = 4;
    AutofillDefense(t.Context(), kSide);
    EXPECT_EQ(t.Defense(c.formation, c.slot), c.specialistWins ? specialist : generic)
        << "formation " << c.formation << " slot " << c.slot << " " << c.generic;
  }
}

TEST(AutofillDefense, DefenceScoresByFormation) {
  for (int formation : {1, 14}) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().DefenseLineup[kSide][formation][8] = 0;  // a cornerback slot
    int db = AddPadded(t, "", "DB"), cb = AddPadded(t, "", "CB"), noPosition = AddPadded(t, "WR", "");
    for (int p : {db, cb}) {
      t.Ratings(p).TotalDefense = 6;
      t.Real(p).Tackles = 40;
    }
    // Without a defensive position only the random and mismatch scores count.
    t.Ratings(noPosition).TotalDefense = 13;
    t.Real(noPosition).Tackles = 200;
    if (formation == 14) t.L().DefensePlatoonSlot[kSide][1][cb] = 9;  // a formation-1 starter
    AutofillDefense(t.Context(), kSide);
    // Formation 1: a "DB" in a cornerback slot scores 500 less than a "CB" with the same figures.
    // "4-3 Blowout" uses the formation-1 starters last.
    EXPECT_EQ(t.Defense(formation, 8), formation == 1 ? cb : db) << formation;
  }
}

// The defensive fill reads a slot's fit from the codes classified once per fill: in every slot of
// every front, a player of each defensive code (as a roster pads it, and codes that fit nowhere)
// must take the slot exactly where the position check says he fits. He has no ratings and no
// figures, so only the fit's 5,000 (less 500 at the head of a unit, less 1,000 in a blowout front
// for a formation-1 starter) can bring him in; his rivals score a few hundred on their tackles.
TEST(AutofillDefense, SlotFitAgreesWithThePositionCheck) {
  for (const char* code :
       {"DE", "DE-LB", "DL", "DT", "ILB", "OLB", "LB", "LB-S", "CB", "S", "DB", "D", "LBS", "E", "SS", "DE-L"}) {
    AutofillTeam t;
    std::vector<int> fitters;
    for (int i = 0; i < kFormationSlots; ++i) {
      fitters.push_back(AddPadded(t, "", code));
      const int rival = AddPadded(t, "", "ZZ");
      t.Real(rival).Tackles = 200;
      t.Ratings(rival) = PlayerRatings{};
    }
    for (int p : fitters) t.Ratings(p) = PlayerRatings{};
    AutofillDefense(t.Context(), kSide);
    for (int f = 1; f <= kDefenseFormations; ++f) {
      for (int s = 1; s <= kFormationSlots; ++s) {
        const int p = t.Defense(f, s);
        const bool fitterTook = std::find(fitters.begin(), fitters.end(), p) != fitters.end();
        EXPECT_EQ(fitterTook, CheckDefensePosition(*t.tables, f, s, code))
            << code << " formation " << f << " slot " << s << " wants " << t.tables->DefenseSlotPositions[s][f];
      }
    }
  }
}

// The defensive fill walks the players without a defensive position (a blank code field) only
// where one of them could count: their mismatch score is 20 at most (10 plus a draw of 1..10 for
// a suited offensive position), so a slot whose other candidates' best needs no draw and is above
// that leaves them out, and any other slot walks everyone in roster order. Formation 1's slots 1
// and 2 are ends' slots; a cornerback fits neither and scores his tackles plus a tenth of them.
TEST(AutofillDefense, PlayersWithoutADefensivePositionAreWalkedWhereTheyCanCount) {
  struct Case {
    const char* name;
    // Roster in order: offensive and defensive position (padded unless `unpadded`), tackles.
    std::vector<std::tuple<const char*, const char*, int>> roster;
    std::vector<int> open;                   // formation 1's open slots
    std::vector<std::pair<int, int>> draws;  // (value, n) in the order they must be made
    std::vector<int> expected;               // roster position (1-based) taking each open slot
    bool unpadded = false;
  };
  const Case cases[] = {
      {"a cornerback of 21 rules out a suited lineman ahead of him: no draw",
       {{"G", "", 0}, {"", "CB", 19}},
       {1},
       {},
       {2}},
      {"no defender at all: the suited ones draw in roster order, the unsuited cannot reach them",
       {{"G", "", 0}, {"QB", "", 0}, {"T", "", 0}},
       {1},
       {{3, 10}, {7, 10}},
       {3}},
      {"a code that fits nowhere is still a defensive position, walked with the others",
       {{"G", "", 0}, {"", "CB", 19}, {"", "ZZ", 30}},
       {1},
       {},
       {3}},
      {"a blank field as typed, not padded: the lineman ahead ties a cornerback of 20 on a draw of 10",
       {{"G", "", 0}, {"", "CB", 18}},
       {1},
       {{10, 10}},
       {1},
       true},
      {"the only defender takes the first slot: the second goes to the lineman, who takes it undrawn",
       {{"", "CB", 19}, {"G", "", 0}},
       {1, 2},
       {},
       {1, 2}},
  };
  for (const Case& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    for (int s : c.open) t.L().DefenseLineup[kSide][1][s] = 0;
    std::vector<int> players;
    for (const auto& [off, def, tackles] : c.roster) {
      const int p = c.unpadded ? t.Add(off, def) : AddPadded(t, off, def);
      t.Real(p).Tackles = static_cast<int16_t>(tackles);
      players.push_back(p);
    }
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillDefense({t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice}, kSide);
    for (size_t i = 0; i < c.open.size(); ++i) {
      EXPECT_EQ(t.Defense(1, c.open[i]), players[static_cast<size_t>(c.expected[i] - 1)])
          << c.name << ", slot " << c.open[i];
    }
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// Who is walked only where he can count is told from his code field at each fill: a code changed
// between fills (blank to a fitting code and back) is followed by the next fill of the slot.
TEST(AutofillDefense, ASetAsidePlayerFollowsHisCodeBetweenFills) {
  AutofillTeam t;
  t.FillAllWithOutsider();
  const int lineman = AddPadded(t, "G", ""), corner = AddPadded(t, "", "CB");
  t.Real(corner).Tackles = 19;  // 21 in an end's slot
  const struct {
    const char* code;
    int expected;
  } steps[] = {{"", corner}, {"DE", lineman}, {"", corner}, {"DE", lineman}};
  for (const auto& step : steps) {
    t.Player(lineman).DefensePosition = FixedText(step.code, 5);
    t.L().DefenseLineup[kSide][1][1] = 0;
    t.L().DefensePlatoonSlot[kSide][1][lineman] = 0;
    t.L().DefensePlatoonSlot[kSide][1][corner] = 0;
    ScriptedDice none;  // the fit's 5,000, or a cornerback of 21 over a lineman of 20 at most
    AutofillDefense({t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, none}, kSide);
    EXPECT_EQ(t.Defense(1, 1), step.expected) << "code \"" << step.code << "\"";
  }
}

// The offence's fill gives the fit's 10,000 from its own set of fitting codes per wanted code: for
// every wanted code and every player's code (the known ones and some that no check knows), it
// must say what the position check says of the texts.
TEST(AutofillOffense, SlotFitAgreesWithThePositionCheck) {
  const char* wanted[] = {"QB", "RB", "WR", "TE", "T", "G", "C", "", "K", "DE"};
  const char* codes[] = {"QB", "QB-RB", "QB-WR", "RB", "RB-WR", "HB", "WR", "TE", "TE-WR", "T",  "G",
                         "C",  "G-T",   "C-T",   "C-G", "OL",   "",   "K",  "DE", "C-G-T", "qb", "Q"};
  for (const char* w : wanted) {
    for (const char* code : codes) {
      EXPECT_EQ(coach::Fits(coach::SlotWantsOf(w), coach::OffCodeOf(code)), OffensePositionFits(w, code))
          << "wants " << w << ", code " << code;
    }
  }
}

// A player out of the slot's group scores a draw (offence: 1..10 with its raise; defence: 1..10
// raised by 10 for a suited offensive position, else 1..5). The draw is made only for a player it
// could bring into the slot: one whose highest score passes the best score that needs no draw, or
// equals it ahead of that player in the roster. Drawn scores compete as the others do.
TEST(AutofillLineups, AMismatchScoreIsDrawnOnlyWhereItCanTakeTheSlot) {
  enum class Unit { kOffense, kDefense };
  struct Case {
    const char* name;
    Unit unit;
    // Roster in order: offensive and defensive position, real tackles.
    std::vector<std::tuple<const char*, const char*, int>> roster;
    std::vector<std::pair<int, int>> draws;  // (value, n) in the order they must be made
    int expected;                            // roster position (1-based) that takes the slot
  };
  const Case cases[] = {
      {"a receiver for a receiver's slot: the linemen's draws are not made",
       Unit::kOffense,
       {{"T", "", 0}, {"WR", "", 0}, {"G", "", 0}},
       {},
       2},
      {"nobody of the slot's group: every lineman draws and the highest takes it",
       Unit::kOffense,
       {{"T", "", 0}, {"G", "", 0}, {"C", "", 0}},
       {{3, 10}, {9, 10}, {5, 10}},
       2},
      {"a suited lineman ahead of a defender scoring 20: his draw of 10 ties and takes it",
       Unit::kDefense,
       {{"G", "", 0}, {"", "CB", 18}},
       {{10, 10}},
       1},
      {"the same lineman behind that defender can at most tie: no draw",
       Unit::kDefense,
       {{"", "CB", 18}, {"G", "", 0}},
       {},
       1},
      {"an unsuited player ahead of him draws 1..5 and cannot reach 20: no draw",
       Unit::kDefense,
       {{"QB", "", 0}, {"", "CB", 18}},
       {},
       2},
  };
  for (const Case& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    // Formation 1: slot 3 is a receiver's (offence), slot 1 an end's (defence).
    if (c.unit == Unit::kOffense) {
      t.L().OffenseLineup[kSide][1][3] = 0;
    } else {
      t.L().DefenseLineup[kSide][1][1] = 0;
    }
    std::vector<int> players;
    for (const auto& [off, def, tackles] : c.roster) {
      const int p = AddPadded(t, off, def);
      t.Real(p).Tackles = static_cast<int16_t>(tackles);
      players.push_back(p);
    }
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    if (c.unit == Unit::kOffense) {
      AutofillOffense(context, kSide);
      EXPECT_EQ(t.Offense(1, 3), players[static_cast<size_t>(c.expected - 1)]) << c.name;
    } else {
      AutofillDefense(context, kSide);
      EXPECT_EQ(t.Defense(1, 1), players[static_cast<size_t>(c.expected - 1)]) << c.name;
    }
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// In a game a player out of the slot's group keeps his mismatch score for every later slot of the
// same kind. Those kept scores still compete in those slots: drawn in roster order wherever their
// highest value could reach the best score that needs no draw, and left undrawn elsewhere. Two
// running backs' slots (formations 1 and 2, slot 1) are open; a runner with no carries scores
// 10005 in both, a halfback out of the group 10000 plus his draw (his code fits the slot), a
// lineman 0 plus his draw.
TEST(AutofillOffense, KeptMismatchScoresCompeteInLaterSlotsOfTheKind) {
  struct Case {
    const char* name;
    std::vector<const char*> roster;         // offensive positions, in roster order
    std::vector<std::pair<int, int>> draws;  // (value, n) in the order they must be made
    int first, second;                       // roster position (1-based) taking each slot
  } cases[] = {
      {"the halfback draws in both slots: low in the first, high in the second",
       {"HB", "RB"},
       {{3, 10}, {8, 10}},
       2,
       1},
      {"a lineman's kept score cannot reach the runner's: no draw in either slot", {"T", "RB"}, {}, 2, 2},
      {"nobody of the group: the linemen draw again in the second slot, in roster order",
       {"T", "G"},
       {{4, 10}, {9, 10}, {7, 10}, {2, 10}},
       2,
       1},
  };
  for (const Case& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.game->GameInProgress = "Y";
    t.game->Quarter = 1;
    t.game->QuarterClock = 600;
    t.game->DrivePlays = 5;
    t.L().OffenseLineup[kSide][1][1] = 0;
    t.L().OffenseLineup[kSide][2][1] = 0;
    std::vector<int> players;
    for (const char* off : c.roster) players.push_back(AddPadded(t, off));
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    AutofillOffense(context, kSide);
    EXPECT_EQ(t.Offense(1, 1), players[static_cast<size_t>(c.first - 1)]) << c.name;
    EXPECT_EQ(t.Offense(2, 1), players[static_cast<size_t>(c.second - 1)]) << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// A kept score with a draw competes in every later slot of the kind, also once the kind is steady
// (its scores kept and no mark changing): a marked halfback whose usage could be drawn is scored
// by the steps, which draw nothing for a marked player, so he keeps 10000 and a draw of 1..10 in
// the backs' first slots; a marked runner of 8 carries in 13 games keeps 10010. Ahead of the
// runner, the halfback's highest ties the runner's score and takes the slot on a 10: his draw is
// made in each of the three slots. Behind him, he can at most tie: no draw.
TEST(AutofillOffense, AKeptDrawThatCanTieIsDrawnInEverySlotOfTheKind) {
  struct Case {
    const char* name;
    bool halfbackFirst;
    std::vector<std::pair<int, int>> draws;  // (value, n) in the order they must be made
    std::vector<const char*> chosen;         // who takes the backs' first slot of formations 1..3
  } cases[] = {
      {"the halfback ahead", true, {{10, 10}, {3, 10}, {10, 10}}, {"HB", "RB", "HB"}},
      {"the halfback behind", false, {}, {"RB", "RB", "RB"}},
  };
  for (const Case& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.game->GameInProgress = "Y";
    t.game->GameUnderway = "Y";
    t.game->GameType = "E";  // no pace on the runner's score
    t.game->Quarter = 2;
    t.game->QuarterClock = 600;
    t.game->DrivePlays = 5;
    t.slots.GamesPlayed[kSide] = 5;
    for (int f = 1; f <= 3; ++f) t.L().OffenseLineup[kSide][f][1] = 0;
    auto halfback = [&] {
      const int p = AddPadded(t, "HB");
      t.slots.SlotStats[kGameStats][kSide][p].RushAttempts = 2;
      t.slots.Overused[kSide][p] = 1;
      return p;
    };
    auto runner = [&] {
      const int p = AddPadded(t, "RB");
      t.Real(p).RushAttempts = 8;
      t.Real(p).Games = 13;
      t.slots.Overused[kSide][p] = 1;
      return p;
    };
    const int hb = c.halfbackFirst ? halfback() : 0;
    const int rb = runner();
    const int hbBehind = c.halfbackFirst ? hb : halfback();
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    AutofillOffense(context, kSide);
    for (int f = 1; f <= 3; ++f) {
      EXPECT_EQ(t.Offense(f, 1), std::string(c.chosen[static_cast<size_t>(f - 1)]) == "HB" ? hbBehind : rb)
          << c.name << ", formation " << f;
    }
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// A back's in-game over-use marks are drawn only where they can count: at the starters' moments
// every mark is lifted, so their draws are not made there.
TEST(AutofillOffense, OveruseMarksAreDrawnOnlyWhereTheyCount) {
  struct Case {
    const char* name;
    int quarter, drivePlays;
    std::vector<std::pair<int, int>> draws;
  };
  const Case cases[] = {
      {"the first play of a drive: marks are lifted, nothing is drawn", 2, 0, {}},
      {"mid-drive in the second quarter: the busy back's marks are drawn", 2, 5, {{1, 2}, {1, 5}, {5, 5}}},
  };
  for (const Case& c : cases) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().OffenseLineup[kSide][1][1] = 0;  // formation 1's first back
    t.game->GameInProgress = "Y";
    t.game->Quarter = c.quarter;
    t.game->DrivePlays = c.drivePlays;
    t.game->QuarterClock = 600;
    t.game->OffenseSide = kSide;
    t.game->DefenseSide = 2;
    t.slots.GamesPlayed[kSide] = 5;
    const int busy = AddPadded(t, "RB"), rested = AddPadded(t, "RB");
    t.Real(busy).RushAttempts = 200;
    t.Real(rested).RushAttempts = 100;
    t.slots.SlotStats[kGameStats][kSide][busy].RushAttempts = 6;
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    AutofillOffense(context, kSide);
    EXPECT_EQ(t.Offense(1, 1), busy) << c.name;
    EXPECT_EQ(dice.Remaining(), 0U) << c.name;
  }
}

// In a decided game, a tight end with a receiver's depth of 9 is marked while he is scored for a
// receiver's slot, where he does not fit; the mark then keeps him out of his own slot, which the
// backup takes.
TEST(AutofillOffense, AMarkSetInAnotherSlotCarriesToHisOwn) {
  for (const bool decided : {true, false}) {
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().OffenseLineup[kSide][1][3] = 0;  // a receiver's slot, filled first
    t.L().OffenseLineup[kSide][1][5] = 0;  // the tight end's
    const int wr = AddPadded(t, "WR"), te1 = AddPadded(t, "TE"), te2 = AddPadded(t, "TE");
    t.Ratings(wr).Receiving = 8;
    t.Ratings(te1).Receiving = 6;
    t.Ratings(te2).Receiving = 3;
    t.Depth(te1).WideReceiverDepth = 9;
    t.Depth(te1).TightEndDepth = 9;
    t.Depth(te2).TightEndDepth = 8;
    t.game->GameInProgress = "Y";
    t.game->GameUnderway = "Y";
    t.situation.GameDecided = decided ? "Y" : "N";
    t.game->Quarter = 3;
    t.game->QuarterClock = 300;
    t.game->DrivePlays = 3;
    t.game->Score = {0, 45, 3};
    AutofillOffense(t.Context(), kSide);
    EXPECT_EQ(t.Offense(1, 3), wr) << decided;
    EXPECT_EQ(t.Offense(1, 5), decided ? te2 : te1) << decided;
    EXPECT_EQ(t.slots.Overused[kSide][te1], decided ? 1 : 0) << decided;
  }
}

// In a game a player out of a slot's group gets the over-use mark, and the usage draws, that the
// slot's wanted code gives him, and no other's: a decided game marks a back's slot's rested first
// choice (running or blocking back's rank of 10), a receiver's (rank above 8), a tight end's (rank
// 10) and a quarterback's (rank 10), each only in a slot of his own code; a quarterback's slot
// marks a passer used above his pace after the first quarter; and the usage test draws in a back's
// slot for more than one carry in the game, in a receiver's or a tight end's for more than one
// catch. The one candidate is a guard, out of the group of every skill slot.
TEST(AutofillOffense, AMarkOrUsageDrawOutOfTheGroupFollowsTheSlotsCode) {
  struct Case {
    const char* name;
    int slot;  // of formation 1: 1 a running back's, 3 a receiver's, 5 the tight end's, 6 the passer's
    bool decided;
    int quarter;
    std::function<void(AutofillTeam&, int)> player;
    int mark;
    std::vector<std::pair<int, int>> draws;  // the usage test's draws (value, n), in order
  };
  const auto depth = [](uint8_t DepthChartRecord::*rank, uint8_t value) {
    return [rank, value](AutofillTeam& t, int p) { t.Depth(p).*rank = value; };
  };
  const auto carries = [](AutofillTeam& t, int p) { t.slots.SlotStats[kGameStats][kSide][p].RushAttempts = 3; };
  const auto catches = [](AutofillTeam& t, int p) { t.slots.SlotStats[kGameStats][kSide][p].Receptions = 3; };
  const auto overPace = [](AutofillTeam& t, int p) {
    t.Real(p).PassAttempts = 40;
    t.slots.SlotStats[kSeasonStats][kSide][p].PassAttempts = 50;
    t.slots.SlotStats[kGameStats][kSide][p].PassAttempts = 10;
  };
  using D = DepthChartRecord;
  const std::vector<Case> cases = {
      {"a back's slot, rested runner", 1, true, 3, depth(&D::RunningBackDepth, 10), 1, {}},
      {"a back's slot, rested blocker", 1, true, 3, depth(&D::BlockingBackDepth, 10), 1, {}},
      {"a back's slot, rested receiver", 1, true, 3, depth(&D::WideReceiverDepth, 9), 0, {}},
      {"a back's slot, not decided", 1, false, 3, depth(&D::RunningBackDepth, 10), 0, {}},
      {"a receiver's slot, rested receiver", 3, true, 3, depth(&D::WideReceiverDepth, 9), 1, {}},
      {"a receiver's slot, receiver's rank 8", 3, true, 3, depth(&D::WideReceiverDepth, 8), 0, {}},
      {"a receiver's slot, rested tight end", 3, true, 3, depth(&D::TightEndDepth, 10), 0, {}},
      {"the tight end's slot, rested tight end", 5, true, 3, depth(&D::TightEndDepth, 10), 1, {}},
      {"the tight end's slot, rested receiver", 5, true, 3, depth(&D::WideReceiverDepth, 9), 0, {}},
      {"the passer's slot, rested passer", 6, true, 3, depth(&D::QuarterbackDepth, 10), 1, {}},
      {"the passer's slot, rested runner", 6, true, 3, depth(&D::RunningBackDepth, 10), 0, {}},
      {"a back's slot, rested passer", 1, true, 3, depth(&D::QuarterbackDepth, 10), 0, {}},
      {"the passer's slot, above his pace", 6, false, 2, overPace, 1, {}},
      {"the passer's slot, above his pace in the first quarter", 6, false, 1, overPace, 0, {}},
      {"the passer's slot, within his team's larger usage scale (the other team's is 1)", 6, false, 2,
       [=](AutofillTeam& t, int p) {
         overPace(t, p);
         t.slots.UsageScale[kSide] = 2;
       },
       0, {}},
      {"the passer's slot, passes since and none in real life", 6, false, 2,
       [](AutofillTeam& t, int p) { t.slots.SlotStats[kGameStats][kSide][p].PassAttempts = 1; }, 1, {}},
      {"the passer's slot, a real-life passer who has not passed since", 6, false, 2,
       [](AutofillTeam& t, int p) { t.Real(p).PassAttempts = 40; }, 0, {}},
      {"a receiver's slot, above a passer's pace", 3, false, 2, overPace, 0, {}},
      {"a back's slot, carries in the game", 2, false, 2, carries, 0, {{1, 2}, {1, 5}, {5, 5}}},
      {"a back's slot, catches in the game", 1, false, 2, catches, 0, {}},
      {"a receiver's slot, catches in the game", 3, false, 2, catches, 0, {{1, 2}, {1, 2}, {5, 5}}},
      {"the tight end's slot, catches in the game", 5, false, 2, catches, 0,
       {{1, 2}, {1, 2}, {5, 5}}},
      {"the tight end's slot, carries in the game", 5, false, 2, carries, 0, {}},
      {"the passer's slot, carries and catches in the game", 6, false, 2,
       [=](AutofillTeam& t, int p) {
         carries(t, p);
         catches(t, p);
       },
       0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutofillTeam t;
    t.FillAllWithOutsider();
    t.L().OffenseLineup[kSide][1][static_cast<size_t>(c.slot)] = 0;
    const int guard = AddPadded(t, "G");
    c.player(t, guard);
    t.game->GameInProgress = "Y";
    t.game->GameUnderway = "Y";
    t.game->GameType = "L";
    t.situation.GameDecided = c.decided ? "Y" : "N";
    t.game->Quarter = c.quarter;
    t.game->QuarterClock = 300;
    t.game->DrivePlays = 3;
    t.game->OffenseSide = kSide;
    t.game->DefenseSide = 2;
    t.game->Score = {0, 45, 3};
    // Past the third game the usage test can be reached.
    t.slots.GamesPlayed[kSide] = 5;
    ScriptedDice dice;
    for (const auto& [value, n] : c.draws) dice.PushRoll(value, n);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    AutofillOffense(context, kSide);
    EXPECT_EQ(t.Offense(1, c.slot), guard);
    EXPECT_EQ(t.slots.Overused[kSide][guard], c.mark);
    EXPECT_EQ(dice.Remaining(), 0U) << "the usage test's draws";
  }
}

// A player out of the slot's group whose quick score can just tie the best total that needs no
// draw must be drawn for, in the kind's first slot and in later ones alike: a halfback with a
// linebacker's code fits a running back's slot out of its group (10010 and a draw of 1..10); the
// runner, over-used, scores 10020 without a draw. Ahead of the runner in roster order, the
// halfback takes the slot on a 10 and only then; behind him, a tie goes to the runner and nothing
// is drawn.
TEST(AutofillOffense, AnOutOfGroupScoreThatCanTieIsDrawnFor) {
  struct Case {
    const char* name;
    bool halfbackFirst;
    std::vector<int> formations;  // slot 1 of each is opened: a running back's, out of the receiving sets
    std::vector<int> draws;       // the halfback's draws of 1..10
    std::vector<bool> halfbackTakes;
  };
  const std::vector<Case> cases = {
      {"first in roster order, a 10", true, {1}, {10}, {true}},
      {"first in roster order, a 9", true, {1}, {9}, {false}},
      {"behind the runner", false, {1}, {}, {false}},
      {"again in a later slot of the kind", true, {1, 2}, {9, 10}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutofillTeam t;
    t.FillAllWithOutsider();
    for (int f : c.formations) t.L().OffenseLineup[kSide][static_cast<size_t>(f)][1] = 0;
    const auto addRunner = [&] {
      const int p = AddPadded(t, "RB");
      t.Real(p).RushAttempts = 6;  // 15 on 1 game
      t.Real(p).Games = 1;
      t.slots.RushingOveruse[kSide][p] = 1;
      return p;
    };
    int runner = c.halfbackFirst ? 0 : addRunner();
    const int halfback = AddPadded(t, "HB", "LB");
    if (runner == 0) runner = addRunner();
    t.ExhibitionMidDrive(true);
    t.game->OffenseSide = kSide;
    t.game->DefenseSide = 2;
    t.situation.GameDecided = "N";
    t.slots.GamesPlayed[kSide] = 1;
    ScriptedDice dice;
    for (const int d : c.draws) dice.PushRoll(d, 10);
    AutofillContext context{t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice};
    AutofillOffense(context, kSide);
    for (size_t i = 0; i < c.formations.size(); ++i) {
      EXPECT_EQ(t.Offense(c.formations[i], 1), c.halfbackTakes[i] ? halfback : runner) << "formation " << c.formations[i];
    }
    EXPECT_EQ(dice.Remaining(), 0U);
  }
}

// A game state that decides whether the offence's over-use marks are drawn, lifted or set.
struct FillState {
  const char* name;
  const char* inGame;
  int quarter, drivePlays, clock;
  const char* decided;
  int gamesPlayed;
};
const FillState kFillStates[] = {
    {"outside a game", "N", 1, 0, 900, "N", 0},
    {"a starters' moment: marks lifted", "Y", 2, 0, 600, "N", 5},
    {"mid-drive: usage marks drawn", "Y", 2, 5, 600, "N", 5},
    {"a decided game: first choices marked", "Y", 4, 6, 200, "Y", 5},
    {"early in the season: no usage draws", "Y", 3, 4, 500, "N", 1},
};

// Puts the game in state `c`, the team's offence on the field and the other side's 38 to 10 up.
void SetFillState(AutofillTeam& one, const FillState& c) {
  one.game->GameInProgress = c.inGame;
  one.game->GameUnderway = c.inGame;
  one.game->Quarter = c.quarter;
  one.game->DrivePlays = c.drivePlays;
  one.game->QuarterClock = c.clock;
  one.game->OffenseSide = kSide;
  one.game->DefenseSide = 2;
  one.game->Score = {0, 10, 38};
  one.situation.GameDecided = c.decided;
  one.slots.GamesPlayed[kSide] = c.gamesPlayed;
}

// Empties every slot but the line's (slots 7..11, held by players 22..26) in every formation.
void OpenSkillSlots(AutofillTeam& one) {
  for (int f = 1; f <= kOffenseFormations; ++f) {
    one.L().OffenseLineup[kSide][f].fill(0);
    one.L().OffensePlatoonSlot[kSide][f].fill(0);
    for (int s = 7; s <= kFormationSlots; ++s) {
      const int p = 15 + s;
      one.L().OffenseLineup[kSide][f][s] = static_cast<uint8_t>(p);
      one.L().OffensePlatoonSlot[kSide][f][p] = static_cast<uint8_t>(s);
    }
  }
}

// Puts the game in state `c` and gives the team a roster of every offensive code, with figures
// that differ from player to player; the line is in place in every formation and every other slot
// is open, as when the coach has taken his skill players out.
void BuildOpenSkillSlots(AutofillTeam& one, const FillState& c) {
  // Offensive codes in roster order.
  static const std::vector<std::pair<const char*, const char*>> roster = {
      {"QB", ""},    {"QB", ""},   {"QB-RB", ""}, {"RB", ""},  {"RB", ""},   {"HB", ""},   {"RB-WR", ""},
      {"WR", "CB"},  {"WR", ""},   {"WR", ""},    {"WR", "S"}, {"TE-WR", ""}, {"TE", ""},  {"TE", "LB"},
      {"T", "DE"},   {"T", ""},    {"G", ""},     {"G", ""},   {"C", ""},    {"OL", ""},   {"G-T", ""},
      {"", "LB"},    {"", "CB"},   {"K", ""},     {"T", ""},   {"WR", ""},   {"RB", "OLB"},
  };
  SetFillState(one, c);
  one.slots.UsageScale[kSide] = 0.5;
  for (size_t i = 0; i < roster.size(); ++i) {
    const int p = AddPadded(one, roster[i].first, roster[i].second);
    const int k = static_cast<int>(i);
    one.Real(p).PassAttempts = (k * 37) % 300;
    one.Real(p).RushAttempts = (k * 53) % 250;
    one.Real(p).Receptions = (k * 29) % 90;
    one.Real(p).Games = 10 + k % 7;
    one.slots.SlotStats[kSeasonStats][kSide][p].RushAttempts = (k * 31) % 120;
    one.slots.SlotStats[kSeasonStats][kSide][p].Receptions = (k * 17) % 50;
    one.slots.SlotStats[kSeasonStats][kSide][p].PassAttempts = (k * 41) % 200;
    one.slots.SlotStats[kGameStats][kSide][p].RushAttempts = k % 5;
    one.slots.SlotStats[kGameStats][kSide][p].Receptions = (k + 2) % 4;
    one.Ratings(p).Receiving = static_cast<uint8_t>(k % 9);
    one.Ratings(p).RunBlock = static_cast<uint8_t>((k * 3) % 10);
    one.Ratings(p).PassBlock = static_cast<uint8_t>((k * 7) % 10);
    one.Depth(p).QuarterbackDepth = static_cast<uint8_t>(k < 3 ? 10 - 2 * k : 0);
    one.Depth(p).RunningBackDepth = static_cast<uint8_t>(k >= 3 && k < 7 ? 10 - k : 0);
    one.Depth(p).BlockingBackDepth = static_cast<uint8_t>(k == 5 ? 10 : 0);
    one.Depth(p).WideReceiverDepth = static_cast<uint8_t>(k >= 7 && k < 12 ? 16 - k : 0);
    one.Depth(p).TightEndDepth = static_cast<uint8_t>(k >= 11 && k < 14 ? 21 - k : 0);
    one.slots.RushingOveruse[kSide][p] = static_cast<uint8_t>(k == 4 ? 1 : 0);
    one.slots.ReceivingOveruse[kSide][p] = static_cast<uint8_t>(k == 8 ? 2 : 0);
    one.slots.PassingOveruse[kSide][p] = static_cast<uint8_t>(k == 1 ? 1 : 0);
    one.slots.Overused[kSide][p] = static_cast<uint8_t>(k == 9 ? 1 : 0);
  }
  OpenSkillSlots(one);
}

// What a fill keeps from one slot to the next of a kind (quick scores, scores that drew nothing,
// the receiving back's slots' own among them, the roster sifted once) must give what fresh
// scoring gives: filling every formation in one call chooses the same players, leaves the same
// marks and makes the same draws as filling the open
// slots a formation at a time, or a slot at a time (each call a fresh scorer, the other open
// slots held full), in every game state that decides whether marks are drawn, lifted or set.
// (A slot at a time, nothing is kept even between the slots of one formation, "Pro Blowout"'s
// included.)
TEST(AutofillOffense, OneFillOfEveryFormationMatchesOneFillPerFormationOrSlot) {
  struct Steps {
    const char* name;
    bool slotAtATime;
  };
  for (const Steps& steps : {Steps{"a formation a call", false}, Steps{"a slot a call", true}}) {
    for (const FillState& c : kFillStates) {
      SCOPED_TRACE(std::string(steps.name) + ", " + c.name);
      AutofillTeam one, each;  // the same seed
      BuildOpenSkillSlots(one, c);
      BuildOpenSkillSlots(each, c);
      const int outsider = each.Add("", "");
      each.Player(outsider).Team = AutofillTeam::kTeam + 1;

      AutofillOffense(one.Context(), kSide);
      for (int f = 1; f <= kOffenseFormations; ++f) {
        for (int open = 1; open <= kFormationSlots; ++open) {
          if (steps.slotAtATime && each.Offense(f, open) != 0) continue;
          // Every open slot after this call's is held by the outsider for the call.
          std::vector<std::pair<int, int>> held;
          for (int g = f; g <= kOffenseFormations; ++g) {
            for (int s = 1; s <= kFormationSlots; ++s) {
              const bool thisCall = g == f && (!steps.slotAtATime || s == open);
              if (thisCall || each.Offense(g, s) != 0) continue;
              each.L().OffenseLineup[kSide][g][s] = static_cast<uint8_t>(outsider);
              held.emplace_back(g, s);
            }
          }
          AutofillOffense(each.Context(), kSide);
          for (const auto& [g, s] : held) each.L().OffenseLineup[kSide][g][s] = 0;
          if (!steps.slotAtATime) break;
        }
      }

      for (int f = 1; f <= kOffenseFormations; ++f) {
        for (int s = 1; s <= kFormationSlots; ++s) {
          EXPECT_EQ(one.Offense(f, s), each.Offense(f, s)) << "formation " << f << " slot " << s;
        }
        EXPECT_EQ(one.L().OffensePlatoonSlot[kSide][f], each.L().OffensePlatoonSlot[kSide][f]) << "formation " << f;
      }
      EXPECT_EQ(one.slots.Overused[kSide], each.slots.Overused[kSide]);
      EXPECT_EQ(one.dice.RollDice(1000000), each.dice.RollDice(1000000)) << "the same draws were made";
    }
  }
}

// What a fill keeps of its scorings lives only for the fill: a fill made right after another, in
// another game state, chooses the same players, leaves the same marks and makes the same draws as
// the same fill on a team that has made none.
TEST(AutofillOffense, AFillKeepsNothingOfTheFillBefore) {
  for (const FillState& before : kFillStates) {
    for (const FillState& after : kFillStates) {
      if (&before == &after) continue;
      SCOPED_TRACE(std::string(before.name) + ", then " + after.name);
      AutofillTeam again, fresh;  // the same seed
      BuildOpenSkillSlots(again, before);
      BuildOpenSkillSlots(fresh, after);
      RandomDice elsewhere{7};
      AutofillOffense({again.slots, *again.tables, again.rules, *again.game, again.state, again.situation, elsewhere},
                      kSide);
      // The same state, marks and open slots as the fresh team's (a fill outside a game clears
      // the over-use levels too).
      SetFillState(again, after);
      again.slots.Overused = fresh.slots.Overused;
      again.slots.PassingOveruse = fresh.slots.PassingOveruse;
      again.slots.RushingOveruse = fresh.slots.RushingOveruse;
      again.slots.ReceivingOveruse = fresh.slots.ReceivingOveruse;
      OpenSkillSlots(again);

      AutofillOffense(again.Context(), kSide);
      AutofillOffense(fresh.Context(), kSide);
      EXPECT_EQ(again.L().OffenseLineup[kSide], fresh.L().OffenseLineup[kSide]);
      EXPECT_EQ(again.L().OffensePlatoonSlot[kSide], fresh.L().OffensePlatoonSlot[kSide]);
      EXPECT_EQ(again.slots.Overused[kSide], fresh.slots.Overused[kSide]);
      EXPECT_EQ(again.dice.RollDice(1000000), fresh.dice.RollDice(1000000)) << "the same draws were made";
    }
  }
}

// One fill of `each` with a fresh scorer, in which only the open slots `open(g, s)` names may be
// filled: every other open slot is held by `outsider` (a player of another team) for the call, so
// that nothing of this fill is kept for another's.
template <class Open>
void FillOnly(AutofillTeam& each, int outsider, Open open) {
  std::vector<std::pair<int, int>> held;
  for (int g = 1; g <= kOffenseFormations; ++g) {
    for (int s = 1; s <= kFormationSlots; ++s) {
      if (open(g, s) || each.Offense(g, s) != 0) continue;
      each.L().OffenseLineup[kSide][g][s] = static_cast<uint8_t>(outsider);
      held.emplace_back(g, s);
    }
  }
  AutofillOffense(each.Context(), kSide);
  for (const auto& [g, s] : held) each.L().OffenseLineup[kSide][g][s] = 0;
}

int AddOutsider(AutofillTeam& each) {
  const int outsider = each.Add("", "");
  each.Player(outsider).Team = AutofillTeam::kTeam + 1;
  return outsider;
}

// Fills the open slots of `each` a formation at a time (the formations before it stay open, as
// they are after their own fill).
void FillAFormationAtATime(AutofillTeam& each) {
  const int outsider = AddOutsider(each);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    FillOnly(each, outsider, [f](int g, int) { return g <= f; });
  }
}

// Fills the open slots of `each` a slot at a time (every slot is the first of its kind).
void FillASlotAtATime(AutofillTeam& each) {
  const int outsider = AddOutsider(each);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    for (int open = 1; open <= kFormationSlots; ++open) {
      if (each.Offense(f, open) != 0) continue;
      FillOnly(each, outsider, [f, open](int g, int s) { return g < f || (g == f && s == open); });
    }
  }
}

// A game's moment as the coach leaves it: a roster of random codes and figures (over-use levels,
// marks and depth ranks among them), the lineups filled once, and then `out` of his players taken
// out of every formation they are in, as the coach takes out a tired or over-used player; on
// `extra`, one more slot of one formation is opened, so that formations of the same slots start
// from different lineups. Everything is drawn from `seed`.
void BuildTakenOut(AutofillTeam& t, uint64_t seed, int out, bool extra) {
  RandomDice r{seed};
  auto d = [&r](int n) { return r.RollDice(n); };
  static const std::vector<std::string> offence = {"QB", "QB", "QB-RB", "QB-WR", "RB", "RB", "RB", "RB-WR", "HB", "WR",
                                                   "WR", "WR", "WR", "TE", "TE", "TE-WR", "T", "T", "G", "G",
                                                   "C", "G-T", "C-T", "C-G", "OL", "K", ""};
  static const std::vector<std::string> defence = {"", "", "", "LB", "OLB", "CB", "S", "DE"};
  t.game->GameInProgress = "Y";
  t.game->GameUnderway = "Y";
  t.game->GameType = d(2) == 1 ? "L" : "E";
  t.game->Quarter = d(4);
  t.game->DrivePlays = d(4) - 1;
  static const int clocks[] = {900, 600, 300, 100};
  t.game->QuarterClock = clocks[d(4) - 1];
  t.game->OffenseSide = kSide;
  t.game->DefenseSide = 2;
  t.game->Score = {0, d(40) - 1, d(40) - 1};
  t.situation.GameDecided = d(4) == 1 ? "Y" : "N";
  t.slots.GamesPlayed[kSide] = d(8) - 1;
  t.slots.UsageScale[kSide] = d(2) == 1 ? 0.5 : 1.0;
  const int players = 20 + d(20);
  for (int k = 0; k < players; ++k) {
    const int p = AddPadded(t, offence[static_cast<size_t>(d(static_cast<int>(offence.size())) - 1)],
                            defence[static_cast<size_t>(d(static_cast<int>(defence.size())) - 1)]);
    t.Real(p).PassAttempts = static_cast<int16_t>(d(3) == 1 ? 0 : d(400));
    t.Real(p).RushAttempts = static_cast<int16_t>(d(3) == 1 ? 0 : d(300));
    t.Real(p).Receptions = static_cast<int16_t>(d(100) - 1);
    t.Real(p).Games = static_cast<int16_t>(8 + d(9));
    t.Season(p).PassAttempts = static_cast<int16_t>(d(200) - 1);
    t.Season(p).RushAttempts = static_cast<int16_t>(d(150) - 1);
    t.Season(p).Receptions = static_cast<int16_t>(d(50) - 1);
    t.Season(p).Games = static_cast<int16_t>(d(8) - 1);
    StatLine& game = t.slots.SlotStats[kGameStats][kSide][p];
    game.PassAttempts = static_cast<int16_t>(d(30) - 1);
    game.RushAttempts = static_cast<int16_t>(d(6) - 1);
    game.Receptions = static_cast<int16_t>(d(5) - 1);
    t.Ratings(p).Receiving = static_cast<uint8_t>(d(10) - 1);
    t.Ratings(p).RunBlock = static_cast<uint8_t>(d(10) - 1);
    t.Ratings(p).PassBlock = static_cast<uint8_t>(d(10) - 1);
    auto rank = [&d] { return static_cast<uint8_t>(d(3) == 1 ? d(11) - 1 : 0); };
    t.Depth(p).QuarterbackDepth = rank();
    t.Depth(p).RunningBackDepth = rank();
    t.Depth(p).BlockingBackDepth = rank();
    t.Depth(p).WideReceiverDepth = rank();
    t.Depth(p).TightEndDepth = rank();
    t.slots.PassingOveruse[kSide][p] = static_cast<uint8_t>(d(8) == 1);
    t.slots.RushingOveruse[kSide][p] = static_cast<uint8_t>(d(8) == 1);
    t.slots.ReceivingOveruse[kSide][p] = static_cast<uint8_t>(d(8) == 1);
    // A mark read from a file may hold any byte: 255 counts as set like 1.
    t.slots.Overused[kSide][p] = static_cast<uint8_t>(d(6) != 1 ? 0 : d(2) == 1 ? 1 : 255);
  }
  AutofillOffense(t.Context(), kSide);
  for (int k = 0; k < out; ++k) {
    const int p = d(players);
    for (int f = 1; f <= kOffenseFormations; ++f) {
      uint8_t& planned = t.L().OffensePlatoonSlot[kSide][f][p];
      if (planned == 0) continue;
      t.L().OffenseLineup[kSide][f][planned] = 0;
      planned = 0;
    }
  }
  if (extra) {
    const int f = d(3);
    const int s = d(kFormationSlots);
    const int p = t.Offense(f, s);
    t.L().OffenseLineup[kSide][f][s] = 0;
    t.L().OffensePlatoonSlot[kSide][f][p] = 0;
  }
}

// What one fill keeps from formation to formation (quick scores, scorings that drew nothing, the
// kinds' pools and the scores of a steady kind) gives what fresh scoring gives at the moments the
// coach refills: one fill of every formation chooses the same players, leaves the same marks and
// makes the same draws as fills of a formation at a time, or of a slot at a time (where every
// slot is walked as the first of its kind), over many seeded moments of a game, random rosters
// and marks (any byte), with one or more players taken out of every formation (formations of
// the same slots then start alike) or one formation's lineup different from the others'.
TEST(AutofillOffense, OneFillMatchesAFormationAtATimeWhenTheCoachRefills) {
  struct Case {
    const char* name;
    int out;
    bool extra;
  };
  const Case cases[] = {
      {"one player out", 1, false},
      {"two players out", 2, false},
      {"three players out", 3, false},
      {"one player out and another slot open in one formation", 1, true},
  };
  struct Reference {
    const char* name;
    void (*fill)(AutofillTeam&);
  };
  const Reference references[] = {{"a formation at a time", FillAFormationAtATime},
                                  {"a slot at a time", FillASlotAtATime}};
  for (const Reference& reference : references) {
    for (const Case& c : cases) {
      for (uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(std::string(reference.name) + ", " + c.name + ", seed " + std::to_string(seed));
        AutofillTeam one, each;  // the same seed
        BuildTakenOut(one, seed, c.out, c.extra);
        BuildTakenOut(each, seed, c.out, c.extra);
        AutofillOffense(one.Context(), kSide);
        reference.fill(each);
        ASSERT_EQ(one.L().OffenseLineup[kSide], each.L().OffenseLineup[kSide]);
        ASSERT_EQ(one.L().OffensePlatoonSlot[kSide], each.L().OffensePlatoonSlot[kSide]);
        ASSERT_EQ(one.slots.Overused[kSide], each.slots.Overused[kSide]);
        ASSERT_EQ(one.dice.RollDice(1000000), each.dice.RollDice(1000000)) << "the same draws were made";
      }
    }
  }
}

// A player on the field in the first formation only (in its line) is taken in the first slot of
// every kind the fill meets there, and free in every later formation, where a player out of a
// slot's group is scored quickly. Whether his quick score would set his mark or not (a decided
// game marks the rested first choices; a mark of 255 counts as set but is not 1), and whether his
// draw can take a slot (a roster without backs, or without receivers) or not, one fill of every
// formation must choose the same players, leave the same marks and make the same draws as a
// slot at a time, in every game state that decides whether marks are drawn, lifted or set.
TEST(AutofillOffense, APlayerOnTheFieldInOneFormationCompetesWhereHeIsFree) {
  struct Guest {
    const char* name;
    const char* off;
    int runningBackDepth, wideReceiverDepth, tightEndDepth;
    int mark;
  };
  const Guest guests[] = {
      {"a tackle", "T", 0, 0, 0, 0},
      {"a tackle ranked as a back, a receiver and a tight end", "T", 10, 9, 10, 0},
      {"a tackle ranked so, marked", "T", 10, 9, 10, 1},
      {"a tackle ranked so, with a mark of 255", "T", 10, 9, 10, 255},
      {"a receiver ranked first at running back", "WR", 10, 0, 0, 0},
      {"a receiver ranked so, with a mark of 255", "WR", 10, 0, 0, 255},
      {"a back ranked as a receiver", "RB", 0, 9, 0, 0},
  };
  struct Roster {
    const char* name;
    std::vector<const char*> skill;  // offensive codes of the skill players, in roster order
    bool alike;                      // every skill player has the same figures
  };
  const Roster rosters[] = {
      {"a full backfield", {"QB", "RB", "RB", "WR", "WR", "WR", "TE", "TE"}, false},
      {"no backs: the backs' slots go to draws", {"QB", "WR", "WR", "WR", "TE", "TE"}, false},
      {"no receivers or tight ends", {"QB", "RB", "RB", "QB"}, false},
      {"players alike: equal scores, and quarterbacks' draws that count",
       {"QB", "QB", "RB", "RB", "RB", "WR", "WR", "WR", "TE", "TE"},
       true},
  };
  for (const Guest& guest : guests) {
    for (const Roster& roster : rosters) {
      for (const FillState& c : kFillStates) {
        SCOPED_TRACE(std::string(guest.name) + ", " + roster.name + ", " + c.name);
        auto build = [&](AutofillTeam& t) {
          SetFillState(t, c);
          int n = 0;
          for (const char* off : roster.skill) {
            const int p = AddPadded(t, off);
            const int k = roster.alike ? 0 : n++;
            t.Real(p).PassAttempts = static_cast<int16_t>(40 + 37 * k);
            t.Real(p).RushAttempts = static_cast<int16_t>(30 + 53 * k % 200);
            t.Real(p).Receptions = static_cast<int16_t>(5 + 29 * k % 80);
            t.Ratings(p).Receiving = static_cast<uint8_t>(k % 9);
            t.slots.SlotStats[kGameStats][kSide][p].RushAttempts = static_cast<int16_t>(k % 4);
            t.slots.SlotStats[kGameStats][kSide][p].Receptions = static_cast<int16_t>((k + 1) % 4);
          }
          std::vector<int> line;
          for (const char* off : {"T", "G", "C", "G", "T"}) line.push_back(AddPadded(t, off));
          const int g = AddPadded(t, guest.off);
          t.Depth(g).RunningBackDepth = static_cast<uint8_t>(guest.runningBackDepth);
          t.Depth(g).WideReceiverDepth = static_cast<uint8_t>(guest.wideReceiverDepth);
          t.Depth(g).TightEndDepth = static_cast<uint8_t>(guest.tightEndDepth);
          t.Real(g).RushAttempts = 25;
          t.slots.SlotStats[kGameStats][kSide][g].RushAttempts = 1;
          t.slots.Overused[kSide][g] = static_cast<uint8_t>(guest.mark);
          for (int f = 1; f <= kOffenseFormations; ++f) {
            t.L().OffenseLineup[kSide][f].fill(0);
            t.L().OffensePlatoonSlot[kSide][f].fill(0);
            for (int s = 7; s <= kFormationSlots; ++s) {
              // The guest takes the first tackle's place in the first formation.
              const int p = f == 1 && s == 7 ? g : line[static_cast<size_t>(s - 7)];
              t.L().OffenseLineup[kSide][f][s] = static_cast<uint8_t>(p);
              t.L().OffensePlatoonSlot[kSide][f][p] = static_cast<uint8_t>(s);
            }
          }
        };
        AutofillTeam one, each;  // the same seed
        build(one);
        build(each);
        AutofillOffense(one.Context(), kSide);
        FillASlotAtATime(each);
        EXPECT_EQ(one.L().OffenseLineup[kSide], each.L().OffenseLineup[kSide]);
        EXPECT_EQ(one.L().OffensePlatoonSlot[kSide], each.L().OffensePlatoonSlot[kSide]);
        EXPECT_EQ(one.slots.Overused[kSide], each.slots.Overused[kSide]);
        EXPECT_EQ(one.dice.RollDice(1000000), each.dice.RollDice(1000000)) << "the same draws were made";
      }
    }
  }
}

// "Pro Blowout" turns a rested first choice's score round, so a player out of a slot's group,
// scored low in the slots of its kind in the other formations, can take its slot there from
// players of the group its turn leaves below him: a receiver's slot, and the first back's, where a
// back of more than 20 carries has his carry bonus too. Filled with every other formation at
// once, where he was set aside in those slots, he must still be looked at there, as in a fill of
// that formation alone; a player out of the group who is not rested there stays out of it.
TEST(AutofillOffense, ProBlowoutLooksAgainAtAPlayerSetAsideInTheOtherFormations) {
  struct Case {
    const char* name;
    const char* guest;  // out of the slot's group
    int guestBackRank, guestReceiverRank, guestCarries;
    int backsRank;  // the backs' rank (above 7: first choices, rested in "Pro Blowout")
    int slot;       // the slot of "Pro Blowout" he can take
    bool guestTakesTheSlot;
  };
  const Case cases[] = {
      {"a back ranked first at receiver", "RB", 0, 10, 0, 0, 3, true},
      {"a back ranked low at receiver", "RB", 0, 5, 0, 0, 3, false},
      {"a receiver of 30 carries ranked first at running back", "WR", 10, 0, 30, 8, 1, true},
      {"a receiver of 30 carries ranked low at running back", "WR", 5, 0, 30, 8, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto build = [&c](AutofillTeam& t) {
      t.ExhibitionMidDrive(true);
      const int qb = AddPadded(t, "QB");
      t.Real(qb).PassAttempts = 400;
      // Backs whose turned score in the first back's slot is 742 and 794 when they are rested.
      for (int i = 0; i < 2; ++i) {
        const int rb = AddPadded(t, "RB");
        t.Real(rb).RushAttempts = static_cast<int16_t>(2400 - 100 * i);
        t.Depth(rb).RunningBackDepth = static_cast<uint8_t>(c.backsRank);
      }
      AddPadded(t, "TE");
      for (const char* code : {"T", "G", "C", "G", "T"}) AddPadded(t, code);
      // Receivers ranked 9: rested in "Pro Blowout", where their turned score is 995 less ten
      // times their rating, and far ahead of a player out of the group everywhere else.
      for (int i = 0; i < 3; ++i) {
        const int wr = AddPadded(t, "WR");
        t.Ratings(wr).Receiving = 20;
        t.Depth(wr).WideReceiverDepth = 9;
      }
      const int guest = AddPadded(t, c.guest);
      t.Depth(guest).RunningBackDepth = static_cast<uint8_t>(c.guestBackRank);
      t.Depth(guest).WideReceiverDepth = static_cast<uint8_t>(c.guestReceiverRank);
      t.Real(guest).RushAttempts = static_cast<int16_t>(c.guestCarries);
      return guest;
    };
    AutofillTeam one, each;  // the same seed
    const int guest = build(one);
    build(each);
    AutofillOffense(one.Context(), kSide);
    FillAFormationAtATime(each);
    EXPECT_EQ(one.L().OffenseLineup[kSide], each.L().OffenseLineup[kSide]);
    EXPECT_EQ(one.L().OffensePlatoonSlot[kSide], each.L().OffensePlatoonSlot[kSide]);
    EXPECT_EQ(one.dice.RollDice(1000000), each.dice.RollDice(1000000)) << "the same draws were made";
    EXPECT_EQ(one.Offense(12, c.slot) == guest, c.guestTakesTheSlot);
  }
}

// In a game a player out of the slot's group whose scoring draws nothing is scored quickly, from
// a table of what his codes give each kind of slot, not by the full steps; outside a game the
// full steps score everyone. Where nothing of the game changes a score (an exhibition's first
// quarter early in the season, nobody over-used or marked), the two must fill alike: the same
// players, the same draws, in every slot of every formation (blocking backs' slots included), for
// a roster of every offensive code with each defensive group, and for rosters without one
// group's codes, where players out of the group decide that group's slots among themselves. With
// a depth chart, "Pro Blowout" turns the scores of the first choices it rests (players out of the
// group among them) and gives a quarterback's slot's non-passers a draw of 1..3: its quick scores
// must do the same.
TEST(AutofillOffense, QuickScoresInAGameAreTheFullStepsOutsideOne) {
  const std::vector<std::string> offence = {"QB", "QB-RB", "QB-WR", "RB", "RB-WR", "HB", "WR", "TE", "TE-WR",
                                            "T",  "G",     "C",     "G-T", "C-T", "C-G", "OL", "K",  ""};
  const std::vector<std::string> defence = {"", "LB", "OLB", "CB", "S", "DE"};
  struct Roster {
    const char* name;
    std::set<std::string> without;  // offensive codes left out
  };
  // Without a group's codes, and then without the codes whose raise is highest, the lower raises
  // decide.
  const Roster rosters[] = {
      {"every code", {}},
      {"no quarterbacks", {"QB", "QB-RB", "QB-WR"}},
      {"no quarterbacks or backs", {"QB", "QB-RB", "QB-WR", "RB", "RB-WR"}},
      {"no running backs (halfbacks block)", {"RB", "RB-WR", "QB-RB"}},
      {"no backs", {"RB", "RB-WR", "QB-RB", "HB"}},
      {"no backs or receivers", {"RB", "RB-WR", "QB-RB", "HB", "WR", "QB-WR", "TE-WR"}},
      {"no wide receivers", {"RB-WR", "TE-WR", "WR"}},
      {"no receivers, backs or tight ends", {"RB-WR", "TE-WR", "WR", "QB-WR", "RB", "QB-RB", "TE", "HB"}},
      {"no tight ends", {"TE", "TE-WR", "HB"}},
      {"no tight ends or receivers", {"TE", "TE-WR", "HB", "WR", "RB-WR", "QB-WR"}},
  };
  for (const Roster& roster : rosters) {
    for (const bool ranked : {false, true}) {
      SCOPED_TRACE(std::string(roster.name) + (ranked ? ", with a depth chart" : ""));
      auto build = [&](AutofillTeam& t, bool inGame) {
        t.ExhibitionMidDrive(inGame);
        t.game->OffenseSide = kSide;
        t.game->DefenseSide = 2;
        t.situation.GameDecided = "N";
        t.slots.GamesPlayed[kSide] = 1;
        for (size_t o = 0; o < offence.size(); ++o) {
          if (roster.without.count(offence[o]) != 0) continue;
          // Three defensive groups a code, taken in turn, so that every group meets every code.
          for (size_t k = 0; k < 3; ++k) {
            const size_t d = (o + 2 * k) % defence.size();
            const int p = AddPadded(t, offence[o], defence[d]);
            const int n = static_cast<int>(o * 3 + k);
            t.Real(p).PassAttempts = static_cast<int16_t>(n % 4 == 0 ? 0 : (n * 37) % 300);
            t.Real(p).RushAttempts = static_cast<int16_t>(n % 3 == 0 ? 0 : (n * 53) % 250);
            t.Real(p).Receptions = static_cast<int16_t>((n * 29) % 90);
            t.Ratings(p).Receiving = static_cast<uint8_t>(n % 5 == 0 ? 0 : n % 9);
            t.Ratings(p).RunBlock = static_cast<uint8_t>((n * 3) % 10);
            t.Ratings(p).PassBlock = static_cast<uint8_t>((n * 7) % 10);
            if (!ranked) continue;
            // Ranks of 0..10 that differ by field, so that the ranks "Pro Blowout" rests (10, or
            // above 7) meet players in and out of every group.
            t.Depth(p).QuarterbackDepth = static_cast<uint8_t>(n % 11);
            t.Depth(p).RunningBackDepth = static_cast<uint8_t>((n * 3) % 11);
            t.Depth(p).BlockingBackDepth = static_cast<uint8_t>((n * 5) % 11);
            t.Depth(p).WideReceiverDepth = static_cast<uint8_t>((n * 7) % 11);
            t.Depth(p).TightEndDepth = static_cast<uint8_t>((n * 4) % 11);
          }
        }
      };
      AutofillTeam inside, outside;  // the same seed
      build(inside, true);
      build(outside, false);
      AutofillOffense(inside.Context(), kSide);
      AutofillOffense(outside.Context(), kSide);
      EXPECT_EQ(inside.L().OffenseLineup[kSide], outside.L().OffenseLineup[kSide]);
      EXPECT_EQ(inside.dice.RollDice(1000000), outside.dice.RollDice(1000000)) << "the same draws were made";
    }
  }
}

// The scores whose draws the scorer leaves to the fill (a quarterback's draw of 1..3, "Pro
// Blowout"'s draws, turned round where a rested player's score is taken from 1000) keep the
// chances the old way gave each player: the old way drew every score in the scorer and the first
// highest took the slot. Each case states the old way's totals for its roster, a base plus a
// draw of 1..n (plus, in "Pro Blowout"'s first back's slot, the carry bonus of 10 that the old
// way drew on a d(20) for everyone: 10 with a chance of `bonus` in 20), and the fill's choices
// over many slots must fit their exact chances, outside a game (every score by the full steps)
// and in one (players out of the slot's group scored quickly, "Pro Blowout"'s turns included).
TEST(AutofillOffense, ScoresWithDrawsLeftToTheFillKeepTheirChances) {
  struct Candidate {
    const char* off;
    int passAttempts, rushAttempts;
    int quarterbackDepth, runningBackDepth, wideReceiverDepth;
    int receiving;
    int base, n;  // the old way's total: base plus a draw of 1..n (n = 1: base + 1 for sure)
    int bonus = 0;  // plus 10 on this many of the 20 values of a d(20)
  };
  struct Case {
    const char* name;
    int f, s;
    std::vector<Candidate> roster;
  } cases[] = {
      {"Pro Blowout's back slot 1 and nobody with a carry: each score is a draw of 1..3",
       12, 1,
       {{"QB", 0, 0, 0, 0, 0, 0, 0, 3},
        {"WR", 0, 0, 0, 0, 0, 0, 0, 3},
        {"WR", 0, 0, 0, 0, 0, 0, 0, 3},
        {"T", 0, 0, 0, 0, 0, 0, 0, 3}}},
      {"Pro Blowout's back slot 1: receivers rested by depth score 1000 less their mismatch score, "
       "plus 10 for their carries",
       12, 1,
       {{"WR", 0, 21, 0, 8, 0, 0, 899, 10}, {"WR", 0, 21, 0, 8, 0, 0, 899, 10}, {"WR", 0, 21, 0, 0, 0, 0, 110, 10}}},
      {"Pro Blowout's back slot 1: the carry bonus is certain above 20 carries, never for one, and drawn "
       "between (9 chances in 20 for 10 carries)",
       12, 1,
       {{"WR", 0, 1, 0, 0, 0, 0, 100, 10},
        {"WR", 0, 10, 0, 0, 0, 0, 100, 10, 9},
        {"WR", 0, 21, 0, 0, 0, 0, 110, 10},
        {"WR", 0, 2, 0, 0, 0, 0, 100, 10, 1},
        {"WR", 0, 20, 0, 0, 0, 0, 100, 10, 19}}},
      {"Pro Blowout's receiver slot: a rested receiver's 895 against a rested tight end's 900 less 1..10",
       12, 3,
       {{"WR", 0, 0, 0, 0, 8, 110, 894, 1}, {"TE", 0, 0, 0, 0, 8, 0, 889, 10}}},
      {"two quarterbacks a pass attempt apart",
       1, 6,
       {{"QB", 0, 0, 0, 0, 0, 0, 10005, 3}, {"QB", 1, 0, 0, 0, 0, 0, 10006, 3}, {"WR", 0, 0, 0, 0, 0, 0, 10, 10}}},
      {"Pro Blowout's quarterbacks with ten attempts or fewer score a draw of 1..3",
       12, 6,
       {{"QB", 5, 0, 10, 0, 0, 0, 10000, 3}, {"QB", 8, 0, 0, 0, 0, 0, 10000, 3}}},
      {"Pro Blowout's rested starter scores a draw of 1..10 plus 10 against a backup's 1..3",
       12, 6,
       {{"QB", 400, 0, 10, 0, 0, 0, 10010, 10}, {"QB", 11, 0, 0, 0, 0, 0, 10016, 3}}},
      {"Pro Blowout's quarterback slot: players out of the group with ten attempts or fewer score a draw of "
       "1..3, rested or not, against a lineman's mismatch draw of 1..10",
       12, 6,
       {{"RB", 5, 0, 10, 0, 0, 0, 0, 3}, {"T", 30, 0, 0, 0, 0, 0, 0, 10}, {"WR", 2, 0, 10, 0, 0, 0, 0, 3}}},
  };
  constexpr int kSlots = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old way's chances, over every combination of each player's totals.
    std::vector<std::vector<std::pair<int, double>>> totals;  // a player's totals and their chances
    for (const Candidate& x : c.roster) {
      totals.emplace_back();
      for (int d = 1; d <= x.n; ++d) {
        if (x.bonus < 20) totals.back().emplace_back(x.base + d, (20 - x.bonus) / (20.0 * x.n));
        if (x.bonus > 0) totals.back().emplace_back(x.base + d + 10, x.bonus / (20.0 * x.n));
      }
    }
    std::map<int, double> chances;
    std::vector<size_t> at(c.roster.size(), 0);
    for (bool more = true; more;) {
      int choice = -1, best = 0;
      double chance = 1;
      for (size_t i = 0; i < c.roster.size(); ++i) {
        const auto& [total, p] = totals[i][at[i]];
        chance *= p;
        if (total > best) {
          best = total;
          choice = static_cast<int>(i);
        }
      }
      chances[choice] += chance;
      size_t k = 0;
      while (k < at.size() && at[k] + 1 == totals[k].size()) at[k++] = 0;
      more = k < at.size();
      if (more) ++at[k];
    }
    for (const bool inGame : {false, true}) {
      SCOPED_TRACE(inGame ? "in a game" : "outside a game");
      AutofillTeam t;
      t.FillAllWithOutsider();
      t.ExhibitionMidDrive(inGame);
      std::vector<int> players;
      for (const Candidate& x : c.roster) {
        const int p = AddPadded(t, x.off);
        t.Real(p).PassAttempts = static_cast<int16_t>(x.passAttempts);
        t.Real(p).RushAttempts = static_cast<int16_t>(x.rushAttempts);
        t.Depth(p).QuarterbackDepth = static_cast<uint8_t>(x.quarterbackDepth);
        t.Depth(p).RunningBackDepth = static_cast<uint8_t>(x.runningBackDepth);
        t.Depth(p).WideReceiverDepth = static_cast<uint8_t>(x.wideReceiverDepth);
        t.Ratings(p).Receiving = static_cast<uint8_t>(x.receiving);
        players.push_back(p);
      }
      std::map<int, int> counts;
      RandomDice dice{20261215};
      for (int n = 0; n < kSlots; ++n) {
        // The slot is opened again each time (the fill changes nothing else here).
        const int was = t.Offense(c.f, c.s);
        t.L().OffensePlatoonSlot[kSide][c.f][was] = 0;
        t.L().OffenseLineup[kSide][c.f][c.s] = 0;
        AutofillOffense({t.slots, *t.tables, t.rules, *t.game, t.state, t.situation, dice}, kSide);
        const auto at = std::find(players.begin(), players.end(), t.Offense(c.f, c.s));
        ++counts[at == players.end() ? -1 : static_cast<int>(at - players.begin())];
      }
      double chi = 0;
      int outcomes = 0;
      for (const auto& [outcome, count] : counts) EXPECT_GT(chances[outcome], 0) << "outcome " << outcome;
      for (const auto& [outcome, chance] : chances) {
        if (chance <= 0) continue;
        ++outcomes;
        const double expected = chance * kSlots;
        chi += std::pow(counts[outcome] - expected, 2) / expected;
      }
      ASSERT_GT(outcomes, 1);
      // The upper one-in-a-thousand point of the chi-square distribution (Wilson-Hilferty).
      const double k = outcomes - 1, z = 3.090;
      EXPECT_LT(chi, k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3));
    }
  }
}

// Opens every offensive skill slot and every defensive slot of the side.
void OpenOffenseAndDefense(AutofillTeam& t) {
  OpenSkillSlots(t);
  for (int f = 1; f <= kDefenseFormations; ++f) {
    t.L().DefenseLineup[kSide][f].fill(0);
    t.L().DefensePlatoonSlot[kSide][f].fill(0);
  }
}

// The offensive and defensive fills of `t` in quiet run `run`, with the codes kept in `memo` (none
// where it is nullptr).
void FillInRun(AutofillTeam& t, uint64_t run, FillCodesMemo* memo) {
  OpenOffenseAndDefense(t);
  AutofillContext c = t.Context();
  c.quietRun = run;
  c.codesMemo = memo;
  AutofillOffense(c, kSide);
  AutofillDefense(c, kSide);
}

void ExpectSameFills(AutofillTeam& kept, AutofillTeam& fresh) {
  EXPECT_EQ(kept.L().OffenseLineup[kSide], fresh.L().OffenseLineup[kSide]);
  EXPECT_EQ(kept.L().DefenseLineup[kSide], fresh.L().DefenseLineup[kSide]);
  EXPECT_EQ(kept.slots.Overused[kSide], fresh.slots.Overused[kSide]);
  EXPECT_EQ(kept.dice.RollDice(1000000), fresh.dice.RollDice(1000000)) << "the same draws were made";
}

// The fills of a session's quiet runs keep the players' classified codes, the offence's unpaced
// runner and receiver figures, the defence's rating scores and who is of the team
// (FillCodesMemo), and must choose what fills that work them out afresh choose: through the game's
// own changes within a run (which change no code and no real-life line), codes, real-life lines
// and ratings (the defence's too) edited, another player put in a roster index and players made
// inactive or moved between teams between runs, paced fills of a league game within a run, fills
// outside a quiet run, and another session whose runs are numbered as the first's.
TEST(AutofillLineups, KeptCodesFollowEveryChangeBetweenRuns) {
  const struct Step {
    const char* what;
    uint64_t run;
    void (*change)(AutofillTeam&);
  } steps[] = {
      {"the run's first fills", 1, [](AutofillTeam&) {}},
      {"the game hurts a receiver", 1, [](AutofillTeam& t) { t.Player(9).Injury = 2; }},
      {"the game sidelines a back", 1, [](AutofillTeam& t) { t.L().Sidelined[kSide][4] = 1; }},
      {"codes edited between runs", 2,
       [](AutofillTeam& t) {
         t.Player(1).OffensePosition = FixedText("WR", 5);
         t.Player(13).DefensePosition = FixedText("CB", 5);
       }},
      {"the same run again", 2, [](AutofillTeam&) {}},
      {"a defensive code blanked and one given", 3,
       [](AutofillTeam& t) {
         t.Player(8).DefensePosition = FixedText("", 5);
         t.Player(16).DefensePosition = FixedText("DT", 5);
       }},
      {"another player in a roster index", 4, [](AutofillTeam& t) { t.Player(2) = t.Player(27); }},
      {"codes edited outside a quiet run", 0,
       [](AutofillTeam& t) {
         t.Player(5).OffensePosition = FixedText("TE", 5);
         t.Player(5).DefensePosition = FixedText("S", 5);
       }},
      {"codes edited again outside a quiet run", 0,
       [](AutofillTeam& t) {
         t.Player(5).OffensePosition = FixedText("QB", 5);
         t.Player(5).DefensePosition = FixedText("", 5);
       }},
      {"codes edited, unpadded, in a later run", 5,
       [](AutofillTeam& t) {
         t.Player(10).OffensePosition = "QB";
         t.Player(11).DefensePosition = "DE";
       }},
      // (The fills so far are of a league game, which paces the figures.)
      {"an exhibition's fills", 5, [](AutofillTeam& t) { t.game->GameType = "E"; }},
      {"real-life carries and games edited between runs", 6,
       [](AutofillTeam& t) {
         t.Real(27).RushAttempts = 240;
         t.Real(27).Games = 1;
         t.Real(7).RushAttempts = 3;
         t.Real(3).Games = 0;
       }},
      {"the game adds carries and catches", 6,
       [](AutofillTeam& t) {
         t.slots.SlotStats[kGameStats][kSide][27].RushAttempts += 4;
         t.slots.SlotStats[kGameStats][kSide][12].Receptions += 3;
       }},
      {"receiving ratings edited between runs", 7,
       [](AutofillTeam& t) {
         t.Ratings(10).Receiving = 9;
         t.Ratings(12).Receiving = 0;
         t.Ratings(13).Receiving = 8;
       }},
      // A league game's fill paces the figures by the game's use of the player, the run's kept
      // figures are unpaced: a paced fill neither reads nor keeps them.
      {"a league game paces the figures", 8, [](AutofillTeam& t) { t.game->GameType = "L"; }},
      {"the run's exhibition fill after a paced one", 8, [](AutofillTeam& t) { t.game->GameType = "E"; }},
      {"the run's league fill after an unpaced one", 8, [](AutofillTeam& t) { t.game->GameType = "L"; }},
      // The defence's rating scores are worked out once a run.
      {"defensive ratings, tackles and interceptions edited between runs", 9,
       [](AutofillTeam& t) {
         t.Ratings(22).TotalDefense = 9;
         t.Ratings(22).PassRush = 8;
         t.Ratings(23).PassDefense = 0;
         t.Real(27).Tackles = 140;
         t.Real(8).Interceptions = 12;
       }},
      {"the run of those edits again", 9, [](AutofillTeam&) {}},
      // Who is of the team and active is listed once a run.
      {"a passer made inactive between runs", 10, [](AutofillTeam& t) { t.Player(1).Inactive = 99; }},
      {"a back gone to the other team between runs", 11,
       [](AutofillTeam& t) { t.Player(4).Team = AutofillTeam::kTeam + 1; }},
      {"both back between runs", 12,
       [](AutofillTeam& t) {
         t.Player(1).Inactive = 0;
         t.Player(4).Team = AutofillTeam::kTeam;
       }},
  };
  FillCodesMemo memo;
  AutofillTeam kept, fresh;  // the same seed
  BuildOpenSkillSlots(kept, kFillStates[2]);
  BuildOpenSkillSlots(fresh, kFillStates[2]);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(kept);
    step.change(fresh);
    FillInRun(kept, step.run, &memo);
    FillInRun(fresh, step.run, nullptr);
    ExpectSameFills(kept, fresh);
  }

  // Another session, in a run of the same number as the first's last: its players' codes differ
  // from those the first session's memo holds for the same roster indices.
  SCOPED_TRACE("another session");
  FillCodesMemo otherMemo;
  AutofillTeam otherKept, otherFresh;
  BuildOpenSkillSlots(otherKept, kFillStates[2]);
  BuildOpenSkillSlots(otherFresh, kFillStates[2]);
  for (AutofillTeam* t : {&otherKept, &otherFresh}) {
    std::swap(t->Player(1).OffensePosition, t->Player(13).OffensePosition);
    std::swap(t->Player(8).DefensePosition, t->Player(15).DefensePosition);
  }
  FillInRun(otherKept, steps[std::size(steps) - 1].run, &otherMemo);
  FillInRun(otherFresh, steps[std::size(steps) - 1].run, nullptr);
  ExpectSameFills(otherKept, otherFresh);
}

TEST(AutofillSpecialTeams, RolesByPositionAndFigures) {
  AutofillTeam t;
  int center = AddPadded(t, "C"), snapper = AddPadded(t, "TE");
  t.Player(snapper).LongSnapperSkill = 1;
  int qb = AddPadded(t, "QB"), kicker = AddPadded(t, "", "", "K"), punter = AddPadded(t, "", "", "P");
  t.Real(kicker).FieldGoalAttempts = 30;
  t.Player(kicker).KickoffRating = 60;
  t.Real(punter).Punts = 70;
  int pr1 = AddPadded(t, "WR", "", "PR"), pr2 = AddPadded(t, "WR", "", "PR");
  t.Real(pr1).PuntReturns = 20;
  t.Real(pr2).PuntReturns = 20;
  int kr[4];
  for (int i = 1; i <= 3; ++i) {
    kr[i] = AddPadded(t, "RB", "", "KR");
    t.Real(kr[i]).KickReturns = static_cast<uint8_t>(40 - i);
  }
  (void)center;
  AutofillSpecialTeams(t.Context(), kSide);
  auto& l = t.L();
  EXPECT_EQ(l.LongSnapper[kSide], snapper);
  EXPECT_EQ(l.FieldGoalKicker[kSide], kicker);
  EXPECT_EQ(l.KickoffKicker[kSide], kicker);
  EXPECT_EQ(l.Punter[kSide], punter);
  EXPECT_EQ(l.PuntReturner[kSide], pr2);  // equal punt returners: the later one
  EXPECT_EQ(l.KickReturners[kSide][1], kr[1]);
  EXPECT_EQ(l.KickReturners[kSide][2], kr[2]);
  EXPECT_EQ(l.KickReturners[kSide][3], kr[3]);
  EXPECT_NE(l.Holder[kSide], 0);
  (void)qb;
  // Outside a game every role reaches the players' marks.
  EXPECT_EQ(t.Player(snapper).LongSnapperFlag, 1);
  EXPECT_EQ(t.Player(kicker).PlaceKickerFlag, 1);
  EXPECT_EQ(t.Player(kicker).KickoffKickerFlag, 1);
  EXPECT_EQ(t.Player(punter).PunterFlag, 1);
  EXPECT_EQ(t.Player(pr2).PuntReturnerFlag, 1);
  EXPECT_EQ(t.Player(kr[2]).KickReturnerNumber, 2);
}

TEST(AutofillSpecialTeams, InAGameOnlySnapperAndHolderAreMarked) {
  AutofillTeam t;
  int snapper = AddPadded(t, "C"), holder = AddPadded(t, "QB"), kicker = AddPadded(t, "", "", "K-P");
  int returner = AddPadded(t, "WR", "", "ALL");
  t.Player(holder).HolderSkill = 1;
  t.game->GameInProgress = "Y";
  AutofillSpecialTeams(t.Context(), kSide);
  auto& l = t.L();
  EXPECT_EQ(l.LongSnapper[kSide], snapper);
  EXPECT_EQ(l.Holder[kSide], holder);
  EXPECT_EQ(l.FieldGoalKicker[kSide], kicker);
  EXPECT_EQ(l.Punter[kSide], kicker);
  EXPECT_EQ(l.KickReturners[kSide][1], returner);
  EXPECT_EQ(t.Player(snapper).LongSnapperFlag, 1);
  EXPECT_EQ(t.Player(holder).HolderFlag, 1);
  EXPECT_EQ(t.Player(kicker).PlaceKickerFlag, 0);
  EXPECT_EQ(t.Player(kicker).PunterFlag, 0);
  EXPECT_EQ(t.Player(kicker).KickoffKickerFlag, 0);
  EXPECT_EQ(t.Player(returner).KickReturnerNumber, 0);
  EXPECT_EQ(t.Player(returner).PuntReturnerFlag, 0);
}

TEST(AutofillSpecialTeams, KeepsRolesThatAreSet) {
  AutofillTeam t;
  int kicker = AddPadded(t, "", "", "K"), other = AddPadded(t, "", "", "K");
  t.Real(other).FieldGoalAttempts = 50;
  t.L().FieldGoalKicker[kSide] = kicker;
  AutofillSpecialTeams(t.Context(), kSide);
  EXPECT_EQ(t.L().FieldGoalKicker[kSide], kicker);
  EXPECT_EQ(t.L().KickoffKicker[kSide], kicker);  // equal kickoff ratings: the earlier
}

// A whole roster, erased and filled again: every slot of every formation and every role is set,
// each formation fields eleven different players of the team, and both tables agree.
TEST(AutofillLineups, ErasedTeamIsFullyFielded) {
  AutofillTeam t;
  struct Group {
    const char* off;
    const char* def;
    const char* special;
    int count;
  } groups[] = {
      {"QB", "", "", 3}, {"RB", "", "KR", 4}, {"HB", "", "", 1},  {"WR", "", "PR", 6}, {"TE", "", "", 3},
      {"T", "", "", 3},  {"G", "", "", 3},    {"C", "", "", 2},   {"", "DE", "", 3},   {"", "DT", "", 3},
      {"", "DL", "", 1}, {"", "OLB", "", 3},  {"", "ILB", "", 2}, {"", "LB", "", 2},   {"", "CB", "", 3},
      {"", "S", "", 3},  {"", "DB", "", 2},   {"", "", "K", 1},   {"", "", "P", 1},
  };
  int n = 0;
  for (const auto& g : groups) {
    for (int i = 0; i < g.count; ++i) {
      int p = AddPadded(t, g.off, g.def, g.special);
      ++n;
      t.Real(p).RushAttempts = static_cast<int16_t>(n * 3);
      t.Real(p).PassAttempts = static_cast<int16_t>(g.off == std::string("QB") ? 300 - 50 * i : 0);
      t.Ratings(p).Receiving = static_cast<uint8_t>(n % 13);
      t.Ratings(p).RunBlock = static_cast<uint8_t>(n % 7);
      t.Ratings(p).TotalDefense = static_cast<uint8_t>(n % 9);
    }
  }
  ComputerDepth(t.slots, kSide, CoachTeam::kTeam);
  EraseLineups(t.slots, kSide);
  AutofillLineups(t.Context(), kSide);

  auto& l = t.L();
  for (int f = 1; f <= kOffenseFormations; ++f) {
    std::set<int> fielded;
    for (int s = 1; s <= kFormationSlots; ++s) {
      int p = t.Offense(f, s);
      ASSERT_NE(p, 0) << "offence " << f << " slot " << s;
      EXPECT_EQ(l.OffensePlatoonSlot[kSide][f][p], s);
      fielded.insert(p);
    }
    EXPECT_EQ(fielded.size(), 11u) << "offence " << f;
  }
  for (int f = 1; f <= kDefenseFormations; ++f) {
    std::set<int> fielded;
    for (int s = 1; s <= kFormationSlots; ++s) {
      int p = t.Defense(f, s);
      ASSERT_NE(p, 0) << "defence " << f << " slot " << s;
      EXPECT_EQ(l.DefensePlatoonSlot[kSide][f][p], s);
      fielded.insert(p);
    }
    EXPECT_EQ(fielded.size(), 11u) << "defence " << f;
  }
  for (int role : {l.KickoffKicker[kSide], l.FieldGoalKicker[kSide], l.Punter[kSide], l.PuntReturner[kSide],
                   l.KickReturners[kSide][1], l.KickReturners[kSide][2], l.KickReturners[kSide][3],
                   l.Holder[kSide], l.LongSnapper[kSide]}) {
    EXPECT_NE(role, 0);
  }
  EXPECT_EQ(t.game->FieldRedrawNeeded, "Y");
  EXPECT_GT(l.Units.OffenseRunBlocking[kSide][1], 0);  // the unit ratings follow the new lineups
}

TEST(AutofillLineups, RatingsOnlyLeavesTheLineupsAlone) {
  AutofillTeam t;
  for (int i = 0; i < 15; ++i) AddPadded(t, "WR", "CB");
  t.state.RatingsOnly = "Y";
  t.L().Sidelined[2][5] = 1;
  t.slots.Overused[2][5] = 1;
  AutofillLineups(t.Context(), kSide);
  EXPECT_EQ(t.Offense(1, 1), 0);
  EXPECT_EQ(t.L().Punter[kSide], 0);
  EXPECT_EQ(t.L().Sidelined[2][5], 0);  // outside a game the marks of both sides are cleared
  EXPECT_EQ(t.slots.Overused[2][5], 0);
}

}  // namespace
}  // namespace huddle
