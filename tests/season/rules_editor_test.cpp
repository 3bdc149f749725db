// The rules editor's controls against the stored rules record.

#include "season/rules_editor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/record_file.h"
#include "league/rules_file.h"
#include "league/rules_record.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

// Every control away from its default, and the bytes each one stores.
RulesControls EveryControlSet() {
  RulesControls c;
  // Index 0 is unused and holds -1; levels 1 to 3 hold list positions. The three differ from each
  // other, so two swapped levels would show in the stored bytes.
  c.SeasonList = {-1, 1, 3, 20};
  c.GameList = {-1, 2, 5, 8};
  c.SpecialTeamsCheck = true;
  c.QuarterbackCheck = true;
  c.InjuryList = 3;
  c.GameRestCheck = true;
  c.AudibleCheck = true;
  c.HomefieldList = 4;
  // The minutes list starts at 1 minute, so position 11 is stored as 12, one more than the
  // position.
  c.MinuteList = 11;
  c.ChallengeList = 7;
  c.HighSchoolCheck = true;
  c.PlayOvertimeCheck = true;
  c.YearText = "1987";
  c.SeasonLengthText = "200";
  c.TwoPointCheck = true;
  c.HomefieldCheck = true;
  c.PlayClockCheck = true;
  c.SeasonFatigueCheck = true;
  c.GameFatigueCheck = true;
  c.KickoffLine = 35;
  c.InjuryRuleCheck = true;
  c.Goalpost = GoalpostChoice::Endline;
  c.MissLine = MissLineChoice::Yard20;
  c.LeagueType = LeagueTypeChoice::College;
  c.TickerCheck = true;
  c.SalaryCapCheck = true;
  c.SalaryText = "1234567";
  c.GameEraList = 9;
  c.PenaltyList = 6;
  c.PrePlayAnalysisCheck = true;
  // This is the last of the 176 play clock entries. The record keeps the position 175 and not the
  // 180 seconds the entry shows.
  c.OffenseList = 175;
  c.DefenseList = 40;
  c.PostgameInjuryCheck = true;
  return c;
}

TEST(RulesEditor, EveryControlReachesItsByteAndComesBack) {
  test::TempDir dir;
  RulesRecord rules;
  ASSERT_EQ(StoreRules(EveryControlSet(), rules), RulesSaveResult::Saved);
  SaveRules(dir.Path(), rules);
  // The slot is read as plain bytes without going through RulesRecord. A field that moved would
  // come back correctly if saving and loading moved together, and only this check against fixed
  // offsets would notice.
  const std::vector<uint8_t> b = RecordFile(dir.Path(), kRulesFileName, kRulesSlotLength).ReadSlot(1);

  // Offsets count from 0. The year takes two bytes with the low one first: 1987 = 7 x 256 + 195,
  // so byte 23 holds 195 and byte 24 holds 7.
  const std::pair<size_t, int> bytes[] = {
      {1, 1},  {2, 3},   {3, 20},           {5, 2},          {6, 5},     {7, 8},    {8, 1},
      {9, 1},  {10, 4},  {11, 1},           {13, 1},         {14, 4},    {15, 12},  {17, 7},
      {19, 1}, {20, 1},  {23, 1987 & 0xFF}, {24, 1987 >> 8}, {25, 200},  {26, 1},   {27, 1},
      {28, 1}, {29, 1},  {30, 1},           {31, 35},        {32, 1},    {73, 'C'}, {74, 'Y'},
      {75, 1}, {130, 9}, {132, 6},          {134, 1},        {137, 175}, {138, 40}, {139, 1}};
  for (const auto& [offset, value] : bytes) EXPECT_EQ(b[offset], value) << "byte " << offset;
  // The two text fields are 20 characters wide and padded with blanks, which makes them follow
  // each other directly: bytes 33 to 52 and 53 to 72.
  EXPECT_EQ(std::string(b.begin() + 33, b.begin() + 53), "ENDLINE" + std::string(13, ' '));
  EXPECT_EQ(std::string(b.begin() + 53, b.begin() + 73), "20" + std::string(18, ' '));
  int32_t cap = 0;
  // The cap is a four-byte number. Copying the bytes avoids reading an int32_t through a pointer
  // into a byte buffer, and takes them in the machine's own byte order.
  std::memcpy(&cap, &b[76], 4);
  EXPECT_EQ(cap, 1234567);

  // Shown again, the record gives back every control.
  RulesRecord reread = RecordFile(dir.Path(), kRulesFileName, kRulesSlotLength).Read<RulesRecord>(1);
  const RulesControls shown = ShowRules(reread);
  RulesControls expected = EveryControlSet();
  EXPECT_EQ(shown.SeasonList[3], 20);
  EXPECT_EQ(shown.GameList[3], 8);
  EXPECT_EQ(shown.InjuryList, expected.InjuryList);
  EXPECT_EQ(shown.MinuteList, expected.MinuteList);
  EXPECT_EQ(shown.YearText, "1987");
  EXPECT_EQ(shown.SeasonLengthText, "200");
  EXPECT_EQ(shown.KickoffLine, 35);
  EXPECT_EQ(shown.Goalpost, GoalpostChoice::Endline);
  EXPECT_EQ(shown.MissLine, MissLineChoice::Yard20);
  EXPECT_EQ(shown.LeagueType, LeagueTypeChoice::College);
  EXPECT_EQ(shown.SalaryText, "1234567");
  EXPECT_EQ(shown.OffenseList, 175);
  EXPECT_TRUE(shown.TickerCheck && shown.PostgameInjuryCheck && shown.AudibleCheck);
}

// Both ends of each range are tried: years 1919 to 2020 and season lengths 0 to 255, the most that
// one byte holds. The number is read from the start of the text, so " 1990x" passes as 1990.
TEST(RulesEditor, YearsAndSeasonLengthsOutsideTheirRangesAreRefused) {
  struct Case {
    const char* year;
    const char* games;
    RulesSaveResult result;
  };
  for (const Case& c : {Case{"1919", "16", RulesSaveResult::Saved},
                        {"2020", "0", RulesSaveResult::Saved},
                        {"1918", "16", RulesSaveResult::InvalidYear},
                        {"2021", "16", RulesSaveResult::InvalidYear},
                        {"abc", "16", RulesSaveResult::InvalidYear},
                        {" 1990x", "255", RulesSaveResult::Saved},
                        {"1990", "256", RulesSaveResult::InvalidSeasonLength},
                        {"1990", "-1", RulesSaveResult::InvalidSeasonLength}}) {
    RulesRecord rules;
    // No case uses 1950 as its year, so finding it afterwards means that no year was stored.
    rules.RulesYear = 1950;
    RulesControls controls;
    controls.YearText = c.year;
    controls.SeasonLengthText = c.games;
    controls.PostgameInjuryCheck = true;
    EXPECT_EQ(StoreRules(controls, rules), c.result) << c.year << " " << c.games;
    // The postgame injuries are taken before the checks; the year only when all pass.
    EXPECT_EQ(rules.PostgameInjuries, 1);
    // Both sides are yes or no and must agree: the old year remains exactly when the save was
    // refused. With 1990 and 256 games the year is valid by itself and is still not stored.
    EXPECT_EQ(rules.RulesYear == 1950, c.result != RulesSaveResult::Saved) << c.year;
  }
}

// The selected positions are looked up in the lists and compared by their text, so the test holds
// even if entries move. An unselected level of -1 would turn into a huge index here, so
// DefaultUsagePenalties has to set all three levels of both lists.
TEST(RulesEditor, DefaultUsagePenaltiesPickTheUsualLevels) {
  RulesControls c;
  DefaultUsagePenalties(c);
  const auto season = SeasonUsageEntries();
  const auto game = GameUsageEntries();
  EXPECT_EQ(season[static_cast<size_t>(c.SeasonList[1])], "110% Of Real Life Usage");
  EXPECT_EQ(season[static_cast<size_t>(c.SeasonList[2])], "120% Of Real Life Usage");
  EXPECT_EQ(season[static_cast<size_t>(c.SeasonList[3])], "140% Of Real Life Usage");
  EXPECT_EQ(game[static_cast<size_t>(c.GameList[1])], "10% Of Real Life Usage");
  EXPECT_EQ(game[static_cast<size_t>(c.GameList[2])], "20% Of Real Life Usage");
  EXPECT_EQ(game[static_cast<size_t>(c.GameList[3])], "30% Of Real Life Usage");
}

TEST(RulesEditor, WhatTheControlsCannotShowIsRepairedOrLeftAlone) {
  RulesRecord rules;
  rules.LeagueKind = "X";
  rules.MissedFieldGoalLine = "LINE+3";
  rules.HomefieldLevel = 9;
  rules.GameEra = 11;
  rules.KickoffLine = 25;
  rules.QuarterMinutes = 0;
  // ShowRules can change the record it is given: the unknown league kind is set to "P" at once.
  // The other odd values are only shown as the nearest choice or as no selection, and their fields
  // change when the controls are stored.
  RulesControls c = ShowRules(rules);
  EXPECT_EQ(c.LeagueType, LeagueTypeChoice::Pro);
  EXPECT_EQ(rules.LeagueKind, "P");
  EXPECT_EQ(c.MissLine, MissLineChoice::ScrimmageLine);
  EXPECT_EQ(c.HomefieldList, 0);
  EXPECT_EQ(c.GameEraList, -1);
  EXPECT_EQ(c.KickoffLine, 0);
  EXPECT_EQ(c.MinuteList, -1);
  EXPECT_EQ(c.Goalpost, GoalpostChoice::None);

  // Year and season length get values inside their ranges, since a refused save would stop before
  // the fields checked below are stored.
  c.YearText = "1990";
  c.SeasonLengthText = "16";
  ASSERT_EQ(StoreRules(c, rules), RulesSaveResult::Saved);
  EXPECT_EQ(rules.MissedFieldGoalLine, "LINE");
  EXPECT_EQ(rules.GameEra, 11);      // no selection keeps the stored era
  EXPECT_EQ(rules.KickoffLine, 25);  // no button keeps the stored line
  EXPECT_EQ(rules.QuarterMinutes, 0);
  EXPECT_EQ(rules.GoalpostLocation, "GOALLINE");
  // Unlike the era and the kickoff line, the homefield level 9 was shown as position 0, which is a
  // real choice and not an empty one. Storing writes it back, and the old value is lost.
  EXPECT_EQ(rules.HomefieldLevel, 0);
}

// Most of these positions go into the rules file as they are, so inserting or moving an entry
// would change the meaning of files already saved. With 21 season entries, the position 20 used in
// EveryControlSet is the last one.
TEST(RulesEditor, TheListsHoldTheirEntries) {
  EXPECT_EQ(SeasonUsageEntries().size(), 21U);
  EXPECT_EQ(GameUsageEntries().back(), "50% Of Real Life Usage");
  EXPECT_EQ(PlayClockEntries().size(), 176U);
  EXPECT_EQ(PlayClockEntries().back(), "180 seconds");
  EXPECT_EQ(MinuteEntries()[0], "1 minutes");
  EXPECT_EQ(HomefieldEntries()[5], "Advantage Of 5");
  EXPECT_EQ(GameEraEntries()[10], "2000's");
}

}  // namespace
}  // namespace huddle
