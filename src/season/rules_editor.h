#pragma once

// The rules editor's mapping between its controls and the league rules (League::LeagueRules): what
// each control shows for a stored rule, and what each control stores. A list value is the index of
// the chosen entry, -1 for no selection (a stored value outside the list's range).

#include <array>
#include <string>
#include <vector>

#include "league/rules_record.h"

namespace huddle {

inline constexpr int kFirstRulesYear = 1919;
inline constexpr int kLastRulesYear = 2020;
inline constexpr const char* kInvalidYearText = "You must select a valid year!";
inline constexpr const char* kInvalidYearTitle = "Invalid year!";
inline constexpr const char* kInvalidSeasonLengthText = "You must enter a valid season length!";
inline constexpr const char* kInvalidSeasonLengthTitle = "Invalid season length!";

enum class GoalpostChoice { None, Endline, Goalline };
enum class MissLineChoice { None, KickSpot, ScrimmageLine, Yard20 };
enum class LeagueTypeChoice { Pro, Draft, College };

// What the editor's controls show.
struct RulesControls {
  std::array<int, 4> SeasonList{-1, -1, -1, -1};  // 1..3: 100 + 5 x index per cent
  std::array<int, 4> GameList{-1, -1, -1, -1};    // 1..3: 10 + 5 x index per cent
  bool SpecialTeamsCheck = false;
  bool QuarterbackCheck = false;
  int InjuryList = -1;  // frequency - 1
  bool GameRestCheck = false;
  bool AudibleCheck = false;
  int HomefieldList = -1;
  int MinuteList = -1;  // minutes - 1
  int ChallengeList = -1;
  bool HighSchoolCheck = false;
  bool PlayOvertimeCheck = false;
  std::string YearText;          // Text1
  std::string SeasonLengthText;  // Text2
  bool TwoPointCheck = false;
  bool HomefieldCheck = false;
  bool PlayClockCheck = false;
  bool SeasonFatigueCheck = false;
  bool GameFatigueCheck = false;
  int KickoffLine = 0;  // 30, 35, 40; 0 none chosen
  bool InjuryRuleCheck = false;
  GoalpostChoice Goalpost = GoalpostChoice::None;
  MissLineChoice MissLine = MissLineChoice::None;
  LeagueTypeChoice LeagueType = LeagueTypeChoice::Pro;
  bool TickerCheck = false;
  bool SalaryCapCheck = false;
  std::string SalaryText;
  int GameEraList = -1;
  int PenaltyList = -1;
  bool PrePlayAnalysisCheck = false;
  int OffenseList = -1;  // seconds - 5
  int DefenseList = -1;
  bool PostgameInjuryCheck = false;
};

// The entries of the editor's lists.
std::vector<std::string> SeasonUsageEntries();  // "100% Of Real Life Usage" .. "200% ..."
std::vector<std::string> GameUsageEntries();    // "10% Of Real Life Usage" .. "50% ..."
std::vector<std::string> InjuryEntries();
std::vector<std::string> HomefieldEntries();
std::vector<std::string> MinuteEntries();
std::vector<std::string> ChallengeEntries();
std::vector<std::string> GameEraEntries();
std::vector<std::string> PenaltyEntries();
std::vector<std::string> PlayClockEntries();  // "5 seconds" .. "180 seconds"

// The controls for the rules, as the editor shows them at each opening. Showing repairs the rules
// in memory where the controls cannot show them: an unknown league type becomes "P", a home-field
// level above 5 becomes 0.
RulesControls ShowRules(RulesRecord& rules);

// What a choice in a list stores at once (the usage, minutes, challenge, home-field, penalty and
// play-clock lists); the game-era and injury lists wait for Save. A list without selection leaves
// its rule as it is.
void StoreListChoices(const RulesControls& c, RulesRecord& rules);

// "Default Usage Penalties": the season lists at 110, 120, 140 per cent, the game lists at 10, 20,
// 30 per cent.
void DefaultUsagePenalties(RulesControls& c);

enum class RulesSaveResult { Saved, InvalidYear, InvalidSeasonLength };

// Save: stores every control into `rules`. A year outside 1919..2020 (text that is no number reads
// as 0) stops after the postgame injuries and the injury frequency; a season length outside 0..255
// stops before anything else is stored. The caller writes the rules only when Saved.
RulesSaveResult StoreRules(const RulesControls& c, RulesRecord& rules);

// The numeric value of a typed text as the editor reads it: leading blanks, a sign, digits and
// a decimal part; 0 when it does not start with a number.
double TypedNumber(const std::string& text);

}  // namespace huddle
