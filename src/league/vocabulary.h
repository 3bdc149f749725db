#pragma once

#include <string_view>

#include "model/tables.h"

namespace huddle {

// Fills the fixed vocabulary of `tables`: statistics category names, the shape and name of every
// offensive and defensive formation, and the injury names. Every call writes the same values.
void BuildVocabulary(Tables& tables);

// The name of an injury code; empty for a code without a name, including codes outside 0..92.
std::string_view InjuryName(const Tables& tables, int code);

}  // namespace huddle
