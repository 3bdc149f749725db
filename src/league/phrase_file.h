#pragma once

// The narration phrase library, "FBpbp" in the program folder: 20 variants of each of the 200
// phrase slots, one 30-character record each; variant v of slot s is record (s - 1) x 20 + v.

#include <cstddef>
#include <cstdint>

namespace huddle {

struct League;
struct Setup;

inline constexpr const char* kPhraseFile = "FBpbp";
// A stored variant shorter than this, once trimmed, stands for the built-in phrase.
inline constexpr size_t kShortestPhrase = 5;

// The record number of variant 1..20 of phrase slot 1..200.
int64_t PhraseRecordNumber(int variant, int slot);

// Sets DefaultPhrases to the built-in phrases and fills PlayPhrases from the library: each stored
// variant trimmed and padded to 30 characters, the built-in phrase in place of one shorter than 5
// characters (a blank or never-written record included), and the built-in phrase always as
// variant 1. A missing library file is created empty.
void LoadPlayPhrases(const Setup& setup, League& league);

// Writes all 4000 variants of PlayPhrases to the library.
void SavePlayPhrases(const Setup& setup, const League& league);

}  // namespace huddle
