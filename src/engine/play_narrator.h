#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_text.h"
#include "common/session.h"

namespace huddle {

// The narration of a resolved play, as every play resolver calls it: composing the lines of the
// play (and the few facts the narration decides for the engine), the colour commentary after it,
// and showing the play, which also stores it in the game film and the play history.
class PlayNarrator {
 public:
  virtual ~PlayNarrator() = default;

  // Draws the play's phrases (DrawnPhrases), sets the names the lines and later steps read
  // (BallCarrierName, PasserName, ...) and writes the narration lines of the play.
  virtual void BuildPlayDescription(Session& session) = 0;
  // Appends remarks on trick plays and milestones to the narration lines.
  virtual void ColorCommentary(Session& session) = 0;
  // Shows the play's lines and stores them in the current film entry; the play joins the play
  // history (PlayHistoryCount goes up).
  virtual void ShowPlayByPlay(Session& session) = 0;

  // false while a game nobody watches is played and its film is not kept (the set-up of such a
  // game says so, see NarrationTextRead): the narration still makes every draw and counts every
  // line the engine reads, but no text that only a screen or a film would show is built.
  bool textRead = true;
};

// Whether games are played en masse (the flag "Y"). Read from the flag's one byte, in place: the
// narration, the show and the play log ask it several times a play.
inline bool MassPlayRunning(const Session& session) {
  return IsLetter(session.MassAutoplayRunning, 'Y');
}

// Whether anybody reads the text of this game's narration lines: no while the narrator is told
// so, nor while games are played en masse (no film is written then and nobody watches). (Inline
// for the same reason.)
inline bool NarrationTextRead(const Session& session) {
  return !MassPlayRunning(session) && (session.narrator == nullptr || session.narrator->textRead);
}

// Whether anybody keeps this game's film: its text is read (NarrationTextRead), or the game end
// writes the film, as it does for every game but an exhibition outside mass play. A film nobody
// keeps still opens an entry a play (FilmPlayCount, the situation) but takes neither the cities'
// names nor the narration.
bool FilmKept(const Session& session);

// The ladder's second receiver is drawn among formation slots 1..5 at most this many times; a
// formation where that slot is hard to hit falls back to the first slot that qualifies.
inline constexpr int32_t kMaxLadderDraws = 1000;

// The hook-and-lateral's second receiver: formation slots 1..5 drawn (RollDice(5)) until one holds
// a player other than the catcher, at most kMaxLadderDraws times, then the first such slot; 0 and
// no draw when there is none. Leaves it in LadderReceiver.
void DrawLadderReceiver(Session& session);

// Narration without lines, until the narration of every play is built: it sets the names and
// phrases the engine reads, draws the ladder's second receiver (a fact the statistics count), and
// keeps the film entry and the play history as the show does. It writes no lines and decides no
// other narration fact (no scramble, carom, returned missed kick or fair catch).
class StandInNarrator final : public PlayNarrator {
 public:
  void BuildPlayDescription(Session& session) override;
  void ColorCommentary(Session& session) override;
  void ShowPlayByPlay(Session& session) override;
};

// The film entry of the current play (GameFilm entry FilmPlayCount) takes the play's narration:
// the line count (held to a byte), the first 15 characters of both cities and lines 1..20 cut or
// padded to 40 characters. Nothing without a current entry, while an earlier play is shown again,
// or on the joining computer of a network game. Without readers (NarrationTextRead) the lines are
// not copied; nothing at all for a film nobody keeps (FilmKept).
void StorePlayInFilm(Session& session);

}  // namespace huddle
