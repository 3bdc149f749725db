/*
 * Exercises the loading and repair of a league's rules, held in the binary file FbRules and in the
 * text file RULES. The load tests prepare a temporary directory, call LoadRulesFiles and then
 * check both the League it fills and the files it leaves. A text worth converting supplies the
 * record's values, and RULES ends up empty afterwards. The remaining tests skip the disk and hand
 * a RulesRecord and a LegacyRulesText straight to ApplyLegacyRulesText or RepairRules. They begin
 * with a good record and spoil a few fields, so that a difference can be traced to one repair.
 */
#include "league/rules_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "league/league.h"
#include "support/temp_dir.h"

namespace huddle {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps each \r\n as the two bytes given. The unnamed stream closes at the end of the
// statement, so the text is on disk before the loader opens it.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A record that has been through every default, so one repair at a time can be looked at.
RulesRecord Repaired() {
  // Season 2000 lies after 1984, so the record starts with two challenges. Its markers are already
  // set, so RepairRules leaves those groups alone until a test clears one.
  RulesRecord r = NewRulesRecord(2000);
  return r;
}

// The conversion test traces these fields: 14 games, NO for two-point conversions, YES for
// home-field advantage, 35 for the kickoff line and 1500 for the salary cap. The field of two
// blanks is the league name, which comes back as "League".
const char* kLegacyText =
    "1978,14,\"NO\",\"YES\",\"X\",\"OPT\"\r\n"
    "\"YES\"\r\n"
    "\"comment\"\r\n"
    "35\r\n"
    "\"A\",\"YES\",\"GOALLINE\"\r\n"
    "\"B\",\"College\",\"YES\",\"YES\",\"  \",\"note\"\r\n"
    "1500\r\n";

TEST(RulesFiles, NewLeagueGetsTheNewRecordAndEmptyLegacyText) {
  test::TempDir dir;
  League league;
  LoadRulesFiles(dir.Path(), 1990, league);
  EXPECT_EQ(PackRecord(league.LeagueRules), PackRecord(NewRulesRecord(1990)));
  EXPECT_EQ(fs::file_size(dir / "FbRules"), 1041u);
  ASSERT_TRUE(fs::exists(dir / "RULES"));
  EXPECT_EQ(fs::file_size(dir / "RULES"), 0u);
  // The text's default year is 2006 whatever season is passed in, here 1990.
  EXPECT_EQ(league.RulesText.RulesTextYear, 2006);

  // Reading slot 1 through a separate RecordFile proves that the defaults reached the disk and not
  // only the league in memory.
  RecordFile file(dir.Path(), "FbRules", kRulesSlotLength);
  EXPECT_EQ(PackRecord(file.Read<RulesRecord>(1)), PackRecord(NewRulesRecord(1990)));
}

TEST(RulesFiles, SecondLoadWritesNothing) {
  test::TempDir dir;
  League league;
  LoadRulesFiles(dir.Path(), 1990, league);
  auto rulesTime = fs::last_write_time(dir / "FbRules");
  auto legacyTime = fs::last_write_time(dir / "RULES");
  // A fresh League is needed here: the object filled by the first load would pass the last
  // comparison even if the second load read nothing.
  League again;
  LoadRulesFiles(dir.Path(), 1990, again);
  EXPECT_EQ(fs::last_write_time(dir / "FbRules"), rulesTime);
  EXPECT_EQ(fs::last_write_time(dir / "RULES"), legacyTime);
  EXPECT_EQ(PackRecord(again.LeagueRules), PackRecord(league.LeagueRules));
}

TEST(RulesFiles, LegacyTextIsConvertedOnlyWhenLongerThanTenBytes) {
  // The first text is exactly 10 bytes long, the second 11. Both name 1978, so RulesYear tells
  // which path ran: 1978 after a conversion, the default 2006 without one. The short text is
  // discarded too, since RULES ends at 0 bytes either way.
  for (auto [text, converted] : {std::pair{std::string("1978,14,\"N"), false}, {std::string("1978,14,\"NO"), true}}) {
    test::TempDir dir;
    WriteText(dir / "RULES", text);
    League league;
    LoadRulesFiles(dir.Path(), 1990, league);
    EXPECT_EQ(league.LeagueRules.RulesYear, converted ? 1978 : 2006) << text;
    EXPECT_EQ(fs::file_size(dir / "RULES"), 0u);
  }
}

TEST(RulesFiles, LegacyTextConversion) {
  test::TempDir dir;
  WriteText(dir / "RULES", kLegacyText);
  League league;
  LoadRulesFiles(dir.Path(), 1978, league);
  const auto& r = league.LeagueRules;
  EXPECT_EQ(r.RulesYear, 1978);
  EXPECT_EQ(r.SeasonGames, 14);
  EXPECT_EQ(r.TwoPointConversions, 0);
  EXPECT_EQ(r.HomefieldAdvantage, 1);
  EXPECT_EQ(r.KickoffLine, 35);
  EXPECT_EQ(Trim(r.GoalpostLocation), "GOALLINE");
  // The record keeps one letter of "College"; the whole word stays in RulesText, checked below.
  EXPECT_EQ(r.LeagueKind, "C");
  EXPECT_EQ(r.TenMinuteTicker, "Y");
  EXPECT_EQ(r.SalaryCapOn, 1);
  EXPECT_EQ(r.SalaryCap, 1500);
  EXPECT_EQ(Trim(r.LeagueName), "League");
  // Blanked by the conversion, then set for the season.
  EXPECT_EQ(Trim(r.MissedFieldGoalLine), "LINE");
  // The usage penalties of the text do not carry over.
  EXPECT_EQ(r.SeasonUsagePenalties, 0);
  EXPECT_EQ(r.GameUsagePenalties, 0);
  EXPECT_EQ(r.QuarterbackUsagePenalties, 0);
  // Fatigue is off too, and the repair of a record without its marker leaves it off.
  EXPECT_EQ(r.GameFatigue, 0);
  EXPECT_EQ(r.GameFatigueMarker, 99);
  // A college league plays overtime from 2000 only.
  EXPECT_EQ(r.PlayOvertime, 0);
  // The parsed strings stay on the league although the file they came from has been emptied.
  EXPECT_EQ(league.RulesText.RulesTextOption, "OPT");
  EXPECT_EQ(league.RulesText.ReturnerUsageRule, "YES");
  EXPECT_EQ(league.RulesText.RulesTextLeagueKind, "College");
  EXPECT_EQ(league.RulesText.CommentText, "note");
  EXPECT_EQ(fs::file_size(dir / "RULES"), 0u);
}

TEST(RulesFiles, ShortLegacyTextTakesTheDefaultLines) {
  LegacyRulesText t;
  ReadLegacyRulesText("1960,12,\"Y\",\"NO\",\"\",\"\"\r\n", t);
  EXPECT_EQ(t.RulesTextYear, 1960);
  EXPECT_EQ(t.HomefieldText, "NO");
  // The later groups read on into the default lines behind the text; its blank name becomes "League".
  EXPECT_EQ(t.LeagueNameText, "League");
  RulesRecord r = Repaired();
  ApplyLegacyRulesText(t, r);
  EXPECT_EQ(r.HomefieldAdvantage, 0);
  EXPECT_EQ(r.TwoPointConversions, 1);
  // The record began with 30, so a missing kickoff line overwrites the field with 0. A number that
  // is present but too large leaves it alone, as the next test shows.
  EXPECT_EQ(r.KickoffLine, 0);
}

TEST(RulesFiles, LegacyNumbersThatDoNotFitLeaveTheFields) {
  LegacyRulesText t;
  // 70000 is beyond a 16-bit year, and 300 and 999 are beyond a byte. Plain casts would store
  // 4464, 44 and 231; the expected values are those the record held before.
  ReadLegacyRulesText("70000,300,\"Y\",\"Y\",\"\",\"\"\r\n\"\"\r\n\"\"\r\n999\r\n", t);
  RulesRecord r = Repaired();
  ApplyLegacyRulesText(t, r);
  EXPECT_EQ(r.RulesYear, 2006);
  EXPECT_EQ(r.SeasonGames, 16);
  EXPECT_EQ(r.KickoffLine, 30);
}

TEST(RulesRepair, MissedFieldGoalLineByRulesYear) {
  struct Case {
    int year;
    const char* line;
  };
  // The years sit on both sides of each change: "20" up to 1971, "LINE+7" for 1972, "LINE" from
  // 1973 to 1994 and "LINE+7" again from 1995. 1900 is the earliest year that is not itself reset
  // to 2006, so it still gives "20".
  for (auto c : {Case{1971, "20"}, Case{1972, "LINE+7"}, Case{1973, "LINE"}, Case{1994, "LINE"},
                 Case{1995, "LINE+7"}, Case{1900, "20"}}) {
    RulesRecord r = Repaired();
    r.RulesYear = static_cast<int16_t>(c.year);
    r.MissedFieldGoalLine = "BAD";
    LegacyRulesText t;
    RepairRules(r, t, 2000);
    EXPECT_EQ(Trim(r.MissedFieldGoalLine), c.line) << c.year;
  }
  RulesRecord kept = Repaired();
  kept.RulesYear = 1960;
  // A known value is kept even where the year would choose another: 1960 alone would give "20".
  // The blank in front shows that surrounding blanks do not spoil the match.
  kept.MissedFieldGoalLine = FixedText(" LINE ", 20);
  LegacyRulesText t;
  RepairRules(kept, t, 2000);
  EXPECT_EQ(Trim(kept.MissedFieldGoalLine), "LINE");
}

TEST(RulesRepair, RulesYearOutsideTheCenturiesResetsTheSeasonFields) {
  // 1900 and 2100 are themselves valid; one year further out on either side resets the whole
  // group.
  for (auto [year, reset] : {std::pair{1899, true}, {2101, true}, {1900, false}, {2100, false}}) {
    RulesRecord r = Repaired();
    r.RulesYear = static_cast<int16_t>(year);
    // Each value from here down to the ticker differs from its reset value, so a field that the
    // reset skipped would show.
    r.SeasonGames = 10;
    r.KickoffLine = 35;
    r.HomefieldAdvantage = 0;
    r.InjuriesOn = 0;
    r.GoalpostLocation = "GOALLINE";
    r.TenMinuteTicker = "Y";
    LegacyRulesText t;
    RepairRules(r, t, 2000);
    EXPECT_EQ(r.RulesYear, reset ? 2006 : year);
    EXPECT_EQ(r.SeasonGames, reset ? 16 : 10) << year;
    EXPECT_EQ(r.KickoffLine, reset ? 30 : 35) << year;
    EXPECT_EQ(r.HomefieldAdvantage, reset ? 1 : 0) << year;
    EXPECT_EQ(r.InjuriesOn, reset ? 1 : 0) << year;
    EXPECT_EQ(Trim(r.GoalpostLocation), reset ? "ENDLINE" : "GOALLINE") << year;
    EXPECT_EQ(r.TenMinuteTicker, reset ? "N" : "Y") << year;
  }
}

TEST(RulesRepair, RangeRepairsAndMarkers) {
  // Lambdas without captures convert to plain function pointers, which lets the table hold them.
  // The season matters to the challenge rows, where 1984 gives none and 1985 gives two.
  struct Case {
    const char* what;
    void (*set)(RulesRecord&);
    int firstTeamYear;
    bool (*check)(const RulesRecord&);
  };
  // A cleared marker makes the repair set its group afresh, while a marker in place lets valid
  // values stand. PenaltyLevel 3, for example, becomes 0 when PenaltyLevelMarker is 0 but stays 3
  // when the marker is 1.
  const Case cases[] = {
      {"challenges cut to 9", [](RulesRecord& r) { r.ChallengesPerTeam = 10; }, 2000,
       [](const RulesRecord& r) { return r.ChallengesPerTeam == 9; }},
      {"challenges after 1984", [](RulesRecord& r) { r.ChallengesMarker = 0; }, 1985,
       [](const RulesRecord& r) { return r.ChallengesPerTeam == 2 && r.ChallengesMarker == 7; }},
      {"no challenges by 1984", [](RulesRecord& r) { r.ChallengesMarker = 0; }, 1984,
       [](const RulesRecord& r) { return r.ChallengesPerTeam == 0; }},
      {"fatigue on for a record without its marker",
       [](RulesRecord& r) {
         // Both fields are cleared, because a new record already has fatigue on and the check
         // could not tell a repair from that.
         r.GameFatigueMarker = 0;
         r.GameFatigue = 0;
       },
       2000, [](const RulesRecord& r) { return r.GameFatigue == 1 && r.GameFatigueMarker == 99; }},
      {"era 11 stays", [](RulesRecord& r) { r.GameEra = 11; }, 2000,
       [](const RulesRecord& r) { return r.GameEra == 11; }},
      {"era 12 cleared", [](RulesRecord& r) { r.GameEra = 12; }, 2000,
       [](const RulesRecord& r) { return r.GameEra == 0; }},
      {"injury frequency", [](RulesRecord& r) { r.InjuryFrequency = 6; }, 2000,
       [](const RulesRecord& r) { return r.InjuryFrequency == 3; }},
      {"league kind", [](RulesRecord& r) { r.LeagueKind = "X"; }, 2000,
       [](const RulesRecord& r) { return r.LeagueKind == "P"; }},
      {"high school rules", [](RulesRecord& r) { r.HighSchoolRules = 2; }, 2000,
       [](const RulesRecord& r) { return r.HighSchoolRules == 0; }},
      {"home-field level", [](RulesRecord& r) { r.HomefieldLevel = 6; }, 2000,
       [](const RulesRecord& r) { return r.HomefieldLevel == 0; }},
      {"usage levels", [](RulesRecord& r) { r.UsageLevelsMarker = 0; r.SeasonUsageLevels[2] = 9; }, 2000,
       [](const RulesRecord& r) { return r.SeasonUsageLevels[2] == 5 && r.GameUsageLevels[3] == 7; }},
      {"penalty level", [](RulesRecord& r) { r.PenaltyLevelMarker = 0; r.PenaltyLevel = 3; }, 2000,
       [](const RulesRecord& r) { return r.PenaltyLevel == 0 && r.PenaltyLevelMarker == 1; }},
      {"penalty level kept", [](RulesRecord& r) { r.PenaltyLevel = 3; }, 2000,
       [](const RulesRecord& r) { return r.PenaltyLevel == 3; }},
  };
  for (const auto& c : cases) {
    // A new record for each row keeps one row's damage out of the next.
    RulesRecord r = Repaired();
    c.set(r);
    LegacyRulesText t;
    RepairRules(r, t, c.firstTeamYear);
    EXPECT_TRUE(c.check(r)) << c.what;
  }
}

TEST(RulesRepair, OvertimeFromTheLegacySeason) {
  struct Case {
    int textYear;
    const char* kind;
    int overtime;
  };
  // Overtime starts in 1973 for kind P and in 2000 for kind C. The text's year decides, not the
  // record's 2006 or the season 2000 passed in, or the 1972 row would get overtime. Year 0 gives
  // overtime as well, so it does not count as an early season.
  for (auto c : {Case{1972, "P", 0}, Case{1973, "P", 1}, Case{1999, "C", 0}, Case{2000, "C", 1}, Case{0, "P", 1}}) {
    RulesRecord r = Repaired();
    r.OvertimeMarker = 0;
    r.LeagueKind = c.kind;
    LegacyRulesText t;
    t.RulesTextYear = c.textYear;
    RepairRules(r, t, 2000);
    EXPECT_EQ(r.PlayOvertime, c.overtime) << c.textYear << c.kind;
    // A new record already holds 1 here, so this checks that the value is still there after the
    // repair.
    EXPECT_EQ(r.Reserved22, 1);
  }
}

}  // namespace
}  // namespace huddle
