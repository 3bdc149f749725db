#include "league/small_files.h"

#include <stdexcept>
#include <vector>

#include "common/file_replace.h"
#include "common/paths.h"
#include "league/league.h"
#include "league/setup.h"

namespace huddle {

namespace fs = std::filesystem;

RecordImage OpenRecordImage(const fs::path& folder, std::string_view name, size_t slotLength) {
  RecordFile file(folder, name, slotLength);
  file.Touch();
  return RecordImage::Load(file.Path(), slotLength);
}

void LoadRecords(const Setup& setup, League& league) {
  RecordImage image = OpenRecordImage(setup.LeagueFolder, kRecordsFile, kRecordsSlotLength);
  for (int n = 1; n <= kLeagueRecordCount; ++n) {
    league.LeagueRecords[static_cast<size_t>(n)] = image.Get<LeagueRecordEntry>(n);
  }
}

std::vector<uint8_t> RecordsFileBytes(const Setup& setup, const League& league) {
  auto path = ResolveFile(setup.LeagueFolder, kRecordsFile);
  // Only the records' own bytes are written; whatever lies between them in the file stays.
  RecordImage image = RecordImage::Load(path, kRecordsSlotLength);
  for (int n = 1; n <= kLeagueRecordCount; ++n) image.Put(n, league.LeagueRecords[static_cast<size_t>(n)]);
  return image.Bytes();
}

void SaveRecords(const Setup& setup, const League& league) {
  ReplaceFile(ResolveFile(setup.LeagueFolder, kRecordsFile),
              std::span<const uint8_t>(RecordsFileBytes(setup, league)));
}

namespace {

// The position of `team` among seeds first..last, or last + 1 when it is not seeded there.
int SeedRank(const PlayoffRecord& b, uint8_t team, int first, int last) {
  for (int seed = first; seed <= last; ++seed) {
    if (b.PlayoffSeeds[static_cast<size_t>(seed)] == team) return seed;
  }
  return last + 1;
}

bool ReadyToPlay(const PlayoffRecord& b, int game) {
  auto g = static_cast<size_t>(game);
  return b.PlayoffHome[g] != 0 && b.PlayoffVisitor[g] != 0 && b.PlayoffVisitorScore[g] == 0 &&
         b.PlayoffHomeScore[g] == 0;
}

// Second-round pair `first` and `first` + 1 of the bracket of seeds firstSeed..firstSeed + 7: the
// best of its four teams hosts the worst in the first game, the second best hosts the third.
void ReseedSecondRound(PlayoffRecord& b, int first, int firstSeed) {
  auto g1 = static_cast<size_t>(first);
  auto g2 = g1 + 1;
  if (!ReadyToPlay(b, first) || !ReadyToPlay(b, first + 1)) return;
  std::array<uint8_t, 4> teams = {b.PlayoffVisitor[g1], b.PlayoffHome[g1], b.PlayoffVisitor[g2],
                                  b.PlayoffHome[g2]};
  std::array<bool, 4> taken{};
  std::vector<uint8_t> bySeed;
  for (int seed = firstSeed; seed <= firstSeed + 7; ++seed) {
    for (size_t i = 0; i < teams.size(); ++i) {
      if (!taken[i] && teams[i] == b.PlayoffSeeds[static_cast<size_t>(seed)]) {
        taken[i] = true;
        bySeed.push_back(teams[i]);
        break;
      }
    }
  }
  // A team that is not among its bracket's seeds cannot be placed; moving only the others could
  // put one team on both sides of a game, so the pair stays as it is.
  if (bySeed.size() != teams.size()) return;
  b.PlayoffHome[g1] = bySeed[0];
  b.PlayoffHome[g2] = bySeed[1];
  b.PlayoffVisitor[g2] = bySeed[2];
  b.PlayoffVisitor[g1] = bySeed[3];
}

// Bracket final `game`: the better seed of its two teams plays at home.
void ReseedBracketFinal(PlayoffRecord& b, int game, int firstSeed) {
  auto g = static_cast<size_t>(game);
  if (!ReadyToPlay(b, game)) return;
  int home = SeedRank(b, b.PlayoffHome[g], firstSeed, firstSeed + 7);
  int visitor = SeedRank(b, b.PlayoffVisitor[g], firstSeed, firstSeed + 7);
  if (visitor < home) std::swap(b.PlayoffHome[g], b.PlayoffVisitor[g]);
}

}  // namespace

void ReseedPlayoffs(PlayoffRecord& bracket) {
  ReseedSecondRound(bracket, 9, 1);
  ReseedSecondRound(bracket, 11, 9);
  ReseedBracketFinal(bracket, 13, 1);
  ReseedBracketFinal(bracket, 14, 9);
}

void LoadPlayoffs(const Setup& setup, League& league) {
  RecordImage image = OpenRecordImage(setup.LeagueFolder, kPlayoffsFile, kPlayoffsSlotLength);
  league.PlayoffBracket = image.Get<PlayoffRecord>(1);
  ReseedPlayoffs(league.PlayoffBracket);
}

void SavePlayoffs(const Setup& setup, const League& league) {
  RecordFile(setup.LeagueFolder, kPlayoffsFile, kPlayoffsSlotLength).Write(1, league.PlayoffBracket);
}

void LoadDraftLog(const Setup& setup, League& league) {
  league.CurrentDraft =
      OpenRecordImage(setup.LeagueFolder, kDraftLogFile, kDraftLogSlotLength).Get<DraftLogRecord>(1);
  RecordImage rounds = OpenRecordImage(setup.LeagueFolder, kDraftLogTextFile, kDraftLogTextSlotLength);
  for (int r = 1; r <= kDraftRoundRecords; ++r) {
    league.DraftRounds[static_cast<size_t>(r)] = rounds.Get<DraftRoundRecord>(r);
  }
  DraftLogRecord& draft = league.CurrentDraft;
  if (draft.DraftLogMarker != kDraftLogMarker) {
    draft.DraftPositionFilter = 0;
    draft.Spare5 = 0;
    draft.DraftLogMarker = kDraftLogMarker;
  }
}

void SaveDraftLog(const Setup& setup, const League& league) {
  RecordFile(setup.LeagueFolder, kDraftLogFile, kDraftLogSlotLength).Write(1, league.CurrentDraft);
  auto path = ResolveFile(setup.LeagueFolder, kDraftLogTextFile);
  RecordImage rounds = RecordImage::Load(path, kDraftLogTextSlotLength);
  for (int r = 1; r <= kDraftRoundRecords; ++r) rounds.Put(r, league.DraftRounds[static_cast<size_t>(r)]);
  rounds.Save(path);
}

std::optional<std::string> LoadAddressBook(const Setup& setup, League& league) {
  const auto zero = std::vector<uint8_t>{};
  league.AddressBook = {UnpackRecord<AddressBookRecord>(zero), UnpackRecord<AddressBookRecord>(zero)};
  try {
    auto slot = OpenRecordImage(setup.LeagueFolder, kAddressBookFile, kAddressBookSlotLength).Slot(1);
    const size_t bookSize = RecordSize<AddressBookRecord>();
    auto bytes = std::span<const uint8_t>(slot);
    UnpackRecord(bytes.subspan(0, bookSize), league.AddressBook[0]);
    UnpackRecord(bytes.subspan(bookSize, bookSize), league.AddressBook[1]);
    return std::nullopt;
  } catch (const std::exception& e) {
    // The league folder stays where the user put it: switching it here would send every later
    // save of this session (and, once saved, of every later start) to another folder.
    league.AddressBook = {UnpackRecord<AddressBookRecord>(zero), UnpackRecord<AddressBookRecord>(zero)};
    return std::string("The league address book could not be read: ") + e.what();
  }
}

void SaveAddressBook(const Setup& setup, const League& league) {
  std::vector<uint8_t> bytes = PackRecord(league.AddressBook[0]);
  std::vector<uint8_t> second = PackRecord(league.AddressBook[1]);
  bytes.insert(bytes.end(), second.begin(), second.end());
  RecordFile(setup.LeagueFolder, kAddressBookFile, kAddressBookSlotLength).WriteSlot(1, bytes);
}

void DeleteTransferFile(const Setup& setup) {
  RecordFile file(setup.ProgramFolder, kTransferFile, 1);
  // As every open of the file would, this creates it when missing; a folder that cannot hold it is
  // an error for the caller.
  file.Touch();
  if (!file.Exists()) throw std::runtime_error("cannot open " + file.Path().string());
  fs::remove(file.Path());
}

}  // namespace huddle
