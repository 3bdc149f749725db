/*
 * Converts notebook pages between the text shown to the user and the quoted field kept on disk,
 * and lists the pages a league has. Reading and saving both find their file through PagePath, so
 * one location and city list lead to one file either way. A read creates a missing file before
 * decoding its text; a save encodes the text and replaces the whole file. The page list supplies
 * the location that the other calls take.
 */
#include "season/league_notebook.h"

#include <utility>

#include "common/file_replace.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/regular_file.h"

namespace huddle {

namespace {

constexpr size_t kEmptyPageBytes = 3;

std::string_view TrimPageEnd(std::string_view text) {
  const size_t end = text.find_last_not_of(" \t\r\n");
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

fs::path PagePath(const fs::path& leagueFolder, int location, const CityNameList& cities) {
  return ResolveFile(leagueFolder, NotebookFileName(location, cities));
}

}  // namespace

std::string NotebookFileName(int location, const CityNameList& cities) {
  // Any location outside 1..kTeamLocations means the league page, so the city list is indexed only
  // inside that range.
  if (location < 1 || location > kTeamLocations) return kLeagueNotesFileName;
  return PlainFileNameFrom("Notes " + std::string(RTrim(cities[static_cast<size_t>(location)])) + ".TXT");
}

std::string EncodeNotebookPage(std::string_view text) {
  std::string stored = "\"";
  for (char c : TrimPageEnd(text)) {
    // Dropping CR and writing CR LF for each LF stores both line-break styles alike.
    if (c == '\r') continue;
    if (c == '\n') {
      stored += "\r\n";
    } else {
      stored += c;
      if (c == '"') stored += '"';
    }
  }
  return stored + "\"\r\n";
}

std::string DecodeNotebookPage(std::string_view stored) {
  // A page saved empty has 4 bytes (two quotes, CR, LF): it passes this test and gives an empty
  // text in the loop below.
  if (stored.size() <= kEmptyPageBytes) return {};
  std::string text;
  size_t k = stored.find_first_not_of(" \t\r\n");
  if (k == std::string_view::npos) return {};
  if (stored[k] != '"') {
    // A page written by hand without quotes: its first item, up to a comma or the line's end.
    const size_t end = stored.find_first_of(",\r\n", k);
    return std::string(TrimPageEnd(stored.substr(k, end == std::string_view::npos ? end : end - k)));
  }
  // A lone quote ends the field and the rest is ignored; without one the text runs to the end.
  for (++k; k < stored.size(); ++k) {
    const char c = stored[k];
    if (c == '"') {
      if (k + 1 < stored.size() && stored[k + 1] == '"') {
        text += '"';
        ++k;
        continue;
      }
      break;
    }
    if (c == '\r') continue;
    text += c;
  }
  return std::string(TrimPageEnd(text));
}

std::string ReadNotebookPage(const fs::path& leagueFolder, int location, const CityNameList& cities) {
  const fs::path path = PagePath(leagueFolder, location, cities);
  CreateIfMissing(path);
  return DecodeNotebookPage(ReadFileText(path));
}

void SaveNotebookPage(const fs::path& leagueFolder, int location, const CityNameList& cities,
                      std::string_view text) {
  ReplaceFile(PagePath(leagueFolder, location, cities), EncodeNotebookPage(text));
}

std::vector<NotebookEntry> NotebookEntries(const CityNameList& cities) {
  std::vector<NotebookEntry> teams;
  for (int n = 1; n <= kTeamLocations; ++n) {
    const std::string_view city = RTrim(cities[static_cast<size_t>(n)]);
    if (!city.empty()) teams.push_back({std::string(city), n});
  }
  // The exchange sort the page list has always had: equal cities may change places.
  for (size_t i = 0; i + 1 < teams.size(); ++i) {
    for (size_t j = i + 1; j < teams.size(); ++j) {
      if (teams[j].Label < teams[i].Label) std::swap(teams[i], teams[j]);
    }
  }
  std::vector<NotebookEntry> entries{{"League Notes", 0}};
  entries.insert(entries.end(), teams.begin(), teams.end());
  return entries;
}

}  // namespace huddle
