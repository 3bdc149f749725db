/*
 * Decides which report lines stand out, once for the viewer and once for the printer. Both rule
 * sets take the report kind, the full list of lines and a line number from 1, then compare a few
 * characters from the start or end of the line with keyword tables. The viewer's answer is yes or
 * no and comes from the first rule that settles it, while the printer's rules add up in one style.
 * The two sets differ in places, so a change to one does not carry over to the other. Nothing is
 * stored between calls.
 */
#include "season/report_rules.h"

#include <cctype>
#include <cstdlib>

#include "common/fixed_text.h"

namespace huddle {
namespace {

// Matched against a three-character head, so the entries must be exactly three characters long to
// match a longer line.
constexpr std::string_view kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "Ove"};
// Kinds that do not mark quarter and overtime lines.
constexpr std::string_view kNoOrdinalKinds[] = {"TENDENCIES",  "ENC",          "QBANALYSIS",  ".QBANALYSIS",
                                                "RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"};
constexpr std::string_view kWeekSections[] = {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"};
constexpr std::string_view kReceivingKinds[] = {"RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"};
constexpr std::string_view kCompareRows[] = {"Run", "Net", "Poi", "Rus", "Pas", "Tim", "Fir", "Sac"};
constexpr std::string_view kPositionWords[] = {"QUAR", "RUNN", "WIDE", "TIGH", "CENT", "TACK", "GUAR", "DEF ",
                                               "OUTS", "INSI", "CORN", "SAFE", "KICK", "PUNT", "DEFE"};
// Compared with a five-character head in capitals. An entry shorter than five matches only a line
// that ends right there, because the head keeps inner and trailing blanks; "PASS" and "PASS " are
// therefore different cases.
constexpr std::string_view kViewerLeaderHeads[] = {
    "ATT C", "PASS ", "KICK ", "PASS",  "RECEI", "NO  Y", "REC  ", "ATT Y", "INTER", "YARDS", "TOUCH",
    "KICK",  "NO FC", "PUNT",  "STUFF", "FORCE", "SACK",  "FUMBL", "FGA F", "FIELD", "EXTRA", "NO YA",
    "PUNTS", "NET A", "PASSI", "RUSHI", "PUNT ", "ATT  ", "SACK ", "INT R", "TOT  "};
constexpr std::string_view kPrintLeaderHeads[] = {
    "ATT C", "PASS ", "KICK ", "PASS",  "RECEI", "NO  Y", "REC  ", "ATT Y", "INTER", "YARDS",
    "TOUCH", "KICK",  "NO FC", "PUNT",  "STUFF", "FORCE", "SACK",  "FUMBL", "FGA F", "FIELD",
    "EXTRA", "NO YA", "PUNTS", "NET A", "PASSI", "RUSHI", "PUNT ", "ATT",   "SACK ", "TOT  "};
constexpr std::string_view kRosterSections[] = {"Run", "Off", "Def", "Spe", "Lin", "Qua", "Ski"};
constexpr std::string_view kBoxKinds[] = {"BOXSCORE", ".BOXSCORE", "TEAMREPORT", ".TEAMREPORT"};
// Compared with a seven-character head, which is why short words are padded with blanks here.
constexpr std::string_view kViewerBoxSections[] = {"Ints   ", "Int Yds", "Recover", "Fumbles", "Interce",
                                                   "Sacks  ", "Tackles", "Rushing", "Receivi", "Passing",
                                                   "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re",
                                                   "Kicking", "Punting", "Punt Re", "Play-By"};
constexpr std::string_view kPrintBoxSections[] = {
    "Recover", "Receivi", "Fumbles", "Ints   ", "Interce", "Passing", "Tackles", "Sacks",   "Rushing",
    "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking", "Punting", "Punt Re", "Play-By"};

std::string Upper(std::string_view text) {
  std::string upper(text);
  // toupper is undefined for negative values, and bytes above 127 can be negative in a plain char,
  // hence the cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The line after line i, empty when there is none.
std::string_view NextLine(const std::vector<std::string>& lines, int i) {
  // Since i counts from 1, index i is already the following line; the size check covers the last
  // one.
  return static_cast<size_t>(i) < lines.size() ? std::string_view(lines[static_cast<size_t>(i)]) : "";
}

// The keyword has to start in the first column. The length limit keeps longer lines that begin
// with the same word from counting: 19 characters pass, 20 do not.
bool IsFreeAgentPosition(std::string_view line) {
  return IsOneOf(Upper(ReportStart(line, 4)), kPositionWords) && RTrim(line).size() < 20;
}

}  // namespace

// Only the space character is cut, not tabs. A blank line gives an empty view, and a short one
// gives what it has: "  1st Quarter" with n = 3 gives "1st". The result points into the caller's
// text, which must outlive it.
std::string_view ReportHead(std::string_view line, size_t n) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, n);
}

// "Passer Rate  " with n = 4 gives "Rate". A line no longer than n comes back whole, so the
// subtraction cannot wrap around.
std::string_view ReportTail(std::string_view line, size_t n) {
  const std::string_view trimmed = RTrim(line);
  return trimmed.size() <= n ? trimmed : trimmed.substr(trimmed.size() - n);
}

std::string_view ReportStart(std::string_view line, size_t n) {
  return line.substr(0, n);
}

// Blanks are dropped before reading, so neighbouring figures run together: "24 101" gives 24101.
// Callers should test the result against zero rather than use it as a quantity. "Att Yds" has no
// leading digits, leaves an empty figure and gives 0.
double LeadingValue(std::string_view text) {
  std::string figure;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') figure += c;
  }
  // strtod would also read "inf", "nan" and hexadecimal figures; only a plain decimal figure counts.
  size_t end = 0;
  if (end < figure.size() && (figure[end] == '+' || figure[end] == '-')) ++end;
  while (end < figure.size() && std::isdigit(static_cast<unsigned char>(figure[end]))) ++end;
  if (end < figure.size() && figure[end] == '.') ++end;
  while (end < figure.size() && std::isdigit(static_cast<unsigned char>(figure[end]))) ++end;
  return std::strtod(figure.substr(0, end).c_str(), nullptr);
}

// The order of the tests matters, since the first kind that matches returns. The caller must pass
// i from 1 to the number of lines, because the index is not checked.
bool IsViewerHeading(std::string_view kind, const std::vector<std::string>& lines, int i) {
  const std::string_view line = lines[static_cast<size_t>(i - 1)];
  // The play-by-play is read as running text: nothing in it stands out.
  if (kind == "FINEPRINT") return false;
  if (!IsOneOf(kind, kNoOrdinalKinds) && IsOneOf(ReportHead(line, 3), kOrdinals)) return true;
  // Holds for the kinds not yet returned above, so the rules below mostly deal with later lines. A
  // blank first line falls through to them.
  if (i == 1 && !Trim(line).empty()) return true;
  if (kind == "WEEK") return IsOneOf(ReportHead(line, 5), kWeekSections);
  if (IsOneOf(kind, {"QBANALYSIS", ".QBANALYSIS"})) return i == 2 || ReportTail(line, 4) == "Rate";
  if (IsOneOf(kind, kReceivingKinds)) return i == 2 || ReportTail(line, 2) == "TD";
  if (IsOneOf(kind, {"DEPTH", ".DEPTH"})) return IsOneOf(ReportHead(line, 3), {"Bas", "Tot", "Off", "Def"});
  if (kind == "AWARDS") return IsOneOf(ReportHead(line, 4), {"Offe", "Defe", "Spec"});
  if (kind == "ENC") return i == 1 || i == 3;
  if (kind == "PLAYTEXT") return ReportStart(line, 1) == "*";
  if (kind == "TEAMCOMPARE") return IsOneOf(ReportHead(line, 3), kCompareRows);
  if (kind == "FREEAGENTLIST") return Upper(ReportStart(line, 6)) == "FREE A" || IsFreeAgentPosition(line);
  if (IsOneOf(kind, {"SALARY", ".SALARY"})) return Upper(ReportStart(line, 7)) == "TOTAL P";
  if (IsOneOf(kind, {"TENDENCIES", "RECORDS", "BIGGAME"})) return i == 3;
  if (kind == "YEARBOOK") return i == 2;
  if (kind == "LEADERS") {
    return Upper(ReportHead(line, 14)) == "LEAGUE LEADERS" || i == 3 ||
           IsOneOf(Upper(ReportHead(line, 5)), kViewerLeaderHeads);
  }
  if (IsOneOf(kind, {"TEAMSTATS", ".TEAMSTATS"})) return IsOneOf(ReportHead(line, 4), {"Team", "Scor"});
  if (IsOneOf(kind, {"ROSTER", ".ROSTER"})) return IsOneOf(ReportHead(line, 3), kRosterSections);
  if (kind == "STANDINGS") return IsOneOf(ReportTail(line, 3), {"net", "nce"});
  if (IsOneOf(kind, kBoxKinds)) {
    // The fixed heading lines apply to both box scores and to the dotted team report, but not to
    // the plain one.
    if ((i == 3 || i == 4) && kind != "TEAMREPORT") return true;
    if (ReportHead(line, 3) == "Qtr") return true;
    // A section's column heading, not a figure line of the same name.
    const std::string_view trimmed = Trim(line);
    // The text after the seven-character name decides. "Rushing  Att Yds" leaves "Att Yds", value
    // 0, and is a heading; "Rushing 24 101" leaves 24101 and is not. The min keeps substr from
    // throwing on a line shorter than seven characters.
    if (IsOneOf(ReportHead(line, 7), kViewerBoxSections) &&
        LeadingValue(trimmed.substr(std::min<size_t>(7, trimmed.size()))) == 0) {
      return true;
    }
    // The line directly above one that starts with "First" is a heading as well; on the last line
    // the comparison sees empty text.
    return ReportHead(NextLine(lines, i), 5) == "First";
  }
  return false;
}

// There is no early return: the rules for a kind run in turn and only ever add to the style. A
// line that is both big and marked ends up bold, underlined and at 14 points, because no helper
// sets the size back to 10.
PrintStyle PrintStyleFor(std::string_view kind, const std::vector<std::string>& lines, int i) {
  const std::string_view line = lines[static_cast<size_t>(i - 1)];
  PrintStyle style;
  auto bold = [&] { style.bold = true; };
  auto marked = [&] { style.bold = style.underline = true; };
  auto big = [&] {
    style.bold = true;
    style.points = 14;
  };

  if (!IsOneOf(kind, kNoOrdinalKinds) && IsOneOf(ReportHead(line, 3), kOrdinals)) marked();
  if (kind == "DATABASE" && i == 1) marked();
  if (kind == "WEEK") {
    if (i == 1) big();
    if (IsOneOf(ReportHead(line, 5), kWeekSections)) marked();
  }
  if (IsOneOf(kind, {"DEPTH", ".DEPTH"})) {
    if (IsOneOf(ReportHead(line, 3), {"Bas", "Tot"})) bold();
    if (IsOneOf(ReportHead(line, 3), {"Off", "Def"})) marked();
  }
  if (IsOneOf(kind, {"QBANALYSIS", ".QBANALYSIS"})) {
    if (i == 2) big();
    if (ReportTail(line, 4) == "Rate") marked();
  }
  if (IsOneOf(kind, kReceivingKinds)) {
    if (i == 2) big();
    if (ReportTail(line, 2) == "TD") marked();
  }
  if (kind == "ENC") {
    if (i == 1) big();
    if (i == 3) bold();
  }
  if (IsOneOf(kind, {"SCHEDULE", "POWER"}) && i == 1) big();
  if (kind == "PLAYTEXT" && ReportStart(line, 1) == "*") {
    bold();
    if (i == 1) style.points = 14;
  }
  if (kind == "TEAMCOMPARE") {
    if (i == 1) big();
    if (IsOneOf(ReportHead(line, 3), kCompareRows)) bold();
  }
  if (IsOneOf(kind, {"SALARY", ".SALARY"})) {
    if (i == 1) big();
    if (Upper(ReportStart(line, 7)) == "TOTAL P") bold();
  }
  if (kind == "FREEAGENTLIST") {
    if (Upper(ReportStart(line, 6)) == "FREE A") marked();
    if (IsFreeAgentPosition(line)) big();
  }
  if (kind == "FINEPRINT" && i == 1) big();
  if (IsOneOf(kind, {"TENDENCIES", "RECORDS", "BIGGAME"})) {
    if (i == 1) big();
    if (i == 3) bold();
  }
  if (kind == "LEADERS") {
    if (Upper(ReportHead(line, 14)) == "LEAGUE LEADERS" || i == 1) big();
    // Underlined without bold, unless the line also starts with one of the leader headings tested
    // next.
    if (i == 3) style.underline = true;
    if (IsOneOf(Upper(ReportHead(line, 5)), kPrintLeaderHeads)) bold();
  }
  if (IsOneOf(kind, {"TEAMSTATS", ".TEAMSTATS"})) {
    if (IsOneOf(ReportHead(line, 4), {"Team", "Scor"})) marked();
    if (i == (kind == "TEAMSTATS" ? 1 : 2)) big();
  }
  if (IsOneOf(kind, {"ROSTER", ".ROSTER"})) {
    if (i == 1) bold();
    if (IsOneOf(ReportHead(line, 3), kRosterSections)) marked();
  }
  if (kind == "STANDINGS") {
    if (i == 1) big();
    // Four characters are compared here where the viewer takes three, so the printer is the
    // stricter of the two.
    if (IsOneOf(ReportTail(line, 4), {"rnet", "ence"})) marked();
  }
  if (IsOneOf(kind, {"BOXSCORE", ".BOXSCORE", ".TEAMREPORT"}) && (i == 3 || i == 4)) bold();
  if (kind == "TEAMREPORT" && i == 1) big();
  if (IsOneOf(kind, kBoxKinds)) {
    // Unlike the viewer, the printer does not look at what follows the section name, so a figure
    // line with the same name is marked too.
    if (IsOneOf(ReportHead(line, 7), kPrintBoxSections)) marked();
    if (ReportHead(NextLine(lines, i), 5) == "First") bold();
  }
  return style;
}

}  // namespace huddle
