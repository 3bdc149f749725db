#pragma once

#include <array>
#include <string>
#include <string_view>

namespace huddle {

// The narration words many lines through 200 numbered phrase slots. Each slot has one built-in
// phrase here and 20 variants in the user's phrase library.
inline constexpr int kPhraseSlots = 200;
inline constexpr int kPhraseVariants = 20;
// Every phrase is a fixed text of this many characters.
inline constexpr size_t kPhraseLength = 30;

// Phrase texts by slot, 1-based (element 0 unused).
using PhraseSlots = std::array<std::string, kPhraseSlots + 1>;

// The built-in phrase of a slot 1..200, without padding.
std::string_view BuiltInPhrase(int slot);

// Fills slots 1..200 of `defaultPhrases` with the built-in phrases, each padded to 30 characters.
void SetDefaultPhrases(PhraseSlots& defaultPhrases);

}  // namespace huddle
