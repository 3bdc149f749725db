/*
 * Builds a text report of the best single-game performances of one kind. BuildBigGameReport turns
 * the option into a keyword, BigGamesOf picks the matching records from the league's file,
 * RankBigGames orders them, and the first few become numbered lines.
 */
#include "stats/big_games.h"

#include <algorithm>
#include <utility>

#include "common/fixed_text.h"
#include "common/record_file.h"
#include "common/report_text.h"

namespace huddle {

std::vector<BigGameEntry> BigGamesOf(const std::filesystem::path& leagueFolder, const std::string& keyword) {
  const RecordFile file(leagueFolder, kBigGameFile, kBigGameSlotLength);
  const RecordImage image = RecordImage::Load(file.Path(), kBigGameSlotLength);
  const int64_t count = RecordCount(image.Bytes().size(), kBigGameSlotLength, 0.5);
  std::vector<BigGameEntry> kept;
  for (int64_t r = 1; r <= count; ++r) {
    BigGameEntry entry = image.Get<BigGameEntry>(r);
    // The stored category is padded to a fixed width, so its trailing blanks go before the
    // comparison.
    if (RTrim(entry.Category) == keyword) kept.push_back(std::move(entry));
  }
  return kept;
}

void RankBigGames(std::vector<BigGameEntry>& entries, const std::string& keyword) {
  const bool lowFirst = keyword == "DEFENSE200";
  // Every pair of places in both orders: the exchange leaves equal values in the order it
  // produces, which the report shows.
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = 0; j < entries.size(); ++j) {
      const int a = entries[i].Value;
      const int b = entries[j].Value;
      // The test looks reversed for a largest-first order but is right because j also runs over
      // places before i: 3, 5, 4 becomes 5, 3, 4 in the second pass and 5, 4, 3 in the third.
      if (lowFirst ? a < b : a > b) std::swap(entries[i], entries[j]);
    }
}

Report BuildBigGameReport(const std::filesystem::path& leagueFolder, int option, const std::string& quantity,
                          const DateFormatter& date) {
  // An option outside 1..8 takes the nearest kind; element 0 is never reached.
  const BigGameKind& kind = kBigGameKinds[static_cast<size_t>(std::clamp(option, 1, 8))];
  Report report{kBigGameReportKind, {std::string(kind.Title) + "  ", ""}};
  std::vector<BigGameEntry> entries = BigGamesOf(leagueFolder, kind.Keyword);
  RankBigGames(entries, kind.Keyword);
  const double wanted = ReadTypedNumber(quantity);
  // A typed 2.5 prints two entries, as r is compared with the unrounded number.
  for (size_t r = 1; r <= entries.size() && static_cast<double>(r) <= wanted; ++r) {
    const BigGameEntry& e = entries[r - 1];
    report.lines.push_back(RightAlign(std::to_string(r), 3) + " " + ShownText(e.Name, 10) + " " +
                           RightAlign(std::to_string(e.Value), 4) + "  " + ShownText(e.Team, 3) + " vs " +
                           ShownText(e.Opponent, 3) + "  " + date(e.Date) + "   " +
                           std::string(RTrim(ShownText(e.Summary, 30))));
  }
  return report;
}

}  // namespace huddle
