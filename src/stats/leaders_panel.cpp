/*
 * Lays out one tab of the leaders window as an array of labels with text and colours. The main
 * list is built first and copied into the left labels, then each secondary list is built and
 * written as a block of one title and five lines. Every label that holds a ranked line is checked
 * for the highlighted team through the abbreviation cut out of its text. Since building a list
 * reorders the category's index list, the order of these steps affects how ties appear.
 */
#include "stats/leaders_panel.h"

#include <algorithm>
#include <cctype>

#include "common/fixed_text.h"
#include "league/league_list.h"
#include "stats/leaders/leader_lists.h"

namespace huddle {

namespace {

constexpr int kMainLines = 35;
constexpr int kSecondaryLinesShown = 5;
// A title and five lines make 6 labels, so the 72 secondary labels hold twelve blocks, six to a
// column.
constexpr int kBlockLabels = 1 + kSecondaryLinesShown;

std::string Upper(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: toupper is undefined for the negative values that a plain
  // char can give for letters beyond ASCII.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The text trimmed of blanks and of the zero bytes an unwritten setting holds.
std::string_view TrimmedSetting(std::string_view text) {
  // The explicit length 2 keeps the zero byte in the set; built from the literal alone, the view
  // would end before it.
  const size_t first = text.find_first_not_of(std::string_view(" \0", 2));
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(std::string_view(" \0", 2));
  return text.substr(first, last - first + 1);
}

// Gives `label` the colours of the highlighted team when its line names that team. The last loaded
// location with the abbreviation gives the colours.
void Highlight(LeaderLabel& label, const LeaderTables& tables, const std::string& wanted) {
  // `wanted` must arrive trimmed and in upper case. The empty test comes first because a line
  // without an abbreviation would otherwise match a blank highlight.
  if (wanted.empty() || Upper(LineAbbreviation(label.Text)) != wanted) return;
  for (int location = 1; location <= kTeamLocations; ++location) {
    const auto at = static_cast<size_t>(location);
    if (!tables.TeamAbbreviations[at].empty() && Upper(Trim(tables.TeamAbbreviations[at])) == wanted) {
      label.Back = tables.TeamBackColors[at];
      label.Fore = tables.TeamTextColors[at];
    }
  }
}

bool UsesShortTitle(LeaderCategory c) {
  return c == LeaderCategory::Passing || c == LeaderCategory::Interceptions || c == LeaderCategory::Kicking ||
         c == LeaderCategory::Punting || c == LeaderCategory::Scoring;
}

}  // namespace

std::string LineAbbreviation(std::string_view line) {
  // The rank ends at the first blank after the first non-blank; one blank, the short name, one blank.
  const size_t rank = line.find_first_not_of(' ');
  if (rank == std::string_view::npos) return {};
  const size_t afterRank = line.find(' ', rank);
  if (afterRank == std::string_view::npos) return {};
  // In "  1 ABCDEFGHIJ XYZ" the rank is at 2 and the blank after it at 3, so the abbreviation
  // starts at 3 + 1 + 10 + 1 = 15.
  const size_t at = afterRank + 1 + 10 + 1;
  if (at >= line.size()) return {};
  return std::string(Trim(line.substr(at, 3)));
}

LeaderPanel DisplayLeadersByTab(LeaderTables& tables, int tab, std::string_view highlight) {
  // A tab below 0 shows Rushing and one above 11 shows Scoring.
  const auto category = static_cast<LeaderCategory>(std::clamp(tab, 0, kLeaderCategories - 1));
  const std::string wanted = Upper(TrimmedSetting(highlight));
  LeaderPanel panel;
  const LeaderMainList main = BuildMainList(tables, category);
  panel.LeftColumnShown = category != LeaderCategory::Passing && category != LeaderCategory::Scoring;
  panel.RightColumnShown = category != LeaderCategory::Scoring;

  LeaderLabel& header = panel.Main[0];
  header.Text = "     " + FixedText(main.Title, UsesShortTitle(category) ? 15 : 16) + main.Header + " ";
  header.Heading = true;
  // A trimmed header of 40 characters gives 45 * 123 = 5535 twips; short headers still get 24
  // columns, 2952 twips.
  panel.MainWidthTwips = std::max(static_cast<int>(Trim(header.Text).size()) + 5, 24) * kTwipsPerLeaderColumn;
  const size_t shown = std::min<size_t>(kMainLines, main.Lines.size());
  for (size_t i = 0; i < shown; ++i) {
    LeaderLabel& label = panel.Main[i + 1];
    label.Text = main.Lines[i];
    Highlight(label, tables, wanted);
  }

  if (category == LeaderCategory::Scoring) return panel;
  // Passing leaves the left column hidden, so its blocks start at label 36 and at most six figures
  // fit.
  int next = category == LeaderCategory::Passing ? kSecondaryLabels / 2 : 0;
  // The start moves in steps of 6 and 72 is a multiple of 6, so a block that begins below the
  // limit also ends within it. Figures past the last block are neither shown nor sorted.
  for (size_t figure = 0; figure < main.FigureTitles.size() && next < kSecondaryLabels; ++figure) {
    LeaderLabel& title = panel.Secondary[static_cast<size_t>(next)];
    title.Text = main.FigureTitles[figure];
    title.Heading = true;
    const std::vector<std::string> lines = SecondaryLines(tables, category, static_cast<int>(figure));
    for (int k = 0; k < kSecondaryLinesShown && static_cast<size_t>(k) < lines.size(); ++k) {
      LeaderLabel& label = panel.Secondary[static_cast<size_t>(next + 1 + k)];
      label.Text = std::string(Trim(lines[static_cast<size_t>(k)]));
      Highlight(label, tables, wanted);
    }
    // Moves a whole block on even when the list had fewer than five lines; the labels left over
    // stay blank.
    next += kBlockLabels;
  }
  return panel;
}

}  // namespace huddle
