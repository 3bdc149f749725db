/*
 * Maps a grid of phrases, by slot and variant, onto a flat file of fixed-length records and back.
 * PhraseRecordNumber serves both the load and the save, so the two agree on where a phrase lives.
 * A load lays down the built-in wording first and lets a stored record replace it only when its
 * text is long enough. A save writes the arrays as they stand, so built-in wording put in by a
 * load becomes stored text.
 */
#include "league/phrase_file.h"

#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"
#include "league/small_files.h"
#include "model/default_phrases.h"

namespace huddle {

namespace {

// Spaces and the zero bytes of a never-written record are both blank.
std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int64_t PhraseRecordNumber(int variant, int slot) {
  // With both numbers counted from 1, variant 20 of slot 1 is record 20 and variant 1 of slot 2 is
  // (2 - 1) x 20 + 1 = 21.
  return static_cast<int64_t>(slot - 1) * kPhraseVariants + variant;
}

void LoadPlayPhrases(const Setup& setup, League& league) {
  // Has to run first: the loop below copies its fallback wording from DefaultPhrases.
  SetDefaultPhrases(league.DefaultPhrases);
  RecordImage image = OpenRecordImage(setup.ProgramFolder, kPhraseFile, kPhraseLength);
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    const std::string& builtIn = league.DefaultPhrases[static_cast<size_t>(slot)];
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      auto record = image.Slot(PhraseRecordNumber(variant, slot));
      std::string_view text =
          TrimBlanks(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
      league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)] =
          text.size() < kShortestPhrase ? builtIn : FixedText(text, kPhraseLength);
    }
    // The user's library varies a phrase; it never replaces the built-in wording of variant 1.
    league.PlayPhrases[1][static_cast<size_t>(slot)] = builtIn;
  }
}

void SavePlayPhrases(const Setup& setup, const League& league) {
  auto path = ResolveFile(setup.ProgramFolder, kPhraseFile);
  RecordImage image = RecordImage::Load(path, kPhraseLength);
  for (int slot = 1; slot <= kPhraseSlots; ++slot) {
    for (int variant = 1; variant <= kPhraseVariants; ++variant) {
      // Padded or cut to the record length here, because PutSlot is handed the text's own size.
      std::string text = FixedText(
          league.PlayPhrases[static_cast<size_t>(variant)][static_cast<size_t>(slot)], kPhraseLength);
      image.PutSlot(PhraseRecordNumber(variant, slot),
                    std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
  }
  image.Save(path);
}

}  // namespace huddle
