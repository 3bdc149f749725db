#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace huddle {

class Dice;
struct Session;

// A sound the game window starts, and how long it then waits without serving events (the crowd's
// sounds under the video chalkboard, so that they are heard before the next line).
struct ShowSound {
  std::string File;  // a name inside the program's "Sounds" folder
  double WaitAfter = 0;

  bool operator==(const ShowSound&) const = default;
};

// One narration line as the play-by-play panel puts it out.
struct ShownLine {
  int32_t Row = 0;        // the line label 0..19 it is written into
  std::string Text;       // the line, trimmed
  ShowSound Sound;        // started before the line is written; no file: silent
  bool FlagBelow = false; // the penalty flag goes to the right end of label Row + 1
  double PauseAfter = 0;  // seconds, without serving events

  bool operator==(const ShownLine&) const = default;
};

// Everything the game window does to show one play, decided by the core. A new play has already
// entered the film and the history when the window gets this; an earlier play shown again
// changes nothing but the panels.
struct PlayShow {
  bool NewPlay = true;
  // Quick play: only the line labels are emptied and the call area covered; nothing else below
  // applies.
  bool QuickPlay = false;

  // The defence summary above the lines; unchanged when DefenseSummarySet is false.
  bool DefenseSummarySet = false;
  std::string DefenseSummary;
  // On the hosting computer the play went to the peer first; the window lets events run this
  // long before it shows the play.
  double PeerWait = 0;
  bool HidePlayClock = false;

  // The cover over the call area: raised for a new play with "Viewing play..", its picture shown
  // when the lines go to the panel only and this is no network game. While the play is shown the
  // caption reads "Viewing Play Result.."; CallCaption replaces it once the chalkboard is over
  // (when the lines also go over the play calls).
  bool RaiseCover = false;
  bool ShowCoverImage = false;
  std::string CallCaption;
  bool SetCallCaption = false;

  bool StartChalkboard = false;
  int32_t FontPoints = 10;
  bool FontBold = false;
  // The panel's colours as 0x00BBGGRR; kept as they are when SetColors is false.
  bool SetColors = false;
  uint32_t ForeColor = 0;
  uint32_t BackColor = 0;

  // Each label is repainted as it changes (a human coaches a side); otherwise the window is
  // repainted once at the end.
  bool RepaintAsShown = false;
  double PauseBeforeLines = 0;
  bool LinesToPanel = true;
  bool LinesOverCalls = false;  // each line, after one blank, also printed on the cover
  std::vector<ShownLine> Lines;
  // The home crowd's cheer and the fight song after the lines.
  std::vector<ShowSound> AfterSounds;

  // The analysis panel and the odds grid of the play.
  std::string OffenseCaption;
  std::array<std::string, 4> OffenseLines;  // offence lines 2..4, then the bad-snap line
  std::string DefenseCaption;
  std::array<std::string, 4> DefenseLines;  // defence lines 2..5
  std::array<std::array<std::string, 2>, 9> Grid;

  std::string InjuryNote;  // shown in the injury picture when not empty
  double PauseAfterShow = 0;
  bool RepaintWindow = false;
  double TouchdownPause = 0;
  bool LowerCover = false;  // outside network play the cover comes down after the show

  bool operator==(const PlayShow&) const = default;
};

// The preferences' font sizes 0..4 as points (8..12; any other value 10).
int32_t PbpFontPoints(int32_t fontSize);

// The sound file of narration line `line` (1-based) by its code in LineSound, the file number
// drawn from `showDice`; empty for no sound (a whistle with the whistle sound off, an unknown
// code, quick play). The wait is the pause after a crowd sound under the video chalkboard.
ShowSound LineSoundOf(const Session& session, int32_t line, Dice& showDice);

// The show's deciding steps for the play just narrated (Game::ReplayingHistory "N") or for the
// history play PlayHistoryIndex ("Y"): the shown defence call, the defence and call summaries,
// the film entry, the history with its result and closing lines, the crowd, the end-of-half
// exchange of sides, the pauses. Sets ShowingPlay and PbpLinesShowing as the window's handlers
// see them during the show. Draws that only shape what is seen or heard come from `showDice`.
PlayShow ComposePlayShow(Session& session, Dice& showDice);
// ComposePlayShow in two steps, for a caller that keeps a show: the steps up to the cover, written
// into `show` whole (every member they set, set either way), true when that is the whole show (a
// quick play: nothing else is shown); then the rest, into a show whose other members are still as
// a new show has them. A show that only ever held the first step's members is therefore the show
// ComposePlayShow gives, without making some thirty empty texts again every play.
bool StartPlayShow(Session& session, PlayShow& show);
void ContinuePlayShow(Session& session, Dice& showDice, PlayShow& show);

// After the window has shown the play: the history flag, the lines' sounds and ball spots reset,
// ShowingPlay and PbpLinesShowing back to 0.
void FinishPlayShow(Session& session);

}  // namespace huddle
