/*
 * Runs StandInNarrator on a session from SnapFixture and checks what it leaves in the Game.
 * BuildPlayDescription fills the names, the phrases and the ladder's second receiver, taking its
 * draws from scripted dice. ShowPlayByPlay moves the narrated lines into the film entry that
 * RecordFilmPlay opened at the snap, so the film tests call RecordFilmPlay first.
 */
#include "engine/play_narrator.h"

#include <gtest/gtest.h>

#include <string>

#include "common/fixed_text.h"
#include "engine/game_situation.h"
#include "engine/injuries.h"
#include "model/game.h"
#include "snap_fixture.h"

namespace huddle {
namespace {

using test::SnapFixture;

struct Narrated : SnapFixture {
  Narrated() {
    // The trailing blank shows that a name is trimmed on its way into the game: number 9 is
    // expected as "Short9".
    for (size_t p = 1; p <= 75; ++p) slots().SlotShortNames[1][p] = "Short" + std::to_string(p) + " ";
    game().BallCarrier = 4;
    game().Passer = 6;
  }
  StandInNarrator narrator;
};

TEST(StandInNarrator, NamesOfTheCarrierAndThePasser) {
  Narrated f;
  f.slots().lineups.Punter[1] = 9;
  // On FAKEPASS the passer's name comes from the punter of side 1, number 9, and not from Passer.
  // Both calls run on one fixture, so the second must replace the name left by the first.
  for (const char* call : {"SHORT", "FAKEPASS"}) {
    SCOPED_TRACE(call);
    f.game().PlayCall = call;
    f.narrator.BuildPlayDescription(*f.session);
    EXPECT_EQ(f.game().BallCarrierName, "Off4");
    EXPECT_EQ(f.game().PasserName, std::string(call) == "FAKEPASS" ? "Short9" : "Off6");
  }
}

TEST(StandInNarrator, PhrasesAreTheLibrarysFirstVariants) {
  Narrated f;
  // Held by reference, since the entries set below must reach the league that the narrator reads.
  PhraseSlots& library = f.session->league.PlayPhrases[1];
  library[1] = FixedText("brought down by", 30);
  library[157] = FixedText("at the sticks", 30);
  f.narrator.BuildPlayDescription(*f.session);
  EXPECT_EQ(f.game().DrawnPhrases[1], "brought down by");
  EXPECT_EQ(f.game().DrawnPhrases[2], BuiltInPhrase(2)) << "an empty library slot keeps the built-in phrase";
  EXPECT_EQ(f.game().SticksPhrase, "at the sticks");
  EXPECT_EQ(f.game().FirstDownPhrase, BuiltInPhrase(160));
}

// The ladder's second receiver: slots 1..5 are drawn until one holds a player other than the
// catcher; nothing is drawn on any other play.
TEST(StandInNarrator, LadderReceiver) {
  struct Case {
    const char* what;
    int kind;
    const char* route;
    int emptySlot;  // 0 none
    std::vector<int> slots;
    int receiver;
  } cases[] = {
      {"the first draw", 2, "LADDER", 0, {2}, 2},
      {"the catcher is drawn again", 2, "LADDER", 0, {4, 4, 5}, 5},
      {"an empty slot is drawn again", 2, "LADDER", 3, {3, 1}, 1},
      {"another route", 2, "HITCH", 0, {}, 0},
      {"a run", 1, "LADDER", 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Narrated f;
    f.game().PlayKind = c.kind;
    f.game().PassRoute = c.route;
    if (c.emptySlot) f.slots().lineups.OffenseLineup[1][1][static_cast<size_t>(c.emptySlot)] = 0;
    for (int slot : c.slots) f.Roll(slot, 5);
    f.narrator.BuildPlayDescription(*f.session);
    EXPECT_EQ(f.game().LadderReceiver, c.receiver);
    // A roll left over would mean that the narrator stopped drawing too early, or drew nothing
    // where it should have.
    EXPECT_EQ(f.dice->Remaining(), 0u);
  }
}

TEST(StandInNarrator, LadderWithoutAnotherReceiverDrawsNothing) {
  Narrated f;
  f.game().PlayKind = 2;
  f.game().PassRoute = "LADDER";
  // Only the catcher is left in the five slots, so drawing until another player turns up would
  // never end. The narrator has to notice this beforehand and leave the receiver at 0.
  for (size_t slot = 1; slot <= 5; ++slot) f.slots().lineups.OffenseLineup[1][1][slot] = slot == 4 ? 4 : 0;
  f.narrator.BuildPlayDescription(*f.session);
  EXPECT_EQ(f.game().LadderReceiver, 0);
}

TEST(StandInNarrator, ShowingThePlayFillsItsFilmEntry) {
  Narrated f;
  Game& g = f.game();
  RecordFilmPlay(*f.session);
  g.PbpLines.assign(1, "");
  for (int line = 1; line <= 25; ++line) {
    g.PbpLines.push_back("line " + std::to_string(line) + (line == 2 ? std::string(50, 'x') : ""));
  }
  g.PbpLineCount = 25;
  g.LineBallSpot.fill(40);
  f.narrator.ShowPlayByPlay(*f.session);
  const FilmPlay& film = g.GameFilm[1];
  EXPECT_EQ(film.LineCount, 25);
  EXPECT_EQ(film.VisitorName, "Visitor City   ");
  EXPECT_EQ(film.HomeName, "Home City      ");
  EXPECT_EQ(film.Lines[0], FixedText("line 1", 40));
  EXPECT_EQ(film.Lines[1], ("line 2" + std::string(34, 'x')));
  EXPECT_EQ(film.Lines[19], FixedText("line 20", 40));
  EXPECT_EQ(g.PlayHistoryCount, 1);
  // Showing 25 lines clears the ball spots up to 25 and leaves the next one as it was.
  EXPECT_EQ(g.LineBallSpot[25], Game::kNoBallSpot);
  EXPECT_EQ(g.LineBallSpot[26], 40);
}

// A film somebody keeps (one read while it is told, or one the game end writes) takes the cities'
// names at the snap and the lines when they are read; a film nobody keeps takes neither, yet opens
// its entries with the situation as every film does.
TEST(StandInNarrator, AFilmNobodyKeepsTakesNoNames) {
  struct Case {
    const char* what;
    bool read;
    const char* type;
    const char* massAutoplay;
    // The names column also gives the expected answer of FilmKept and decides whether lines are
    // counted. Mass autoplay overrides both the reader and the game type.
    bool names;
    bool lines;
  } cases[] = {
      {"a watched league game", true, "L", "N", true, true},
      {"a watched exhibition", true, "E", "N", true, true},
      {"a league game nobody reads", false, "L", "N", true, false},
      {"an exhibition nobody reads", false, "E", "N", false, false},
      {"a league game played en masse", true, "L", "Y", false, false},
      {"an exhibition played en masse", true, "E", "Y", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Narrated f;
    Game& g = f.game();
    // FilmKept is given only the session, so textRead can count only if the narrator is attached
    // before the snap is recorded.
    f.session->narrator = &f.narrator;
    f.narrator.textRead = c.read;
    g.GameType = c.type;
    f.session->MassAutoplayRunning = c.massAutoplay;
    g.Down = 3;
    g.YardsToGo = 7;
    RecordFilmPlay(*f.session);
    AddNarrationLine(g, "a line");
    f.narrator.ShowPlayByPlay(*f.session);
    EXPECT_EQ(FilmKept(*f.session), c.names);
    const FilmPlay& film = g.GameFilm[1];
    EXPECT_EQ(g.FilmPlayCount, 1);
    EXPECT_EQ(film.Down, 3);
    EXPECT_EQ(film.YardsToGo, 7);
    EXPECT_EQ(film.VisitorName, c.names ? "Visitor City   " : "");
    EXPECT_EQ(film.HomeName, c.names ? "Home City      " : "");
    // The count follows the names, not the text: a league game nobody reads has one line counted
    // and an empty string stored.
    EXPECT_EQ(film.LineCount, c.names ? 1 : 0);
    EXPECT_EQ(film.Lines[0], c.lines ? FixedText("a line", 40) : "");
    EXPECT_EQ(g.PlayHistoryCount, 1);
  }
}

TEST(StandInNarrator, AnEarlierPlayShownAgainIsNotStored) {
  for (const char* which : {"replay", "joining computer"}) {
    SCOPED_TRACE(which);
    Narrated f;
    Game& g = f.game();
    RecordFilmPlay(*f.session);
    // The flag is set after the entry was opened, so an empty entry shows that ShowPlayByPlay
    // itself held back. A replay also leaves the history count alone, while a joining computer
    // still adds to it.
    if (std::string(which) == "replay") {
      g.ReplayingHistory = "Y";
    } else {
      g.NetClient = "Y";
      g.FilmPlayCount = 1;
    }
    AddNarrationLine(g, "a line");
    f.narrator.ShowPlayByPlay(*f.session);
    EXPECT_EQ(g.GameFilm[1].LineCount, 0);
    EXPECT_EQ(g.PlayHistoryCount, std::string(which) == "replay" ? 0 : 1);
  }
}

}  // namespace
}  // namespace huddle
