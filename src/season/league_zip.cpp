#include "season/league_zip.h"

#include <exception>

#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "engine/score_records.h"

namespace huddle {

namespace fs = std::filesystem;

std::optional<std::string> ZipArchiveName(std::string_view typed) {
  std::string name(Trim(typed));
  if (name.empty()) return std::nullopt;
  if (name.size() < 4 || UpperCase(name.substr(name.size() - 4)) != ".ZIP") name += ".zip";
  if (!IsPlainFileName(name)) return std::nullopt;
  return name;
}

std::vector<ZipGameRow> ZipGames(const fs::path& leagueFolder, const CityNameList& cities) {
  const fs::path scores = ResolveFile(leagueFolder, kScoresFileName);
  int64_t length = 0;
  try {
    if (EntryKindOf(scores) == EntryKind::kRegular) length = static_cast<int64_t>(RegularFileLength(scores));
  } catch (const std::exception&) {
    length = 0;
  }
  const int games = RoundHalfEven(static_cast<double>(length) / (2 * kScoreRecordLength));
  auto city = [&](uint8_t location) {
    return location < cities.size() ? std::string(RTrim(cities[location])) : std::string();
  };
  std::vector<ZipGameRow> rows;
  for (int g = games; g >= 1; --g) {
    const ScoreRecord r = ReadScoreRecord(leagueFolder, 2 * static_cast<int64_t>(g) - 1);
    rows.push_back({g,
                    city(r.ScoreTeam) + " " + std::to_string(r.ScorePoints) + " " + city(r.ScoreOpponent) +
                        " " + std::to_string(r.ScoreOpponentPoints) + " ",
                    std::to_string(r.ScoreWeek)});
  }
  return rows;
}

ZipPlan PlanLeagueZip(const ZipChoices& choices, const CityNameList& cities,
                      const std::vector<int>& markedGames) {
  ZipPlan plan;
  auto files = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) plan.files.emplace_back(name);
  };
  auto lines = [&](std::initializer_list<const char*> texts) {
    for (const char* text : texts) plan.mailText += std::string(text) + "\r\n";
  };
  plan.mailText = std::string(kZipMailHeading) + "\r\n\r\n";
  if (choices.players) {
    for (int n = 1; n <= kTeamLocations; ++n)
      if (!RTrim(cities[static_cast<size_t>(n)]).empty()) plan.files.push_back("FB3." + std::to_string(n));
    files({"STAT2000", "PHOTO", "TEAMMISC", "TEAMS", "FbScoutOffense", "FbScoutDefense", "AGENTS", "CITY",
           "DIVISION", "DraftLog", "DraftLogText", "SCORES", "PLAYOFFS"});
    lines({"Players", "Teams", "Scores"});
  }
  if (choices.schedule) {
    files({"SKED"});
    lines({"SKED"});
  }
  if (choices.coaches) {
    files({"FbCoaches", "FbGameplan", "FbScoutOffense", "FbScoutDefense"});
    lines({"FbCoaches", "FbGamePlan", "FbScoutOffense", "FbScoutDefense"});
  }
  if (choices.rules) {
    files({"RULES", "FbRules"});
    lines({"RULES"});
  }
  if (choices.records) {
    files({"RECORDS"});
    lines({"RECORDS"});
  }
  if (choices.addressBook) {
    files({"FBADDRESSBOOK"});
    lines({"FBADDRESSBOOK"});
  }
  if (choices.boxScores) {
    for (int g : markedGames) plan.files.push_back(BoxFileName(g));
    lines({"Boxscore files"});
  }
  return plan;
}

std::optional<MailMessage> BuildLeagueZipMail(const AddressBookRecord& book, const fs::path& archive,
                                              const std::string& mailText) {
  auto email = [&](int m) { return Trim(book.MemberEmails[static_cast<size_t>(m)]); };
  auto inUse = [&](int m) { return book.MemberInUse[static_cast<size_t>(m)] == 1; };
  bool anyone = false;
  for (int m = 1; m <= kAddressBookMembers; ++m)
    anyone = anyone ||
             (inUse(m) && email(m).size() > 6 && Trim(book.MemberNames[static_cast<size_t>(m)]).size() > 2);
  if (!anyone) return std::nullopt;

  MailMessage mail;
  mail.subject = Cp1252ToUtf8(Trim(book.AddressBookLeagueName)) + " League Files";
  mail.body = mailText + std::string(7, ' ');
  mail.attachments.push_back(archive);
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (inUse(m) && book.MemberAutoReport[static_cast<size_t>(m)] == 1 && email(m).size() > 6)
      mail.recipients.push_back(Cp1252ToUtf8(RTrim(book.MemberEmails[static_cast<size_t>(m)])));
  }
  return mail;
}

}  // namespace huddle
