#pragma once

namespace huddle {

// Tables built once at start-up and read-only afterwards: era table, vocabulary, history rates.
struct Tables {};

}  // namespace huddle
