#pragma once

// The kickoff choices a human coach makes: the first-half choice after the coin toss (receive,
// kick or defer to the second half) and the second-half choice (receive or kick). The windows
// COINTOSS and SECONDHALF show these views and run these presses; a hosting computer applies a
// joining computer's choice with the same Apply routines.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace huddle {

struct Game;
struct League;
struct TeamSlots;

// Whether "&Defer To 2nd Half" is offered: not for a league of real-season teams ("P") before
// 2008, nor for a "D" league.
bool DeferOffered(const League& league);

// Applies a first-half choice of `chooser`: receive the opening kickoff, or kick it.
void ApplyFirstHalfChoice(Game& game, int32_t chooser, bool receive);
// Applies a second-half choice of `chooser`. OpeningKicker is left holding the side that receives
// the second-half kickoff, OpeningReceiver the other.
void ApplySecondHalfChoice(Game& game, int32_t chooser, bool receive);

// What a choice window shows: caption, title in the chooser's home colours (0xBBGGRR), marker.
struct TossView {
  std::string Caption;
  std::string Title;
  int32_t TitleFore = 0;
  int32_t TitleBack = 0;
  bool MarkerGreen = true;
  bool DeferShown = true;
  std::optional<std::filesystem::path> Logo;  // the second-half chooser's logo
};

// The coin-toss window's activation: CoinTossShown, and once per game (every time on a joining
// computer) the preparation, which returns the view; nothing when the window keeps its state.
std::optional<TossView> ActivateCoinToss(Game& game, const TeamSlots& slots, const League& league);
// The second-half window's activation. The logo is measured in `logoFolder` only when the stored
// name is a plain name inside it; nothing is created.
TossView ActivateSecondHalf(Game& game, const TeamSlots& slots, const std::filesystem::path& logoFolder);

enum class TossButton { kReceive, kKick, kDefer };

// What a press on a choice window does besides changing the game.
struct TossPressResult {
  bool Beep = false;               // a press on a red marker: nothing else happens
  std::vector<std::string> Sends;  // messages to the peer, in order
  bool SendPlaybox = false;        // the host's play box follows the messages
  std::string Status;              // the status label, shown before anything is sent
  bool DisableChoices = false;     // Receive and Kick disabled
  bool MarkerRed = false;
  bool HideDefer = false;
  bool Hide = false;                // the window is done
  std::optional<TossView> Retitle;  // after a deferral: the loser chooses
};

inline constexpr const char* kTossSendingStatus = "Sending coin toss information to client, please wait..";

TossPressResult PressCoinToss(Game& game, const TeamSlots& slots, bool markerGreen, TossButton button);
// kDefer is not a second-half button.
TossPressResult PressSecondHalf(Game& game, bool markerGreen, TossButton button);

}  // namespace huddle
