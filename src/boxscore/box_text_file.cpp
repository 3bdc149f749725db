/*
 * Reads a game's box score as lines of text and picks out single players' game lines.
 * ReadGameBoxText chooses the source by box format: formats 3 and 2 go through ReadBoxTextLines,
 * which reads fixed-length records, and other formats split a plain text file at its line ends.
 * Where no text can be shown, the result carries a message and title instead of lines.
 * ReadBoxGameLine stands apart from the text and reads one StatLine record.
 */
#include "boxscore/box_text_file.h"

#include <algorithm>
#include <stdexcept>

#include "boxscore/box_file_records.h"
#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "common/regular_file.h"

namespace huddle {

namespace {

// A text box score shorter than this holds no game.
constexpr uint64_t kShortestTextBox = 500;

// Lines first..first + count - 1 at `length` up to the first line `stops` accepts.
template <class Stops>
std::vector<std::string> AreaLines(const RecordFile& file, int first, int count, Stops stops) {
  std::vector<std::string> lines;
  for (int k = 0; k < count; ++k) {
    const std::vector<uint8_t> bytes = file.ReadSlot(first + k);
    std::string line(bytes.begin(), bytes.end());
    // The accepted line itself is left out, and the records after it are not read.
    if (stops(line)) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Blank lines inside the text are kept, but a closing line end adds no extra one: "a\r\n\r\nb\n"
  // gives "a", "" and "b".
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

}  // namespace

std::string BoxFileName(int boxNumber) {
  return "BOX" + std::to_string(boxNumber) + ".BOX";
}

std::string BoxTextFileName(int boxNumber) {
  return "BOXTEXT." + std::to_string(boxNumber);
}

BoxTextLines ReadBoxTextLines(const std::filesystem::path& folder, int boxNumber, BoxLayout layout) {
  const bool current = layout == BoxLayout::Current;
  const BoxArea box = current ? box_area::kBoxScoreText : old_box_area::kBoxScoreText;
  const BoxArea fine = current ? box_area::kFinePrint : old_box_area::kFinePrint;
  const int fineLines = current ? fine.Records() : old_box_area::kFinePrintTextLines;

  // The fine print is read through this same file, so its record numbers count in units of
  // box.length too.
  const RecordFile file(folder, BoxFileName(boxNumber), box.length);
  if (!file.Exists()) throw std::runtime_error("cannot read " + file.Path().string() + ": no such file");
  BoxTextLines text;
  text.BoxScore = AreaLines(file, box.first, box.Records(),
                            [](std::string_view line) { return IsMarkerLine(line, "ENDBOX"); });
  // The fine print ends at its "GAME" line. Its "ENDFINEPRINT" marker is no text: the writer puts
  // it on a fixed line, and a longer fine print goes on after that line.
  for (int k = 1; k <= fineLines; ++k) {
    const std::vector<uint8_t> bytes = file.ReadSlot(fine.first + k - 1);
    std::string line(bytes.begin(), bytes.end());
    if (IsMarkerLine(line, "ENDFINEPRINT")) {
      k = std::max(k, box_area::kFinePrintStopLine);
      continue;
    }
    if (ClosesFinePrint(line)) break;
    text.FinePrint.push_back(std::move(line));
  }
  return text;
}

GameBoxText ReadGameBoxText(const std::filesystem::path& folder, int boxFormat, int boxNumber) {
  GameBoxText shown;
  if (boxFormat == 3 || boxFormat == 2) {
    // Asked first because ReadBoxTextLines throws for a missing file, while a view needs the
    // message.
    if (!RecordFile(folder, BoxFileName(boxNumber), 100).Exists()) {
      shown.Message = kBoxScoreNotAvailable;
      shown.Title = kBoxScoreNotFoundTitle;
      return shown;
    }
    BoxTextLines text =
        ReadBoxTextLines(folder, boxNumber, boxFormat == 3 ? BoxLayout::Current : BoxLayout::Old);
    shown.Lines = std::move(text.BoxScore);
    shown.Lines.insert(shown.Lines.end(), text.FinePrint.begin(), text.FinePrint.end());
    return shown;
  }
  const std::filesystem::path file = ResolveFile(folder, BoxTextFileName(boxNumber));
  if (RegularFileLength(file) < kShortestTextBox) {
    shown.Message = kBoxScoreNotAvailable;
    shown.Title = kBoxScoreNotFoundTitle;
    return shown;
  }
  shown.Lines = SplitLines(ReadFileText(file));
  return shown;
}

StatLine ReadBoxGameLine(const std::filesystem::path& folder, int boxFormat, int boxNumber, int side,
                         int player) {
  // Checked before the record number is worked out, since a place of 0 or 76 would point outside
  // the side's area.
  if (player < 1 || player > kRosterPlayers || (side != 1 && side != 2)) return {};
  const bool home = side == 2;
  const BoxArea* area = nullptr;
  if (boxFormat == 3) area = home ? &box_area::kHomeLines : &box_area::kVisitorLines;
  if (boxFormat == 2) area = home ? &old_box_area::kHomeLines : &old_box_area::kVisitorLines;
  if (area == nullptr) return {};
  const RecordFile file(folder, BoxFileName(boxNumber), area->length);
  // Place 1 is the area's first record and place 75 lies 74 records after it.
  return file.Read<StatLine>(area->first + player - 1);
}

}  // namespace huddle
