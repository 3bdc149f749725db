#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "league/rules_record.h"

namespace huddle {

struct League;

// The items of the legacy rules text "RULES" of older versions, kept after a conversion: some are
// read by the engine, and a later conversion in the same run starts from them.
struct LegacyRulesText {
  int32_t RulesTextYear = 0;  // read by a turnover formula
  int32_t RulesTextGames = 0;
  std::string TwoPointText;
  std::string HomefieldText;
  std::string UnusedOptionText;
  std::string RulesTextOption;
  std::string ReturnerUsageRule;  // read by the kick resolvers; "NO" = season usage penalties off
  std::string CommentText;        // the group-3 text, later replaced by the last item of group 6
  int32_t KickoffYardLine = 0;
  std::string UnusedGroup5Text;
  std::string GameUsageText;
  std::string GoalpostText;
  std::string UnusedGroup6Text;
  std::string RulesTextLeagueKind;  // read by the coin-toss window and the narration
  std::string TickerText;
  std::string SalaryCapText;
  std::string LeagueNameText;
  int32_t SalaryCapThousands = 0;
};

inline constexpr const char* kLegacyRulesFileName = "RULES";
// A "RULES" file longer than this still holds a legacy text to convert.
inline constexpr uint64_t kLegacyRulesMinLength = 10;

// Reads the items of a legacy "RULES" text into `text`, group by group; the groups the text does
// not reach are taken from the default lines that follow it (built from `text`'s own values).
void ReadLegacyRulesText(std::string_view stored, LegacyRulesText& text);

// Copies a converted legacy text into the rules record; the usage penalties and game fatigue are
// then off whatever the text said.
void ApplyLegacyRulesText(const LegacyRulesText& text, RulesRecord& rules);

// The defaults and range repairs every loaded rules record receives, behind their markers.
// `firstTeamSeasonYear` decides the replay challenges of a record that never had them set.
void RepairRules(RulesRecord& rules, LegacyRulesText& text, int firstTeamSeasonYear);

// The rules part of the rules load, in the league folder: reads record 1 of "FbRules" into
// league.LeagueRules (a missing file reads as zeros), converts a legacy "RULES" text once, applies
// the defaults and repairs, and saves. Each step runs even when an earlier one failed.
void LoadRulesFiles(const std::filesystem::path& leagueFolder, int firstTeamSeasonYear, League& league);

// Writes the rules as record 1 of "FbRules" and leaves "RULES" empty. Files already holding
// exactly that are not written again. Errors reach the caller.
void SaveRules(const std::filesystem::path& leagueFolder, const RulesRecord& rules);

}  // namespace huddle
