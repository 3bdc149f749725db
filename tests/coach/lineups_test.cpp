#include "model/lineups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "coach/lineup_fixture.h"
#include "common/fixed_text.h"
#include "model/slot_code.h"

namespace huddle {
namespace {

using test::LineupFixture;

// ---- Position fit ------------------------------------------------------------------------------

struct FitCase {
  const char* wanted;
  const char* code;
  bool fits;
};

TEST(PositionFit, OffenceTable) {
  const FitCase cases[] = {
      {"QB", "QB-RB", true},  {"RB", "QB-RB", true}, {"WR", "QB-RB", false}, {"QB", "QB-WR", true},
      {"RB", "HB", true},     {"TE", "HB", true},    {"WR", "HB", false},    {"WR", "TE-WR", true},
      {"TE", "TE-WR", true},  {"RB", "RB-WR", true}, {"WR", "RB-WR", true},  {"TE", "WR", false},
      {"T", "OL", true},      {"G", "OL", true},     {"C", "OL", true},      {"QB", "OL", false},
      {"T", "G-T", true},     {"C", "G-T", false},   {"G", "C-G", true},     {"T", "C-G", false},
      {"C", "C-T", true},     {"G", "C-T", false},   {"T", "C-G-T", false},  {"QB", "qb", false},
      {"QB", "QB   ", false},  // codes compare exactly: the caller trims
      {"", "DE", true},       {"K", "", true},       {"QB", "", false},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(OffensePositionFits(c.wanted, c.code), c.fits) << c.wanted << " / " << c.code;
  }
}

TEST(PositionFit, DefenceTable) {
  const FitCase cases[] = {
      {"ILB", "LB-S", true},  {"OLB", "LB-S", true}, {"LB", "LB-S", true},    {"S", "LB-S", true},
      {"DB", "LB-S", true},   {"CB", "LB-S", false}, {"DE", "LB-S", false},   {"DE", "DE-LB", true},
      {"OLB", "DE-LB", true}, {"LB", "DE-LB", true}, {"ILB", "DE-LB", false}, {"DE", "DL", true},
      {"DT", "DL", true},     {"DL", "DE", true},    {"DL", "DT", true},      {"DT", "DE", false},
      {"LB", "OLB", true},    {"ILB", "OLB", false}, {"CB", "DB", true},      {"DB", "CB", true},
      {"S", "CB", false},     {"", "DE", false},     {"K", "K", false},       {"", "", false},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(DefensePositionFits(c.wanted, c.code), c.fits) << c.wanted << " / " << c.code;
  }
}

// The fit rule as lists of the codes each wanted position takes, held against the bit sets the
// checks use, for every code a roster may hold and a few it should not (case, blanks, a longer
// code, a code behind a zero byte), under every wanted code and some unknown ones.
TEST(PositionFit, BitSetsAgreeWithTheListsForEveryCode) {
  using Lists = std::map<std::string, std::vector<std::string>>;
  const Lists offence = {
      {"QB", {"QB", "QB-RB", "QB-WR"}},          {"RB", {"RB", "QB-RB", "RB-WR", "HB"}},
      {"WR", {"WR", "QB-WR", "RB-WR", "TE-WR"}}, {"TE", {"TE", "TE-WR", "HB"}},
      {"T", {"T", "G-T", "C-T", "OL"}},          {"G", {"G", "G-T", "C-G", "OL"}},
      {"C", {"C", "C-G", "C-T", "OL"}},
  };
  const Lists defence = {
      {"DE", {"DE", "DE-LB", "DL"}},
      {"DT", {"DT", "DL"}},
      {"DL", {"DL", "DE", "DT"}},
      {"ILB", {"ILB", "LB", "LB-S"}},
      {"OLB", {"OLB", "LB", "DE-LB", "LB-S"}},
      {"LB", {"LB", "OLB", "ILB", "DE-LB", "LB-S"}},
      {"CB", {"CB", "DB"}},
      {"S", {"S", "DB", "LB-S"}},
      {"DB", {"DB", "CB", "S", "LB-S"}},
  };
  const std::vector<std::string> codes = {
      "",
      "QB",
      "HB",
      "RB",
      "TE",
      "WR",
      "RB-WR",
      "TE-WR",
      "QB-WR",
      "QB-RB",
      "C",
      "G",
      "T",
      "C-G",
      "C-T",
      "G-T",
      "OL",
      "DT",
      "DE",
      "DL",
      "DE-LB",
      "LB",
      "OLB",
      "ILB",
      "DB",
      "CB",
      "S",
      "LB-S",
      "K",
      "P",
      "K-P",
      "qb",
      "QB ",
      " QB",
      "C-G-T",
      "LB-S-DB",
      "OLBOLBOLB",
      std::string("\0QB", 3),
      std::string("\0\0LB", 4),
      std::string("QB\0", 3),
  };
  // The lookups go by a code's length first and then by its letters: beside every code, the codes
  // one letter short or over and those of its length with one letter changed, so that a code
  // looked up under the wrong length or by part of its letters shows.
  std::vector<std::string> probes = codes;
  for (const std::string& code : codes) {
    if (code.empty()) continue;
    probes.push_back(code.substr(0, code.size() - 1));
    probes.push_back(code.substr(1));
    probes.push_back(code + "B");
    for (size_t i = 0; i < code.size(); ++i) {
      std::string changed = code;
      changed[i] = changed[i] == 'B' ? 'R' : 'B';
      probes.push_back(changed);
    }
  }
  std::vector<std::string> wanted = probes;
  for (const auto& [want, list] : offence) wanted.push_back(want);
  for (const auto& [want, list] : defence) wanted.push_back(want);
  const auto listed = [](const Lists& lists, const std::string& want, const std::string& code,
                         bool unknownFits) {
    const auto it = lists.find(want);
    if (it == lists.end()) return unknownFits;
    return std::find(it->second.begin(), it->second.end(), code) != it->second.end();
  };
  for (const std::string& want : wanted) {
    // A wanted code the tables can hold is also looked up as they hold it (by its key).
    const bool held = want.size() <= SlotCode::kCapacity && want.find('\0') == std::string::npos;
    const uint16_t offenceBit = held ? OffenseWantedPositionBit(SlotCode(want)) : 0;
    const uint16_t defenceBit = held ? DefenseWantedPositionBit(SlotCode(want)) : 0;
    for (const std::string& code : probes) {
      EXPECT_EQ(OffensePositionFits(want, code), listed(offence, want, code, true))
          << "offence " << want << " / " << code;
      EXPECT_EQ(DefensePositionFits(want, code), listed(defence, want, code, false))
          << "defence " << want << " / " << code;
      if (!held) continue;
      EXPECT_EQ(offenceBit == 0 || (OffensePositionFitMask(code) & offenceBit) != 0, listed(offence, want, code, true))
          << "offence, as the tables hold it " << want << " / " << code;
      EXPECT_EQ((DefensePositionFitMask(code) & defenceBit) != 0, listed(defence, want, code, false))
          << "defence, as the tables hold it " << want << " / " << code;
    }
  }
}

// The masks of a code as the files keep it are those of the code with its blanks trimmed,
// whichever way it is padded: every code the rule knows and a few it does not, at the files'
// width and beside it, with the blanks before, after or inside it, and with a byte that only
// looks like a blank.
TEST(PositionFit, StoredCodesGiveTheMasksOfTheirTrimmedCodes) {
  const std::vector<std::string> codes = {
      "",    "QB",  "HB",    "RB",   "TE",    "WR",    "RB-WR", "TE-WR", "QB-WR", "QB-RB", "C",     "G",
      "T",   "C-G", "C-T",   "G-T",  "OL",    "DT",    "DE",    "DL",    "DE-LB", "LB",    "OLB",   "ILB",
      "DB",  "CB",  "S",     "LB-S", "K",     "P",     "K-P",   "qb",    "Q",     "QB-R",  "LB-SS", "DE-L",
      "QBB", "OLBS", "CBX", "TEWR", "C-GT",
  };
  std::vector<std::string> stored;
  for (const std::string& code : codes) {
    for (size_t lead = 0; lead <= 2; ++lead) {
      std::string padded = std::string(lead, ' ') + code;
      stored.push_back(padded);
      while (padded.size() < 7) {
        padded += ' ';
        stored.push_back(padded);
      }
    }
    if (code.empty()) continue;
    stored.push_back((code + "     ").substr(0, 4) + "X");  // a letter where the last blank would be
    stored.push_back(code + std::string(5, '\0').substr(0, 5 - std::min<size_t>(code.size(), 5)));
    stored.push_back(code.substr(0, 1) + " " + code.substr(1) + "   ");  // a blank inside
  }
  for (const std::string& code : stored) {
    EXPECT_EQ(OffenseCodeFitMask(code), OffensePositionFitMask(Trim(code))) << "offence [" << code << "]";
    EXPECT_EQ(DefenseCodeFitMask(code), DefensePositionFitMask(Trim(code))) << "defence [" << code << "]";
  }
}

TEST(PositionFit, FormationSlotsAndTheirEdges) {
  LineupFixture fx;
  const Tables& t = *fx.tables;
  // "4 Wide": slot 1 wants RB, slots 2..5 WR; the line is slots 7..11.
  EXPECT_TRUE(CheckOffensePosition(t, 6, 1, "QB-RB"));
  EXPECT_FALSE(CheckOffensePosition(t, 6, 5, "TE"));
  EXPECT_TRUE(CheckOffensePosition(t, 6, 6, "QB-RB"));
  EXPECT_TRUE(CheckOffensePosition(t, 6, 9, "OL"));
  EXPECT_FALSE(CheckOffensePosition(t, 6, 1, "OL"));
  // Out of range on offence fits, whatever the code; formation 0 wants nothing and fits too.
  EXPECT_TRUE(CheckOffensePosition(t, 13, 1, "DE"));
  EXPECT_TRUE(CheckOffensePosition(t, -1, 1, "DE"));
  EXPECT_TRUE(CheckOffensePosition(t, 0, 1, "DE"));
  EXPECT_TRUE(CheckOffensePosition(t, 1, 0, "DE"));
  EXPECT_TRUE(CheckOffensePosition(t, 1, 12, "DE"));
  // "3-4 Basic": slot 4 is an outside linebacker's.
  EXPECT_TRUE(CheckDefensePosition(t, 2, 4, "LB-S"));
  EXPECT_FALSE(CheckDefensePosition(t, 1, 4, "LB-S"));  // a tackle's slot in "4-3 Basic"
  EXPECT_TRUE(CheckDefensePosition(t, 15, 11, "LB-S"));
  // Out of range on defence never fits.
  EXPECT_FALSE(CheckDefensePosition(t, 1, 0, "DE"));
  EXPECT_FALSE(CheckDefensePosition(t, 1, 12, "DE"));
  EXPECT_FALSE(CheckDefensePosition(t, 16, 1, "DE"));
  EXPECT_FALSE(CheckDefensePosition(t, 0, 1, "DE"));
}

// ---- Building the forward tables ---------------------------------------------------------------

class BuildLineups : public ::testing::Test, public LineupFixture {
 protected:
  LineupGameState InGame(const std::string& type = "L", const std::string& controller = "C") {
    LineupGameState s;
    s.GameInProgress = "Y";
    s.GameType = type;
    s.SideController = controller;
    return s;
  }
  // Plans player p into slot s of every offensive formation.
  void PlanOffense(int side, int p, int s) {
    for (int f = 1; f <= kOffenseFormations; ++f)
      L().OffensePlatoonSlot[side][f][p] = static_cast<uint8_t>(s);
  }
};

TEST_F(BuildLineups, AClaimedSlotFieldsTheHigherRosterIndex) {
  AddPlayer(1, 4, "RB");
  AddPlayer(1, 9, "RB");
  L().OffensePlatoonSlot[1][5][4] = 2;
  L().OffensePlatoonSlot[1][5][9] = 2;
  L().DefensePlatoonSlot[1][7][9] = 10;
  L().DefensePlatoonSlot[1][7][4] = 10;
  BuildFormationLineups(*slots, 1);
  EXPECT_EQ(L().OffenseLineup[1][5][2], 9);
  EXPECT_EQ(L().DefenseLineup[1][7][10], 9);
  // The other keeps his planned slot, off the field.
  EXPECT_EQ(L().OffensePlatoonSlot[1][5][4], 2);
  EXPECT_EQ(L().DefensePlatoonSlot[1][7][4], 10);
}

TEST_F(BuildLineups, AvailabilityDecidesWhoIsPlaced) {
  struct Case {
    const char* what;
    bool inGame;
    int injury;
    int sidelined;
    int playAnyway;
    int inactive;
    int team;
    bool placed;
  };
  const Case cases[] = {
      {"healthy, in a game", true, 0, 0, 0, 0, 9, true},
      {"injured, in a game", true, 2, 0, 0, 0, 9, false},
      {"injured, played anyway", true, 2, 0, 1, 0, 9, true},
      {"sidelined, in a game", true, 0, 1, 0, 0, 9, false},
      {"sidelined, played anyway", true, 0, 1, 1, 0, 9, true},
      {"injured and sidelined, outside a game", false, 3, 1, 0, 0, 9, true},
      {"inactive", false, 0, 0, 0, 99, 9, false},
      {"inactive, played anyway", true, 0, 0, 1, 99, 9, false},
      {"free agent left in the roster", false, 0, 0, 0, 0, 255, false},
      {"no team", false, 0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    LineupFixture fx;
    PlayerRecord& r = fx.AddPlayer(2, 30, "QB", "S");
    r.Injury = static_cast<uint8_t>(c.injury);
    r.Inactive = static_cast<uint8_t>(c.inactive);
    r.Team = static_cast<uint8_t>(c.team);
    r.PunterFlag = 1;
    fx.L().Sidelined[2][30] = static_cast<uint8_t>(c.sidelined);
    fx.L().PlayAnyway[2][30] = c.playAnyway;
    fx.L().OffensePlatoonSlot[2][3][30] = 6;
    fx.L().DefensePlatoonSlot[2][8][30] = 9;
    LineupGameState state;
    if (c.inGame) state.GameInProgress = "Y";
    BuildFormationLineups(*fx.slots, 2, state);
    EXPECT_EQ(fx.L().OffenseLineup[2][3][6], c.placed ? 30 : 0) << c.what;
    EXPECT_EQ(fx.L().DefenseLineup[2][8][9], c.placed ? 30 : 0) << c.what;
    EXPECT_EQ(fx.L().Punter[2], c.placed ? 30 : 0) << c.what;
    // The plan keeps his slots either way.
    EXPECT_EQ(fx.L().OffensePlatoonSlot[2][3][30], 6) << c.what;
  }
}

TEST_F(BuildLineups, OutsideAGamePlayAnywayIsClearedForBothSides) {
  L().PlayAnyway[1][5] = 1;
  L().PlayAnyway[2][6] = 1;
  BuildFormationLineups(*slots, 1, InGame());
  EXPECT_EQ(L().PlayAnyway[2][6], 1);
  BuildFormationLineups(*slots, 1);
  EXPECT_EQ(L().PlayAnyway[1][5], 0);
  EXPECT_EQ(L().PlayAnyway[2][6], 0);
}

TEST_F(BuildLineups, AStoredSlotAbove11IsDropped) {
  AddPlayer(1, 12, "WR");
  L().OffensePlatoonSlot[1][4][12] = 12;
  L().DefensePlatoonSlot[1][15][12] = 200;
  BuildFormationLineups(*slots, 1);
  EXPECT_EQ(L().OffensePlatoonSlot[1][4][12], 0);
  EXPECT_EQ(L().DefensePlatoonSlot[1][15][12], 0);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    for (int s = 0; s <= kFormationSlots; ++s) EXPECT_EQ(L().OffenseLineup[1][f][s], 0);
  }
}

TEST_F(BuildLineups, AnOverusedPasserOfAComputerSideSitsFromHisFirstQuarterbackFormation) {
  // Player 10 plays a back's slot in formations 1..2 and quarterback from formation 3 on.
  AddPlayer(1, 10, "QB-RB");
  for (int f = 1; f <= kOffenseFormations; ++f) L().OffensePlatoonSlot[1][f][10] = f <= 2 ? 1 : 6;
  std::array<uint8_t, kLineupPlayerEntries> overuse{};
  overuse[10] = 1;

  struct Case {
    const char* what;
    std::string type;
    std::string controller;
    bool rests;
  };
  const Case cases[] = {
      {"computer side, league game", "L", "C", true},
      {"human side", "L", "H", false},
      {"exhibition", "E", "C", false},
  };
  for (const Case& c : cases) {
    LineupGameState state = InGame(c.type, c.controller);
    state.PassingOveruse = overuse;
    BuildFormationLineups(*slots, 1, state);
    EXPECT_EQ(L().OffenseLineup[1][1][1], 10) << c.what;
    EXPECT_EQ(L().OffenseLineup[1][2][1], 10) << c.what;
    for (int f = 3; f <= kOffenseFormations; ++f) {
      EXPECT_EQ(L().OffenseLineup[1][f][6], c.rests ? 0 : 10) << c.what << " formation " << f;
    }
  }
}

TEST_F(BuildLineups, EmptySlotsAreRepairedFromTheFirstFormation) {
  AddPlayer(1, 20, "T", "DT");
  AddPlayer(1, 21, "G", "OLB");
  AddPlayer(1, 22, "C");
  L().OffensePlatoonSlot[1][1][20] = 7;
  L().OffensePlatoonSlot[1][1][22] = 9;
  L().OffensePlatoonSlot[1][5][22] = 3;  // already in formation 5: not copied there
  L().OffensePlatoonSlot[1][8][21] = 7;  // slot 7 of formation 8 is taken
  BuildFormationLineups(*slots, 1);
  for (int f = 2; f <= kOffenseFormations; ++f) {
    EXPECT_EQ(L().OffenseLineup[1][f][7], f == 8 ? 21 : 20) << f;
    EXPECT_EQ(L().OffensePlatoonSlot[1][f][20], f == 8 ? 0 : 7) << f;
    EXPECT_EQ(L().OffenseLineup[1][f][9], f == 5 ? 0 : 22) << f;
  }
  EXPECT_EQ(L().OffenseLineup[1][5][3], 22);
  EXPECT_EQ(L().OffenseLineup[1][4][8], 0);  // formation 1 has nobody there either
}

TEST_F(BuildLineups, OnDefenceOnlyTheFrontFourIsRepaired) {
  AddPlayer(1, 40, "", "DT");
  AddPlayer(1, 41, "", "OLB");
  L().DefensePlatoonSlot[1][1][40] = 4;  // a tackle's slot in "4-3 Basic"
  L().DefensePlatoonSlot[1][1][41] = 5;
  BuildFormationLineups(*slots, 1);
  // In "3-4 Basic" slot 4 is an outside linebacker's; it still takes the formation-1 tackle.
  EXPECT_EQ(L().DefenseLineup[1][2][4], 40);
  EXPECT_EQ(L().DefensePlatoonSlot[1][2][40], 4);
  EXPECT_EQ(L().DefenseLineup[1][2][5], 0);
  EXPECT_EQ(L().DefensePlatoonSlot[1][2][41], 0);
}

TEST_F(BuildLineups, RolesGoToTheHighestFieldableCarrier) {
  AddPlayer(1, 3, "WR").KickReturnerNumber = 2;
  AddPlayer(1, 8, "WR").KickReturnerNumber = 2;
  AddPlayer(1, 11, "RB").KickReturnerNumber = 4;  // no such returner
  PlayerRecord& kicker = AddPlayer(1, 50, "K");
  kicker.PlaceKickerFlag = 1;
  kicker.KickoffKickerFlag = 1;
  AddPlayer(1, 60, "K").PlaceKickerFlag = 1;
  slots->SlotPlayers[1][60].Injury = 1;
  AddPlayer(1, 61, "P").PunterFlag = 1;
  AddPlayer(1, 62, "C").LongSnapperFlag = 1;
  AddPlayer(1, 63, "QB").HolderFlag = 1;
  AddPlayer(1, 64, "WR").PuntReturnerFlag = 1;
  AddPlayer(1, 65, "WR").PuntReturnerFlag = 2;  // only 1 marks the role
  BuildFormationLineups(*slots, 1, InGame());
  EXPECT_EQ(L().KickReturners[1][2], 8);
  EXPECT_EQ(L().KickReturners[1][1], 0);
  EXPECT_EQ(L().KickReturners[1][3], 0);
  EXPECT_EQ(L().FieldGoalKicker[1], 50);  // the injured 60 is not fieldable
  EXPECT_EQ(L().KickoffKicker[1], 50);
  EXPECT_EQ(L().Punter[1], 61);
  EXPECT_EQ(L().LongSnapper[1], 62);
  EXPECT_EQ(L().Holder[1], 63);
  EXPECT_EQ(L().PuntReturner[1], 64);
}

TEST_F(BuildLineups, EraseThenRebuildLeavesEverythingEmpty) {
  for (int p = 1; p <= 22; ++p) {
    PlayerRecord& r = AddPlayer(2, p, "WR", "CB");
    r.PunterFlag = r.PlaceKickerFlag = r.KickoffKickerFlag = r.PuntReturnerFlag = 1;
    r.HolderFlag = r.LongSnapperFlag = 1;
    r.HolderSkill = r.LongSnapperSkill = 1;
    r.KickReturnerNumber = static_cast<uint8_t>(p % 3 + 1);
    for (int f = 1; f <= kOffenseFormations; ++f)
      Ratings(2, p).OffenseSlots[f] = static_cast<uint8_t>(p % 11 + 1);
    for (int f = 1; f <= kDefenseFormations; ++f)
      Ratings(2, p).DefenseSlots[f] = static_cast<uint8_t>(p % 11 + 1);
  }
  AddPlayer(1, 1, "QB");
  L().OffensePlatoonSlot[1][1][1] = 6;
  LoadLineupsFromRatings(*slots, 2);
  BuildFormationLineups(*slots, 1);
  ASSERT_NE(L().OffenseLineup[2][1][6], 0);
  ASSERT_NE(L().Punter[2], 0);

  EraseLineups(*slots, 2);
  BuildFormationLineups(*slots, 2);
  for (int f = 1; f <= kOffenseFormations; ++f) {
    for (int s = 1; s <= kFormationSlots; ++s) EXPECT_EQ(L().OffenseLineup[2][f][s], 0);
    for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(L().OffensePlatoonSlot[2][f][p], 0);
  }
  for (int f = 1; f <= kDefenseFormations; ++f) {
    for (int s = 1; s <= kFormationSlots; ++s) EXPECT_EQ(L().DefenseLineup[2][f][s], 0);
    for (int p = 1; p <= kRosterPlayers; ++p) EXPECT_EQ(L().DefensePlatoonSlot[2][f][p], 0);
  }
  for (int role : {L().KickoffKicker[2], L().FieldGoalKicker[2], L().Punter[2], L().PuntReturner[2],
                   L().KickReturners[2][1], L().KickReturners[2][2], L().KickReturners[2][3], L().Holder[2],
                   L().LongSnapper[2]}) {
    EXPECT_EQ(role, 0);
  }
  for (int p = 1; p <= 22; ++p) {
    const PlayerRecord& r = slots->SlotPlayers[2][p];
    EXPECT_EQ(r.PunterFlag + r.PlaceKickerFlag + r.KickoffKickerFlag + r.PuntReturnerFlag + r.HolderFlag +
                  r.LongSnapperFlag + r.KickReturnerNumber,
              0);
    EXPECT_EQ(r.HolderSkill, 1);  // what a player can do is not a lineup
    EXPECT_EQ(r.LongSnapperSkill, 1);
    EXPECT_EQ(Ratings(2, p).OffenseSlots, decltype(Ratings(2, p).OffenseSlots){});
    EXPECT_EQ(Ratings(2, p).DefenseSlots, decltype(Ratings(2, p).DefenseSlots){});
  }
  // The other side is untouched.
  EXPECT_EQ(L().OffenseLineup[1][1][6], 1);
}

// ---- The team load's share --------------------------------------------------------------------

class LoadLineups : public BuildLineups {};

TEST_F(LoadLineups, ATeamNeverInheritsThePreviousOccupantsRoles) {
  // The previous team of the slot had a full special team and a planned lineup.
  L().Punter[1] = 33;
  L().PuntReturner[1] = 34;
  L().KickReturners[1] = {0, 35, 36, 37};
  L().Holder[1] = 38;
  L().LongSnapper[1] = 39;
  L().FieldGoalKicker[1] = 40;
  L().KickoffKicker[1] = 40;
  L().OffensePlatoonSlot[1][1][33] = 6;
  // The new team has players but no role marks.
  AddPlayer(1, 2, "QB");
  Ratings(1, 2).OffenseSlots[1] = 6;
  LoadLineupsFromRatings(*slots, 1);
  EXPECT_EQ(L().Punter[1], 0);
  EXPECT_EQ(L().PuntReturner[1], 0);
  EXPECT_EQ(L().KickReturners[1], (std::array<int32_t, 4>{}));
  EXPECT_EQ(L().Holder[1], 0);
  EXPECT_EQ(L().LongSnapper[1], 0);
  EXPECT_EQ(L().FieldGoalKicker[1], 0);
  EXPECT_EQ(L().KickoffKicker[1], 0);
  EXPECT_EQ(L().OffensePlatoonSlot[1][1][33], 0);
  EXPECT_EQ(L().OffenseLineup[1][1][6], 2);
}

TEST_F(LoadLineups, PlansAndRolesComeFromTheStoredSlotsAndMarks) {
  PlayerRecord& r = AddPlayer(1, 7, "WR", "CB");
  Ratings(1, 7).OffenseSlots[4] = 3;
  Ratings(1, 7).DefenseSlots[15] = 8;
  r.KickReturnerNumber = 3;
  r.PuntReturnerFlag = 1;
  AddPlayer(1, 9, "K").KickReturnerNumber = 7;
  // An empty roster slot carries nothing into the lineups.
  PlayerRecord& empty = AddPlayer(1, 70, "P");
  empty.ShortName = FixedText("", 10);
  empty.PunterFlag = 1;
  Ratings(1, 70).OffenseSlots[1] = 6;
  LoadLineupsFromRatings(*slots, 1);
  EXPECT_EQ(L().OffensePlatoonSlot[1][4][7], 3);
  EXPECT_EQ(L().OffenseLineup[1][4][3], 7);
  EXPECT_EQ(L().DefensePlatoonSlot[1][15][7], 8);
  EXPECT_EQ(L().DefenseLineup[1][15][8], 7);
  EXPECT_EQ(L().KickReturners[1][3], 7);
  EXPECT_EQ(L().PuntReturner[1], 7);
  EXPECT_EQ(slots->SlotPlayers[1][9].KickReturnerNumber, 0);  // no returner 7
  EXPECT_EQ(L().OffensePlatoonSlot[1][1][70], 0);
}

TEST_F(LoadLineups, AnInjuredPlayerIsOutOfALeagueGamesPlansButNotOfAnExhibitions) {
  for (const std::string type : {"L", "E"}) {
    LineupFixture fx;
    PlayerRecord& r = fx.AddPlayer(2, 15, "RB");
    r.Injury = 2;
    r.PunterFlag = 1;
    r.RunnerUsage = 5;
    fx.Ratings(2, 15).OffenseSlots[2] = 1;
    fx.Ratings(2, 15).DefenseSlots[9] = 4;
    LoadLineupsFromRatings(*fx.slots, 2, InGame(type));
    const bool kept = type == "E";
    EXPECT_EQ(fx.L().OffensePlatoonSlot[2][2][15], kept ? 1 : 0) << type;
    EXPECT_EQ(fx.L().DefensePlatoonSlot[2][9][15], kept ? 4 : 0) << type;
    // Still injured, he is fielded in neither game.
    EXPECT_EQ(fx.L().OffenseLineup[2][2][1], 0) << type;
    EXPECT_EQ(fx.L().Punter[2], 0) << type;
  }
}

TEST_F(LoadLineups, InAGamePlayersWithoutUsageLeaveTheFormationsOfTheirRole) {
  struct Case {
    const char* position;
    int passer, runner, receiver;
    std::array<bool, 13> kept;  // by formation 1..12
  };
  const Case cases[] = {
      {"QB",
       0,
       5,
       5,
       {false, false, false, false, false, false, false, false, false, false, false, false, false}},
      {"RB", 5, 0, 5, {false, false, false, true, true, true, true, true, true, true, true, true, true}},
      {"TE-WR", 5, 5, 0, {false, true, true, false, false, true, true, true, true, true, true, true, true}},
      {"WR", 5, 5, 0, {false, true, true, false, false, true, true, true, true, true, true, true, true}},
      {"QB", 1, 0, 0, {false, true, true, true, true, true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    for (const bool inGame : {true, false}) {
      LineupFixture fx;
      PlayerRecord& r = fx.AddPlayer(1, 5, c.position);
      r.PasserUsage = static_cast<uint8_t>(c.passer);
      r.RunnerUsage = static_cast<uint8_t>(c.runner);
      r.ReceiverUsage = static_cast<uint8_t>(c.receiver);
      // Not in formation 1, which would carry him back into an empty slot 2 of any formation.
      for (int f = 2; f <= kOffenseFormations; ++f) fx.Ratings(1, 5).OffenseSlots[f] = 2;
      LoadLineupsFromRatings(*fx.slots, 1, inGame ? InGame() : LineupGameState{});
      for (int f = 2; f <= kOffenseFormations; ++f) {
        const bool kept = !inGame || c.kept[static_cast<size_t>(f)];
        EXPECT_EQ(fx.L().OffensePlatoonSlot[1][f][5], kept ? 2 : 0) << c.position << " formation " << f;
      }
    }
  }
}

}  // namespace
}  // namespace huddle
