#pragma once

// The penalty window's rules (REFEREE, "Penalty!"): the referee's signal for the foul, the
// situation and enforcement texts, the turn light, and what a press of Accept or Decline does.

#include <string>
#include <string_view>

#include "engine/penalty_state.h"

namespace huddle {

struct Game;

// The signal picture's name for a foul name (compared upper-cased); empty for a name the table
// does not know, which keeps the picture shown last.
std::string RefereeSignalFor(std::string_view penaltyName);
// The unsportsmanlike group's signal stands at the window's left edge.
bool SignalAtEdge(std::string_view signal);
// Every signal picture's name, in the window's order.
inline constexpr std::string_view kRefereeSignals[] = {"ImageFalsStart",
                                                       "ImageInterference",
                                                       "ImageHolding",
                                                       "ImageIllegalShift",
                                                       "ImageTripping",
                                                       "ImageOffside",
                                                       "ImageIneligibleReceiver",
                                                       "ImageFacemask",
                                                       "ImageDelay",
                                                       "ImagePasserOverLine",
                                                       "ImageIntentionalGrounding",
                                                       "ImageUnsportsmanlike",
                                                       "ImageRoughingPasser",
                                                       "ImageDecline",
                                                       "ImageTouchdown",
                                                       "ImageFirstDown",
                                                       "ImagePersonalFoul"};

// "Down: 3  To Go: 7  Ball On: 35  Play Gain: 4"
std::string RefereeSituationText(const Game& game);
// " 15 yards /automatic first down"
std::string RefereeYardsText(const Game& game);
// " This penalty will be automatically accepted." (or declined; blank when the choice is free)
std::string RefereeRemarkText(const Game& game);

struct RefereeView {
  std::string Situation;  // Label2
  std::string Penalty;    // Label3
  std::string Yards;      // Label4
  std::string Remark;     // SpecialLabel
  std::string Signal;     // empty: keep the last one
  bool LightShown = false;
  bool LightGreen = true;
  bool PressAnyKey = false;  // the client that does not hold the choice
  bool DisplayPause = false;
  bool AnswersItself = false;  // two computer coaches: accepted at once
};
// `displayPause` is the settings' PenaltyDisplayPause.
RefereeView ActivateReferee(const Game& game, bool displayPause);

inline constexpr double kRefereeDisplayPause = 1.75;

// What a press of Accept or Decline (or their keys, or the peer's answer) does.
struct RefereePress {
  bool CloseOnly = false;  // the client without the choice: a short pause, then the window hides
  bool Ignored = false;    // this computer does not hold the choice
  std::string Decision;    // DecisionCode
  std::string Send;        // the PENALTY message in a two-computer game
  double Pause = 0;        // after the send
};
RefereePress PressReferee(const Game& game, RefereeButton button);

}  // namespace huddle
