#pragma once
// One number field of a player's records, named by its member: read and write it as a whole
// number and know the range its width holds. The player editor and the roster spreadsheet describe
// their boxes and cells with these, so each field's width is stated once, by its type.

#include <cstdint>
#include <limits>

#include "model/player_records.h"

namespace huddle {

// The three records the editors change: identity, game ratings and one statistics line.
struct EditedPlayer {
  PlayerRecord& record;
  PlayerRatings& ratings;
  StatLine& line;
};

struct PlayerField {
  int64_t (*get)(const EditedPlayer&) = nullptr;
  void (*set)(EditedPlayer&, int64_t) = nullptr;
  int64_t low = 0;  // what the field's width holds
  int64_t high = 0;
};

namespace detail {
inline PlayerRecord& Part(EditedPlayer& p, PlayerRecord*) {
  return p.record;
}
inline PlayerRatings& Part(EditedPlayer& p, PlayerRatings*) {
  return p.ratings;
}
inline StatLine& Part(EditedPlayer& p, StatLine*) {
  return p.line;
}
inline const PlayerRecord& Part(const EditedPlayer& p, PlayerRecord*) {
  return p.record;
}
inline const PlayerRatings& Part(const EditedPlayer& p, PlayerRatings*) {
  return p.ratings;
}
inline const StatLine& Part(const EditedPlayer& p, StatLine*) {
  return p.line;
}

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
  using Type = T;
};
}  // namespace detail

// The field `Member` (for example &StatLine::Tackles); a value set must lie in its range.
template <auto Member>
constexpr PlayerField Field() {
  using Record = typename detail::MemberOf<decltype(Member)>::Record;
  using Type = typename detail::MemberOf<decltype(Member)>::Type;
  return {[](const EditedPlayer& p) {
            return static_cast<int64_t>(detail::Part(p, static_cast<Record*>(nullptr)).*Member);
          },
          [](EditedPlayer& p, int64_t v) {
            detail::Part(p, static_cast<Record*>(nullptr)).*Member = static_cast<Type>(v);
          },
          std::numeric_limits<Type>::min(), std::numeric_limits<Type>::max()};
}

}  // namespace huddle
