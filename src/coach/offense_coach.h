#pragma once

// The computer coach's offensive call for one snap: pace, the kicking decision, then for a
// scrimmage play the formation and personnel, the play mix and the carrier or target, finished
// with the clock settings of the last minutes.
//
// Draws follow the rules in order. A rule whose condition names several draws makes all of them
// whenever the rule is reached; the draws of a rule that applies only "when" an outer condition
// holds are made only then.

#include <array>
#include <cstdint>
#include <string_view>

#include "coach/coach_context.h"

namespace huddle {

// The whole offensive call of the computer-coached side with the ball. Writes PlayCall (and for
// kicks PlayPhase), PlayKind, the formation, carrier, route and options, the offence's pace,
// HurryUp and TimeoutCalled, ScoreMargin and the lineup flags.
void CoachOffenseCall(const CoachContext& c);

// Whether a play call is one of the runs (the call's PlayKind 1); every other call is a pass.
bool IsRunCall(std::string_view call);

// What slots 1..6 of the offence's formation want, as the play mix and the carrier choice test
// it (running back, wide receiver, tight end, quarterback or anything else). Nothing from the
// formation step's choice to the carrier choice changes the formation: the codes are classified
// once a call, by the formation step.
enum class SkillSlot : uint8_t { kOther, kRunningBack, kWideReceiver, kTightEnd, kQuarterback };
// Every kind is a code of two letters: anything of another length is none, and the two letters
// are told apart by the first.
inline SkillSlot SkillSlotOf(std::string_view wants) {
  if (wants.size() != 2) return SkillSlot::kOther;
  switch (wants[0]) {
    case 'R':
      return wants[1] == 'B' ? SkillSlot::kRunningBack : SkillSlot::kOther;
    case 'W':
      return wants[1] == 'R' ? SkillSlot::kWideReceiver : SkillSlot::kOther;
    case 'T':
      return wants[1] == 'E' ? SkillSlot::kTightEnd : SkillSlot::kOther;
    case 'Q':
      return wants[1] == 'B' ? SkillSlot::kQuarterback : SkillSlot::kOther;
    default:
      return SkillSlot::kOther;
  }
}
// The kind of a slot's code as the table keeps it: the four kinds' codes are told by their keys
// at once; any other code is none unless blanks around it trim it to one.
inline SkillSlot SkillSlotOfStored(const SlotCode& stored) {
  switch (stored.Key()) {
    case SlotCode("RB").Key():
      return SkillSlot::kRunningBack;
    case SlotCode("WR").Key():
      return SkillSlot::kWideReceiver;
    case SlotCode("TE").Key():
      return SkillSlot::kTightEnd;
    case SlotCode("QB").Key():
      return SkillSlot::kQuarterback;
    default: {
      const std::string_view text = stored.view();
      return text.find(' ') == std::string_view::npos ? SkillSlot::kOther : SkillSlotOf(Trim(text));
    }
  }
}
struct SkillSlots {
  int formation = 0;  // the game's offence formation, held to 0..kOffenseFormations
  std::array<SkillSlot, kQuarterbackSlot + 1> kinds{};
  SkillSlot operator[](int slot) const { return kinds[static_cast<size_t>(slot)]; }
};
SkillSlots SkillSlotsOf(const CoachContext& c);

// The formation and, unless in a hurry-up, the rest of tired or over-used skill players (who are
// taken out of every formation and replaced by the autofill). `entryFormation` is the formation
// the call started with. Returns what the chosen formation's skill slots want (SkillSlotsOf after
// the step): the personnel check tests them and the play mix takes them over.
SkillSlots CoachOffenseFormation(const CoachContext& c, int entryFormation);

// The defence's call and blitz tallies of this game, taken before anything else of the call.
struct DefenseTendency {
  double Calls = 4;    // 4 + the defensive calls counted this game
  double Blitzes = 0;  // plays on which it blitzed
};
DefenseTendency DefenseTendencyOf(const CoachContext& c);

// Run or pass, the run kind or pass depth, the route, and the shotgun, play-action and counter
// options; hands over to the carrier or target choice. `skill` must be SkillSlotsOf(c).
void CoachPlayMix(const CoachContext& c, const DefenseTendency& tendency, const SkillSlots& skill);

// The ball carrier of a run among slots 1..6 (may change the run call to suit him), and the
// target of a pass among slots 1..5. `skill` must be SkillSlotsOf(c).
void CoachChooseRunPlay(const CoachContext& c, const SkillSlots& skill);
void CoachChoosePassPlay(const CoachContext& c, const SkillSlots& skill);
inline void CoachChooseRunPlay(const CoachContext& c) {
  CoachChooseRunPlay(c, SkillSlotsOf(c));
}
inline void CoachChoosePassPlay(const CoachContext& c) {
  CoachChoosePassPlay(c, SkillSlotsOf(c));
}

}  // namespace huddle
