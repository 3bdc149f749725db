#include "game/penalty_view.h"

#include <fmt/core.h>

#include <cstdlib>
#include <utility>

#include "common/fixed_text.h"
#include "game/net_messages.h"
#include "game/question_seat.h"
#include "model/game.h"

namespace huddle {
namespace {

struct SignalRow {
  std::string_view signal;
  std::initializer_list<std::string_view> names;
};

const SignalRow kSignalRows[] = {
    {"ImageFalsStart", {"OFFENSE FALSE START"}},
    {"ImageInterference", {"OFFENSE PASS INTERFERENCE", "DEFENSE PASS INTERFERENCE"}},
    {"ImageHolding",
     {"OFFENSE HOLDING", "OFFENSE-ILLEGAL BLOCK", "DEFENSE HOLDING", "HOLDING-RECEIVING TEAM",
      "HOLDING-KICKING TEAM", "ILLEGAL BLOCK-RECEIVING TEAM", "DEFENSE ILLEGAL CONTACT"}},
    {"ImageIllegalShift",
     {"OFFENSE ILLEGAL FORMATION", "OFFENSE ILLEGAL SHIFT", "OFFENSE 12 MEN ON FIELD",
      "DEFENSE 13 MEN ON FIELD", "DEFENSE 14 MEN ON FIELD", "OFFENSE 14 MEN ON FIELD",
      "OFFENSE 13 MEN ON FIELD!"}},
    {"ImageTripping", {"OFFENSE TRIPPING", "DEFENSE TRIPPING"}},
    {"ImageOffside", {"OFFENSE OFFSIDE", "DEFENSE OFFSIDE", "DEFENSE ENCROACHMENT", "OFFSIDE"}},
    {"ImageIneligibleReceiver", {"OFFENSE INELIGIBLE MAN DOWNFIELD", "OFFENSE INELIGIBLE DOWNFIELD"}},
    {"ImageFacemask",
     {"DEFENSE TWISTING FACEMASK", "DEFENSE GRASPING FACEMASK", "DEFENSE GRABBING FACEMASK"}},
    {"ImageDelay", {"OFFENSE DELAY OF GAME", "DELAY", "DELAY OF GAME", "INTENTIONAL-DELAY"}},
    {"ImagePasserOverLine", {"OFFENSE PASSER OVER THE LINE"}},
    {"ImageIntentionalGrounding", {"INTENTIONAL GROUNDING"}},
    {"ImageUnsportsmanlike",
     {"DEFENSE UNRUZIVUMANLIKE", "OFFENSE UNRUZIVUMANLIKE", "DEFENSE PERSONAL FOUL",
      "OFFENSE PERSONAL FOUL"}},
    {"ImageRoughingPasser",
     {"DEFENSE ROUGHING THE PASSER", "ROUGHING KICKER", "DEFENSE LATE HIT", "DEFENSE PILING ON"}},
    {"ImageDecline", {"OFFSETTING PENALTIES"}},
};

bool Internet(const Game& g) {
  return SeatOf(g) != NetSeat::kLocal;
}

}  // namespace

std::string RefereeSignalFor(std::string_view penaltyName) {
  const std::string name = UpperCase(penaltyName);
  for (const SignalRow& row : kSignalRows) {
    for (std::string_view known : row.names) {
      if (name == known) return std::string(row.signal);
    }
  }
  return {};
}

bool SignalAtEdge(std::string_view signal) {
  return signal == "ImageUnsportsmanlike";
}

std::string RefereeSituationText(const Game& g) {
  return fmt::format("Down: {}  To Go: {}  Ball On: {}  Play Gain: {}", g.Down, g.YardsToGo, g.YardLineNumber,
                     g.YardsGained);
}

std::string RefereeYardsText(const Game& g) {
  std::string text = fmt::format(" {} yards ", std::abs(g.PenaltyYards));
  if (g.PenaltyLossOfDown == "Y") text += " plus loss of down";
  if (g.PenaltyAddedToPlay == "Y") text += "/added to play";
  if (g.PenaltyAutoFirstDown == "Y") text += "/automatic first down";
  return text;
}

std::string RefereeRemarkText(const Game& g) {
  std::string text = " ";
  if (g.PenaltyAutoDecline == "Y") text = " This penalty will be automatically declined.";
  if (g.PenaltyAutoAccept == "Y") text = " This penalty will be automatically accepted.";
  return text;
}

RefereeView ActivateReferee(const Game& g, bool displayPause) {
  RefereeView v;
  v.Situation = RefereeSituationText(g);
  v.Penalty = g.PenaltyText;
  v.Yards = RefereeYardsText(g);
  v.Remark = RefereeRemarkText(g);
  v.Signal = RefereeSignalFor(g.PenaltyName);
  v.LightShown = Internet(g);
  v.LightGreen = SeatMayAnswer(g, g.PenaltyChoiceSide);
  v.PressAnyKey = SeatOf(g) == NetSeat::kClient && !v.LightGreen;
  const bool anyHuman = g.SideController[1] == "H" || g.SideController[2] == "H";
  v.DisplayPause = displayPause && anyHuman && !Internet(g);
  v.AnswersItself = RefereeAnswersItself(g);
  return v;
}

RefereePress PressReferee(const Game& g, RefereeButton button) {
  RefereePress p;
  if (!SeatMayAnswer(g, g.PenaltyChoiceSide)) {
    p.CloseOnly = SeatOf(g) == NetSeat::kClient;
    p.Ignored = !p.CloseOnly;
    return p;
  }
  p.Decision = RefereeAnswer(g, button);
  if (Internet(g)) {
    p.Send = EncodeMessage(PenaltyFor(p.Decision));
    p.Pause = button == RefereeButton::kAccept ? 1.25 : 0.2;
  }
  return p;
}

}  // namespace huddle
