/*
 * Runs the two choices between kicking and receiving, one at the coin toss and one for the second
 * half. An Activate function builds the window's view and puts the choosing side in TeamSlot; the
 * matching Press function later applies the choice for that side, so activation must come first. A
 * client seat only sends its answer as a message, while the local and host seats change the Game.
 * The press results tell the window what to send, disable or hide.
 */
#include "game/toss_choices.h"

#include "common/fixed_text.h"
#include "game/net_messages.h"
#include "game/question_seat.h"
#include "league/league.h"
#include "league/pictures.h"
#include "model/game.h"
#include "model/team_slots.h"

namespace huddle {
namespace {

constexpr uintmax_t kLogoMinimumBytes = 50;

// Sides are 1 and 2, so 3 - 1 = 2 and 3 - 2 = 1.
int32_t Other(int32_t side) {
  return 3 - side;
}

std::string City(const TeamSlots& slots, int32_t side) {
  return IsSide(side) ? std::string(RTrim(slots.SlotTeams[static_cast<size_t>(side)].City)) : std::string();
}

void TitleIn(TossView& view, const TeamSlots& slots, int32_t side, const std::string& text) {
  view.Title = City(slots, side) + text;
  // Without a valid side the title is the bare text and the view keeps its default colors, as
  // there is no team record to index.
  if (!IsSide(side)) return;
  const TeamMiscRecord& misc = slots.SlotTeamMisc[static_cast<size_t>(side)];
  view.TitleFore = misc.HomeForeColor;
  view.TitleBack = misc.HomeBackColor;
}

}  // namespace

bool DeferOffered(const League& league) {
  const RulesRecord& rules = league.LeagueRules;
  // The year matters only for kinds starting with "P": 2007 ends here with no defer, while 2008
  // goes on to the rules text test.
  if (rules.LeagueKind.starts_with("P") && rules.RulesYear < 2008) return false;
  return league.RulesText.RulesTextLeagueKind != "D";
}

void ApplyFirstHalfChoice(Game& g, int32_t chooser, bool receive) {
  if (!IsSide(chooser)) return;
  // If side 2 chooses to kick, side 1 becomes receiver, offense and OpeningReceiver, and side 2
  // becomes defense and OpeningKicker.
  const int32_t receiver = receive ? chooser : Other(chooser);
  g.OffenseSide = receiver;
  g.DefenseSide = Other(receiver);
  g.OpeningReceiver = receiver;
  g.OpeningKicker = Other(receiver);
}

void ApplySecondHalfChoice(Game& g, int32_t chooser, bool receive) {
  if (!IsSide(chooser)) return;
  g.OffenseSide = receive ? chooser : Other(chooser);
  g.DefenseSide = Other(g.OffenseSide);
  // The opening pair is set the other way round from the first half: the side receiving now is
  // stored as OpeningKicker. If side 1 kicks, side 2 is both offense and OpeningKicker.
  g.OpeningKicker = g.OffenseSide;
  g.OpeningReceiver = g.DefenseSide;
}

std::optional<TossView> ActivateCoinToss(Game& g, const TeamSlots& slots, const League& league) {
  g.CoinTossShown = "Y";
  // The view is built once, and later activations return nothing, except at the client, which
  // builds it anew each time.
  if (g.CoinTossSetUp == 1 && SeatOf(g) != NetSeat::kClient) return std::nullopt;
  g.CoinTossSetUp = 1;
  TossView view;
  view.MarkerGreen = SeatMayAnswer(g, g.TossWinner);
  view.DeferShown = DeferOffered(league);
  // PressCoinToss reads TeamSlot to know whose choice it applies.
  g.TeamSlot = g.FirstHalfChooser;
  TitleIn(view, slots, g.FirstHalfChooser, " has won the toss.");
  view.Caption = City(slots, 1) + " @ " + City(slots, 2);
  return view;
}

TossView ActivateSecondHalf(Game& g, const TeamSlots& slots, const std::filesystem::path& logoFolder) {
  TossView view;
  view.MarkerGreen = SeatMayAnswer(g, g.SecondHalfChooser);
  g.TeamSlot = g.SecondHalfChooser;
  TitleIn(view, slots, g.SecondHalfChooser, " make second half choice.");
  view.Caption = "Second Half Choice";
  if (IsSide(g.SecondHalfChooser)) {
    const std::string& logo = slots.SlotTeamMisc[static_cast<size_t>(g.SecondHalfChooser)].LogoPicture;
    // Measured only: a damaged logo is left for the logo window to deal with.
    view.Logo = ChoosePicture(logoFolder, logo, 0, kLogoMinimumBytes);
  }
  return view;
}

TossPressResult PressCoinToss(Game& g, const TeamSlots& slots, bool markerGreen, TossButton button) {
  TossPressResult r;
  // A seat that may not answer gets a beep, and the game stays unchanged.
  if (!markerGreen) {
    r.Beep = true;
    return r;
  }
  const NetSeat seat = SeatOf(g);
  if (button == TossButton::kDefer) {
    r.HideDefer = true;
    // The client leaves the choosers as they are and only sends the request, then locks its own
    // buttons.
    if (seat == NetSeat::kClient) {
      r.Sends.push_back(BareMessage("CLIENTCOIN-DEFER"));
      r.DisableChoices = true;
      r.MarkerRed = true;
      return r;
    }
    if (seat == NetSeat::kHost) {
      r.DisableChoices = true;
      r.MarkerRed = true;
      r.Status = kTossSendingStatus;
      r.Sends.push_back(BareMessage("SERVER-DEFERRED"));
    }
    // With winner 1 and loser 2, side 1 gets the second-half choice, and side 2 becomes first-half
    // chooser and TeamSlot, so the next press applies to side 2.
    g.SecondHalfChooser = g.TossWinner;
    g.FirstHalfChooser = g.TossLoser;
    g.TeamSlot = g.TossLoser;
    TossView view;
    TitleIn(view, slots, g.TossLoser, " make the 1st half choice.");
    // At a local seat the same window goes on to take the loser's choice, so its marker stays
    // green; the host's buttons were disabled above.
    view.MarkerGreen = seat == NetSeat::kLocal;
    r.Retitle = view;
    return r;
  }
  const bool receive = button == TossButton::kReceive;
  if (seat == NetSeat::kClient) {
    r.Sends.push_back(BareMessage(receive ? "CLIENTCOIN-RECEIVE" : "CLIENTCOIN-KICK"));
    r.DisableChoices = true;
    return r;
  }
  ApplyFirstHalfChoice(g, g.TeamSlot, receive);
  if (seat == NetSeat::kHost) {
    r.Status = kTossSendingStatus;
    r.Sends.push_back(BareMessage("COINFORMHIDE"));
    r.SendPlaybox = true;
  }
  r.Hide = true;
  return r;
}

TossPressResult PressSecondHalf(Game& g, bool markerGreen, TossButton button) {
  TossPressResult r;
  if (!markerGreen) {
    r.Beep = true;
    return r;
  }
  // Anything but kKick counts as receive, since this choice has no defer.
  const bool receive = button != TossButton::kKick;
  const NetSeat seat = SeatOf(g);
  if (seat == NetSeat::kClient) {
    r.Sends.push_back(BareMessage(receive ? "CLIENT-2ND-RECEIVE" : "CLIENT-2ND-KICK"));
    r.DisableChoices = true;
    return r;
  }
  // TeamSlot is the second-half chooser set by ActivateSecondHalf; the host applies the choice
  // before telling the client to hide its window.
  ApplySecondHalfChoice(g, g.TeamSlot, receive);
  if (seat == NetSeat::kHost) r.Sends.push_back(BareMessage("SECONDHALFHIDE"));
  r.Hide = true;
  return r;
}

}  // namespace huddle
