#pragma once

// The play told in lines: the description builder every play resolver reaches through the
// session's PlayNarrator, and the routines that tell runs, tackles and results, tries, weather
// and wind. Every line goes through the one append rule (narration_lines.h); a play that would
// need a 101st line ends its narration there with the lines written so far.

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/play_narrator.h"
#include "narration/narration_show.h"
#include "model/default_phrases.h"

namespace huddle {

struct Session;

// Tells the play just resolved: the phrase draw, the names, the lead-in of a scrimmage play, the
// lines of the play's kind and the closing. Every game tells its plays, watched or not: the
// telling decides facts the engine reads (who returns, the scramble, the carom, let-it-roll...),
// and the number of lines it writes steers the fights, injuries and shaken players that follow.
// In a game nobody reads (NarrationTextRead false) the same draws are made and the same lines
// counted, but a line whose text nothing measures is left empty.
void BuildPlayDescription(Session& session);

// This play's wording of the phrase slots. One draw of the game's dice starts it (DrawPlayPhrases);
// a slot's variant then follows from that seed and the slot alone, worked out the first time the
// play's lines use the slot. So the wording never moves the game's draws, slots no line uses cost
// nothing, and the order in which lines use them changes no text.
struct PlayWording {
  uint64_t Seed = 0;
  // A wet field's slip: slots 16 and 18 say slot 121's text, slot 4 says slot 122's.
  bool Slipped = false;
  // The slots whose text Game::DrawnPhrases holds for this play. All of them until a play's
  // draw: DrawnPhrases then stand as they are.
  std::bitset<kPhraseSlots + 1> Worded = std::bitset<kPhraseSlots + 1>().set();
};

// Starts this play's wording (one draw of the game's dice). A slot's variant comes from a draw of
// 1..1000 made from the seed and the slot (40 % the first, then rarer ones, `PhraseVariantOf`),
// the library's text trimmed; a text under 3 characters falls back to the built-in phrase padded
// to 30. On a wet field, 1 time in 5 (again from the seed), the fumble and drop slots (16, 18) say
// slot 121's text and slot 4 says slot 122's. The slots the engine reads itself (the fumble's 11,
// 12 and 13, the measurement's 159) are worded at once, unless nobody reads the game's lines.
void DrawPlayPhrases(Session& session);

// The variant 1..20 a phrase draw of 1..1000 picks.
int32_t PhraseVariantOf(int32_t draw);

// This play's text of phrase slot 1..200 (worded on first use; see PlayWording).
const std::string& PlayPhrase(Session& session, int32_t slot);
// The same text as a view, found without wording the slot: for a caller that measures a phrase
// (its size picks a line's form) or passes it on to a line made later. The view stays good for the
// play's telling: it is into the slot's text, the library or the built-in phrases.
std::string_view PlayPhraseText(const Session& session, int32_t slot);

// The running play from the hand-off to the tackle.
void DescribeRun(Session& session);
// Who brought the ball carrier down, and where.
void DescribeTackle(Session& session);
// How the ball carrier went out of bounds, and where.
void DescribePlayEnd(Session& session);
// The gain, loss, first down, touchdown or safety of a run or completed pass.
void DescribePlayResult(Session& session);
// The passing play from the snap to the tackle: drop-back, pressure, time to throw, scramble
// (QBScrambled), the sack, the throw and the run after the catch. It decides the pass facts the
// statistics read: LadderReceiver, BadPassCalled, BallDefenderName and on a carom the result.
void DescribePass(Session& session);
void DescribeDropBack(Session& session);
void DescribeScramble(Session& session);
// The throw and its outcome (catch, incompletion, interception, carom).
void DescribeThrow(Session& session);
void DescribeRunAfterCatch(Session& session);
void DescribeInterceptionReturn(Session& session);
// The punt from the formation to the return. Decides the blocked punt's rusher (KickRusher,
// KickBlockerName, his KicksBlocked counts) and turns one fair catch in ten into a let-it-roll
// (PuntReturnCall "LETROLL"); a quick kick names the quarterback as punter (PunterName).
void DescribePunt(Session& session);
// The field-goal try: attempt, holder, snap, the kick and its result. Sets GameClock (999 before
// the fourth quarter, QuarterClock from it on), decides the blocked kick's rusher and whether a
// long miss is run back (MissedKickReturned, MissedKickReturnYards, MissedFieldGoalCatchSpot,
// Touchdown), which the field-goal resolver then counts.
void DescribeFieldGoal(Session& session);
// The run-back of a kickoff after the kick was told; nothing for an onside kick the kickers kept.
void DescribeKickoffReturn(Session& session);
// The sideline scare of a long punt return (the return itself stays as resolved).
void DescribeSidelineReturn(Session& session);
// The try after a touchdown; a two-point play ends with TryCall "2YES" or "2NO".
void DescribeTry(Session& session);
// Wind, rain, snow and one-sided-score remarks of a drive's first play.
void DescribeWeather(Session& session);
// The wind remark of a kick.
void DescribeWind(Session& session);

// Remarks after a run or pass, before its statistics: trick plays that stopped working,
// rushing, receiving and passing milestones, sack and interception counts, a passer's bad day.
// Nothing once more than 15 lines are written.
void ColorCommentary(Session& session);

// The wind speed a game's wind text stands for: the number it begins with ("5-15" 5, "40+" 40);
// 0 for "Calm", "Dome" and an empty text.
int32_t WindSpeedOf(std::string_view gameWind);

// The session's narration of every play: the builder and the colour commentary above, and the
// show (narration/narration_show.h), which the game window puts on screen through its hooks.
class PlayByPlayNarrator final : public PlayNarrator {
 public:
  PlayWording wording;

  void BuildPlayDescription(Session& session) override;
  void ColorCommentary(Session& session) override;
  void ShowPlayByPlay(Session& session) override;

 private:
  // The show of a quick play (a computer game's every play), kept from play to play: it only ever
  // holds StartPlayShow's members, so that each quick play writes those few instead of making a
  // new show.
  PlayShow quickShow_;
};

}  // namespace huddle
