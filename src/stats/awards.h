#pragma once
// The league awards: three all-league teams by position, the twenty leading candidates for
// offensive and defensive most valuable player and the twenty leading coaches, scored from every
// chosen team's league season and recomputed each time.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "season/report_output.h"

namespace huddle {

class Dice;
struct Session;
struct TeamSlots;

inline constexpr const char* kAwardsReportKind = "AWARDS";

// A ranked list of a fixed number of places, highest score first, with one overflow place below
// the last. An empty place has score 0 and an empty text.
class AwardList {
 public:
  explicit AwardList(int places = 3)
      : places_(places),
        scores_(static_cast<size_t>(places) + 2, 0),
        texts_(static_cast<size_t>(places) + 2) {}

  // Inserts a candidate below every entry of an equal or higher score; the entry pushed past the
  // last place drops out. A score of 0 or less never enters.
  void Insert(int32_t score, const std::string& text);

  int Places() const { return places_; }
  // Place 1..Places().
  int32_t Score(int place) const { return scores_[static_cast<size_t>(place)]; }
  const std::string& Text(int place) const { return texts_[static_cast<size_t>(place)]; }

 private:
  int places_;
  std::vector<int32_t> scores_;     // places 1..N + 1
  std::vector<std::string> texts_;  // places 1..N + 1
};

enum class Award {
  QB,
  RB,
  WR,
  TE,
  C,
  G,
  T,
  DT,
  DE,
  ILB,
  OLB,
  CB,
  S,
  K,
  P,
  Returner,
  OffensiveMvp,
  DefensiveMvp,
  Coach,
};
inline constexpr int kAwardLists = 19;

// The nineteen lists, empty.
struct AwardLists {
  AwardLists();
  AwardList& operator[](Award a) { return lists[static_cast<size_t>(a)]; }
  const AwardList& operator[](Award a) const { return lists[static_cast<size_t>(a)]; }
  std::vector<AwardList> lists;
};

// Scores the coach and the 75 roster places of the team in slot 1 into the lists. A two-position
// lineman and a two-position defender each draw RollDice(2) from `dice` (offence before defence,
// place by place) to choose the list they stand in.
void ScoreTeamForAwards(const TeamSlots& slots, Dice& dice, AwardLists& lists);

// The report body: the three all-league teams, then the MVP and coach columns.
std::vector<std::string> PrintAwards(const AwardLists& lists);

// Loads every location with a city whose report flag is set into slot 1, in location order, scores
// it, and returns the report. `progress` is told each location before it is loaded.
Report BuildAwards(Session& session, const std::function<void(int location)>& progress = {});

}  // namespace huddle
