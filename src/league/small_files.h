#pragma once

// The small league files: the record book "RECORDS", the playoff bracket "PLAYOFFS", the draft state
// "DraftLog" and "DraftLogText", the network address book "FBADDRESSBOOK" (all in the league
// folder), and the network game's scratch file "TEMPKVN" in the program folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/record_file.h"

namespace huddle {

struct League;
struct Setup;

inline constexpr const char* kRecordsFile = "RECORDS";
inline constexpr const char* kPlayoffsFile = "PLAYOFFS";
inline constexpr const char* kDraftLogFile = "DraftLog";
inline constexpr const char* kDraftLogTextFile = "DraftLogText";
inline constexpr const char* kAddressBookFile = "FBADDRESSBOOK";
inline constexpr const char* kTransferFile = "TEMPKVN";

inline constexpr size_t kRecordsSlotLength = 30;
inline constexpr size_t kPlayoffsSlotLength = 5000;
inline constexpr size_t kDraftLogSlotLength = 30000;
inline constexpr size_t kDraftLogTextSlotLength = 5000;
inline constexpr size_t kAddressBookSlotLength = 30000;

// Entries 1..100 are the single-game records of the statistic categories, 101..200 the season
// records of the same categories.
inline constexpr int kLeagueRecordCount = 200;
inline constexpr int kDraftRoundRecords = 75;
inline constexpr int kDraftRounds = 50;
inline constexpr int kDraftPicks = 192;
inline constexpr int kAddressBookMembers = 50;
// The draft log's format marker, the character "c".
inline constexpr uint8_t kDraftLogMarker = 99;

// One league record (27 bytes in 30-byte slots).
struct LeagueRecordEntry {
  int16_t RecordMark = 0;
  std::string RecordHolder;  // 10 characters
  std::string RecordTeam;    // 3 characters, the holder's team abbreviation
  std::string RecordDate;    // 12 characters

  template <class Io>
  void Fields(Io& io) {
    io(RecordMark);
    io.Text(RecordHolder, 10);
    io.Text(RecordTeam, 3);
    io.Text(RecordDate, 12);
  }
};

// The playoff bracket (98 bytes, every field a byte, a team being a location 1..192, 0 unknown).
// Seeds 1..8 and 9..16 form two brackets; games 1..8 are the first round, 9 and 10 (from games 1..4)
// and 11 and 12 (from 5..8) the second, 13 (from 9 and 10) and 14 (from 11 and 12) the bracket
// finals, 15 the championship. Each array is 1-based; its element 0 is the spare byte that precedes
// the list in the file.
struct PlayoffRecord {
  std::array<uint8_t, 17> PlayoffSeeds{};
  std::array<uint8_t, 16> PlayoffHome{};
  std::array<uint8_t, 16> PlayoffVisitor{};
  std::array<uint8_t, 16> PlayoffWinner{};
  std::array<uint8_t, 16> PlayoffVisitorScore{};
  std::array<uint8_t, 16> PlayoffHomeScore{};
  uint8_t PlayoffUpdateStats = 0;  // 1: playoff games count into the league statistics

  template <class Io>
  void Fields(Io& io) {
    io(PlayoffSeeds);
    io(PlayoffHome);
    io(PlayoffVisitor);
    io(PlayoffWinner);
    io(PlayoffVisitorScore);
    io(PlayoffHomeScore);
    io(PlayoffUpdateStats);
  }
};

// The draft state (19500 bytes).
struct DraftLogRecord {
  uint8_t DraftPositionFilter = 0;  // the draft window's position filter
  uint8_t DraftMode = 0;            // 1 "Manual Draft", 2 "Round-By-Round"
  uint8_t DraftRoundCount = 0;      // 1..50
  uint8_t DraftStyle = 0;           // 1 loop (order reverses in even rounds), 2 standard
  uint8_t DraftPause = 0;           // 1 after each pick, 2 after each round, 3 after the draft
  uint8_t Spare5 = 0;               // cleared when the format marker is added
  uint8_t Spare6 = 0;
  // By pick, then round: see PickOwner and PickMade.
  std::array<uint8_t, kDraftPicks * kDraftRounds> PickOwners{};
  std::array<uint8_t, kDraftPicks * kDraftRounds> PicksMade{};
  // By team location 1..192 at index location - 1: 0 human, 1 computer.
  std::array<uint8_t, kDraftPicks> GeneralManagerKinds{};
  uint8_t DraftLogMarker = 0;
  std::array<uint8_t, 100> Spare{};

  // The team location that owns pick 1..192 of round 1..50 (0 = no pick).
  uint8_t& PickOwner(int pick, int round) { return PickOwners.at(PickIndex(pick, round)); }
  // 1 when pick 1..192 of round 1..50 has been made.
  uint8_t& PickMade(int pick, int round) { return PicksMade.at(PickIndex(pick, round)); }
  // 0 human, 1 computer general manager of team location 1..192.
  uint8_t& GeneralManagerKind(int location) {
    return GeneralManagerKinds.at(static_cast<size_t>(location - 1));
  }

  static size_t PickIndex(int pick, int round) {
    return static_cast<size_t>((pick - 1) * kDraftRounds + (round - 1));
  }

  template <class Io>
  void Fields(Io& io) {
    io(DraftPositionFilter);
    io(DraftMode);
    io(DraftRoundCount);
    io(DraftStyle);
    io(DraftPause);
    io(Spare5);
    io(Spare6);
    io(PickOwners);
    io(PicksMade);
    io(GeneralManagerKinds);
    io(DraftLogMarker);
    io(Spare);
  }
};

// The names of the players taken in one draft round (4900 bytes in 5000-byte slots).
struct DraftRoundRecord {
  std::array<std::string, kDraftPicks + 1> PickNames;  // 1-based, 25 characters, blank when not made
  std::array<uint8_t, 100> Spare{};

  template <class Io>
  void Fields(Io& io) {
    for (size_t pick = 1; pick <= kDraftPicks; ++pick) io.Text(PickNames[pick], 25);
    io(Spare);
  }
};

// One league address book (8559 bytes). Members 1..50 are used; member 0 is stored but unused.
struct AddressBookRecord {
  std::array<uint8_t, kAddressBookMembers + 1> MemberInUse{};
  std::array<std::string, kAddressBookMembers + 1> MemberNames;     // 70 characters, "Noname" when new
  std::array<std::string, kAddressBookMembers + 1> MemberEmails;    // 70 characters
  std::array<uint8_t, kAddressBookMembers + 1> MemberAutoReport{};  // 1: mailed game reports
  uint8_t StatisticianMember = 0;  // the league statistician's member number, 0 none
  uint8_t Spare = 0;
  std::string AddressBookLeagueName;                                 // 40 characters
  std::array<std::string, kAddressBookMembers + 1> MemberAddresses;  // 25 characters, IP address

  template <class Io>
  void Fields(Io& io) {
    io(MemberInUse);
    io.TextArray(MemberNames, 70);
    io.TextArray(MemberEmails, 70);
    io(MemberAutoReport);
    io(StatisticianMember);
    io(Spare);
    io.Text(AddressBookLeagueName, 40);
    io.TextArray(MemberAddresses, 25);
  }
};

// The whole record file `name` in `folder`, which is created empty when missing, as a loader's open
// does. Throws std::runtime_error when the file cannot be created or read (its folder is gone).
RecordImage OpenRecordImage(const std::filesystem::path& folder, std::string_view name, size_t slotLength);

// Reads records 1..200 of "RECORDS" into LeagueRecords.
void LoadRecords(const Setup& setup, League& league);
// Writes LeagueRecords as records 1..200.
void SaveRecords(const Setup& setup, const League& league);
// The bytes SaveRecords writes to "RECORDS" (the file's other bytes kept).
std::vector<uint8_t> RecordsFileBytes(const Setup& setup, const League& league);

// Reads the bracket into PlayoffBracket and reseeds its unplayed later rounds.
void LoadPlayoffs(const Setup& setup, League& league);
// Writes PlayoffBracket as record 1.
void SavePlayoffs(const Setup& setup, const League& league);
// Reseeds the unplayed second round and bracket finals so that the best remaining seed meets the
// worst and the better seed is at home. The championship game is left as it is.
void ReseedPlayoffs(PlayoffRecord& bracket);

// Reads CurrentDraft and DraftRounds(1..75); a log from before the format marker loses its position
// filter and spare byte 5 and gains the marker.
void LoadDraftLog(const Setup& setup, League& league);
// Writes CurrentDraft and the 75 DraftRounds.
void SaveDraftLog(const Setup& setup, const League& league);

// Reads AddressBook from the league folder. When that fails (above all when the league folder no
// longer exists) the book stays blank, the league folder stays as it is, and the result is the
// message to show; nothing on success.
std::optional<std::string> LoadAddressBook(const Setup& setup, League& league);
// Writes AddressBook (both books, one after the other) as record 1.
void SaveAddressBook(const Setup& setup, const League& league);

// Deletes the network game's scratch file before a message record is written to it.
void DeleteTransferFile(const Setup& setup);

}  // namespace huddle
