#pragma once
// The rules of the window that zips league files for mailing, without its widgets: the archive
// name, the games listed for their box files, and the files and mail text of the ticked groups.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/mail.h"
#include "common/zip_archive.h"
#include "league/league_list.h"
#include "league/small_files.h"
#include "season/league_folders.h"

namespace huddle {

struct Session;

inline constexpr const char* kDefaultZipName = "LeagueFile.zip";
inline constexpr const char* kZipMailHeading = "The attached zipped league files include:";

// The archive name for the typed text: trimmed, ".zip" added unless its last four characters are
// ".ZIP" in any case. Nothing for a blank text, or for one that is not a plain file name (the
// archive is written in the league folder and nowhere else).
std::optional<std::string> ZipArchiveName(std::string_view typed);

// One game of "SCORES" as the window lists it.
struct ZipGameRow {
  int gameNumber = 0;  // names the box file "BOX<n>.BOX"
  std::string score;   // "Dallas 24 Green Bay 17 ": trimmed cities, each score after a space
  std::string week;    // the week without a leading space
};

// The games of "SCORES" newest first: round(length / 80) games, each read from its first record.
std::vector<ZipGameRow> ZipGames(const std::filesystem::path& leagueFolder, const CityNameList& cities);

// The groups the user ticked.
struct ZipChoices {
  bool players = false;
  bool rules = false;
  bool schedule = false;
  bool records = false;
  bool boxScores = false;
  bool coaches = false;
  bool addressBook = false;
};

// What a run zips: the file names of the league folder in the order they are added (a name may
// come twice when two groups share it) and the mail text, each line ended by "\r\n".
struct ZipPlan {
  std::vector<std::string> files;
  std::string mailText;
};

// The files and mail text of the ticked groups, `markedGames` being the game numbers of the marked
// rows in row order.
ZipPlan PlanLeagueZip(const ZipChoices& choices, const CityNameList& cities,
                      const std::vector<int>& markedGames);

inline constexpr const char* kEmptyAddressBookMessage = "Your league address book is empty!";
inline constexpr const char* kNoZipNameMessage = "You must specify a zip file!";
inline constexpr const char* kZipNameNotPlainMessage = "The zip file name must be a plain file name!";
inline constexpr const char* kZipMailFailedMessage = "Unable to send files!";

// The mail of a zipped archive: none when no member of `book` (1..50) is in use with an e-mail
// address of more than 6 and a name of more than 2 characters (blanks cut at both ends). Otherwise
// the subject is the trimmed league name + " League Files", the text `mailText` and seven blanks, the
// archive attached, and the recipients the members in use who want reports and have an address of
// more than 6 characters, in member order (possibly none).
std::optional<MailMessage> BuildLeagueZipMail(const AddressBookRecord& book,
                                              const std::filesystem::path& archive,
                                              const std::string& mailText);

// Writes `archive` holding the files of `files` that `leagueFolder` has, each found
// case-insensitively and stored under its name there; a file the league does not have is left out,
// a file named twice goes in once. With none of them there the archive cannot be written
// (WriteFailed) and an old archive of that name stays.
ZipResult ZipLeagueFiles(const std::filesystem::path& leagueFolder, const std::filesystem::path& archive,
                         const std::vector<std::string>& files);

// What Begin Zip zips: the typed archive name, the ticked groups and the game numbers of the marked
// rows in row order.
struct LeagueZipRequest {
  std::string typedName;
  ZipChoices choices;
  std::vector<int> markedGames;
};

// Begin Zip of the league zip window: the archive of the request in the league folder, then the
// offer to mail it to the league's members through `send`. Refused with a message and nothing
// written for a blank name ("You must specify a zip file!") or one that is not a plain file name.
// An archive that cannot be written gives "Unable to create <name>!" and no mail offer. A mail
// that finds nobody to go to ("Your league address book is empty!") leaves the window open; a mail
// with no recipient, an address book that cannot be read and a failed `send` give "Unable to send
// files!". True when the window hides (the archive was saved).
bool BeginLeagueZip(Session& session, const LeagueZipRequest& request,
                    const std::function<bool(const MailMessage&)>& send, const BusyPointer& busy = {});

}  // namespace huddle
