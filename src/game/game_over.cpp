/*
 * Covers what happens between the end of a game and the closing of its window: wording the result,
 * offering two mails, sending them, and resetting the session. Both senders first set a flag in
 * the game, which MailButtonsOf reads, then load the address book, build a message and hand it to
 * the caller's send function. The title made from the two team slots serves as mail subject and as
 * the stem of the archive's file names. CloseFinishedGame empties those slots, so the mails have
 * to be sent before it runs.
 */
#include "game/game_over.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "boxscore/box_file.h"
#include "boxscore/box_score.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/session.h"
#include "common/zip_archive.h"
#include "game/game_checkpoint.h"
#include "league/small_files.h"
#include "season/report_mail.h"

namespace huddle {
namespace fs = std::filesystem;

namespace {

// A score as the title writes it: a leading blank for a number that is not negative.
std::string ScoreText(int32_t score) {
  return (score >= 0 ? " " : "") + std::to_string(score);
}

// The path of `name` in the league folder; a name that could leave it throws.
fs::path LeagueFile(const Session& session, const std::string& name) {
  const std::optional<fs::path> path = FileInFolder(session.setup.LeagueFolder, name);
  if (!path) throw std::runtime_error("not a plain file name: " + name);
  return *path;
}

// Loads the address book; false when it could not be read from the league folder.
bool AddressBookLoaded(Session& session) {
  // The loader's result is inverted: a true value from it counts as not loaded.
  return !LoadAddressBook(session.setup, session.league);
}

}  // namespace

std::string GameOverTitle(const Game& game, const TeamSlots& slots) {
  // Slot 1 comes before slot 2, and ScoreText brings its own blank, so 21 to 17 reads as first
  // city, " 21", a blank, second city, " 17".
  return std::string(RTrim(slots.SlotTeams[1].City)) + ScoreText(game.Score[1]) + " " +
         std::string(RTrim(slots.SlotTeams[2].City)) + ScoreText(game.Score[2]);
}

std::string GameOverFileStem(std::string_view title) {
  return WithoutPathCharacters(title);
}

GameOverMailButtons MailButtonsOf(const Game& game) {
  GameOverMailButtons buttons;
  buttons.frame = game.NetClient != "Y" && game.GameType != "E";
  buttons.boxScore = buttons.frame && game.BoxScoreMailed != 1;
  buttons.gameData = buttons.frame && game.StatisticianDataSent != 1;
  return buttons;
}

std::string PlayoffAdvanceText(const Game& game, const TeamSlots& slots) {
  if (game.PlayoffGame != "Y") return {};
  // A level score counts for slot 1, since slot 2 must have scored strictly more.
  const int winner = game.Score[2] > game.Score[1] ? 2 : 1;
  const TeamRecord& team = slots.SlotTeams[static_cast<size_t>(winner)];
  switch (game.PlayoffGameNumber) {
    case 13:
    case 14:
      return std::string(RTrim(team.City)) + " advances to the Huddle Championship!";
    case 15:
      return "Congratulations to " + std::string(Trim(team.CoachName)) + " on your Huddle Championship!";
    default:
      return std::string(RTrim(team.City)) + " advances to the next round of the playoffs!";
  }
}

void MarkGameJustFinished(Session& session) {
  Game& g = session.game;
  // Each step stores a constant, so running this at opening and again at closing gives the same
  // result. The teams and scores stay, which the title and the mails still need.
  session.GameJustFinished = "Y";
  g.LeagueGame = "N";
  g.QuickPlayMode = "N";
  g.QuickGame = "N";
  g.SideController[1] = "H";
  g.SideController[2] = "H";
}

void CloseFinishedGame(Session& session) {
  MarkGameJustFinished(session);
  Game& g = session.game;
  session.NewsNeedsRebuild = "Y";
  g.GameInProgress = "N";
  TeamSlots& slots = session.slots;
  // A default TeamSlots supplies the blank values; copying single members from it leaves the rest
  // of the slots as they are.
  const TeamSlots empty;
  slots.SlotAnalysisRecords = empty.SlotAnalysisRecords;
  slots.SlotStats = empty.SlotStats;
  slots.SlotPlayers = empty.SlotPlayers;
  slots.SlotTeams = empty.SlotTeams;
  g.NetHostSide = 0;
  g.NetClientSide = 0;
}

std::string StatisticianAddress(const AddressBookRecord& book) {
  const size_t m = book.StatisticianMember;
  // The range is tested before m is used as an index, and members count from 1, so 0 means no
  // statistician.
  if (m < 1 || m > static_cast<size_t>(kAddressBookMembers)) return {};
  if (book.MemberInUse[m] != 1 || Trim(book.MemberNames[m]).size() <= 2 ||
      Trim(book.MemberEmails[m]).size() <= 6)
    return {};
  return Cp1252ToUtf8(RTrim(book.MemberEmails[m]));
}

MailOutcome SendBoxToMembers(Session& session, std::string_view style, std::string_view today,
                             const MailSender& send) {
  // Set before anything can fail, so MailButtonsOf reports this button off after every outcome, a
  // failure included.
  session.game.BoxScoreMailed = 1;
  Messages& messages = *session.messages;
  const Report box = MailedBoxScore(session, style, today);
  if (!AddressBookLoaded(session)) {
    messages.Show(kBoxMailFailedMessage, kBoxMailFailedMessage);
    return MailOutcome::Failed;
  }
  std::vector<std::string> lines;
  lines.reserve(box.lines.size());
  // The box text is in code page 1252 while the mail takes UTF-8, so each line is converted before
  // the message is built.
  for (const std::string& line : box.lines) lines.push_back(Cp1252ToUtf8(line));
  std::optional<MailMessage> mail = BuildReportMail(lines, session.league.AddressBook[1]);
  if (!mail) {
    messages.Show(kNoBoxMembersMessage, kNoBoxMembersMessage);
    return MailOutcome::NoRecipients;
  }
  mail->subject = Cp1252ToUtf8(GameOverTitle(session.game, session.slots));
  if (!send(*mail)) {
    messages.Show(kBoxMailFailedMessage, kBoxMailFailedMessage);
    return MailOutcome::Failed;
  }
  return MailOutcome::Sent;
}

fs::path WriteStatisticianArchive(Session& session, std::string_view title, std::string_view today) {
  Game& g = session.game;
  const std::string stem = GameOverFileStem(title);
  // ReadBoxFile gets the whole session to fill, so the path is copied first and put back after the
  // read.
  const std::string boxFile = g.BoxFilePath;
  if (Trim(boxFile).empty()) throw std::runtime_error("the game has no box file");
  ReadBoxFile(session, LeagueFile(session, boxFile), false);
  g.BoxFilePath = boxFile;
  const fs::path data = LeagueFile(session, stem + ".xbx");
  WriteBoxFile(session, data, BoxWriteOptions{.Today = std::string(today)});
  const fs::path archive = LeagueFile(session, stem + ".zip");
  const ZipResult zipped = CreateZipArchive(archive, {ZipMember{data, stem + ".xbx"}});
  // The failed result becomes an exception, so the caller handles it like a bad file name or a
  // missing box file.
  if (!zipped.Ok()) throw std::runtime_error(zipped.detail);
  return archive;
}

MailOutcome SendGameDataToStatistician(Session& session, std::string_view today, const MailSender& send) {
  Game& g = session.game;
  g.StatisticianDataSent = 1;
  Messages& messages = *session.messages;
  auto failed = [&messages] {
    messages.Show(kBoxMailFailedMessage, kBoxMailFailedMessage);
    return MailOutcome::Failed;
  };
  if (!AddressBookLoaded(session)) return failed();
  const std::string address = StatisticianAddress(session.league.AddressBook[1]);
  // Checked before the archive is written, so a league without a statistician gets no new files.
  if (address.empty()) {
    messages.Show(kNoStatisticianMessage, kNoStatisticianMessage);
    return MailOutcome::NoRecipients;
  }
  // Made before the archive step reads the box file into the session, and reused for the subject,
  // so subject and file names agree.
  const std::string title = GameOverTitle(g, session.slots);
  MailMessage mail;
  try {
    mail.attachments.push_back(WriteStatisticianArchive(session, title, today));
  } catch (const std::exception&) {
    return failed();
  }
  mail.subject = Cp1252ToUtf8(title) + " .xbx game file";
  mail.body = std::string(kStatisticianMailText) + "\r\n" + Cp1252ToUtf8(title) + "    ";
  mail.recipients.push_back(address);
  if (!send(mail)) return failed();
  return MailOutcome::Sent;
}

}  // namespace huddle
