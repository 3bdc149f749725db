#include "league/rules_file.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "league/league.h"
#include "league/quoted_items.h"

namespace huddle {

namespace {

// Walks the items group by group; a group that starts at the end of the items is not read, and
// one cut short keeps its remaining values.
class ItemCursor {
 public:
  explicit ItemCursor(std::vector<std::string> items) : items_(std::move(items)) {}
  bool AtEnd() const { return next_ >= items_.size(); }
  void Text(std::string& into) {
    if (!AtEnd()) into = items_[next_++];
  }
  void Number(int32_t& into) {
    if (!AtEnd()) into = static_cast<int32_t>(QuotedItemNumber(items_[next_++]));
  }

 private:
  std::vector<std::string> items_;
  size_t next_ = 0;
};

// The default lines appended behind a legacy text, so that a short text still delivers every
// group; they carry the values the items already hold.
std::string DefaultLines(const LegacyRulesText& t) {
  auto q = [](const std::string& s) { return QuotedItem(s); };
  std::string text;
  text += "2006,16," + q("Y") + "," + q("Y") + "," + q(t.UnusedOptionText) + "," + q(t.RulesTextOption) + "\r\n";
  text += q(t.ReturnerUsageRule) + "," + q(t.CommentText) + "," + std::to_string(t.KickoffYardLine) + "," +
          q(t.UnusedGroup5Text) + "," + q(t.GameUsageText) + "," + q("ENDLINE") + "\r\n";
  text += q("LINE+7") + "," + q("P") + "," + q(t.TickerText) + "," + q(t.SalaryCapText) + "," +
          q(t.LeagueNameText) + "," + q(t.CommentText) + "\r\n";
  text += std::to_string(t.SalaryCapThousands) + "\r\n";
  return text;
}

// Stores a whole number into a narrower field; a value that does not fit leaves the field as it is.
template <class T>
void StoreIfFits(T& field, int32_t value) {
  if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max()) {
    field = static_cast<T>(value);
  }
}

uint8_t OnUnlessNo(const std::string& text) { return text == "NO" ? 0 : 1; }

// The seven groups of the legacy text hold 6 + 1 + 1 + 1 + 3 + 6 + 1 items.
constexpr size_t kLegacyRulesItems = 19;

}  // namespace

void ReadLegacyRulesText(std::string_view stored, LegacyRulesText& t) {
  std::string text(stored);
  text += DefaultLines(t);
  ItemCursor in(ReadQuotedItems(text, kLegacyRulesItems));
  // Group 1: season, games, two-point tries, home-field advantage, two option texts.
  if (!in.AtEnd()) {
    in.Number(t.RulesTextYear);
    in.Number(t.RulesTextGames);
    in.Text(t.TwoPointText);
    in.Text(t.HomefieldText);
    in.Text(t.UnusedOptionText);
    in.Text(t.RulesTextOption);
  }
  if (!in.AtEnd()) in.Text(t.ReturnerUsageRule);
  if (!in.AtEnd()) in.Text(t.CommentText);
  if (!in.AtEnd()) in.Number(t.KickoffYardLine);
  if (!in.AtEnd()) {
    in.Text(t.UnusedGroup5Text);
    in.Text(t.GameUsageText);
    in.Text(t.GoalpostText);
  }
  if (!in.AtEnd()) {
    in.Text(t.UnusedGroup6Text);
    in.Text(t.RulesTextLeagueKind);
    in.Text(t.TickerText);
    in.Text(t.SalaryCapText);
    in.Text(t.LeagueNameText);
    in.Text(t.CommentText);
  }
  if (!in.AtEnd()) in.Number(t.SalaryCapThousands);
  if (Trim(t.LeagueNameText).empty()) t.LeagueNameText = "League";
}

void ApplyLegacyRulesText(const LegacyRulesText& t, RulesRecord& rules) {
  StoreIfFits(rules.RulesYear, t.RulesTextYear);
  StoreIfFits(rules.SeasonGames, t.RulesTextGames);
  rules.TwoPointConversions = OnUnlessNo(t.TwoPointText);
  rules.HomefieldAdvantage = OnUnlessNo(t.HomefieldText);
  rules.SeasonUsagePenalties = OnUnlessNo(t.ReturnerUsageRule);
  rules.GameUsagePenalties = OnUnlessNo(t.GameUsageText);
  StoreIfFits(rules.KickoffLine, t.KickoffYardLine);
  rules.MissedFieldGoalLine = "";
  rules.LeagueKind = t.RulesTextLeagueKind.substr(0, 1);
  rules.TenMinuteTicker = t.TickerText == "YES" ? "Y" : " ";
  rules.SalaryCapOn = t.SalaryCapText == "YES" ? 1 : 0;
  rules.SalaryCap = t.SalaryCapThousands;
  rules.LeagueName = t.LeagueNameText;
  rules.GoalpostLocation = t.GoalpostText;
  // The older texts' usage rules do not carry over to the current usage model, nor does fatigue:
  // the marker keeps the repair of an unmarked record from turning it back on.
  rules.SeasonUsagePenalties = 0;
  rules.GameUsagePenalties = 0;
  rules.QuarterbackUsagePenalties = 0;
  rules.GameFatigue = 0;
  rules.GameFatigueMarker = 99;
}

void RepairRules(RulesRecord& r, LegacyRulesText& text, int firstTeamSeasonYear) {
  if (r.RulesYear < 1900 || r.RulesYear > 2100) {
    r.RulesYear = 2006;
    r.SeasonGames = 16;
    r.MissedFieldGoalLine = "LINE+7";
    r.GoalpostLocation = "ENDLINE";
    r.KickoffLine = 30;
    r.HomefieldAdvantage = 1;
    r.TenMinuteTicker = "N";
    r.InjuriesOn = 1;
  }
  if (r.InjuryFrequency == 0 || r.InjuryFrequency > 5) r.InjuryFrequency = 3;
  std::string_view kind = RTrim(r.LeagueKind);
  if (kind != "P" && kind != "C" && kind != "D") r.LeagueKind = "P";
  if (text.RulesTextYear < 1920) text.RulesTextYear = 2006;

  std::string_view missedLine = Trim(r.MissedFieldGoalLine);
  if (missedLine != "20" && missedLine != "LINE" && missedLine != "LINE+7") {
    if (r.RulesYear >= 1973 && r.RulesYear <= 1994) {
      r.MissedFieldGoalLine = "LINE";
    } else if (r.RulesYear >= 1972) {
      r.MissedFieldGoalLine = "LINE+7";
    } else {
      r.MissedFieldGoalLine = "20";
    }
  }

  if (r.NetClockMarker != 77) {
    r.NetPlayClock = 0;
    r.NetOffensePlayClockIndex = 15;
    r.NetDefensePlayClockIndex = 15;
    r.NetClockMarker = 77;
  }
  if (r.GameFatigueMarker != 99) {
    r.GameFatigue = 1;
    r.GameFatigueMarker = 99;
  }
  if (r.QuarterMinutesMarker != 1) {
    r.QuarterMinutes = 15;
    r.QuarterMinutesMarker = 1;
  }

  if (r.ChallengesPerTeam > 9) r.ChallengesPerTeam = 9;
  if (r.ChallengesMarker != 7) {
    r.ChallengesPerTeam = firstTeamSeasonYear > 1984 ? 2 : 0;
    r.ChallengesMarker = 7;
  }

  if (r.PrePlayAnalysisMarker != 99) {
    r.PrePlayAnalysis = 1;
    r.PrePlayAnalysisMarker = 99;
  }
  if (r.HighSchoolRules > 1) r.HighSchoolRules = 0;

  if (r.OvertimeMarker != 1) {
    int firstOvertimeSeason = RTrim(r.LeagueKind) == "C" ? 2000 : 1973;
    r.PlayOvertime = text.RulesTextYear >= firstOvertimeSeason ? 1 : 0;
    r.OvertimeMarker = 1;
    r.Reserved22 = 1;
  }

  if (r.PostgameInjuriesMarker != 99) r.PostgameInjuries = 1;
  r.PostgameInjuriesMarker = 99;

  if (r.UsageLevelsMarker != 7) {
    r.SeasonUsageLevels[1] = 2;
    r.SeasonUsageLevels[2] = 5;
    r.SeasonUsageLevels[3] = 8;
    r.GameUsageLevels[1] = 1;
    r.GameUsageLevels[2] = 4;
    r.GameUsageLevels[3] = 7;
    r.UsageLevelsMarker = 7;
  }

  if (r.PenaltyLevelMarker != 1) r.PenaltyLevel = 0;
  r.PenaltyLevelMarker = 1;
  if (r.GameEra > 11) r.GameEra = 0;
  if (r.HomefieldLevel > 5) r.HomefieldLevel = 0;
}

void LoadRulesFiles(const fs::path& leagueFolder, int firstTeamSeasonYear, League& league) {
  // Each step runs even when an earlier one failed: the repairs always leave usable rules.
  try {
    RecordFile file(leagueFolder, kRulesFileName, kRulesSlotLength);
    file.Touch();
    file.Read(1, league.LeagueRules);
  } catch (const std::exception&) {
  }
  try {
    fs::path legacy = ResolveFile(leagueFolder, kLegacyRulesFileName);
    if (RegularFileLength(legacy) > kLegacyRulesMinLength) {
      ReadLegacyRulesText(ReadFileText(legacy, kQuotedTextReadLimit), league.RulesText);
      ApplyLegacyRulesText(league.RulesText, league.LeagueRules);
    }
  } catch (const std::exception&) {
  }
  RepairRules(league.LeagueRules, league.RulesText, firstTeamSeasonYear);
  try {
    SaveRules(leagueFolder, league.LeagueRules);
  } catch (const std::exception&) {
  }
}

void SaveRules(const fs::path& leagueFolder, const RulesRecord& rules) {
  fs::path legacy = ResolveFile(leagueFolder, kLegacyRulesFileName);
  // The legacy text is only ever read from a regular file: a link of its name is replaced by an
  // empty file, and a folder or device of its name, which no load reads, is left alone.
  const EntryKind kind = EntryKindOf(legacy);
  if (kind == EntryKind::kMissing || kind == EntryKind::kLink ||
      (kind == EntryKind::kRegular && RegularFileLength(legacy) != 0)) {
    ReplaceFile(legacy, std::string_view());
  }

  RecordFile file(leagueFolder, kRulesFileName, kRulesSlotLength);
  auto packed = PackRecord(rules);
  auto stored = file.ReadSlot(1);
  if (file.Length() < packed.size() || !std::equal(packed.begin(), packed.end(), stored.begin())) {
    file.WriteSlot(1, packed);
  }
}

}  // namespace huddle
