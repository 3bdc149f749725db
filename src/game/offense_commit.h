#pragma once

// The human offence commits the line it picked in the play-list pop-up: the line becomes the
// offensive call (by the players of one play, the plays of one player, or the punt and
// field-goal boxes), illegal calls are refused with a message, early kicks and poor calls are
// asked about, the defence the box held is put back, the results cleared, and the call handed on
// (the defence's return call after a kick, call processing otherwise, or the host on the
// joining computer of a network game).

#include <functional>
#include <string>

#include "game/between_play.h"

namespace huddle {

struct Session;

// The line picked: its text, its index in the list and the pop-up's title.
struct PickedLine {
  std::string Text;
  int Index = 0;
  std::string Title;
};

struct OffenseCommitSeams {
  // Whether the call stands after the poor-call warning (true when none is due); empty: it stands.
  std::function<bool(Session&)> PoorCallAccepted;
  // The joining computer's offensive call to the host; empty: call processing sends it.
  std::function<void(Session&)> SendOffenseCall;
  PlayEngine Engine = RealPlayEngine();
  // The window closes the pop-up once the line is read (before any question or the hand-over).
  std::function<void()> HidePopup;
};

enum class CommitResult {
  Refused,    // a message was shown; the pop-up stays open only for a line that cannot be run
  TakenBack,  // the early-kick or poor-call question took the call back
  Committed,
};

struct CommitOutcome {
  CommitResult Result = CommitResult::Refused;
  bool PopupHidden = false;  // the pop-up was closed (every outcome after the line was read)
};

CommitOutcome ApplyOffensePlayCall(Session& session, const PickedLine& line, const OffenseCommitSeams& seams);

// The same commit for a row of the field-goal box, given by its call ("FIELDGOAL",
// "FAKERUN-HOLDER", "FAKERUN-KICKER", "FAKEPASS-HOLDER").
CommitOutcome ApplyOffenseKickCall(Session& session, const std::string& playCall,
                                   const OffenseCommitSeams& seams);

}  // namespace huddle
