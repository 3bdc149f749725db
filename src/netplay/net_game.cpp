/*
 * Runs both ends of a network game over one NetPlay link: the host sends game state and applies
 * the client's calls, and the client sends calls and applies that state. Receive routes a message
 * by role to a Take method, which returns a reason for refusal or an empty string once the message
 * is taken. The ready_ flag, raised by GAME-COMING on the client and GAMEREADY on the host, gates
 * play. On the host, calls finish through RunAfterCall, whose callRunning_ flag turns away further
 * calls meanwhile. The host also keeps in clientLines_ what statistics the client holds, so that
 * it sends just the differences.
 */
#include "netplay/net_game.h"

#include "common/record_io.h"
#include "common/session.h"
#include "engine/kick_common.h"
#include "engine/penalty_state.h"
#include "engine/play_narrator.h"
#include "engine/play_state.h"
#include "game/play_call.h"
#include "game/replay_challenge.h"
#include "game/toss_choices.h"
#include "netplay/client_calls.h"
#include "netplay/game_transfer.h"
#include "netplay/play_results.h"

namespace huddle {

namespace {

// What the client's loop holds back while a play is being shown.
bool HeldWhileShowing(const std::string& type) {
  return type == DisplayChallengeMessage::kType || type == ChallengeResultsMessage::kType;
}

DeferredTossLabel DeferredLabel(const Session& s, int deferrer, int chooser, const char* said) {
  DeferredTossLabel label;
  // A side other than 1 or 2 gives an empty label, before either value is used as an index into
  // the slots.
  if (!IsGameSide(deferrer) || !IsGameSide(chooser)) return label;
  const auto abbreviation = [&](int side) {
    return std::string(Trim(s.slots.SlotTeams[static_cast<size_t>(side)].Abbreviation));
  };
  // The `said` text brings its own spaces: ABC, " deferred. " and XYZ make "ABC deferred. XYZ make
  // choice."
  label.Text = abbreviation(deferrer) + said + abbreviation(chooser) + " make choice.";
  const TeamMiscRecord& misc = s.slots.SlotTeamMisc[static_cast<size_t>(chooser)];
  label.Fore = misc.HomeForeColor;
  label.Back = misc.HomeBackColor;
  return label;
}

// The scoring line an UPDATE carries with the count (empty when the count names none).
std::string_view LatestScoringLine(const Game& g) {
  // The returned view points into the Game's own string, so it must not be kept past a change to
  // that line.
  if (g.ScoringSummaryCount < 0 || static_cast<size_t>(g.ScoringSummaryCount) >= g.ScoringSummary.size()) return {};
  return g.ScoringSummary[static_cast<size_t>(g.ScoringSummaryCount)];
}

}  // namespace

NetGame::NetGame(Session& session, NetPlay& net, NetGameView& view, PlayEngine engine,
                 std::function<Clock::time_point()> now)
    : session_(session), net_(net), view_(view), engine_(std::move(engine)), now_(std::move(now)) {
  // Registered last, when the members are already built, because from here on NetPlay can hand
  // messages to this object.
  net_.SetGameReceiver(this);
}

NetGame::~NetGame() {
  // Takes the pointer back before this object goes away, so the NetPlay must still be alive at
  // this point.
  net_.SetGameReceiver(nullptr);
}

// ---- Host ---------------------------------------------------------------------------------------

void NetGame::InternetOpponentChosen(int clientSide) {
  // A side that is not 1 or 2 leaves the game untouched. The other side is 3 minus the client's:
  // client 1 gives host 2, client 2 gives host 1. Both are set before BuildGameComing because the
  // set-up record carries them.
  Game& g = session_.game;
  if (!IsGameSide(clientSide)) return;
  g.NetHost = "Y";
  g.NetClientSide = clientSide;
  g.NetHostSide = 3 - clientSide;
  // Neither side is coached by the computer in a network game.
  g.SideController[1] = "H";
  g.SideController[2] = "H";
  net_.SendToPeer(BuildGameComing(session_));
}

void NetGame::SendPlaybox() {
  if (session_.game.NetHost != "Y") return;
  // Statistics go out ahead of the play box, so the client's lines are current when it prepares
  // the next play.
  BringStatisticsUpToDate();
  // The huddle:: prefix is needed: inside the class the plain name would find this method instead
  // of the free function that builds the message.
  if (const auto message = huddle::SendPlaybox(session_)) net_.SendToPeer(*message);
}

void NetGame::SendStatUpdate() {
  const Game& g = session_.game;
  if (g.NetHost != "Y") return;
  // One encoded message is both sent and noted, so the host's picture of the client comes from
  // exactly what was sent. The three values saved below let BringStatisticsUpToDate tell whether a
  // new UPDATE is due.
  const std::string message = EncodeMessage(UpdateFor(session_));
  net_.SendToPeer(message);
  NoteLinesSent(message);
  updatedPlayLog_ = g.PlayLogCount;
  updatedScoring_ = g.ScoringSummaryCount;
  updatedScoringLine_ = LatestScoringLine(g);
}

// Applies a sent message to clientLines_ the way the client will apply it. Types other than UPDATE
// and UPDATESPECIAL leave the copy alone. If a statistics message were sent without passing
// through here, the next comparison would send its lines again.
void NetGame::NoteLinesSent(const std::string& message) {
  const auto held = [this](int side, int player) -> StatLine* {
    // Out-of-range pairs, such as the zeros of an unused batch entry, give null and are skipped by
    // the callers below.
    if (!IsGameSide(side) || player < 1 || player > kRosterPlayers) return nullptr;
    return &clientLines_[static_cast<size_t>(side)][static_cast<size_t>(player)];
  };
  const auto& lines = session_.slots.SlotStats[kGameStats];
  if (MessageType(message) == UpdateMessage::kType) {
    // As the client takes it: the six lines, and the 22 players on the field marked as played.
    const UpdateMessage m = DecodeMessage<UpdateMessage>(message);
    // The first two line players belong to the offence and the rest to the defence. Lines is read
    // from entry 1, so player k = 0 goes with Lines[1] and k = 2, the first defender, with
    // Lines[3].
    for (size_t k = 0; k < m.LinePlayers.size(); ++k) {
      if (StatLine* line = held(k < 2 ? m.StatsOffenseSide : m.StatsDefenseSide, m.LinePlayers[k]))
        *line = m.Lines[k + 1];
    }
    // This follows the copying above, since a copied line would overwrite a Games mark made
    // earlier.
    for (size_t k = 0; k < kFormationSlots; ++k) {
      if (StatLine* line = held(m.StatsOffenseSide, m.OffensePlayers[k])) line->Games = 1;
      if (StatLine* line = held(m.StatsDefenseSide, m.DefensePlayers[k])) line->Games = 1;
    }
  } else if (MessageType(message) == "UPDATESPECIAL" && message.size() == kSpecialUpdateLength) {
    // The five entries are byte pairs, player first and then side, right after the type field:
    // entry 2 sits at offsets 4 and 5 from there.
    for (size_t i = 0; i < 5; ++i) {
      const auto player = static_cast<uint8_t>(message[kTypeFieldLength + 2 * i]);
      const auto side = static_cast<uint8_t>(message[kTypeFieldLength + 2 * i + 1]);
      // The line is taken from the live slots instead of being decoded, so this must run before
      // the statistics change again. The null test also keeps a bad side or player from indexing
      // `lines`.
      if (StatLine* line = held(side, player)) *line = lines[side][player];
    }
  }
}

// Works in two stages: an UPDATE if the log or the scoring has moved on since the last one, then
// special updates for whatever lines still differ. The UPDATE comes first because it refreshes
// clientLines_, which saves sending the same lines twice.
void NetGame::BringStatisticsUpToDate() {
  const Game& g = session_.game;
  // The text of the latest scoring line is compared as well as the count, so a line reworded in
  // place is still sent.
  if (g.PlayLogCount != updatedPlayLog_ || g.ScoringSummaryCount != updatedScoring_ ||
      LatestScoringLine(g) != updatedScoringLine_) {
    SendStatUpdate();
  }
  SpecialUpdatePlayers batch{};
  size_t count = 0;
  const auto send = [&] {
    const std::string message = SpecialUpdateMessage(session_.slots, batch);
    net_.SendToPeer(message);
    NoteLinesSent(message);
    // Emptying the batch keeps players of the last message out of the next one, whose unused
    // entries then stay zero.
    batch = {};
    count = 0;
  };
  for (int side = 1; side <= 2; ++side) {
    for (int player = 1; player <= kRosterPlayers; ++player) {
      const StatLine& line =
          session_.slots.SlotStats[kGameStats][static_cast<size_t>(side)][static_cast<size_t>(player)];
      // Lines are compared in packed form, that is, as the record would be written, and equal ones
      // are passed over.
      if (PackRecord(line) ==
          PackRecord(clientLines_[static_cast<size_t>(side)][static_cast<size_t>(player)]))
        continue;
      batch[count++] = {player, side};
      if (count == batch.size()) send();
    }
  }
  // Sends the last, partly filled batch. When the changes filled the batches exactly, count is 0
  // here and no empty message follows.
  if (count > 0) send();
}

void NetGame::SendPlayByPlay() {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(EncodeMessage(PlayByPlayFor(session_)));
}

void NetGame::SendScoreboard() {
  const Game& g = session_.game;
  // Once GameOver is "Y" no further scoreboard is sent, even if a caller still asks for one.
  if (g.NetHost != "Y" || g.GameOver == "Y") return;
  net_.SendToPeer(EncodeMessage(ScoreboardFor(g)));
}

void NetGame::SendClockState() {
  if (session_.game.NetHost != "Y") return;
  net_.SendToPeer(EncodeMessage(ClockFor(session_.game)));
}

void NetGame::SendNetMessage(const std::string& message) {
  // Either computer: the host's engine and windows, and the joining computer's question windows
  // answering the host.
  const Game& g = session_.game;
  if (g.NetHost != "Y" && g.NetClient != "Y") return;
  net_.SendToPeer(message);
  // Messages built elsewhere may carry statistics too, so the host notes them here. The client
  // keeps no such copy of its peer.
  if (g.NetHost == "Y") NoteLinesSent(message);
}

void NetGame::SendGameAnnouncement(const std::string& text) {
  if (session_.game.NetHost != "Y") return;
  net_.SendChatText(text);
}

void NetGame::SendGameDone() {
  if (session_.game.NetHost != "Y") return;
  // The closing statistics must be ahead of GAMEDONE, so that the client holds the final lines
  // when its game-over question opens.
  BringStatisticsUpToDate();
  net_.SendToPeer(BareMessage("GAMEDONE"));
}

// ---- Either role --------------------------------------------------------------------------------

InternetTurn NetGame::SetInternetTurn() {
  const InternetTurn turn = huddle::SetInternetTurn(session_.game);
  view_.ShowTurn(turn);
  return turn;
}

void NetGame::SendLineup() {
  if (const auto message = huddle::SendLineup(session_)) net_.SendToPeer(*message);
}

// ---- Client -------------------------------------------------------------------------------------

void NetGame::SendOffenseCall() {
  // A call on a computer that is not the client is dropped without a word. NetClient becomes "Y"
  // in TakeGameComing; the other client senders below follow the same rule.
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendOffenseCall(session_.game));
}

void NetGame::SendDefenseCall() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendDefenseCall(session_.game));
}

void NetGame::SendSpecialTeamsCall() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(huddle::SendSpecialTeamsCall(session_));
}

void NetGame::SendTimeout() {
  if (session_.game.NetClient != "Y") return;
  net_.SendToPeer(BareMessage("TIMEOUT"));
}

// ---- Receiving ----------------------------------------------------------------------------------

std::string NetGame::Receive(NetRole role, const std::string& type, const std::string& message) {
  // The host does not queue: its messages are answered at once, and a call that comes during a
  // play is refused by the Take methods.
  if (role == NetRole::kHost) return HostReceive(type, message);
  // A challenge's question or result waits while a play is shown, and what follows it waits
  // behind it, so the messages are still taken in the order they came.
  TakeHeldMessages();
  // If the queue is still not empty, its front is waiting for the show, and the new message joins
  // behind it whatever its type. For example, a clock message that follows a held challenge
  // question waits too. The empty answer means only that the message was accepted for now.
  if (!held_.empty() || (HeldWhileShowing(type) && session_.game.ShowingPlay == 1)) {
    held_.push_back({type, message});
    return "";
  }
  return ClientReceive(type, message);
}

void NetGame::TakeHeldMessages() {
  while (!held_.empty()) {
    // Read afresh on each pass, because a held play-by-play message sets ShowingPlay to 1 again
    // and a challenge message behind it must then wait.
    if (HeldWhileShowing(held_.front().type) && session_.game.ShowingPlay == 1) return;
    // Taken off the queue before it is processed, so nothing the processing sets off can find it
    // there a second time.
    const Held m = std::move(held_.front());
    held_.pop_front();
    // Receive has already answered this message with an empty string, so a refusal found now has
    // to go out separately.
    if (std::string reason = ClientReceive(m.type, m.message); !reason.empty())
      net_.RefuseLater(m.type, reason);
  }
}

void NetGame::SessionLeft() {
  // Puts back the state tied to the session: a later game needs its own ready signal, and neither
  // queued messages nor a running-call mark carries over into it.
  ready_ = "N";
  held_.clear();
  callRunning_ = false;
}

std::string NetGame::ClientReceive(const std::string& type, const std::string& message) {
  if (type == kGameComingType) return TakeGameComing(message);
  if (type == PlayboxMessage::kType) return TakePlaybox(message);
  if (type == LineupMessage::kType) return TakeLineup(message);
  if (type == UpdateMessage::kType) return TakeUpdate(message);
  if (type == PlayByPlayMessage::kType) return TakePlayByPlay(message);
  if (type == "UPDATESPECIAL") return TakeSpecialUpdate(message);
  if (type == ScoreboardMessage::kType) return TakeScoreboard(message);
  // The types above decide for themselves whether they need a game; GAME-COMING cannot stand
  // behind this gate because it is what opens it. An unknown type is refused here before the game
  // and taken without effect afterwards.
  if (ready_ != "Y") return "no game yet";
  if (type == CoinTossFormMessage::kType) return TakeCoinTossForm(message);
  if (type == SecondHalfMessage::kType) return TakeSecondHalfForm(message);
  if (type == "COINFORMHIDE") {
    view_.HideQuestion(NetQuestion::kCoinToss);
    return "";
  }
  if (type == "SECONDHALFHIDE") {
    view_.HideQuestion(NetQuestion::kSecondHalf);
    return "";
  }
  if (type == "SERVER-DEFERRED") {
    if (!view_.QuestionOpen(NetQuestion::kCoinToss)) return "no toss window";
    Game& g = session_.game;
    // The client's side now makes the first-half choice.
    g.SecondHalfChooser = g.NetHostSide;
    g.FirstHalfChooser = g.NetClientSide;
    g.TeamSlot = g.NetClientSide;
    view_.ShowTossDeferred(DeferredLabel(session_, g.NetHostSide, g.NetClientSide, " deferred. "));
    return "";
  }
  if (type == ClockMessage::kType) return TakeClock(message);
  if (type == "CLOCKDONE") {
    // The message may come when the clock window is already gone; then there is nothing to hide.
    if (session_.game.ClockWindowOpen == 1) view_.HideQuestion(NetQuestion::kClock);
    return "";
  }
  if (type == "CLOCKENABLED") {
    if (view_.QuestionOpen(NetQuestion::kClock)) view_.ClockGoesOn(false);
    return "";
  }
  if (type == RefereeMessage::kType) return TakeReferee(message);
  if (type == PenaltyMessage::kType) return TakePenaltyDone();
  if (type == DisplayChallengeMessage::kType) return TakeDisplayChallenge(message);
  if (type == "REPLAY-NO-CHALLENGE") {
    // There is no result to read in this case, so the window goes at once, without the pause
    // TakeChallengeResults gives.
    view_.HideQuestion(NetQuestion::kChallenge);
    view_.MinimizeMainWindow();
    return "";
  }
  if (type == ChallengeResultsMessage::kType) return TakeChallengeResults(message);
  if (type == "GAMEDONE") return TakeGameDone();
  return "";
}

std::string NetGame::HostReceive(const std::string& type, const std::string& message) {
  // The client's answer to GAME-COMING. Until it arrives, calls and answers to questions are
  // refused with "no game yet".
  if (type == "GAMEREADY") {
    ready_ = "Y";
    view_.EnableCallList();
    return "";
  }
  if (type == LineupMessage::kType) return TakeLineup(message);
  if (type == "HELP") {
    // The client can ask for the current state again; the reply brings any statistics it lacks and
    // then the play box.
    SendPlaybox();
    return "";
  }
  if (type == "OFFENSE" || type == "EXTRAPOINTOFFENSE") return TakeOffense(type, message);
  if (type == "DEFENSE" || type == "EXTRAPOINTDEFENSE") return TakeDefense(type, message);
  if (IsOneOf(type, {"PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN", "KICKOFF", "KICKRETURN",
                     "EXTRAPOINT"})) {
    return TakeSpecialTeams(type, message);
  }
  if (type == "TIMEOUT") return TakeTimeoutCall();
  // Covers the answers to question windows below. The call handlers above make the same check
  // themselves.
  if (ready_ != "Y") return "no game yet";
  if (IsOneOf(type, {"CLIENTCOIN-RECEIVE", "CLIENTCOIN-KICK", "CLIENTCOIN-DEFER"}))
    return TakeTossChoice(type);
  if (IsOneOf(type, {"CLIENT-2ND-KICK", "CLIENT-2ND-RECEIVE"})) return TakeSecondHalfChoice(type);
  if (IsOneOf(type, {"CLOCKENABLED", "CLIENTclockup", "CLOCKCHOICE"})) return TakeClockMessage(type, message);
  if (type == PenaltyMessage::kType) return TakePenaltyAnswer(message);
  if (IsOneOf(type, {"CHALLENGE-YES", "CHALLENGE-CANCEL"})) return TakeChallengeAnswer(type);
  return "";
}

// ---- The host's question windows answered by the client ----------------------------------------

std::string NetGame::TakeTossChoice(const std::string& type) {
  Game& g = session_.game;
  // The host's window must be open, so an answer that comes after the question was settled changes
  // nothing.
  if (!view_.QuestionOpen(NetQuestion::kCoinToss)) return "no toss window";
  // The client chooses when it won the toss or the host deferred to it.
  if (g.FirstHalfChooser != g.NetClientSide) return "not your choice";
  if (type == "CLIENTCOIN-DEFER") {
    // Being the chooser is not enough to defer: after the host has deferred, the client chooses
    // without having won the toss, and it cannot pass the choice back.
    if (g.TossWinner != g.NetClientSide) return "not your choice";
    // The host's buttons now make the first-half choice for the host's side.
    g.SecondHalfChooser = g.NetClientSide;
    g.FirstHalfChooser = g.NetHostSide;
    g.TeamSlot = g.NetHostSide;
    view_.ShowTossDeferred(DeferredLabel(session_, g.NetClientSide, g.NetHostSide, " has deferred. "));
    return "";
  }
  // Once the game is under way the toss is long decided: the message is taken and does nothing.
  if (type == "CLIENTCOIN-RECEIVE" ? g.Quarter > 1 : g.GameUnderway == "Y") return "";
  // The last argument is true for receiving and false for kicking. The client's window closes on
  // the COINFORMHIDE sent next, the host's by the call after it.
  ApplyFirstHalfChoice(g, g.FirstHalfChooser, type == "CLIENTCOIN-RECEIVE");
  net_.SendToPeer(BareMessage("COINFORMHIDE"));
  view_.HideQuestion(NetQuestion::kCoinToss);
  return "";
}

std::string NetGame::TakeSecondHalfChoice(const std::string& type) {
  Game& g = session_.game;
  if (!view_.QuestionOpen(NetQuestion::kSecondHalf)) return "no second-half window";
  // A client that deferred at the toss was made SecondHalfChooser there, and so passes this test.
  if (g.SecondHalfChooser != g.NetClientSide) return "not your choice";
  ApplySecondHalfChoice(g, g.NetClientSide, type == "CLIENT-2ND-RECEIVE");
  net_.SendToPeer(BareMessage("SECONDHALFHIDE"));
  view_.HideQuestion(NetQuestion::kSecondHalf);
  return "";
}

std::string NetGame::TakeClockMessage(const std::string& type, const std::string& message) {
  Game& g = session_.game;
  // Recorded before the window is checked, so a client that is ready early is still counted.
  if (type == "CLIENTclockup") g.ClientClockReady = "Y";
  // Only an actual choice needs an open window. The two signal messages may come late and are then
  // taken without effect.
  if (!view_.QuestionOpen(NetQuestion::kClock)) {
    return type == ClockChoiceMessage::kType ? "no clock window" : "";
  }
  if (type != ClockChoiceMessage::kType) {
    view_.ClockGoesOn(false);
    return "";
  }
  const ClockChoiceMessage m = DecodeMessage<ClockChoiceMessage>(message);
  if (std::string reason = CheckClockChoice(m); !reason.empty()) return reason;
  // Stored only after CheckClockChoice has accepted it. "N" with the host on offence passes false
  // below; "N" with the client on offence, or another choice, passes true.
  g.ClockChoice = m.Choice;
  // No choice from the client while the host has the ball: the host chooses now.
  view_.ClockGoesOn(g.ClockChoice != "N" || g.OffenseSide != g.NetHostSide);
  return "";
}

std::string NetGame::TakePenaltyAnswer(const std::string& message) {
  Game& g = session_.game;
  if (!view_.QuestionOpen(NetQuestion::kPenalty)) return "no penalty window";
  if (g.PenaltyChoiceSide != g.NetClientSide) return "not your choice";
  const PenaltyMessage m = DecodeMessage<PenaltyMessage>(message);
  // Only "A" accepts; whatever else the field holds counts as declining.
  g.DecisionCode = RefereeAnswer(g, m.Decision == "A" ? RefereeButton::kAccept : RefereeButton::kDecline);
  g.RefereeWindowOpen = 0;
  view_.HideQuestion(NetQuestion::kPenalty);
  return "";
}

std::string NetGame::TakeChallengeAnswer(const std::string& type) {
  Game& g = session_.game;
  if (!view_.QuestionOpen(NetQuestion::kChallenge)) return "no challenge window";
  if (g.ChallengingSide != g.NetClientSide) return "not your challenge";
  // A challenge that has its result is not drawn a second time, and a late cancel is turned away
  // as well.
  if (!g.ChallengeResult.empty()) return "already reviewed";
  if (type == "CHALLENGE-CANCEL") {
    view_.HideQuestion(NetQuestion::kChallenge);
    return "";
  }
  // As the host's own "Challenge!": one draw, the ruling overturned or the challenge charged, the
  // statistics and the result to the client; the window shows the result and closes.
  DrawChallenge(session_);
  SendStatUpdate();
  SendNetMessage(ChallengeResultsText(g));
  view_.ShowChallengeResult(g.ChallengeLabel);
  return "";
}

// ---- The client's windows ------------------------------------------------------------------------

std::string NetGame::TakeCoinTossForm(const std::string& message) {
  Game& g = session_.game;
  const CoinTossFormMessage m = DecodeMessage<CoinTossFormMessage>(message);
  if (std::string reason = CheckCoinTossForm(m); !reason.empty()) return reason;
  // The form is read from this computer's side. The loser is the other side, so a winner of 2
  // gives a loser of 1.
  const TossSides sides = TossSidesOf(m, g.NetClientSide);
  g.TossWinner = sides.TossWinner;
  g.TossLoser = 3 - sides.TossWinner;
  g.FirstHalfChooser = sides.Chooser;
  g.TeamSlot = sides.Chooser;
  view_.AskQuestion(NetQuestion::kCoinToss);
  return "";
}

std::string NetGame::TakeSecondHalfForm(const std::string& message) {
  const SecondHalfMessage m = DecodeMessage<SecondHalfMessage>(message);
  if (std::string reason = CheckSecondHalf(m); !reason.empty()) return reason;
  session_.game.SecondHalfChooser = SecondHalfChooserOf(m);
  view_.AskQuestion(NetQuestion::kSecondHalf);
  return "";
}

std::string NetGame::TakeClock(const std::string& message) {
  const ClockMessage m = DecodeMessage<ClockMessage>(message);
  if (std::string reason = CheckClock(m); !reason.empty()) return reason;
  ApplyClock(m, session_.game);
  view_.AskQuestion(NetQuestion::kClock);
  return "";
}

std::string NetGame::TakeReferee(const std::string& message) {
  const RefereeMessage m = DecodeMessage<RefereeMessage>(message);
  if (std::string reason = CheckReferee(m); !reason.empty()) return reason;
  ApplyReferee(m, session_.game);
  session_.game.RefereeWindowOpen = 1;
  // Remembered so that TakePenaltyDone can work out how long the window has already been up.
  refereeOpened_ = now_();
  view_.AskQuestion(NetQuestion::kPenalty);
  return "";
}

std::string NetGame::TakePenaltyDone() {
  Game& g = session_.game;
  if (g.RefereeWindowOpen == 1) {
    // The peer's decision is not used here; the window stays up three seconds in all.
    std::chrono::milliseconds left{0};
    // With no opening time on record, `left` stays 0 and the window closes at once. Otherwise,
    // after 1200 ms 1800 ms remain, and after 4000 ms the negative remainder is raised to 0.
    if (refereeOpened_) {
      const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(now_() - *refereeOpened_);
      left = std::max(std::chrono::milliseconds{0}, std::chrono::milliseconds{kPenaltyShownAtLeast} - shown);
    }
    view_.HideQuestion(NetQuestion::kPenalty, left);
  }
  // Cleared even when no window was open, so the next penalty does not count from an old opening
  // time.
  g.RefereeWindowOpen = 0;
  refereeOpened_.reset();
  return "";
}

std::string NetGame::TakeDisplayChallenge(const std::string& message) {
  Game& g = session_.game;
  // No play is being shown by now, because Receive and TakeHeldMessages keep this type back while
  // ShowingPlay is 1.
  const DisplayChallengeMessage m = DecodeMessage<DisplayChallengeMessage>(message);
  if (std::string reason = CheckDisplayChallenge(m); !reason.empty()) return reason;
  ApplyDisplayChallenge(m, g);
  g.ChallengeLabel = FieldText(m.ChallengeLabel);
  view_.AskQuestion(NetQuestion::kChallenge);
  return "";
}

std::string NetGame::TakeChallengeResults(const std::string& message) {
  const ChallengeResultsMessage m = DecodeMessage<ChallengeResultsMessage>(message);
  session_.game.ChallengeLabel = FieldText(m.ChallengeLabel);
  view_.ShowChallengeResult(session_.game.ChallengeLabel);
  // The result stays up for its pause, then the window hides.
  view_.MinimizeMainWindow(std::chrono::milliseconds(static_cast<int>(kChallengeDecisionPause * 1000)));
  return "";
}

std::string NetGame::TakeGameDone() {
  Game& g = session_.game;
  // A repeated GAMEDONE is refused, so the game-over question is not asked twice.
  if (g.GameOver == "Y") return "the game is over";
  g.GameOver = "Y";
  view_.AskQuestion(NetQuestion::kGameOver);
  return "";
}

// Puts the play off until the message has been answered. The flag goes up at once, so a call
// arriving before the work starts is refused too. Later the order is: work, flag down,
// PrepareNextPlay, then `after`, which can therefore rely on the next play being prepared. The
// stored function uses `this`, so the NetGame must still exist when the view runs it.
void NetGame::RunAfterCall(std::function<void()> work, std::function<void()> after) {
  callRunning_ = true;
  view_.Later([this, work = std::move(work), after = std::move(after)] {
    work();
    callRunning_ = false;
    PrepareNextPlay(session_, engine_);
    if (after) after();
  });
}

void NetGame::Run(const PlayEngine::Step& step) {
  // A step the engine was not given is skipped; the state changes around it in the caller still
  // take place.
  if (step) step(session_);
}

void NetGame::Redraw(bool offense, bool defense, bool scoreboard) {
  if (session_.game.QuickPlayMode == "Y") return;
  if (offense) session_.hooks->RedrawOffense();
  if (defense) session_.hooks->RedrawDefense();
  if (scoreboard) session_.hooks->RedrawScoreboard();
}

std::string NetGame::TakeOffense(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  if (callRunning_) return "a play is running";
  Game& g = session_.game;
  // The turn and then the contents are checked before the game is changed, so a call refused here
  // leaves no trace. The defence and special-teams handlers keep the same order.
  if (std::string reason = CheckCallTurn(g, type); !reason.empty()) return reason;
  const OffenseCallMessage m = DecodeMessage<OffenseCallMessage>(message);
  if (std::string reason = CheckOffenseCall(m); !reason.empty()) return reason;
  if (g.PlayPhase == "EXTRAPOINT") {
    // The try for two, chosen in the joining computer's extra-point box, starts here as the host's
    // own box would start it.
    if (!TwoPointTryAllowed(g, session_.league.LeagueRules)) return "no try for two in this league";
    BeginTwoPointTry(g);
  }
  TakeOffenseCall(m, type, g);
  Redraw(true, false, true);
  // No play runs yet, as the defence has still to answer. The empty work is there for what follows
  // it: PrepareNextPlay.
  RunAfterCall([] {});
  return "";
}

std::string NetGame::TakeDefense(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  Game& g = session_.game;
  if (callRunning_) return "a play is running";
  if (std::string reason = CheckCallTurn(g, type); !reason.empty()) return reason;
  const DefenseCallMessage m = DecodeMessage<DefenseCallMessage>(message);
  if (std::string reason = CheckDefenseCall(m); !reason.empty()) return reason;
  TakeDefenseCall(m, type, g);
  Redraw(true, true, false);
  if (g.AudibleState == 1) {
    // The offence asked for an audible: it calls again, having seen the defence.
    g.AudibleState = 2;
    g.PlayPhase = "OFFENSE";
    RunAfterCall([] {});
  } else if (type == "DEFENSE") {
    g.TryCall.clear();
    RunAfterCall([this, &g] {
      // A quick punt runs whatever the defence called. Otherwise an empty DefenseCall means no
      // play is run, though the next play is still prepared.
      if (g.PlayCall == "PUNTQUICK") {
        Run(engine_.RunPuntPlay);
      } else if (!g.DefenseCall.empty()) {
        Run(engine_.RunScrimmagePlay);
      }
    });
  } else {
    // Marks the try as one for two before the play is put off. Afterwards the phase becomes
    // KICKOFF whether or not the play ran.
    g.TryCall = "TRYTWO";
    RunAfterCall([this, &g] {
      if (!g.DefenseCall.empty()) Run(engine_.RunTryPlay);
      ResetPlayState(g);
      g.PlayPhase = "KICKOFF";
    });
  }
  return "";
}

std::string NetGame::TakeSpecialTeams(const std::string& type, const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  Game& g = session_.game;
  if (callRunning_) return "a play is running";
  if (std::string reason = CheckCallTurn(g, type); !reason.empty()) return reason;
  const SpecialTeamsCallMessage m = DecodeMessage<SpecialTeamsCallMessage>(message);
  if (std::string reason = CheckSpecialTeamsCall(m); !reason.empty()) return reason;
  TakeSpecialTeamsCall(m, type, session_);
  // A kick takes two calls: the kicking side's call only moves the phase on, and the answering
  // return call runs the play. The same holds for punts and kickoffs below.
  if (type == "FIELDGOAL") {
    g.PlayPhase = "FIELDGOALRETURN";
    RunAfterCall([] {});
  } else if (type == "FIELDGOALRETURN") {
    // A fake runs as a scrimmage play.
    RunAfterCall([this, &g] {
      Run(IsOneOf(g.PlayCall, {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER"})
              ? engine_.RunScrimmagePlay
              : engine_.RunFieldGoalPlay);
    });
  } else if (type == "PUNT") {
    g.PlayPhase = "PUNTRETURN";
    Redraw(true, true, false);
    RunAfterCall([] {});
  } else if (type == "PUNTRETURN") {
    RunAfterCall([this] { Run(engine_.RunPuntPlay); });
  } else if (type == "KICKOFF") {
    g.PlayPhase = "KICKRETURN";
    RunAfterCall([] {});
  } else if (type == "KICKRETURN") {
    RunAfterCall([this] { Run(engine_.RunKickoffPlay); });
  } else if (type == "EXTRAPOINT") {
    RunAfterCall(
        [this, &g] {
          // The situation is reset only after the try has run, so the play still sees its own down
          // and distance. PrepareNextPlay then finds the phase at KICKOFF.
          Run(engine_.RunTryPlay);
          g.Down = 1;
          g.YardsToGoal = 100;
          g.YardsToGo = 10;
          g.PlayPhase = "KICKOFF";
          ResetPlayState(g);
        },
        // The scoreboard after the kick goes out behind the next play box.
        [this, &g] {
          if (g.NetHost == "Y" && g.GameOver != "Y") session_.hooks->SendScoreboard(g);
        });
  }
  return "";
}

std::string NetGame::TakeTimeoutCall() {
  if (ready_ != "Y") return "no game yet";
  if (callRunning_) return "a play is running";
  // A timeout runs no play, but it goes through RunAfterCall like a call, so the next play is
  // prepared again afterwards.
  TakeTimeout(session_.game);
  Redraw(false, false, true);
  RunAfterCall([] {});
  return "";
}

std::string NetGame::TakeGameComing(const std::string& message) {
  // The check takes the session as const, so a refused message leaves the game in progress here as
  // it was.
  if (std::string reason = CheckGameComing(session_, message); !reason.empty()) return reason;
  IntGameSetup(session_, message);
  ready_ = "Y";
  Game& g = session_.game;
  // Sent only after the rebuild, because the host starts accepting this client's calls when it
  // arrives. NetClient, set next, is what lets this computer's senders work.
  net_.SendToPeer(BareMessage("GAMEREADY"));
  g.NetClient = "Y";
  g.GameUnderway = "Y";
  view_.ShowClientGame(session_.setup.ProgramFolder / NetFieldPictureName(g.RainLevel, g.SnowLevel));
  return "";
}

std::string NetGame::TakePlaybox(const std::string& message) {
  Game& g = session_.game;
  if (ready_ != "Y") return "no game yet";
  const PlayboxMessage m = DecodeMessage<PlayboxMessage>(message);
  if (std::string reason = CheckPlaybox(m); !reason.empty()) return reason;
  IntSetPlaybox(m, session_);
  // The box is put into the session first and the next play prepared from it; the turn and the
  // down label are then worked out from the prepared state.
  PrepareNextPlay(session_, engine_);
  view_.PlayboxTaken();
  SetInternetTurn();
  if (const auto label = DownLabelText(g)) view_.ShowDownLabel(*label);
  return "";
}

std::string NetGame::TakeUpdate(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const UpdateMessage m = DecodeMessage<UpdateMessage>(message);
  if (std::string reason = CheckUpdate(m); !reason.empty()) return reason;
  // NoteLinesSent on the host imitates what this does to the player lines. A change to one needs
  // the same change in the other, or the host would misjudge which lines the client lacks.
  IntUpdateStats(m, session_);
  return "";
}

std::string NetGame::TakePlayByPlay(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const PlayByPlayMessage m = DecodeMessage<PlayByPlayMessage>(message);
  if (std::string reason = CheckPlayByPlay(m); !reason.empty()) return reason;
  IntPlayByPlay(m, session_);
  // The play is shown as on the host (narration with sounds, video, history) once this message is
  // taken; until its show is over a challenge's question and result wait.
  session_.game.ShowingPlay = 1;
  // ShowingPlay is already 1 while this waits its turn, so a challenge message that arrives before
  // the show begins is held as well.
  view_.Later([this] {
    session_.narrator->ShowPlayByPlay(session_);
    // Must come before TakeHeldMessages, which stops at a held challenge message for as long as
    // this is 1.
    session_.game.ShowingPlay = 0;
    TakeHeldMessages();
  });
  return "";
}

std::string NetGame::TakeSpecialUpdate(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  if (std::string reason = CheckUpdateSpecial(message); !reason.empty()) return reason;
  // As with UPDATE, the host's NoteLinesSent has to match what is stored here.
  IntUpdateSpecial(message, session_);
  return "";
}

std::string NetGame::TakeScoreboard(const std::string& message) {
  if (ready_ != "Y") return "no game yet";
  const ScoreboardMessage m = DecodeMessage<ScoreboardMessage>(message);
  if (std::string reason = CheckScoreboard(m); !reason.empty()) return reason;
  ApplyScoreboard(m, session_.game);
  // Only the scoreboard has changed, so both lineups are left as drawn.
  Redraw(false, false, true);
  return "";
}

std::string NetGame::TakeLineup(const std::string& message) {
  // A lineup while no sides are set is ignored.
  if (PeerSide(session_.game) == 0) return "";
  const LineupMessage m = DecodeMessage<LineupMessage>(message);
  if (std::string reason = CheckLineup(m); !reason.empty()) return reason;
  // Reached from both roles: the host takes the client's lineup here and the client the host's.
  ReceiveLineup(m, session_);
  if (session_.game.QuickPlayMode != "Y") {
    session_.hooks->RedrawOffense();
    session_.hooks->RedrawDefense();
    session_.hooks->RedrawScoreboard();
  }
  return "";
}

}  // namespace huddle
