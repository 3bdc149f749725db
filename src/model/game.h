#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/short_text.h"
#include "model/default_phrases.h"
#include "model/film.h"
#include "model/lineups.h"
#include "model/scout_log.h"
#include "model/ticker_entry.h"

namespace huddle {

// The built-in phrase of every slot 1..200, unpadded.
inline PhraseSlots BuiltInPhraseSlots() {
  PhraseSlots phrases{};
  for (int slot = 1; slot <= kPhraseSlots; ++slot) phrases[static_cast<size_t>(slot)] = BuiltInPhrase(slot);
  return phrases;
}

// Sides are 1 (visitor) and 2 (home); arrays by side are sized 3 so the side is the index.
template <class T>
using BySide = std::array<T, 3>;

// The state of the game in progress. Three groups: the situation (survives ResetPlayState), the
// calls of the current play and the result of the current play (both mostly returned to neutral
// values by ResetPlayState after every play). Flags are the texts "Y" and "N" unless a number is
// stated; players are roster indexes 1..75 within a side, 0 meaning nobody.
struct Game {
  // Defined in game.cpp: the members are many, so their code is generated there once
  // instead of in every file that makes, copies or drops a Game.
  Game();
  ~Game();
  Game(const Game&);
  Game(Game&&) noexcept;
  Game& operator=(const Game&);
  Game& operator=(Game&&) noexcept;

  // ---- Situation -------------------------------------------------------------------------
  int32_t Down = 1;            // 1..4; 5 after a failed fourth down or a kick, until the hand-over
  int32_t YardsToGo = 10;      // never more than YardsToGoal after a first down
  int32_t YardsToGoal = 65;    // from the goal line the offence attacks, 0..99
  int32_t YardLineNumber = 0;  // 1..50 for display
  int32_t Quarter = 1;         // 5 and above are overtime periods
  int32_t QuarterClock = 0;    // seconds left in the period
  int32_t GameClock = 0;       // seconds left in regulation
  BySide<int32_t> Score{};
  BySide<std::array<int32_t, 7>> QuarterScores{};  // points by side and period 1..6
  int32_t OffenseSide = 1;                         // the receiving side during a kickoff
  int32_t DefenseSide = 2;
  ShortText PlayPhase;  // the call awaited; empty once the game is over
  BySide<int32_t> TimeoutsLeft{};
  int32_t DrivePlays = 0;
  int32_t DriveYards = 0;
  int32_t DriveSeconds = 0;
  // "Y" when the last down-and-distance update changed possession (read by the next play's injury
  // step before that play's own update).
  ShortText DriveEnded = "N";
  BySide<int32_t> OvertimePossessions{};
  ShortText GameOver = "N";
  ShortText TryCall;  // "TRYONE" or "TRYTWO"
  ShortText QuickPlayMode = "N";
  ShortText FieldRedrawNeeded = "N";

  // ---- Calls of the current play ---------------------------------------------------------
  ShortText PlayCall;
  int32_t PlayKind = 0;  // 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 extra-point kick
  ShortText PassRoute;
  ShortText RunDirection;
  int32_t OffenseFormation = 1;  // 1..12
  int32_t DefenseFormation = 1;  // 1..15
  int32_t SpecialFormation = 0;
  int32_t BallCarrier = 0;
  int32_t BallCarrierSlot = 0;
  ShortText DefenseCall = "BASIC";
  ShortText CoverageType = "ZONE";
  ShortText CoverageDepth = "NORMAL";
  ShortText PassSpread = "NORMAL";
  ShortText DefenseLineSlant = "NORMAL";
  ShortText DefenseStyle = "NORMAL";
  // What the offence's call box shows of the defence before the next call.
  ShortText ShownDefenseCall = "BASIC";
  ShortText ShownCoverage = "ZONE";
  ShortText ShownCoverageDepth = "NORMAL";
  ShortText ShownLinePlay = "NORMAL";
  ShortText MotionOption = "N";
  ShortText PlayActionOption = "N";
  ShortText RolloutOption = "N";
  ShortText ShotgunOption = "N";
  ShortText CounterOption = "N";
  ShortText StayInBoundsOption = "N";
  ShortText QbOptionPlay = "N";
  ShortText HeadOutOfBounds = "N";  // last for the whole drive
  ShortText QbMustPass = "N";       // last for the whole drive
  ShortText StrongSide = "R";
  ShortText ProtectBall = "N";
  ShortText NdPassOption = "N";
  std::array<int32_t, 6> PassBlockFlags{};     // by offensive formation slot 1..5
  std::array<int32_t, 3> SplitWideBackSlot{};  // by option 1..2
  std::array<int32_t, 3> SplitWideBackPlayer{};
  std::array<int32_t, 3> SplitWideBackFlag{};
  std::array<int32_t, 76> BlitzFlag{};      // by defensive roster index 1..75
  std::array<int32_t, 9> BlitzListMarks{};  // entries 1..8
  int32_t BlitzerCount = 0;
  std::array<int32_t, 6> DoubledReceivers{};  // by offensive formation slot 1..5
  int32_t KeyedPlayer = 0;
  ShortText PuntReturnCall;
  ShortText PuntWatchFakes = "N";
  int32_t AudibleState = 0;
  ShortText AudibleCalled = "N";
  ShortText WrongAudible = "N";
  ShortText CoachRefillLineups = "N";
  BySide<ShortText> TimeoutCalled{};
  ShortText ClockChoice = "N";
  ShortText HurryUp = "N";
  ShortText HurryUpLock = "N";
  ShortText WatchOnside = "N";    // "Y": the receiving side expects an onside kick
  int32_t CallOption = 0;         // the option chosen in a special-teams call box
  int32_t PlayerCursor = 0;       // the player ReplaceInjuredPlayer takes off (of side TeamSlot)

  // ---- Result of the current play --------------------------------------------------------
  int32_t YardsGained = 0;
  ShortText PassResult;    // "C", "X", "I", "K"
  int32_t PassDepth = 0;   // depth the pass was aimed at
  ShortText Touchdown = "N";
  ShortText Safety = "N";
  ShortText FumbleOutcome = "N";  // "N", "Y" drawn, "O" kept by the offence, "D" recovered by the defence
  int32_t FumbleRecoverySide = 0;
  int32_t FumbleRecoverer = 0;
  ShortText FumbleChangedHands = "N";
  int32_t FumbleReturnYards = 0;
  int32_t FumbleLateralReceiver = 0;
  ShortText PitchFumbled = "N";
  ShortText PhantomFumble = "N";
  int32_t KickDistance = 0;
  int32_t KickoffYards = 0;
  int32_t ReturnYards = 0;
  int32_t ReturnLateral = 0;
  ShortText PuntOutcome;
  ShortText FieldGoalOutcome = " ";
  ShortText KickBlocked = "N";
  int32_t MissedKickReturned = 0;
  int32_t KickoffPenaltyYards = 0;
  int32_t InterceptionDepth = 0;
  int32_t InterceptionReturnYards = 0;
  int32_t Interceptor = 0;
  int32_t PassDefender = 0;
  int32_t Tackler = 0;
  int32_t PassRushDefender = 0;
  int32_t PlayDefender = 0;
  int32_t SecondaryTackler = 0;
  int32_t SackAllowedBlocker = 0;
  int32_t BadRunBlocker = 0;
  int32_t HoleOpeningBlocker = 0;
  int32_t PassDefended = 0;
  ShortText PassDeflected = "N";
  ShortText PassDropped = "N";
  ShortText PassPressure = "N";
  ShortText RusherChasing = "N";
  ShortText BadPassCalled = "N";
  ShortText SafetyBlitzing = "N";
  ShortText CornerBlitzing = "N";
  ShortText MeasurementResult = "SHORT";  // close spot: "GOOD", "SHORT"
  ShortText FirstDownMade = "N";
  ShortText OutOfBounds = "N";
  ShortText ClockStops = "N";       // "Y" when this play stops the game clock
  ShortText ClockWasStopped = "N";  // ClockStops of the previous play (the clock and the reset copy it)
  ShortText PossessionChanged = "N";
  // Penalty state of the play.
  ShortText PenaltyOnPlay = "N";
  ShortText PenaltyKind = "N";
  int32_t PenaltyYards = 0;  // signed; negative moves the offence back
  std::string PenaltyText;
  ShortText PenaltyEnforced = "N";
  ShortText PenaltyLossOfDown = "N";
  ShortText PenaltyAutoFirstDown = "N";
  ShortText PenaltyAddedToPlay = "N";
  ShortText PenaltyAutoAccept = "N";
  ShortText PenaltyAutoDecline = "N";
  ShortText PlayStands = "Y";
  int32_t PenaltyAllowed = 1;
  ShortText PreSnapFoul = "N";  // "Y" when a flag fell before the snap
  ShortText KickPenaltyDrawn = "N";
  ShortText ReturnTeamFoul = "N";
  int32_t ReturnFoulSpotYards = 0;
  ShortText DecisionCode;
  ShortText ChallengeKind;
  ShortText PlayerSidelined = "N";
  int32_t SpecialTeamsInjury = 0;
  int32_t PostGameInjuryFlag = 0;
  std::string InjuryNote;
  std::string UsageNote;
  int32_t FlagRevealLine = 0;
  std::string BallCarrierName;
  std::string BlockingBackName;
  std::string BlockerName;
  ShortText RunnerInTheClear = "N";
  int32_t ErrantThrowSaid = 0;
  int32_t HighThrowSaid = 0;
  int32_t LeapIntoStands = 0;
  int32_t LadderReceiver = 0;           // who takes the lateral on the ladder play
  ShortText SuppressTouchdown = "N";    // "Y": a gain to the goal line is not a touchdown
  ShortText QBScrambled = "N";          // "Y" when the narration had the quarterback leave the pocket
  std::string KickerName;               // the place kicker's last name as the narration set it
  // The phrase variants the narration drew for the play (slots 1..200); the built-in texts until
  // it draws its own.
  PhraseSlots DrawnPhrases = BuiltInPhraseSlots();
  std::string SticksPhrase{BuiltInPhrase(157)};     // the close-spot phrase of the measurement
  std::string FirstDownPhrase{BuiltInPhrase(160)};  // said when the measurement gives the first down

  // ---- The game and its sides ------------------------------------------------------------
  BySide<ShortText> SideController{"", "C", "C"};    // "H" human, "C" computer coach
  BySide<int32_t> GameTeams{};                       // team locations 1..192 of the two sides
  ShortText GameType = "L";                          // "L" league game, "E" exhibition
  ShortText LeagueGame = "N";
  ShortText PlayoffGame = "N";
  ShortText ScenarioGame = "N";
  // "Y" for an exhibition whose two teams come from different league folders.
  ShortText CrossFolderExhibition = "N";
  ShortText NetHost = "N";      // "Y" on the computer hosting a two-computer session
  ShortText NetClient = "N";    // "Y" on the computer that joined one
  int32_t NetClientSide = 0;    // the side the joining computer coaches; 0 before the game is set up
  // "N" while the peer is calling: the local call box is covered.
  ShortText PlayInputEnabled = "Y";
  ShortText CoinTossShown = "N";        // the coin toss of this game has been shown
  int32_t ScheduleGameIndex = 0;        // the game being played in the schedule; 0 when unscheduled
  int32_t PlayoffGameNumber = 0;        // bracket game 1..15 of a playoff game (15 the championship)
  ShortText QuickGame = "N";            // "Y" for an instant game of the automatic schedule
  ShortText GameDoneProcessed = "N";    // "Y" once the finished game has been closed
  // What the game end leaves behind.
  ShortText InternetGamePlayed = "N";    // "Y" when the finished game was hosted here for a peer
  std::string FilmFileName;              // the game's film in the league folder
  std::string GameMvp;                   // the winners' most valuable player; a blank when none
  int32_t GameListIndex = 0;             // the game-over window's first list entry
  std::string BoxFilePath;               // "BOX" + game number + ".BOX" of a league game
  int32_t StatSet = 0;                   // the statistics set the game-over reports show (3: this game)
  ShortText SavingCheckpoint = "N";      // "Y" while the in-game checkpoint is written
  // The game's weather as the set-up drew it.
  int32_t GameTemperature = 0;    // degrees
  std::string GameWind;           // "0-5" .. "40+", "Calm", "Dome"
  std::string GamePrecipitation;  // "None", "Light Rain" .. "Heavy Snow", "Dome"
  int32_t RainLevel = 0;          // 0 none, larger is heavier
  int32_t SnowLevel = 0;          // 0 none, larger is heavier
  int32_t GameParkNumber = 0;     // the home team's park number as its record gives it

  // Set at game start and by the windows that use them.
  BySide<int32_t> PoorCallWarningOn{};  // 1 while the side gets the poor-call warning
  int32_t WeatherLocked = 0;            // 1 once the weather may not be drawn again
  // 1 once this set-up's weather was generated or chosen by hand; 0 lets it be generated anew.
  int32_t WeatherChosen = 0;
  int32_t WeatherEdited = 0;            // 1 once the user changed temperature, wind or precipitation
  int32_t OpeningScreenShown = 0;       // 1 once the game window showed its opening picture
  int32_t CoinTossSetUp = 0;            // 1 once the coin-toss window set itself up in this game
  int32_t BoxScoreMailed = 0;           // 1 once the game-over window sent the box to the members
  int32_t StatisticianDataSent = 0;     // 1 once it sent the game data to the league statistician
  int32_t FieldPictureLoaded = 0;       // 1 once a field view loaded its background in this game

  // ---- Coin toss and halves --------------------------------------------------------------
  int32_t TossWinner = 0;
  int32_t TossLoser = 0;
  int32_t FirstHalfChooser = 0;
  int32_t SecondHalfChooser = 0;
  int32_t OpeningKicker = 0;
  int32_t OpeningReceiver = 0;
  int32_t TeamSlot = 1;  // left on the toss winner, as the coin-toss window expects
  std::string CoinTossCaption;

  // ---- Ends of periods -------------------------------------------------------------------
  std::array<ShortText, 5> TwoMinuteWarningGiven{"", "N", "N", "N", "N"};  // by quarter 1..4
  ShortText TwoMinuteWarningDue = "N";
  int32_t TwoMinuteWarningClock = 120;
  BySide<int32_t> AudiblesLeft{};
  BySide<int32_t> OffensePace{};
  BySide<ShortText> ShowClockChoice{};
  BySide<int32_t> TimeoutJustCalled{};
  ShortText OvertimeStarted = "N";
  std::string GameClockStamp;
  std::vector<std::string> ScoringSummary{""};  // lines 1..ScoringSummaryCount
  int32_t ScoringSummaryCount = 0;
  std::string LiveHighlight;
  std::string MessageText;

  // ---- Film and play log -----------------------------------------------------------------
  std::array<FilmPlay, kFilmCapacity + 1> GameFilm{};  // entries 1..251
  int32_t FilmPlayCount = 0;
  // The highest entry the film has reached since it was last emptied (AdvanceFilm, a film read
  // in): every entry past it is empty, so emptying the film clears only those up to it.
  int32_t FilmEntriesUsed = 0;
  std::vector<PlayLogLine> PlayLog{PlayLogLine{}, PlayLogLine{}};  // lines 1..PlayLogCount
  int32_t PlayLogCount = 1;

  // ---- This game's tallies ---------------------------------------------------------------
  // Team game totals of the box score, by side.
  BySide<int32_t> TeamRushAttempts{};
  BySide<int32_t> TeamRushYards{};
  BySide<int32_t> TeamPassAttempts{};
  BySide<int32_t> TeamPassCompletions{};
  BySide<int32_t> TeamPassYards{};
  BySide<int32_t> TeamTimesSacked{};
  BySide<int32_t> TeamPassTouchdowns{};
  BySide<int32_t> TeamInterceptionsThrown{};
  BySide<int32_t> TeamBadPasses{};
  BySide<int32_t> TeamPasses25Plus{};
  BySide<int32_t> TeamLongPass{};
  BySide<int32_t> TeamRushTouchdowns{};
  BySide<int32_t> TeamRuns10Plus{};
  BySide<int32_t> TeamRushFirstDowns{};
  BySide<int32_t> TeamLongRun{};
  BySide<int32_t> TeamReceptions{};
  BySide<int32_t> TeamDrops{};
  BySide<int32_t> TeamLongReception{};
  BySide<int32_t> TeamReceptions25Plus{};
  BySide<int32_t> TeamReceivingYards{};
  BySide<int32_t> TeamReceivingFirstDowns{};
  BySide<int32_t> TeamReceivingTouchdowns{};
  BySide<int32_t> TeamKickReturns{};
  BySide<int32_t> TeamKickReturnYards{};
  BySide<int32_t> TeamLongKickReturn{};
  BySide<int32_t> TeamKickReturnTouchdowns{};
  BySide<int32_t> TeamPunts{};
  BySide<int32_t> TeamPuntYards{};
  BySide<int32_t> TeamPuntReturns{};
  BySide<int32_t> TeamPuntReturnYards{};
  BySide<int32_t> TeamFairCatches{};
  BySide<int32_t> TeamLongPuntReturn{};
  BySide<int32_t> TeamPuntReturnTouchdowns{};
  BySide<int32_t> TeamExtraPointAttempts{};
  BySide<int32_t> TeamExtraPointsMade{};
  BySide<int32_t> TeamFieldGoalAttempts{};
  BySide<int32_t> TeamFieldGoalsMade{};
  BySide<int32_t> TeamSafeties{};
  BySide<int32_t> TeamFumbles{};
  BySide<int32_t> TeamFumblesRecovered{};
  BySide<int32_t> TeamFumbleTouchdowns{};
  BySide<int32_t> TeamTackles{};
  BySide<int32_t> TeamSacks{};
  BySide<int32_t> TeamPassesDefended{};
  BySide<int32_t> TeamHurries{};
  BySide<int32_t> TeamStuffs{};
  BySide<int32_t> TeamInterceptions{};
  BySide<int32_t> TeamInterceptionReturnYards{};
  BySide<int32_t> TeamLongInterceptionReturn{};
  BySide<int32_t> TeamInterceptionReturnTouchdowns{};
  BySide<int32_t> TeamNetOffense{};
  BySide<int32_t> TeamSackYards{};
  BySide<int32_t> TeamFirstDowns{};
  BySide<int32_t> TeamThirdDownAttempts{};
  BySide<int32_t> TeamThirdDownConversions{};
  BySide<int32_t> TeamFourthDownAttempts{};
  BySide<int32_t> TeamFourthDownConversions{};
  BySide<std::array<ScoutOffensePlay, kGameScoutEntries + 1>> GameOffenseScoutLog{};
  BySide<std::array<ScoutDefensePlay, kGameScoutEntries + 1>> GameDefenseScoutLog{};
  BySide<int32_t> GameOffenseScoutCount{};
  BySide<int32_t> GameDefenseScoutCount{};

  // ---- Score ticker ----------------------------------------------------------------------
  std::vector<TickerEntry> TickerEntries;
  int32_t TickerCount = 0;
  int32_t TickerMoment = 0;
  int32_t CurrentWeek = 0;

  // ---- Replay challenges -----------------------------------------------------------------
  int32_t ChallengingSide = 0;       // side 1..2 that may challenge the ruling
  int32_t ChallengeChance = 0;       // per cent chance 1..99 that the ruling is overturned
  ShortText BoothReview = "N";       // "Y": the booth reviews, no challenge or timeout needed
  BySide<int32_t> ChallengesLeft{};  // this game
  int32_t ThrownAwaySaid = 0;        // 1 once the narration threw the pass away or called it bad
  std::string ChallengeLabel;        // the replay window's question, then the review's result

  // ---- Injuries, fights and substitutions ------------------------------------------------
  int32_t InjurySide = 0;            // side of the player hurt on this play or after the game; 0 none
  int32_t InjuredPlayer = 0;         // his roster index; 0 none
  int32_t InjuryGames = 0;           // 0 none, 1 the rest of this game, n > 1 also the next n - 1 games
  int32_t FatigueCheck = 0;          // 1 when the player was taken off to rest, not hurt
  int32_t InjuryVictimAtRandom = 0;  // 1: the injury check may take the victim straight from a slot
  ShortText InjuryOnPlay = "N";
  // The slot each player held in each formation when he was taken off: [side][formation][player].
  BySide<std::array<PlayerFormationSlots, kOffenseFormations + 1>> SavedOffenseSlot{};
  BySide<std::array<PlayerFormationSlots, kDefenseFormations + 1>> SavedDefenseSlot{};
  int32_t ReplacedSlot = 0;    // formation slot left empty by the last player taken off
  int32_t PlayerReturned = 0;  // 1 when a sidelined player came back on this play
  std::string GameInjuryList;  // this game's injuries for the box score
  // Narration lines of the current play, 1..PbpLineCount (element 0 unused; at most 100 lines,
  // model/narration_lines.h). Their sounds and ball spots are LineSound, LineBallSpot and
  // LineBallInAir (below, with the scrimmage driver that clears them).
  std::vector<std::string> PbpLines{""};
  int32_t PbpLineCount = 0;

  // ---- Narration -------------------------------------------------------------------------
  // Names the narration sets for every play (right-trimmed unless said); BallCarrierName,
  // PasserName, KickerName, QuarterbackName, BlockerName, BlockingBackName and
  // CurrentOffensePosition are kept with the blocks that read them.
  std::string OffenseCoachName;  // the offence's coach, or "the <nickname> coach"
  std::string HolderName;        // the holder's last name, untrimmed
  std::string SnapperName;
  std::string FirstSlotName;  // the player in offensive formation slot 1
  // "Y" when the narration told the ball carrier down where he fell: a fumble on the play then
  // has no return.
  ShortText NoFumbleReturn = "N";
  // The pass being told, set at the start of every pass (ErrantThrowSaid and HighThrowSaid are
  // kept with the result above).
  ShortText GreatCatchKind;    // "", "DIVE", "LEAP" or "GREATCATCH"
  int32_t CoverageSaid = 0;    // 1 once the open or covered line was told
  int32_t BobbleSaid = 0;
  int32_t WrestledSaid = 0;
  int32_t HitSaid = 0;         // 1 once a "drilled by" line was told
  std::string RouteWord;       // the route as the throw line says it
  int32_t ReceiverCoverageLevel = 0;  // 0 no remark, 1 open, 2 covered, 3 double covered
  ShortText PraisePass = "N";
  std::string ThrowLine;               // the passer's name with a verb, "he throws", "screen pass"
  ShortText ReceiverUnnamed = "N";     // "Y" while the lines have not named the target
  int32_t DifficultCatch = 0;

  // ---- Pre-snap set-up and coverage ------------------------------------------------------
  std::array<int32_t, 3> SplitWideTightEndFlag{};  // by option 1..2: 1 when the tight end is split wide
  std::array<int32_t, 3> SplitWideTightEndPlayer{};
  std::array<int32_t, 3> SplitWideTightEndSlot{};
  BySide<int32_t> CornerbackSwap{};  // 1 when the side's defence swaps its cornerbacks
  // Blocking of formation slots 1..5 on the field and of the same slots of formation 1.
  int32_t BackfieldRunBlocking = 0;
  int32_t BackfieldPassBlocking = 0;
  int32_t BaseBackfieldRunBlocking = 0;
  int32_t BaseBackfieldPassBlocking = 0;
  // Sums over the 22 players on the field.
  int32_t OnFieldRunBlocking = 0;
  int32_t OnFieldPassBlocking = 0;
  int32_t OnFieldRunDefense = 0;
  int32_t OnFieldPassCoverage = 0;  // defenders who do not blitz
  int32_t OnFieldPassRush = 0;
  int32_t OnFieldDefenseTotal = 0;
  int32_t CoverPassDefense = 0;  // pass defence of the ball carrier's coverer
  // League averages of the defending roster's seasons.
  double DefenseEraRushAverage = 0;
  double DefenseEraCompletionPct = 0;
  double DefenseEraYardsPerCompletion = 0;
  double DefenseEraInterceptionPct = 0;
  double DefenseEraSackRate = 0;
  double DefenseEraPuntAverage = 0;
  double DefenseEraPuntReturnAverage = 0;
  double DefenseEraKickReturnAverage = 0;
  double DefenseEraFieldGoalRate = 0;
  int32_t PassLengthClass = 5;  // 2 screen, 3 short, 5 other, 7 long, 8 bomb
  int32_t FeatureBack = 0;      // first back of the formation
  int32_t LeadBlocker = 0;      // last back of the formation
  // By offensive roster index 0..76: the defender covering him (the quarterback's: who watches
  // him), 0 = nobody.
  std::array<int32_t, 77> CoverageDefender{};
  std::vector<int32_t> FreeDefenders;  // defensive slots of the backs who cover nobody
  std::string FreeSafetyCaption;       // "Free: " and their short names; empty in zone coverage

  // ---- Field markers and their video keyframes ----------------------------------------------
  // [keyframe 0..kKeyframes][slot 1..11] (slot 0 unused). Keyframe 0 is each marker's formation
  // spot, written by the field view: X the depth in yards from the line of scrimmage (negative =
  // behind it), Y the lateral place in yards from the middle line (positive = toward the unit's
  // own left hand). Keyframes 1.. are the video's; kNoKeyframe marks a keyframe without a target.
  static constexpr size_t kKeyframes = 30;
  static constexpr int16_t kNoKeyframe = -99;
  using KeyframeTable = std::array<std::array<int16_t, 12>, kKeyframes + 1>;
  KeyframeTable OffenseKeyX{};
  KeyframeTable OffenseKeyY{};
  KeyframeTable DefenseKeyX{};
  KeyframeTable DefenseKeyY{};
  // The two-character texts printed into the markers, by slot 1..11.
  std::array<std::string, 12> OffenseMarkerText{};
  std::array<std::string, 12> DefenseMarkerText{};

  // ---- Players named on the play ---------------------------------------------------------
  int32_t QbSpy = 0;  // defensive roster index of the defender who spies the quarterback
  int32_t LineDeflector = 0;
  int32_t ChasingRusher = 0;
  std::string SackerName;
  std::string TacklerName;
  std::string LineDeflectorName;
  std::string ChasingRusherName;
  std::string PassDefenderName;

  // ---- Penalty announcement and foul candidates ------------------------------------------
  std::string PenaltyName;        // the foul's name with its side word; the window's picture key
  std::string PenaltyPlayerName;  // "Team", "Intentional" or the charged player's last name
  int32_t PenalizedPlayer = 0;    // roster index of the charged player, 0 for a team foul
  int32_t PenalizedSide = 0;
  int32_t PenaltyChoiceSide = 0;  // the side entitled to accept or decline
  ShortText OffsettingPenalties = "N";
  BySide<int32_t> PenaltyCount{};       // fouls charged to each side in this game
  BySide<int32_t> PenaltyYardsTotal{};  // their absolute yards
  int32_t RefereeWindowOpen = 0;        // 1 while the penalty window is shown
  // The players who may be charged with a foul on this play, drawn by CheckPenalty.
  int32_t FoulLineman = 0;
  std::string FoulLinemanName;
  int32_t FoulBack = 0;
  std::string FoulBackName;  // kept with its trailing blanks
  int32_t FoulDefLineman = 0;
  std::string FoulDefLinemanName;
  int32_t FoulLinebacker = 0;
  std::string FoulLinebackerName;
  int32_t FoulDefBack = 0;
  std::string FoulDefBackName;
  int32_t FoulCoverMan = 0;
  std::string CoverDefenderName;
  std::string FoulTacklerName;
  std::string QuarterbackName;

  // ---- Kicking, turnover and sack formulas -------------------------------------------------
  // Set by the game set-up and the resolvers before a formula runs.
  ShortText GameInProgress = "N";  // "Y" while a game is loaded or running
  // What the team windows are doing: "ROSTER" or "GAMELINEUP" while the roster window shows,
  // "GAME" once a game's lineup visit is over, and the other windows' own values.
  std::string ScreenMode;
  int32_t WindSpeed = 0;         // miles per hour
  double FieldCondition = 0;     // the playing surface, negative on wet or frozen ground
  int32_t KickoffYardLine = 0;   // the kickoff spot: the rules' line plus a kickoff penalty
  ShortText FieldGoalDefense;    // "BLOCK" or "WATCHFAKES"
  // The defence's era values of the kicking game are kept by the pre-snap set-up (above).
  // Left behind by the formulas.
  int32_t EraYear = 0;  // the era selectors of the last player re-centred
  int32_t EraLeague = 1;
  ShortText WindSign = "-";  // "+" wind with the kicking side, "-" against
  ShortText PuntBouncedBack = "N";
  int32_t TempInteger = 0;  // the drawn punt length
  int32_t FieldGoalDistance = 0;
  double FieldGoalChance = 0;
  int32_t BadSnapOdds = 0;
  ShortText CurrentOffensePosition;  // scratch of the bad-snap test
  std::string CurrentDefensePosition;
  std::string CurrentSpecialPosition;
  int32_t PlayerIndex = 0;
  double FumbleChancePct = 0;
  // The odds history the game window shows, by play 1..PlayHistoryCount; the formulas write entry
  // PlayHistoryCount + 1, the play about to be shown (NextPlayHistory sizes the tables).
  int32_t PlayHistoryCount = 0;
  std::vector<int32_t> PlayHistoryKind{0};
  std::vector<double> PlayHistoryKickAverage{0};
  std::vector<double> PlayHistoryKickReturn{0};
  std::vector<double> PlayHistoryPuntAverage{0};
  std::vector<double> PlayHistoryPuntReturn{0};
  std::vector<double> PlayHistoryFieldGoalPct{0};
  std::vector<double> PlayHistoryFumblePct{0};

  // ---- Kickoff ---------------------------------------------------------------------------
  int32_t KickoffFielder = 0;            // kick returner 1..3 who fielded it; 1..7 for anyone else
  ShortText KickoffOutOfBounds = "N";    // "Y" when the kick went out of bounds
  ShortText OnsideRecovered = "N";       // "Y" when the kicking side recovered its onside kick
  std::string ReturnerName;              // last name of the player who fielded or recovered it

  // ---- Fumble recoveries -----------------------------------------------------------------
  BySide<int32_t> Turnovers{};  // the side's turnovers in this game counted by a chain of fumbles

  // ---- Defenders at the end of the play --------------------------------------------------
  int32_t Pursuer = 0;          // the chasing defender the narration names (a roster index)
  std::string PursuerName;      // his last name
  int32_t PursuitDefender = 0;  // for the field display; 999 on kick plays, 0 in quick play
  int32_t AssistTackler = 0;    // likewise

  // ---- Punts and field goals -------------------------------------------------------------
  std::string PunterName;         // the punter's short name
  double ExpectedPuntReturn = 0;  // the returner's expected return on this punt
  // Left by the narration of a kick: who blocked it, and for a missed field goal whether it was
  // run back (MissedKickReturned), how far, and where it was fielded: the returning side's
  // distance to the goal line it attacks, 100 plus the yards deep in its own end zone.
  std::string KickBlockerName;
  int32_t MissedKickReturnYards = 0;
  int32_t MissedFieldGoalCatchSpot = 0;
  // The result the game window's play history shows for each play (a punt's outcome code or its
  // return yards), entry PlayHistoryCount + 1 written by the play (NextPlayHistory sizes it).
  std::vector<std::string> PlayHistoryResult{""};

  // ---- Pass result formula ---------------------------------------------------------------
  // Set by the callers: 1 while a window asks for expected results without playing them.
  int32_t EstimateMode = 0;
  int32_t Passer = 0;               // roster index of the thrower of the current call
  ShortText PlayedRoute;            // the route actually run ("LADDER" after the ladder switch)
  int32_t GamePark = 0;             // the game's park in the league's park list; 0 none
  ShortText BoardWindSign = "-";    // the analysis board's wind and home side (no game)
  int32_t BoardOffenseAtHome = 0;
  // Game-start corrections of the pass odds.
  double CompletionCorrection = 1;
  double InterceptionCorrection = 1;
  double SackCorrection = 1;
  double PassYardageCorrection = 0;  // yards added to the expected gain of a catch
  BySide<int32_t> TrickPlaysUsed{};  // trick plays of each offence this game
  // Position-fit selectors left by the last check.
  ShortText InPosition = "Y";
  int32_t CurrentFormationSlot = 0;
  int32_t SelectedPlatoon = 0;
  // What the formula leaves.
  double CompletionChance = 0;
  double InterceptionPercent = 0;
  double PassCompletionRate = 0;
  double RunSharePct = 0;
  double RateResult = 0;
  // Left by the pass yardage formula for the odds display.
  double EstimatedYardsPerCatch = 0;
  double PassLongestGain = 0;
  double PassTouchdownChance = 0;
  std::string ResultColumnText;
  std::string PassEstimateText;
  int32_t PlayListCount = 0;                    // lines of the game window's play list
  std::vector<std::string> PlayListDetail{""};  // detail text by play-list line
  std::vector<double> PlayHistoryCompletePct{0};
  std::vector<double> PlayHistoryInterceptPct{0};
  std::vector<double> PlayHistorySackPct{0};
  std::vector<double> PlayHistoryQbRunPct{0};
  std::vector<double> PlayHistoryDumpoffPct2{0};
  std::vector<double> PlayHistoryPassSpare{0};
  std::vector<double> PlayHistoryPassAverage{0};
  std::vector<double> PlayHistoryQbRunPct2{0};
  std::vector<double> PlayHistoryDumpoffPct{0};
  std::vector<double> PlayHistoryAttemptPct{0};
  std::vector<double> PlayHistoryTouchdownPct{0};

  // ---- Computer offensive coach ----------------------------------------------------------
  // The side's points minus the other side's: the offence's after the offensive coach and the
  // clock, the defence's after the defensive coach.
  int32_t ScoreMargin = 0;

  // ---- Computer offensive play mix -------------------------------------------------------
  ShortText CoachInsideRun;   // the inside run kind drawn for this call: "TRAP", "OFFTACKLE", "DIVE"
  ShortText CoachOutsideRun;  // the outside one: "PITCH", "SWEEP", "FAKEREVERSE", "STRETCH"

  // ---- Computer defence's double coverage ------------------------------------------------
  int32_t DoublesAvailable = 0;      // receivers the coverage may double: 0..2
  int32_t DoubledReceiverCount = 0;  // marks made while choosing them

  // ---- Game clock ------------------------------------------------------------------------
  // The clock after each play; several of these are read here and set by the game flow, the
  // scrimmage play or the statistics (marked "set elsewhere").
  int32_t FirstHalfSecondsLeft = 999;  // the clock at the snap late in a half, else 999
  ShortText KickoffDue = "N";
  ShortText CallAtSnap;           // set elsewhere: the call as it stood at the snap
  int32_t NetHostSide = 0;        // set elsewhere: the side the hosting computer coaches
  double LeaguePlaysPerGame = 0;  // set elsewhere: plays per team-game of the league season
  // A zoom plays both sides by the computer without display down to ZoomThreshold seconds of
  // GameClock ("N" when no zoom runs); set elsewhere, ended here.
  std::string ZoomThreshold = "N";
  BySide<ShortText> SavedSideControl{};
  int32_t PbpSpeed = 0;
  int32_t CurrentPbpSpeed = 0;
  ShortText GameUnderway = "N";
  // "Y" from the read-back of a checkpoint until the game window's activation continues the game.
  ShortText ResumingGame = "N";
  int32_t SetupWindowOpen = 0;
  int32_t ClockWindowOpen = 0;         // 1 while the clock-management window is up
  ShortText ClientClockReady = "N";    // on a host: "Y" once the client's clock window is open
  int32_t PaceSide = 0;                // the side whose pace the pace window may change
  int32_t PaceWindowOpen = 0;          // 1 from the pace window's showing; its opener clears it

  // ---- Run yardage formula -----------------------------------------------------------------
  // Set elsewhere and read by the run formula.
  double RunAverageCorrection = 0;  // league-season correction of yards per carry (game start)
  // The real yards per carry the call boxes' run estimates last used.
  double PlayerRushAverage = 0;
  // Left behind by the run formula.
  double RunFormulaYards = 0;  // the expected average of the last run evaluated
  int32_t GainChance = 0;      // per cent 0..99
  int32_t BreakawayChance = 0;
  int32_t FirstDownChance = 0;
  std::array<double, 3> RateCompare{};  // 1 the carrier's real average, 2 his league-season one
  double DefenseSeasonRate = 0;         // the defence's rushing yards allowed per carry
  double HistoryAdjust = 0;             // the pull towards the defence's real-season rate
  int32_t BustedPlayOdds = 300;
  int32_t SlotIndex = 0;  // the slot of a lineman who ends up carrying
  std::vector<double> PlayHistoryRunAverage{0};
  std::vector<int32_t> PlayHistoryGainPct{0};
  std::vector<int32_t> PlayHistoryLongGain{0};
  std::vector<int32_t> PlayHistoryFirstDownPct{0};

  // ---- Around the snap -----------------------------------------------------------------------
  // The ladder: a medium hitch or out turned at the snap into a hitch with a lateral.
  int32_t LadderConversion = 0;  // 1 when this play was converted
  ShortText LadderPriorCall;     // the call and route it replaced, for the play-log label
  ShortText LadderPriorRoute;
  int32_t CalledBallCarrier = 0;   // BallCarrier as it stood at the snap
  // The game window's analysis of each play, entry PlayHistoryCount + 1 written at the snap:
  // offence lines 1..4 and defence lines 1..6 (NextPlayHistory sizes them).
  std::vector<std::array<std::string, 5>> PlayHistoryOffenseLines{{}};
  std::vector<std::array<std::string, 7>> PlayHistoryDefenseLines{{}};
  // [side][quarter 1..10]: 1 once the side was forced to spend a timeout in that quarter.
  BySide<std::array<int32_t, 11>> ForcedTimeoutTaken{};
  int32_t OffsideHint = 0;  // 1 when the narration may say that someone jumped offside

  // ---- Pass yardage formula ----------------------------------------------------------------

  // ---- Run and pass resolution -------------------------------------------------------------
  std::string BallDefenderName;  // the interceptor's last name for the narration

  // ---- Scrimmage play driver and settlement ------------------------------------------------
  int32_t PlayClockSeconds = 0;        // the play clock; 999 once the ball is snapped
  int32_t SnapLine = 1;                // the narration line of the snap
  ShortText ReplayingHistory = "N";    // "Y" while the game window shows an earlier play again
  // The lines of each shown play 1..PlayHistoryCount, lines 1..30 (0 unused), and the play the
  // "<" and ">" buttons show.
  std::vector<std::array<std::string, 31>> PlayHistoryText{{}};
  int32_t PlayHistoryIndex = 0;
  // 1 while a play is being shown (play calls are refused), 1 while its lines are put out.
  int32_t ShowingPlay = 0;
  int32_t PbpLinesShowing = 0;
  ShortText PlayFinished = "N";        // "Y" once the play is over
  std::string PasserName;              // the thrower as the narration names him
  // By narration line 0..kNarrationLineSlots - 1: its sound code, the ball's yards-to-goal spot
  // (kNoBallSpot when none) and 1 while the ball is in the air.
  static constexpr size_t kNarrationLineSlots = 101;
  static constexpr int16_t kNoBallSpot = 999;
  std::array<uint8_t, kNarrationLineSlots> LineSound{};
  std::array<int16_t, kNarrationLineSlots> LineBallSpot{};
  std::array<int16_t, kNarrationLineSlots> LineBallInAir{};
  // The replay challenge of the play: "WON" or "LOST" once the ruling was reviewed; 1 when the clock-management window was shown while the clock ran.
  ShortText ChallengeResult;
  int32_t ClockWindowShown = 0;

  // ---- Play statistics ---------------------------------------------------------------------
  // The lineup part of the host's statistics update, filled when a play is counted on a hosting
  // computer: the sides and formations as the play was counted and the roster indexes in slots
  // 1..11 (element 0 unused) of the offence's and the defence's formations.
  struct StatUpdateLineup {
    uint8_t OffenseSide = 0;
    uint8_t DefenseSide = 0;
    uint8_t OffenseFormation = 0;
    uint8_t DefenseFormation = 0;
    std::array<uint8_t, 12> OffensePlayers{};
    std::array<uint8_t, 12> DefensePlayers{};

    bool operator==(const StatUpdateLineup&) const = default;
  };
  StatUpdateLineup UpdateBuffer;

  // ---- Box-score heading -------------------------------------------------------------------
  // The pre-game betting line the heading shows: points the favourite is favoured by and the
  // favoured side (1 visitor, 2 home, 0 none).
  int32_t PointSpread = 0;
  int32_t SpreadFavorite = 0;

  // ---- Box file ----------------------------------------------------------------------------
  // A state code the box file and the network update carry through a game (0..255); the pass
  // narration tests it.
  int32_t GameStateCode = 0;

  // ---- Between-play driver and call processing ----------------------------------------------
  // "Y": the computer calls every scrimmage offence (defence), whatever the controllers say.
  ShortText ComputerBothOffenses = "N";
  ShortText ComputerBothDefenses = "N";
  // The offence's options as it called them, copied before the defence calls (the defence's use
  // of the shared option controls must not change the offence's call).
  std::array<int32_t, 6> SavedPassBlockFlags{};
  std::array<int32_t, 3> SavedSplitWideBackFlags{};
  std::array<int32_t, 3> SavedSplitWideTightEndFlags{};
  // The lines of the awaited call's list (the game window's key list) and its columns.
  std::vector<std::string> CallList;
  int32_t CallListColumns = 1;
  int32_t KeyCodeCount = 0;           // keystrokes typed so far of a two-key play code
  int32_t ShownDefenseFormation = 0;  // the defence's formation before the computer's call for it
  ShortText DriverRunning = "N";      // "Y" while the between-play driver runs
  // The offence's call box: the defensive call found when it was built (put back at the commit,
  // so that the what-if lists may change it meanwhile); what the play-list pop-up lists ("PLAY"
  // the players of play label SelectedPlayLabel 0..47, "PLAYER" the plays of the player label
  // PickedPlayerSlot 1..6); the box's colours (0xBBGGRR).
  ShortText HeldDefenseCall = "BASIC";
  ShortText HeldCoverageType = "ZONE";
  ShortText HeldCoverageDepth = "NORMAL";
  ShortText PlayListMode = "PLAY";
  int32_t SelectedPlayLabel = 0;
  int32_t PickedPlayerSlot = 0;
  int32_t BoxForeColor = 0;
  int32_t BoxBackColor = 0;
  // Keyboard calling: the keystrokes of the code typed so far, as text.
  std::string KeyedCode;
  // The extra-point kick: the defender who blocked it (defensive roster index; his last name is
  // KickBlockerName).
  int32_t KickRusher = 0;

  // ---- Resume ----------------------------------------------------------------------------
  // The unit the game window's lineup tab shows: "O" offence.
  ShortText LineupUnit = "O";

  // ---- Play clock and the game window's commands --------------------------------------------
  ShortText PlayClockOn = "N";  // "Y" when the play clock is used for the calls of this game
  // Two games are equal when every value is (tests compare a game before and after a step that
  // must leave it alone).
  bool operator==(const Game&) const = default;
};

}  // namespace huddle
