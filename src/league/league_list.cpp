#include "league/league_list.h"

#include <exception>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"
#include "league/league.h"
#include "league/quoted_items.h"

namespace huddle {

namespace {

constexpr uint64_t kShortCityFile = 100;
constexpr int kOldCityRecords = 48;

const std::array<const char*, 6> kDefaultDivisions = {"East", "Central", "West", "East", "Central", "West"};

// The bytes of "CITY" with blank records from its first missing one up to record `last`.
void AddBlankCities(RecordImage& image, uint64_t length, int last) {
  const std::string blank(kCityRecordLength, ' ');
  auto first = static_cast<int>(length / kCityRecordLength) + 1;
  for (int n = first; n <= last; ++n) {
    image.PutSlot(n, std::span(reinterpret_cast<const uint8_t*>(blank.data()), blank.size()));
  }
}

}  // namespace

void LoadCityNames(const fs::path& leagueFolder, League& league, bool completeFile) {
  for (auto& name : league.CityNames) name.clear();
  fs::path path = ResolveFile(leagueFolder, kCityFileName);
  // The 192 locations are all a league holds: a longer file is read no further.
  auto image = RecordImage::Load(path, kCityRecordLength, kTeamLocations);
  const uint64_t length = image.Bytes().size();
  // Older leagues kept 48 locations; a file of fewer than 50 records is one of them (or new).
  const uint64_t fullLength = static_cast<uint64_t>(kCityRecordLength) * 50;
  if (length < kShortCityFile) AddBlankCities(image, length, kOldCityRecords);
  if (image.Bytes().size() < fullLength) {
    AddBlankCities(image, image.Bytes().size(), kTeamLocations);
  }
  if (completeFile && image.Bytes().size() != length) image.Save(path);
  for (int n = 1; n <= kTeamLocations; ++n) {
    auto bytes = image.Slot(n);
    // A record past the end of a short file reads as zero bytes: a free location, like spaces.
    std::string_view record(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!record.empty() && (record.back() == ' ' || record.back() == '\0')) record.remove_suffix(1);
    league.CityNames[n] = std::string(record);
  }
}

void SaveCityNames(const fs::path& leagueFolder, League& league) {
  fs::path path = ResolveFile(leagueFolder, kCityFileName);
  const bool existed = EntryKindOf(path) != EntryKind::kMissing;
  // Records past the 192 locations stay as the file has them.
  auto image = RecordImage::Load(path, kCityRecordLength);
  const auto before = image.Bytes();
  for (int n = 1; n <= kTeamLocations; ++n) {
    league.CityNames[n] = std::string(RTrim(league.CityNames[n]));
    std::string record = FixedText(league.CityNames[n], kCityRecordLength);
    image.PutSlot(n, std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()));
  }
  if (!existed || image.Bytes() != before) image.Save(path);
}

DivisionNameList DivisionNamesFromText(std::string_view text) {
  auto items = ReadQuotedItems(text, kDivisions);
  DivisionNameList names;
  for (int d = 1; d <= kDivisions; ++d) {
    auto i = static_cast<size_t>(d - 1);
    if (i < items.size()) {
      names[d] = items[i];
    } else {
      // A short file is completed from the default line, item by item from its start.
      size_t k = i - items.size();
      names[d] = k < kDefaultDivisions.size() ? kDefaultDivisions[k] : "";
    }
  }
  return names;
}

std::string DivisionText(const DivisionNameList& names) {
  std::string text;
  for (int d = 1; d <= kDivisions; ++d) text += QuotedItem(names[d]) + "\r\n";
  return text;
}

void LoadDivisionNames(const fs::path& leagueFolder, League& league) {
  try {
    fs::path path = ResolveFile(leagueFolder, kDivisionFileName);
    const bool exists = EntryKindOf(path) != EntryKind::kMissing;
    // Eighteen names never need more; a longer file is read no further.
    std::string stored = ReadFileText(path, kQuotedTextReadLimit);
    auto names = DivisionNamesFromText(stored);
    std::string text = DivisionText(names);
    // A file that cannot be created leaves the names as they were; one that was read gives its
    // names even when storing them back fails.
    if (exists) league.DivisionNames = names;
    if (!exists || text != stored) ReplaceFile(path, std::string_view(text));
    league.DivisionNames = names;
  } catch (const std::exception&) {
    // The names read so far stay; the team windows show whatever they hold.
  }
}

void SaveDivisionNames(const fs::path& leagueFolder, const League& league) {
  try {
    ReplaceFile(ResolveFile(leagueFolder, kDivisionFileName),
                std::string_view(DivisionText(league.DivisionNames)));
  } catch (const std::exception&) {
  }
}

}  // namespace huddle
