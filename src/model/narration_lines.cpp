/*
 * Keeps a play's narration in PbpLines, with PbpLineCount as the index of the current line.
 * Appends raise the count and then store; replacements store at the count as it stands. Both go
 * through Store or StoreBlank, which grow the list when needed, so entries past the count may be
 * left over from earlier text.
 */
#include "model/narration_lines.h"

#include <utility>

#include "model/game.h"

namespace huddle {

namespace {

const std::string kNoLine;

void Store(Game& g, int32_t line, std::string&& text) {
  const auto index = static_cast<size_t>(line);
  // The lines come one after another: the next one is moved onto the end of the list.
  if (g.PbpLines.size() < index) g.PbpLines.resize(index);
  if (g.PbpLines.size() == index) {
    g.PbpLines.push_back(std::move(text));
  } else {
    g.PbpLines[index] = std::move(text);
  }
}

void StoreBlank(Game& g, int32_t line) {
  const auto index = static_cast<size_t>(line);
  if (index < g.PbpLines.size()) {
    g.PbpLines[index].clear();
  } else if (index == g.PbpLines.size()) {
    g.PbpLines.emplace_back();
  } else {
    // One resize fills the gap and makes the blank line itself, hence index + 1.
    g.PbpLines.resize(index + 1);
  }
}

}  // namespace

bool AddNarrationLine(Game& g, std::string&& line) {
  if (g.PbpLineCount < 0) g.PbpLineCount = 0;
  if (g.PbpLineCount >= kMaxNarrationLines) return false;
  ++g.PbpLineCount;
  Store(g, g.PbpLineCount, std::move(line));
  return true;
}

bool AddNarrationLine(Game& g, const std::string& line) {
  // The temporary copy selects the rvalue overload; passing line directly would call this function
  // again without end.
  return AddNarrationLine(g, std::string(line));
}

bool ReplaceNarrationLine(Game& g, std::string&& line) {
  if (g.PbpLineCount < 1) return AddNarrationLine(g, std::move(line));
  if (g.PbpLineCount > kMaxNarrationLines) return false;
  Store(g, g.PbpLineCount, std::move(line));
  return true;
}

bool ReplaceNarrationLine(Game& g, const std::string& line) {
  return ReplaceNarrationLine(g, std::string(line));
}

bool AddBlankNarrationLine(Game& g) {
  if (g.PbpLineCount < 0) g.PbpLineCount = 0;
  if (g.PbpLineCount >= kMaxNarrationLines) return false;
  ++g.PbpLineCount;
  StoreBlank(g, g.PbpLineCount);
  return true;
}

bool ReplaceWithBlankNarrationLine(Game& g) {
  if (g.PbpLineCount < 1) return AddBlankNarrationLine(g);
  if (g.PbpLineCount > kMaxNarrationLines) return false;
  StoreBlank(g, g.PbpLineCount);
  return true;
}

const std::string& CurrentNarrationLine(const Game& g) {
  // The count can point past the list's end, so both bounds are checked before indexing.
  if (g.PbpLineCount < 1 || static_cast<size_t>(g.PbpLineCount) >= g.PbpLines.size()) return kNoLine;
  return g.PbpLines[static_cast<size_t>(g.PbpLineCount)];
}

}  // namespace huddle
