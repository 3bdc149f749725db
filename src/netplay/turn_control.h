#pragma once

// Turn control of a network game and the messages of the calling cycle: PLAYBOX (the host tells
// the client the situation and the call that is due), the client's calls (OFFENSE and
// EXTRAPOINTOFFENSE, DEFENSE and EXTRAPOINTDEFENSE, the seven special-team calls), LINEUP (either
// side's own lineups) and TIMEOUT. As in net_messages.h, `…For` builds a payload from the game,
// `Check…` says why a received one cannot be used, and the take-over applies a checked one; the
// range repairs the game has always made on these values stay repairs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/net_messages.h"
#include "netplay/net_lineups.h"

namespace huddle {

struct Game;
struct Session;

// ---- Whose turn ---------------------------------------------------------------------------------

// The side that calls in the phase (1 or 2), or 0 when nobody is locked out (an unknown phase,
// the empty phase of a finished game).
int CallingSide(const Game& game);
// The eleven phases of a call.
bool IsCallPhase(std::string_view phase);

// What the game window shows of the turn.
struct InternetTurn {
  bool InputEnabled = true;  // the call controls react
  bool Green = true;         // the whose-turn shape: green (this computer calls) or red
  bool CoverShown = false;   // the cover over the call box, with CoverCaption
  std::string CoverCaption;
  // The play clock runs as for a local call (the driver starts it before every call); while the
  // peer calls it is off and hidden.
  bool StartPlayClock = false;
  bool PlayClockHidden = false;
};
inline constexpr const char* kOpponentCalling = "Your opponent is calling a play..";

// Decides whether this computer calls now: sets PlayInputEnabled and, while the peer calls,
// PlayClockSeconds 999; returns what the window shows.
InternetTurn SetInternetTurn(Game& game);

// The down label ("3rd and inches", "1st and goal", "2nd and 7"); none in the phases of a kick or
// a try.
std::optional<std::string> DownLabelText(const Game& game);

// ---- PLAYBOX --------------------------------------------------------------------------------------

struct PlayboxMessage {
  static constexpr std::string_view kType = "PLAYBOX";
  static constexpr size_t kLength = 1177;
  static constexpr char kFiller = 'A';
  std::string PlayPhase;  // 25
  uint8_t OffenseSide = 0;
  uint8_t DefenseSide = 0;
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  TwoSideOffenseGrid OffenseLineups{};
  TwoSideDefenseGrid DefenseLineups{};
  std::array<uint8_t, 6> KickReturners{};  // returner r, side s at 2 (r - 1) + (s - 1)
  std::array<uint8_t, 2> PuntReturner{};   // side 1, side 2 (so all pairs below)
  std::array<uint8_t, 2> Punter{};
  std::array<uint8_t, 2> FieldGoalKicker{};
  std::array<uint8_t, 2> KickoffKicker{};
  std::string HurryUp;   // 3
  std::string Safety;    // 1
  std::string WindSign;  // 1
  std::array<uint8_t, 2> CornerbackSwap{};
  std::string UsePlayClockDigit;  // 1
  uint8_t NetOffensePlayClock = 0;
  uint8_t NetDefensePlayClock = 0;
  std::string Reserved668;  // 4
  std::array<uint8_t, 2> LongSnapper{};
  std::array<uint8_t, 2> Holder{};
  uint8_t SpecialFormation = 0;
  uint8_t OffensePace = 0;    // of the offence side
  std::string ShotgunOption;  // 1
  std::array<uint8_t, 2> SplitWideBackFlag{};
  std::array<uint8_t, 2> SplitWideBackSlot{};
  std::array<uint8_t, 2> SplitWideBackPlayer{};
  std::array<uint8_t, 2> SplitWideTightEndFlag{};
  std::array<uint8_t, 2> SplitWideTightEndSlot{};
  std::array<uint8_t, 2> SplitWideTightEndPlayer{};
  uint8_t SeasonUsagePenalties = 0;
  uint8_t GameUsagePenalties = 0;
  std::array<uint8_t, 3> SeasonUsageLevels{};
  std::array<uint8_t, 3> GameUsageLevels{};
  std::array<uint8_t, 6> UsageLevelsAgain{};
  std::array<std::string, 2> TeamFonts;  // 20 each
  uint8_t PointSpread = 0;
  uint8_t SpreadFavorite = 0;
  std::array<uint8_t, 2> TrickPlaysUsed{};
  std::array<uint8_t, 2> OffenseCallSpare1{};
  std::array<uint8_t, 2> OffenseCallSpare2{};
  uint8_t AudibleState = 0;
  uint8_t Audibles = 0;
  uint8_t BlitzerCount = 0;
  std::string CoverageDepth;  // 10
  std::array<uint8_t, 2> TimeoutJustCalled{};
  uint8_t PrePlayAnalysis = 0;

  template <class Io>
  void Fields(Io& io) {
    io.Text(PlayPhase, 25);
    io(OffenseSide);
    io(DefenseSide);
    io(OffenseFormation);
    io(DefenseFormation);
    io(OffenseLineups);
    io(DefenseLineups);
    io(KickReturners);
    io(PuntReturner);
    io(Punter);
    io(FieldGoalKicker);
    io(KickoffKicker);
    io.Text(HurryUp, 3);
    io.Text(Safety, 1);
    io.Text(WindSign, 1);
    io(CornerbackSwap);
    io.Text(UsePlayClockDigit, 1);
    io(NetOffensePlayClock);
    io(NetDefensePlayClock);
    io.Text(Reserved668, 4);
    io(LongSnapper);
    io(Holder);
    io(SpecialFormation);
    io(OffensePace);
    io.Text(ShotgunOption, 1);
    io(SplitWideBackFlag);
    io(SplitWideBackSlot);
    io(SplitWideBackPlayer);
    io(SplitWideTightEndFlag);
    io(SplitWideTightEndSlot);
    io(SplitWideTightEndPlayer);
    io(SeasonUsagePenalties);
    io(GameUsagePenalties);
    io(SeasonUsageLevels);
    io(GameUsageLevels);
    io(UsageLevelsAgain);
    io.TextArray(TeamFonts, 20);
    io(PointSpread);
    io(SpreadFavorite);
    io(TrickPlaysUsed);
    io(OffenseCallSpare1);
    io(OffenseCallSpare2);
    io(AudibleState);
    io(Audibles);
    io(BlitzerCount);
    io.Text(CoverageDepth, 10);
    io(TimeoutJustCalled);
    io(PrePlayAnalysis);
  }
};

PlayboxMessage PlayboxFor(const Session& host);
// The host's send: the message, after which a kicking phase's coverage goes back to zone, normal
// depth (the message carries the values from before). Nothing once the game is over.
std::optional<std::string> SendPlaybox(Session& host);
std::string CheckPlaybox(const PlayboxMessage& m);
// The client's take-over of a checked PLAYBOX (all but the redraws, the driver and the turn).
void IntSetPlaybox(const PlayboxMessage& m, Session& client);

// ---- The client's calls -------------------------------------------------------------------------

struct OffenseCallMessage {
  static constexpr std::string_view kType = "OFFENSE";  // "EXTRAPOINTOFFENSE" for a two-point try
  static constexpr size_t kLength = 451;
  static constexpr char kFiller = 'X';
  int16_t CallOption = 0;
  std::string PlayCall;  // 15
  uint8_t PlayKind = 0;
  std::string PassRoute;  // 10
  uint8_t BallCarrier = 0;
  uint8_t Passer = 0;
  uint8_t OffenseFormation = 0;
  // RunDirection, MotionOption, PlayActionOption, ShotgunOption, RolloutOption, CounterOption,
  // StrongSide, HeadOutOfBounds, StayInBoundsOption, NdPassOption, ProtectBall: 1 each.
  std::array<std::string, 11> Options;
  std::string Reserved63;                      // 1
  std::string Reserved64;                      // 3
  std::string TryTwo;                          // 7: "TRYTWO" on a two-point try
  std::string HurryUp;                         // 3
  std::array<std::string, 2> ShowClockChoice;  // 1 each
  std::string QbMustPass;                      // 1
  std::array<uint8_t, 2> SplitWideBackFlag{};
  std::array<uint8_t, 2> SplitWideBackSlot{};
  std::array<uint8_t, 2> SplitWideBackPlayer{};
  std::array<uint8_t, 2> SplitWideTightEndFlag{};
  std::array<uint8_t, 2> SplitWideTightEndSlot{};
  std::array<uint8_t, 2> SplitWideTightEndPlayer{};
  uint8_t Reserved92 = 0;
  uint8_t OffensePace = 0;
  uint8_t SpecialFormation = 0;
  std::array<uint8_t, 5> PassBlockFlags{};
  std::array<uint8_t, 2> OffenseCallSpare1{};
  std::array<uint8_t, 2> OffenseCallSpare2{};
  uint8_t AudibleState = 0;

  template <class Io>
  void Fields(Io& io) {
    io(CallOption);
    io.Text(PlayCall, 15);
    io(PlayKind);
    io.Text(PassRoute, 10);
    io(BallCarrier);
    io(Passer);
    io(OffenseFormation);
    io.TextArray(Options, 1);
    io.Text(Reserved63, 1);
    io.Text(Reserved64, 3);
    io.Text(TryTwo, 7);
    io.Text(HurryUp, 3);
    io.TextArray(ShowClockChoice, 1);
    io.Text(QbMustPass, 1);
    io(SplitWideBackFlag);
    io(SplitWideBackSlot);
    io(SplitWideBackPlayer);
    io(SplitWideTightEndFlag);
    io(SplitWideTightEndSlot);
    io(SplitWideTightEndPlayer);
    io(Reserved92);
    io(OffensePace);
    io(SpecialFormation);
    io(PassBlockFlags);
    io(OffenseCallSpare1);
    io(OffenseCallSpare2);
    io(AudibleState);
  }
};

struct DefenseCallMessage {
  static constexpr std::string_view kType = "DEFENSE";  // the phase: also "EXTRAPOINTDEFENSE"
  static constexpr size_t kLength = 349;
  static constexpr char kFiller = 'X';
  std::string DefenseCall;    // 15
  std::string CoverageType;   // 10
  std::string CoverageDepth;  // 10
  uint8_t KeyedPlayer = 0;
  std::array<uint8_t, 5> DoubledReceivers{};
  uint8_t BlitzerCount = 0;
  std::string DefenseLineSlant;  // 7
  uint8_t DefenseFormation = 0;
  std::string SuppressTouchdown;  // 3
  std::string TryCall;            // 7
  std::array<uint8_t, kRosterPlayers> BlitzFlag{};
  std::array<std::string, 2> ShowClockChoice;  // 1 each
  std::array<uint8_t, 2> CornerbackSwap{};
  std::string DefenseStyle;  // 12
  std::string PassSpread;    // 10
  uint8_t Reserved182 = 0;
  uint8_t QbSpy = 0;
  uint8_t OffensePace = 0;  // of the defence side
  std::array<uint8_t, 150> Reserved185{};

  template <class Io>
  void Fields(Io& io) {
    io.Text(DefenseCall, 15);
    io.Text(CoverageType, 10);
    io.Text(CoverageDepth, 10);
    io(KeyedPlayer);
    io(DoubledReceivers);
    io(BlitzerCount);
    io.Text(DefenseLineSlant, 7);
    io(DefenseFormation);
    io.Text(SuppressTouchdown, 3);
    io.Text(TryCall, 7);
    io(BlitzFlag);
    io.TextArray(ShowClockChoice, 1);
    io(CornerbackSwap);
    io.Text(DefenseStyle, 12);
    io.Text(PassSpread, 10);
    io(Reserved182);
    io(QbSpy);
    io(OffensePace);
    io(Reserved185);
  }
};

// "PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN", "KICKOFF", "KICKRETURN" or "EXTRAPOINT":
// the type field is the phase.
struct SpecialTeamsCallMessage {
  static constexpr std::string_view kType = "KICKOFF";
  static constexpr size_t kLength = 99;
  static constexpr char kFiller = ' ';
  std::string PlayCall;                    // 20
  std::string PuntReturnCall;              // 15
  std::string PuntWatchFakes;              // 3
  std::string WatchOnside;                 // 3
  std::array<uint8_t, 6> KickReturners{};  // returner r, side s at 2 (r - 1) + (s - 1)
  std::array<uint8_t, 2> PuntReturner{};
  std::array<uint8_t, 2> FieldGoalKicker{};
  std::array<uint8_t, 2> Punter{};
  std::array<uint8_t, 2> KickoffKicker{};
  std::string PlayPhaseAgain;  // 20
  std::string Reserved96;      // 4

  template <class Io>
  void Fields(Io& io) {
    io.Text(PlayCall, 20);
    io.Text(PuntReturnCall, 15);
    io.Text(PuntWatchFakes, 3);
    io.Text(WatchOnside, 3);
    io(KickReturners);
    io(PuntReturner);
    io(FieldGoalKicker);
    io(Punter);
    io(KickoffKicker);
    io.Text(PlayPhaseAgain, 20);
    io.Text(Reserved96, 4);
  }
};

// The client's call messages, whole; each then clears the phase (an offensive call also TryCall)
// and empties the call list until the host answers. The defensive call repairs its values first:
// a keyed player or doubled receiver outside 0..75 becomes 0, a formation outside 1..15 becomes 1,
// a corner swap above 1 becomes 0 and more than 8 blitzers become 8.
std::string SendOffenseCall(Game& game);
std::string SendDefenseCall(Game& game);
std::string SendSpecialTeamsCall(Session& client);

// ---- LINEUP ---------------------------------------------------------------------------------------

struct LineupMessage {
  static constexpr std::string_view kType = "LINEUP";
  static constexpr size_t kLength = 577;
  static constexpr char kFiller = 'A';
  OneSideOffenseGrid OffenseLineup{};
  OneSideDefenseGrid DefenseLineup{};
  std::array<uint8_t, 3> KickReturners{};
  uint8_t PuntReturner = 0;
  uint8_t KickoffKicker = 0;
  uint8_t FieldGoalKicker = 0;
  uint8_t Punter = 0;
  std::string Reserved325;  // 2
  uint8_t Holder = 0;
  uint8_t LongSnapper = 0;
  uint8_t OffenseFormation = 0;

  template <class Io>
  void Fields(Io& io) {
    io(OffenseLineup);
    io(DefenseLineup);
    io(KickReturners);
    io(PuntReturner);
    io(KickoffKicker);
    io(FieldGoalKicker);
    io(Punter);
    io.Text(Reserved325, 2);
    io(Holder);
    io(LongSnapper);
    io(OffenseFormation);
  }
};

// This computer's own side (NetHostSide on the host, NetClientSide on the client); none when the
// side is not set.
int LocalSide(const Game& game);
int PeerSide(const Game& game);
// The LINEUP of the local side; none when no side is set.
std::optional<std::string> SendLineup(const Session& session);
std::string CheckLineup(const LineupMessage& m);
// Takes a checked LINEUP over into the peer's side: every slot with the planned slots kept in step,
// the special-team roles and the offensive formation. Nothing when no peer side is set.
void ReceiveLineup(const LineupMessage& m, Session& session);

// The whole message of a payload under another type than its own (the calls carry the phase).
template <NetPayload M>
std::string EncodeMessageAs(std::string_view type, const M& payload) {
  std::string out = EncodeMessage(payload);
  out.replace(0, kTypeFieldLength, BareMessage(type));
  return out;
}

}  // namespace huddle
