#pragma once

// The game-over window's rules: the game title, which mail buttons it offers, the playoff
// announcement, the two mails (box score to the members, game data to the league statistician)
// and the reset when the window closes. Mail goes through the `send` the window gives (the program's
// mail adapter); every step that can fail reports "Unable to send boxscore!", never success.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/mail.h"

namespace huddle {

struct AddressBookRecord;
struct Game;
struct Session;
struct TeamSlots;

inline constexpr const char* kBoxMailFailedMessage = "Unable to send boxscore!";
inline constexpr const char* kNoBoxMembersMessage = "No members are specified to receive game boxes!";
inline constexpr const char* kNoStatisticianMessage =
    "You must specify a statistician in your league address book!";
inline constexpr const char* kStatisticianMailText =
    "Attached please find the following .xbx file in zipped format:";

using MailSender = std::function<bool(const MailMessage&)>;

// How a mail button's work ended: the window disables the button after Sent and Failed, and
// leaves it enabled when nobody was there to receive the mail.
enum class MailOutcome { Sent, NoRecipients, Failed };

// "<visitor city> <score> <home city> <score>", the cities trimmed at the right.
std::string GameOverTitle(const Game& game, const TeamSlots& slots);

// The title as a file name stem: characters that cannot stand in a plain file name dropped.
std::string GameOverFileStem(std::string_view title);

// Which mail buttons the window enables: none on a network client or in an exhibition; each only
// until it was used for this game.
struct GameOverMailButtons {
  bool frame = false;
  bool boxScore = false;
  bool gameData = false;
};
GameOverMailButtons MailButtonsOf(const Game& game);

// The announcement of a playoff game's winner (the home side when it scored more, else the
// visitor); empty outside the playoffs.
std::string PlayoffAdvanceText(const Game& game, const TeamSlots& slots);

// The flags the window sets when it opens and again when it closes: the game just finished, no
// quick or league game running, both sides human.
void MarkGameJustFinished(Session& session);

// "E&xit": MarkGameJustFinished, then no game in progress, the team slots emptied, no network
// sides, and the main window's news rebuilt at its next activation.
void CloseFinishedGame(Session& session);

// The statistician's address (UTF-8, trimmed at the right): the book's statistician member when
// that member is in use with a name of more than 2 and an e-mail address of more than 6 characters;
// empty otherwise.
std::string StatisticianAddress(const AddressBookRecord& book);

// "Send Box To League Members" with the box text of `style`: marks the box score sent, loads the
// address book and mails the box score and play-by-play to every member who wants game reports.
// Says kNoBoxMembersMessage when nobody does, and kBoxMailFailedMessage when the address book or
// the mail fails.
MailOutcome SendBoxToMembers(Session& session, std::string_view style, std::string_view today,
                             const MailSender& send);

// The statistician's game data: the game's box file (BoxFilePath) read back and written again as
// "<stem>.xbx" in the league folder, then "<stem>.zip" holding it; both files stay. Returns the
// archive; throws std::runtime_error when a step fails. BoxFilePath is kept.
std::filesystem::path WriteStatisticianArchive(Session& session, std::string_view title,
                                               std::string_view today);

// "Send Game Data To League Statistician": marks the data sent, checks the statistician (saying
// kNoStatisticianMessage when there is none), writes the archive and mails it to the statistician.
// Says kBoxMailFailedMessage when a step fails.
MailOutcome SendGameDataToStatistician(Session& session, std::string_view today, const MailSender& send);

}  // namespace huddle
