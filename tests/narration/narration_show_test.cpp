/*
 * Checks how a narrated play is turned into what the window shows and what the game remembers of
 * it. The fixture sets up a session with a play already told, and its Show composes a PlayShow
 * from that session and then finishes it; the tests read the returned show together with the film,
 * history and sides left in the game. Random choices come from the session's own show dice,
 * scripted here, so a test pushes the rolls its sounds need before showing. One test goes through
 * PlayByPlayNarrator instead and compares what its hook receives with a show composed directly,
 * and the last one asks for line sounds without composing a show.
 */
#include "narration/narration_show.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/session.h"
#include "model/game.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

// A play just narrated in a one-computer game: the visitors (side 1) against the home side 2,
// a human coaching the home side, the film entry of the play opened, lines "Line n".
struct ShowFixture {
  ShowFixture() {
    auto scripted = std::make_unique<ScriptedDice>();
    // The session takes ownership of the dice on the next line, so this plain pointer is how the
    // tests go on scripting draws afterwards. It is good for as long as the session keeps that
    // object.
    show = scripted.get();
    session.showDice = std::move(scripted);
    // Longer than the film's name field on purpose: the film is expected to keep the first 15
    // characters, "Visitor City Fr".
    session.slots.SlotTeams[1].City = "Visitor City From Far Away";
    session.slots.SlotTeams[2].City = "Home City";
    // The trailing blanks must be trimmed before the name becomes a file: the tests expect "Home
    // Song.wav". The last names below are padded for the same reason.
    session.slots.SlotTeamMisc[2].FightSong = "Home Song   ";
    session.tables.DefenseFormationNames[2] = "4-3 Basic";
    for (size_t p = 1; p <= 20; ++p) {
      session.slots.SlotLastNames[1][p] = "Last" + std::to_string(p) + "  ";
      session.slots.SlotShortNames[1][p] = "Sh" + std::to_string(p);
    }
    session.slots.SlotLastNames[1][7] = "Smith  ";
    Game& g = game();
    // Sides count from 1, so entry 0 is a filler: side 1 gets "C" and side 2 gets "H".
    g.SideController = {"", "C", "H"};
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Quarter = 1;
    g.QuarterClock = 600;
    // The show writes into the film entry this count points at, which is why the tests look at
    // GameFilm[1].
    g.FilmPlayCount = 1;
    g.PlayKind = 1;
    g.DefenseFormation = 2;
    g.DefenseCall = "BASIC";
    g.CoverageType = "ZONE";
    g.CoverageDepth = "NORMAL";
    g.YardsToGoal = 60;
    // Speed 0 and pause 0 give no waiting when sound is off, so a test that wants pauses has to
    // set them itself.
    setup().PbpSpeedSetting = 0;
    setup().PbpPause = 0;
    Lines(5);
  }
  Game& game() { return session.game; }
  SetupRecord& setup() { return session.setup.ProgramSetup; }
  // Replaces the whole list. Lines count from 1 and entry 0 stays empty, hence count + 1 entries.
  // The two blanks after each text let the tests see that labels and history are trimmed.
  void Lines(int32_t count) {
    Game& g = game();
    g.PbpLines.assign(static_cast<size_t>(count) + 1, "");
    for (int32_t n = 1; n <= count; ++n) g.PbpLines[static_cast<size_t>(n)] = "Line " + std::to_string(n) + "  ";
    g.PbpLineCount = count;
  }
  // Composing comes first and finishing second. Tests that look at the game after this call see
  // the effects of both steps, such as the exchanged sides or the cleared replay flag.
  PlayShow Show() {
    PlayShow shown = ComposePlayShow(session, *session.showDice);
    FinishPlayShow(session);
    return shown;
  }
  // The text each label ends up showing.
  static std::vector<std::string> Labels(const PlayShow& shown) {
    std::vector<std::string> labels(20);
    for (const ShownLine& line : shown.Lines) labels[static_cast<size_t>(line.Row)] = line.Text;
    return labels;
  }
  std::string History(int32_t play, int32_t line) {
    return game().PlayHistoryText[static_cast<size_t>(play)][static_cast<size_t>(line)];
  }

  Session session;
  // Points into the dice owned by session.showDice; never deleted here.
  ScriptedDice* show = nullptr;
};

TEST(NarrationShow, LongPlayFillsTwentyLabelsTheFilmAndTheWholeHistory) {
  ShowFixture f;
  f.Lines(23);
  const PlayShow shown = f.Show();
  const auto labels = ShowFixture::Labels(shown);
  for (int32_t row = 0; row <= 18; ++row) EXPECT_EQ(labels[static_cast<size_t>(row)], "Line " + std::to_string(row + 1));
  EXPECT_EQ(labels[19], "Line 23") << "lines past the 20th all go to the last label";
  const FilmPlay& film = f.game().GameFilm[1];
  EXPECT_EQ(film.LineCount, 23);
  EXPECT_EQ(film.VisitorName, "Visitor City Fr");
  EXPECT_EQ(film.Lines[19], FixedText("Line 20", 40));
  EXPECT_EQ(f.game().PlayHistoryCount, 1);
  EXPECT_EQ(f.History(1, 23), "Line 23");
  EXPECT_EQ(f.History(1, 24), "");
  // The dots stand two entries past the last line here (23 + 2), with the call summary right after
  // them.
  EXPECT_EQ(f.History(1, 25), ".....");
  EXPECT_EQ(f.History(1, 26), "4-3 Basic 'BASIC'   zone");
  EXPECT_EQ(f.game().PlayHistoryResult[1], "0");
}

TEST(NarrationShow, HistoryClosingLinesFollowAShortPlay) {
  ShowFixture f;
  f.Lines(12);
  f.game().YardsGained = -2;
  f.Show();
  EXPECT_EQ(f.History(1, 12), "Line 12");
  // A play of 12 lines spaces its ending differently from one of 23: the dots come three entries
  // past the last line (12 + 3 = 15), and the summary follows at 16.
  EXPECT_EQ(f.History(1, 14), "");
  EXPECT_EQ(f.History(1, 15), ".....");
  EXPECT_FALSE(f.History(1, 16).empty());
  EXPECT_EQ(f.game().PlayHistoryResult[1], "-2");
}

TEST(NarrationShow, Pauses) {
  struct Case {
    const char* what;
    int speed, pause, sound;
    const char* client;
    int lines;
    double perLine, after;
  };
  // At speed 0, turning sound on lifts the wait per line from 0 to 0.2. The pause after the show
  // depends on the length of the play on the joining computer: setting 5 gives 2.0 after 3 lines
  // but 1.0 after 12.
  const Case cases[] = {
      {"fastest, silent", 0, 0, 0, "N", 5, 0.0, 0.0},
      {"fastest with sound", 0, 0, 1, "N", 5, 0.2, 0.0},
      {"speed 7", 7, 0, 0, "N", 5, 0.5, 0.0},
      {"pause 5", 0, 5, 0, "N", 5, 0.0, 2.0},
      {"pause 5 on the joining computer after 12 lines", 0, 5, 0, "Y", 12, 0.0, 1.0},
      {"pause 5 on the joining computer after 3 lines", 0, 5, 0, "Y", 3, 0.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowFixture f;
    f.Lines(c.lines);
    f.setup().PbpSpeedSetting = static_cast<uint8_t>(c.speed);
    f.setup().PbpPause = static_cast<uint8_t>(c.pause);
    f.setup().PbpSoundEffects = static_cast<uint8_t>(c.sound);
    f.game().NetClient = c.client;
    const PlayShow shown = f.Show();
    // Stops the case here if lines are missing, since the next check reads Lines[0].
    ASSERT_EQ(shown.Lines.size(), static_cast<size_t>(c.lines));
    EXPECT_DOUBLE_EQ(shown.Lines[0].PauseAfter, c.perLine);
    EXPECT_DOUBLE_EQ(shown.PauseAfterShow, c.after);
  }
}

TEST(NarrationShow, ChalkboardOnTheHorizontalFieldPacesTheLinesItself) {
  ShowFixture f;
  // Speed 7 would put 0.5 after a line, as the pause table above has it. The zeros expected below
  // therefore come from the chalkboard and not from a fast setting.
  f.setup().PbpSpeedSetting = 7;
  f.setup().FieldView = 1;
  f.setup().ShowVideoChalkboard = 1;
  const PlayShow shown = f.Show();
  EXPECT_TRUE(shown.StartChalkboard);
  for (const ShownLine& line : shown.Lines) EXPECT_EQ(line.PauseAfter, 0.0);
}

TEST(NarrationShow, HomeCrowdAndFightSong) {
  struct Case {
    const char* what;
    int offense;
    int kind;
    const char* passResult;
    const char* touchdown;
    int gained;
    std::vector<std::string> after;
  };
  // The crowd belongs to side 2. It cheers its own touchdown and its defence's sack, but stays
  // silent for a visitors' score and for its own offence's intercepted pass, even with the
  // touchdown flag set.
  const Case cases[] = {
      {"home 55-yard touchdown run", 2, 1, "", "Y", 55, {"KVN cheer 5.wav", "Home Song.wav"}},
      {"visitors' touchdown", 1, 1, "", "Y", 55, {}},
      {"home defence sacks", 1, 2, "K", "N", -6, {"KVN cheer 4.wav"}},
      {"home interception is no cheer for the home offence", 2, 2, "I", "Y", 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowFixture f;
    f.setup().PbpSoundEffects = 1;
    f.setup().TouchdownFightSongs = 1;
    Game& g = f.game();
    g.OffenseSide = c.offense;
    // Gives the other side: 3 - 1 = 2 and 3 - 2 = 1.
    g.DefenseSide = 3 - c.offense;
    g.PlayKind = c.kind;
    g.PassResult = c.passResult;
    g.Touchdown = c.touchdown;
    g.YardsGained = c.gained;
    g.LineSound[2] = 1;                            // a tackle on line 2
    f.show->PushRoll(3, 5);                        // its file number
    if (c.offense == 2 && c.passResult != std::string("I") && c.touchdown != std::string("Y")) f.show->PushRoll(1, 20);
    // Pushed after the tackle's roll because the line sounds are drawn before the crowd's. In the
    // sack case the 3 picks "KVN tackle 3.wav" and this 4 picks "KVN cheer 4.wav". The home
    // touchdown run needs no roll, as its cheer is fixed.
    if (!c.after.empty() && c.after[0] != "KVN cheer 5.wav") f.show->PushRoll(4, 5);
    const PlayShow shown = f.Show();
    EXPECT_EQ(shown.Lines[1].Sound.File, "KVN tackle 3.wav");
    std::vector<std::string> after;
    for (const ShowSound& sound : shown.AfterSounds) after.push_back(sound.File);
    EXPECT_EQ(after, c.after);
    // A roll left over would mean that an expected draw was not made.
    EXPECT_EQ(f.show->Remaining(), 0u);
  }
}

TEST(NarrationShow, ReplayShowsTheStoredPlayAndChangesNothing) {
  ShowFixture f;
  for (int play = 1; play <= 10; ++play) {
    // Play 3 alone gets 23 lines, so the replay below can't be confused with one of its four-line
    // neighbours.
    f.Lines(play == 3 ? 23 : 4);
    f.game().PlayHistoryKind.resize(12);
    f.game().PlayHistoryKind[static_cast<size_t>(play)] = 4;
    f.game().PlayHistoryFieldGoalPct.resize(12);
    // Makes the percentage tell which play was read: 40.0 + 3 must come back as "43.0" in the
    // grid.
    f.game().PlayHistoryFieldGoalPct[static_cast<size_t>(play)] = 40.0 + play;
    f.Show();
  }
  // Copies, not references, so that a replay writing to the film or the history would show up as a
  // difference.
  const FilmPlay filmBefore = f.game().GameFilm[1];
  const auto historyBefore = f.game().PlayHistoryText;
  f.game().ReplayingHistory = "Y";
  f.game().PlayHistoryIndex = 3;
  // Sound and a slow speed are switched on so that the silent, unpaused lines expected below are
  // due to the replay itself.
  f.setup().PbpSoundEffects = 1;
  f.setup().PbpSpeedSetting = 10;
  const PlayShow shown = f.Show();
  EXPECT_FALSE(shown.NewPlay);
  EXPECT_EQ(shown.DefenseSummary, "Replay..");
  const auto labels = ShowFixture::Labels(shown);
  EXPECT_EQ(labels[0], "Line 1");
  EXPECT_EQ(labels[19], "Line 20");
  EXPECT_EQ(shown.Grid[0][1], "43.0");
  for (const ShownLine& line : shown.Lines) {
    EXPECT_TRUE(line.Sound.File.empty());
    EXPECT_EQ(line.PauseAfter, 0.0);
  }
  EXPECT_EQ(shown.PauseBeforeLines, 0.0);
  EXPECT_EQ(f.game().PlayHistoryCount, 10);
  EXPECT_EQ(f.game().PlayHistoryText, historyBefore);
  EXPECT_EQ(f.game().GameFilm[1].Lines, filmBefore.Lines);
  // The show clears the replay flag itself, so the play after a replay counts as new again.
  EXPECT_EQ(f.game().ReplayingHistory, "N");
  EXPECT_EQ(f.game().ShowingPlay, 0);
}

TEST(NarrationShow, QuickPlayFilmsThePlayButKeepsNoHistory) {
  ShowFixture f;
  f.game().QuickPlayMode = "Y";
  const PlayShow shown = f.Show();
  EXPECT_TRUE(shown.QuickPlay);
  EXPECT_TRUE(shown.RaiseCover);
  EXPECT_TRUE(shown.Lines.empty());
  // The film still gets all five lines although the show carries none.
  EXPECT_EQ(f.game().GameFilm[1].LineCount, 5);
  EXPECT_EQ(f.game().PlayHistoryCount, 0);
}

// The narrator keeps one show for quick plays and writes only what a quick play's show holds:
// over a run of plays that each leave a different member set, every show it hands the window, and
// the game it leaves, are those of a show made new for the play.
TEST(NarrationShow, TheNarratorsKeptQuickShowIsANewShow) {
  struct Play {
    const char* name;
    int32_t kind;
    const char* quick;
    const char* replaying;
    const char* host;
    const char* passResult;
    const char* fumble;
    const char* kickCall;
  };
  const Play plays[] = {
      {"a punt sets the defence summary", 3, "Y", "N", "N", "", "N", "RETURN"},
      {"a quick run sets none", 1, "Y", "N", "N", "C", "N", ""},
      {"a field goal", 4, "Y", "N", "N", "", "N", "BLOCK"},
      {"the host's play waits for the peer", 2, "Y", "N", "Y", "C", "N", ""},
      {"the next play does not", 2, "Y", "N", "N", "X", "N", ""},
      {"a replay raises no cover", 2, "Y", "Y", "N", "C", "N", ""},
      {"an interception with a fumble hides the flag", 2, "Y", "N", "N", "I", "Y", ""},
      {"a play shown in full between quick ones", 1, "N", "N", "N", "C", "N", ""},
      {"a kickoff", 5, "Y", "N", "N", "", "N", ""},
      {"a run after the kickoff", 1, "Y", "N", "N", "C", "N", ""},
  };
  struct Shown : QuietHooks {
    // Stores a copy, because the narrator may write over its kept show on the next play.
    void ShowPlay(Session&, const PlayShow& show) override { shows.push_back(show); }
    std::vector<PlayShow> shows;
  } shown;
  ShowFixture kept;
  ShowFixture made;
  kept.session.hooks = &shown;
  // One narrator for the whole run: made inside the loop, it would start each play with a fresh
  // show and leftovers from the play before could not be caught.
  PlayByPlayNarrator narrator;
  for (const Play& play : plays) {
    // Both games get the same play and are never reset in between, so film, history and flags
    // build up side by side and a difference from an early play can still surface later.
    for (ShowFixture* f : {&kept, &made}) {
      Game& g = f->game();
      g.PlayKind = play.kind;
      g.QuickPlayMode = play.quick;
      g.ReplayingHistory = play.replaying;
      g.NetHost = play.host;
      g.PassResult = play.passResult;
      g.FumbleOutcome = play.fumble;
      g.PuntReturnCall = play.kickCall;
      g.FieldGoalDefense = play.kickCall;
      g.FlagRevealLine = 3;
      f->Lines(play.kind == 1 ? 25 : 4);
    }
    narrator.ShowPlayByPlay(kept.session);
    const PlayShow expected = made.Show();
    ASSERT_FALSE(shown.shows.empty()) << play.name;
    EXPECT_TRUE(shown.shows.back() == expected) << play.name;
    const Game& a = kept.game();
    const Game& b = made.game();
    EXPECT_EQ(a.PbpLineCount, b.PbpLineCount) << play.name;
    EXPECT_EQ(a.FlagRevealLine, b.FlagRevealLine) << play.name;
    EXPECT_EQ(a.ShownDefenseCall, b.ShownDefenseCall) << play.name;
    EXPECT_EQ(a.GameFilm[1].LineCount, b.GameFilm[1].LineCount) << play.name;
    EXPECT_EQ(a.PlayHistoryCount, b.PlayHistoryCount) << play.name;
    EXPECT_EQ(a.ShowingPlay, b.ShowingPlay) << play.name;
    EXPECT_EQ(a.LineBallSpot, b.LineBallSpot) << play.name;
    EXPECT_EQ(a.ReplayingHistory, b.ReplayingHistory) << play.name;
  }
  // Exactly one show per play must reach the window, whether it is quick, replayed or shown in
  // full.
  EXPECT_EQ(shown.shows.size(), std::size(plays));
}

TEST(NarrationShow, HostSendsAndShowsTwentyLines) {
  struct SendHooks : QuietHooks {
    // Notes the count at the moment of sending, which proves that the cut from 25 lines to 20
    // happens before the peer gets the play.
    void SendPlayByPlay(Session& s) override { sentLines = s.game.PbpLineCount; }
    int32_t sentLines = 0;
  } hooks;
  ShowFixture f;
  f.session.hooks = &hooks;
  f.game().NetHost = "Y";
  f.Lines(25);
  const PlayShow shown = f.Show();
  EXPECT_EQ(hooks.sentLines, 20);
  EXPECT_EQ(shown.Lines.size(), 20u);
  EXPECT_EQ(f.game().GameFilm[1].LineCount, 20);
  EXPECT_EQ(shown.PeerWait, 1.0);
  EXPECT_FALSE(shown.LowerCover) << "in network play the cover stays up";
}

TEST(NarrationShow, FlagStandsBesideTheLineAfterItsLine) {
  ShowFixture f;
  // The flag's line counts from 1 and Row from 0, so 3 marks row 2.
  f.game().FlagRevealLine = 3;
  const PlayShow shown = f.Show();
  for (const ShownLine& line : shown.Lines) EXPECT_EQ(line.FlagBelow, line.Row == 2) << line.Row;
}

TEST(NarrationShow, DefenceSummaryAndCallSummary) {
  ShowFixture f;
  Game& g = f.game();
  g.PlayKind = 2;
  g.PassSpread = "OUT";
  // Looked up among the offence's players, side 1: slot 7 appears by last name as "Smith" in the
  // defence summary and by short name as "Sh7" in the caption.
  g.KeyedPlayer = 7;
  g.BlitzerCount = 2;
  g.DefenseLineSlant = "LEFT";
  g.DefenseStyle = "AGGRESSIVE";
  f.setup().PbpDisplayLocation = 2;
  const PlayShow shown = f.Show();
  EXPECT_EQ(shown.DefenseSummary, " 4-3 Basic  'BASIC'  n-zone-out Smith keyed 2 blitzers");
  EXPECT_EQ(shown.CallCaption, "4-3 Basic 'BASIC' Bz2 Key-Sh7   zone-out line-L aggressive");
  EXPECT_EQ(g.ShownDefenseCall, "BASIC");
}

TEST(NarrationShow, KickSummariesAndTheFieldGoalGrid) {
  ShowFixture f;
  f.game().PlayKind = 4;
  f.game().FieldGoalDefense = "BLOCK";
  // History counts from 1, so entry 0 is a filler and the play about to be shown finds its kind
  // and its 72.5 at entry 1.
  f.game().PlayHistoryKind = {0, 4};
  f.game().PlayHistoryFieldGoalPct = {0, 72.5};
  const PlayShow shown = f.Show();
  EXPECT_EQ(shown.DefenseSummary, " Field Goal-block");
  EXPECT_EQ(shown.Grid[0][0], "  FG%");
  EXPECT_EQ(shown.Grid[0][1], "72.5");
  for (size_t row = 1; row < shown.Grid.size(); ++row) EXPECT_EQ(shown.Grid[row][0], "") << row;
  EXPECT_EQ(f.History(1, 8), "") << "kicks end their history without the call summary";
  EXPECT_EQ(f.game().PlayHistoryOffenseLines[1][2], "Field Goal");
}

// The defence summary is text for the screen: a quick play nobody reads (its narrator's text
// unread, or games played en masse) makes none and leaves the label alone; the rest of its show
// is the show of the play read.
TEST(NarrationShow, AQuickPlayNobodyReadsMakesNoDefenceSummary) {
  struct Case {
    const char* what;
    bool textRead;
    const char* massAutoplay;
  } cases[] = {
      {"read", true, "N"},
      {"lines unread", false, "N"},
      {"played en masse", true, "Y"},
  };
  for (const int32_t kind : {3, 4, 5}) {
    PlayShow readShow;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
      ShowFixture f;
      f.session.narrator->textRead = c.textRead;
      f.session.MassAutoplayRunning = c.massAutoplay;
      Game& g = f.game();
      g.QuickPlayMode = "Y";
      g.PlayKind = kind;
      g.PuntReturnCall = "RETURN";
      g.FieldGoalDefense = "BLOCK";
      PlayShow shown = f.Show();
      const bool read = c.textRead && std::string(c.massAutoplay) == "N";
      EXPECT_EQ(shown.DefenseSummarySet, read);
      if (read) {
        EXPECT_FALSE(shown.DefenseSummary.empty());
        readShow = shown;
        continue;
      }
      EXPECT_EQ(shown.DefenseSummary, "");
      // Fills in the two members that are meant to differ, so that the comparison below covers all
      // the rest of the show.
      shown.DefenseSummarySet = readShow.DefenseSummarySet;
      shown.DefenseSummary = readShow.DefenseSummary;
      EXPECT_TRUE(shown == readShow);
    }
  }
}

TEST(NarrationShow, WhereTheLinesGo) {
  struct Case {
    int location;
    bool panel, overCalls, image;
  };
  // Location 0 uses the panel with the cover image, 1 writes over the calls, and 2 does both
  // without the image. The cover is lowered in all three.
  for (const Case& c : {Case{0, true, false, true}, Case{1, false, true, false}, Case{2, true, true, false}}) {
    SCOPED_TRACE(c.location);
    ShowFixture f;
    f.setup().PbpDisplayLocation = static_cast<uint8_t>(c.location);
    const PlayShow shown = f.Show();
    EXPECT_EQ(shown.LinesToPanel, c.panel);
    EXPECT_EQ(shown.LinesOverCalls, c.overCalls);
    EXPECT_EQ(shown.ShowCoverImage, c.image);
    EXPECT_TRUE(shown.LowerCover);
  }
}

TEST(NarrationShow, EndOfHalfExchangesTheSidesAfterTheColours) {
  ShowFixture f;
  f.setup().PbpTeamColors = 1;
  // The colour is given to side 1, which has the ball until the half ends. If the sides were
  // exchanged first, the show would take its colour from side 2 and miss this value.
  f.session.slots.SlotTeamMisc[1].RoadForeColor = 0x0000ff;
  f.game().Quarter = 2;
  f.game().QuarterClock = 0;
  f.show->PushRoll(1, 20);  // the crowd now sees its home side with the ball
  const PlayShow shown = f.Show();
  EXPECT_EQ(shown.ForeColor, 0x0000ffu);
  EXPECT_EQ(f.game().OffenseSide, 2);
  EXPECT_EQ(f.game().DefenseSide, 1);
}

TEST(NarrationShow, LineSounds) {
  struct Case {
    int code;
    int whistle;
    int roll, of;  // 0: no draw
    const char* file;
  };
  // Codes with a roll pick a numbered file, such as 5 of 5 for "KVN tackle 5.wav"; codes 4 and 7
  // have a fixed one. Code 8 sounds and draws when the whistle setting is on, 255 plays the home
  // side's fight song, and 9 gives no sound.
  const Case cases[] = {
      {1, 0, 5, 5, "KVN tackle 5.wav"},       {2, 0, 2, 2, "KVN block long 2.wav"},
      {3, 0, 8, 8, "KVN block 8.wav"},        {4, 0, 0, 0, "KVN pass 1.wav"},
      {5, 0, 1, 4, "KVN kick 1.wav"},         {6, 0, 2, 5, "KVN cheer 2.wav"},
      {7, 0, 0, 0, "KVN cheer 5.wav"},        {8, 1, 3, 3, "KVN Referee Whistle 3.wav"},
      {8, 0, 0, 0, ""},                       {255, 0, 0, 0, "Home Song.wav"},
      {9, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ShowFixture f;
    f.setup().WhistleSound = static_cast<uint8_t>(c.whistle);
    f.game().LineSound[1] = static_cast<uint8_t>(c.code);
    if (c.roll != 0) f.show->PushRoll(c.roll, c.of);
    EXPECT_EQ(LineSoundOf(f.session, 1, *f.session.showDice).File, c.file);
    EXPECT_EQ(f.show->Remaining(), 0u);
  }
}

}  // namespace
}  // namespace huddle
