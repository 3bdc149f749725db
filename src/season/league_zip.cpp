/*
 * Turns the user's choices for a league zip into an archive in the league folder and, if wanted, a
 * mail carrying it. BeginLeagueZip drives the run: it settles the archive name, has PlanLeagueZip
 * list file names and mail text, passes the names to ZipLeagueFiles, and only after a successful
 * write offers the mail made by BuildLeagueZipMail. ZipGames stands apart from that run and
 * supplies the rows from which games are marked. The plan is made from the ticks alone; whether a
 * file exists is tested later, when the archive members are gathered.
 */
#include "season/league_zip.h"

#include <exception>

#include "boxscore/box_text_file.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"
#include "common/rounding.h"
#include "common/session.h"
#include "engine/score_records.h"

namespace huddle {

namespace fs = std::filesystem;

std::optional<std::string> ZipArchiveName(std::string_view typed) {
  std::string name(Trim(typed));
  if (name.empty()) return std::nullopt;
  // The length test must come first: for a shorter name `size() - 4` would wrap round and substr
  // would throw. So "wk5" becomes "wk5.zip", while "wk5.Zip" stays as typed.
  if (name.size() < 4 || UpperCase(name.substr(name.size() - 4)) != ".ZIP") name += ".zip";
  if (!IsPlainFileName(name)) return std::nullopt;
  return name;
}

std::vector<ZipGameRow> ZipGames(const fs::path& leagueFolder, const CityNameList& cities) {
  const fs::path scores = ResolveFile(leagueFolder, kScoresFileName);
  int64_t length = 0;
  try {
    // A missing file, or one whose length cannot be read, counts as length 0 and gives an empty
    // list instead of an error.
    if (EntryKindOf(scores) == EntryKind::kRegular) length = static_cast<int64_t>(RegularFileLength(scores));
  } catch (const std::exception&) {
    length = 0;
  }
  // Each game takes two records, one per team. A partial pair is rounded, with halves going to the
  // even number: 200 bytes / 80 = 2.5 gives 2 games, 280 / 80 = 3.5 gives 4.
  const int games = RoundHalfEven(static_cast<double>(length) / (2 * kScoreRecordLength));
  // The location is a byte read from the file, so one beyond the city list gives an empty name
  // instead of an out-of-range read.
  auto city = [&](uint8_t location) {
    return location < cities.size() ? std::string(RTrim(cities[location])) : std::string();
  };
  std::vector<ZipGameRow> rows;
  for (int g = games; g >= 1; --g) {
    // Record numbers start at 1, so game 3 is read from record 5; its second record, 6, is not
    // needed because the first holds both teams and both scores.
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
    // City names are indexed by location from 1, and the location is also the roster file's
    // extension: a city at location 7 adds "FB3.7". Locations with a blank name add nothing.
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
    // The two scouting files are also in the players group, so ticking both groups lists them
    // twice.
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
  // This test asks for a name but ignores the report flag, while the recipient loop below does the
  // opposite. A book can therefore pass here and still give a mail without recipients.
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

ZipResult ZipLeagueFiles(const fs::path& leagueFolder, const fs::path& archive,
                         const std::vector<std::string>& files) {
  std::vector<ZipMember> members;
  for (const std::string& name : files) {
    const fs::path file = ResolveFile(leagueFolder, name);
    // Storing the resolved path's own file name keeps the spelling found on disk, not the one in
    // the plan. Repeated names are passed on as they come, so storing them once is left to
    // CreateZipArchive.
    if (EntryKindOf(file) == EntryKind::kRegular) members.push_back({file, file.filename().string()});
  }
  return CreateZipArchive(archive, members);
}

bool BeginLeagueZip(Session& session, const LeagueZipRequest& request,
                    const std::function<bool(const MailMessage&)>& send, const BusyPointer& busy) {
  Messages& messages = *session.messages;
  auto setBusy = [&](bool on) {
    if (busy) busy(on);
  };
  // Blank text is tested separately because ZipArchiveName returns nothing for both a blank and a
  // non-plain name, and the two have different messages.
  if (Trim(request.typedName).empty()) {
    messages.Show(kNoZipNameMessage);
    return false;
  }
  // The archive is written in the league folder and nowhere else.
  const std::optional<std::string> name = ZipArchiveName(request.typedName);
  if (!name) {
    messages.Show(kZipNameNotPlainMessage);
    return false;
  }
  const fs::path& league = session.setup.LeagueFolder;
  // Joining an absolute path would replace the league folder, so this line depends on the
  // plain-name check above.
  const fs::path archive = league / *name;
  const ZipPlan plan = PlanLeagueZip(request.choices, session.league.CityNames, request.markedGames);
  setBusy(true);
  const ZipResult zipped = ZipLeagueFiles(league, archive, plan.files);
  setBusy(false);
  if (!zipped.Ok()) {
    messages.Show("Unable to create " + *name + "!", "Zip League Files", MessageIcon::Critical);
    return false;
  }

  messages.Show("The file '" + *name + "' has been saved in the folder " + league.string());
  const std::string question = "Would you like to send the file '" + *name + "' to league members?";
  if (!messages.AskYesNo(question, question)) return true;
  // A true result from LoadAddressBook is handled as failure. The archive is already saved by
  // then, so the function still returns true.
  if (LoadAddressBook(session.setup, session.league)) {
    messages.Show(kZipMailFailedMessage);
    return true;
  }
  const std::optional<MailMessage> mail =
      BuildLeagueZipMail(session.league.AddressBook[1], archive, plan.mailText);
  if (!mail) {
    messages.Show(kEmptyAddressBookMessage, kEmptyAddressBookMessage);
    return false;
  }
  // Members on the book, but none who wants the files: there is nobody to send them to.
  bool sent = false;
  // With no recipients `send` is not called and `sent` stays false, which leads to the same
  // message as a failed send.
  if (!mail->recipients.empty()) {
    setBusy(true);
    sent = send(*mail);
    setBusy(false);
  }
  if (!sent) messages.Show(kZipMailFailedMessage);
  return true;
}

}  // namespace huddle
