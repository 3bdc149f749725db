#include "narration/teller.h"

#include <cstring>
#include <utility>

#include "common/fixed_text.h"
#include "engine/play_narrator.h"
#include "model/narration_lines.h"
#include "narration/play_description.h"

namespace huddle::narration {

namespace {

const std::string kNoText;

}  // namespace

Teller::Teller(Session& session)
    : s(session), g(session.game), dice(session.dice.get()), quiet(!NarrationTextRead(session)) {}

void Teller::Add(std::string&& line) {
  keptLine_ = -1;
  if (!AddNarrationLine(g, std::move(line))) throw NarrationEnded{};
}

void Teller::AddBlankInFull() {
  if (!AddBlankNarrationLine(g)) throw NarrationEnded{};
}

void Teller::ReplaceWithBlankInFull() {
  if (!ReplaceWithBlankNarrationLine(g)) throw NarrationEnded{};
}

void Teller::Replace(std::string&& line) {
  keptLine_ = -1;
  if (!ReplaceNarrationLine(g, std::move(line))) throw NarrationEnded{};
}

void Teller::Append(std::string_view text) {
  if (quiet) {
    AppendSizes({text.size(), RTrim(text).size()});
    return;
  }
  Replace(Last() + std::string(text));
}

void Teller::AppendSizes(LineSize text) {
  // The line's sizes with the text on its end, kept for a reader of its size.
  const LineSize size{LastSize() + text.whole, text.trimmed > 0 ? LastSize() + text.trimmed : LastTrimmedSize()};
  ReplaceWithBlank();
  KeepSize(size);
}

void Teller::TakeBack() {
  keptLine_ = -1;
  if (g.PbpLineCount < 1) return;
  if (static_cast<size_t>(g.PbpLineCount) < g.PbpLines.size())
    g.PbpLines[static_cast<size_t>(g.PbpLineCount)].clear();
  --g.PbpLineCount;
}

const std::string& Teller::Last() const {
  return CurrentNarrationLine(g);
}

const std::string& Teller::Phrase(int32_t slot) const {
  if (slot < 1 || slot > kPhraseSlots) return kNoText;
  return PlayPhrase(s, slot);
}

std::string_view Teller::PhraseText(int32_t slot) const {
  if (slot < 1 || slot > kPhraseSlots) return {};
  return PlayPhraseText(s, slot);
}

void ReplaceName(ShortText& name, std::string_view text) {
  name = text;
}

void ReplaceName(std::string& name, std::string_view text) {
  if (name.size() == text.size()) {
    // Another name of the same size (the carrier's place, "RB" over "TE"): its bytes copied over
    // the old ones in place.
    std::memcpy(name.data(), text.data(), text.size());
    return;
  }
  name.clear();
  name.append(text);
}

std::string Num(int32_t value) {
  return std::to_string(value);
}

size_t NumSize(int32_t value) {
  // Counted on the magnitude as an unsigned value, so that the most negative value has one too.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  size_t size = value < 0 ? 2 : 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++size;
  }
  return size;
}

void Tell(Session& session, void (*routine)(Teller&)) {
  Teller t(session);
  try {
    routine(t);
  } catch (const NarrationEnded&) {
    // The lines written so far stand.
  }
}

}  // namespace huddle::narration
