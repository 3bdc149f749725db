/*
 * Turns the play just run, or one picked from the history, into a PlayShow holding captions,
 * colours, the odds grid, and text lines with sounds and pauses. ShowPlayByPlay runs
 * StartPlayShow, then ContinuePlayShow unless quick play needs only the first step, hands the show
 * to the ShowPlay hook, and ends with FinishPlayShow. ReplayingHistory tells the two uses apart: a
 * new play reads the live lines in Game and is written to the history, while a replay reads the
 * stored entry. The steps share and change Game, so their order matters, and FinishPlayShow must
 * come last because it resets that flag and the line data.
 */
#include "narration/narration_show.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/report_text.h"
#include "common/session.h"
#include "engine/era_centring.h"
#include "engine/play_narrator.h"
#include "model/game.h"
#include "narration/play_description.h"

namespace huddle {
namespace {

// Serves both as the last row a line can be put on and as the cap on the lines a network host
// sends.
constexpr int32_t kPanelRows = 20;
constexpr int32_t kHistoryLines = 30;
constexpr int32_t kReplayLines = 25;
constexpr int32_t kCheerLineLimit = 25;

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Any side other than 1 or 2 falls back to slot 0, so a side not yet set cannot index past the
// slots.
size_t SideIndex(int32_t side) { return side == 1 || side == 2 ? static_cast<size_t>(side) : 0; }

// Player numbers count from 1. Zero, which stands for nobody keyed or doubled, gives an empty
// name, so callers may pass it unchecked.
std::string NameOf(const PerSlot<SlotPlayerArray<std::string>>& names, int32_t side, int32_t player) {
  if (player < 1 || player > kRosterPlayers) return "";
  return std::string(Trim(names[SideIndex(side)][static_cast<size_t>(player)]));
}

bool HumanCoaches(const Game& g) { return g.SideController[1] == "H" || g.SideController[2] == "H"; }
bool NetworkGame(const Game& g) { return g.NetHost == "Y" || g.NetClient == "Y"; }

std::string FormationName(const Session& s) {
  const auto& names = s.tables.DefenseFormationNames;
  const int32_t f = s.game.DefenseFormation;
  return f >= 1 && static_cast<size_t>(f) < names.size() ? std::string(Trim(names[static_cast<size_t>(f)])) : "";
}

// The defence summary above the lines; nullopt-like empty flag when the kind leaves it alone.
bool DefenseSummary(const Session& s, std::string& out) {
  const Game& g = s.game;
  // Tested before the play kind, so a replay gets this label whatever kind the live game holds.
  if (g.ReplayingHistory == "Y") {
    out = "Replay..";
    return true;
  }
  switch (g.PlayKind) {
    case 1:
    case 2: {
      if (g.QuickPlayMode == "Y") return false;
      out = " " + FormationName(s) + "  '" + g.DefenseCall + "'  ";
      // Only the first letter of the depth is used: "DEEP" gives "d", followed by a dash and the
      // coverage type in lower case.
      if (!g.CoverageDepth.empty()) out += Lower(g.CoverageDepth.substr(0, 1));
      out += "-" + Lower(g.CoverageType);
      if (g.PassSpread == "IN") out += "-in";
      if (g.PassSpread == "OUT") out += "-out";
      if (g.KeyedPlayer != 0) out += " " + NameOf(s.slots.SlotLastNames, g.OffenseSide, g.KeyedPlayer) + " keyed";
      // Receivers are held in entries 1 to 5, with zero marking an entry that is not doubled.
      for (size_t slot = 1; slot <= 5; ++slot) {
        if (g.DoubledReceivers[slot] != 0)
          out += " " + NameOf(s.slots.SlotLastNames, g.OffenseSide, g.DoubledReceivers[slot]) + " doubled";
      }
      if (g.BlitzerCount == 1) out += " 1 blitzer";
      if (g.BlitzerCount > 1) out += " " + std::to_string(g.BlitzerCount) + " blitzers";
      return true;
    }
    case 3:
      out = " Punt Defense-" + Lower(g.PuntReturnCall);
      return true;
    case 4:
      out = " Field Goal-" + Lower(g.FieldGoalDefense);
      return true;
    case 5:
      out = " Kick Off";
      return true;
    default:
      return false;
  }
}

// Each setting adds its own suffix and unlisted values add nothing, so spread "OUT", slant "LEFT"
// and style "AGGRESSIVE" give "-out line-L aggressive".
std::string CallSummaryTail(const Game& g) {
  std::string out;
  if (g.PassSpread == "IN") out += "-in";
  if (g.PassSpread == "OUT") out += "-out";
  if (g.DefenseLineSlant == "OUTSIDE") out += " line-out";
  if (g.DefenseLineSlant == "INSIDE") out += " line-I";
  if (g.DefenseLineSlant == "LEFT") out += " line-L";
  if (g.DefenseLineSlant == "RIGHT") out += " line-R";
  if (g.DefenseStyle == "AGGRESSIVE") out += " aggressive";
  if (g.DefenseStyle == "CONSERVATIVE") out += " conservative";
  return out;
}

// The defence's call in a few words, for the cover and the history. `kicksToo` adds the kicking
// plays' texts (the cover's summary); the history's names runs and passes only.
std::string CallSummary(const Session& s, bool kicksToo) {
  const Game& g = s.game;
  std::string out;
  if (g.PlayKind == 1 || g.PlayKind == 2) {
    out = FormationName(s) + " '" + g.DefenseCall + "'";
    if (g.BlitzerCount > 0) out += " Bz" + std::to_string(g.BlitzerCount);
    std::string doubled;
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (g.DoubledReceivers[slot] == 0) continue;
      // The first name opens the list and later ones are joined by a slash, so two doubled
      // receivers A and B read " Dbl-A/B".
      doubled += doubled.empty() ? " Dbl-" : "/";
      doubled += NameOf(s.slots.SlotLastNames, g.OffenseSide, g.DoubledReceivers[slot]);
    }
    const std::string keyed = NameOf(s.slots.SlotShortNames, g.OffenseSide, g.KeyedPlayer);
    // The call decides what is worth naming: BASIC shows the keyed player and the doubles, RUN
    // only the key, PASS only the doubles. Any other call shows neither.
    if (g.DefenseCall == "BASIC") {
      if (g.KeyedPlayer != 0) out += " Key-" + keyed;
      out += doubled;
    } else if (g.DefenseCall == "RUN") {
      if (g.KeyedPlayer != 0) out += "-" + keyed;
    } else if (g.DefenseCall == "PASS") {
      out += doubled;
    }
    // An unlisted depth adds three blanks, the same width as " t-", so the coverage type keeps its
    // place.
    if (g.CoverageDepth == "TIGHT") out += " t-";
    else if (g.CoverageDepth == "SHORT") out += " s-";
    else if (g.CoverageDepth == "DEEP") out += " d-";
    else if (g.CoverageDepth == "LOOSE") out += " l-";
    else out += "   ";
    out += Lower(g.CoverageType);
  } else if (!kicksToo) {
    // Returns before the tail is added, so a kick leaves the history's call wholly empty.
    return "";
  } else if (g.PlayKind == 3) {
    out = "Punt: " + Lower(g.PuntReturnCall);
  } else if (g.PlayKind == 4) {
    out = "Field Goal Attempt";
  } else if (g.PlayKind == 5) {
    out = "Kickoff: " + Lower(g.PlayCall);
  } else if (g.PlayPhase == "EXTRAPOINT") {
    out = "Extra Point";
  }
  return out + CallSummaryTail(g);
}

// A figure of the odds grid: written with its pattern, padded on the left and cut to its last
// four characters.
std::string Right4(double value, std::string_view pattern) {
  std::string text = FormatNumber(value, pattern);
  // Padding comes first so that the size is at least 4 and the subtraction below cannot wrap
  // around. A text of "7.5" becomes " 7.5".
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text.substr(text.size() - 4);
}

// Reads one play's entry as a double and gives 0.0 for an index outside the table, so the history
// tables may differ in length.
template <typename T>
double At(const std::vector<T>& table, int32_t play) {
  return play >= 0 && static_cast<size_t>(play) < table.size() ? static_cast<double>(table[static_cast<size_t>(play)])
                                                               : 0.0;
}

void FillGrid(const Game& g, int32_t play, PlayShow& show) {
  auto& grid = show.Grid;
  auto row = [&](size_t r, const char* label, std::string value) {
    grid[r][0] = label;
    grid[r][1] = std::move(value);
  };
  // The kind comes from the history, not from the live PlayKind, so a replayed play gets the rows
  // that match its own figures. A play without a stored kind reads as 0 and fills no rows.
  const int32_t kind = static_cast<int32_t>(At(g.PlayHistoryKind, play));
  switch (kind) {
    case 1:
      row(0, "      Average", Right4(At(g.PlayHistoryRunAverage, play), "#0.0"));
      row(1, "        Gain%", Right4(At(g.PlayHistoryGainPct, play), "##0.0"));
      row(2, "         Long", Right4(At(g.PlayHistoryLongGain, play), "##0.0"));
      row(3, "      Fumble%", Right4(At(g.PlayHistoryFumblePct, play), "##.0"));
      // Rows 5..8 are free on a run, so the first-down chance keeps a row of its own.
      row(5, "  First Down%", Right4(At(g.PlayHistoryFirstDownPct, play), "##0.0"));
      break;
    case 2:
      row(0, "  Complete", Right4(At(g.PlayHistoryCompletePct, play), "#0.0"));
      row(1, "  Intercepted", Right4(At(g.PlayHistoryInterceptPct, play), "#0.0"));
      row(2, "  Touchdown", Right4(At(g.PlayHistoryTouchdownPct, play), "#0.0"));
      row(3, "  Average Gain", Right4(At(g.PlayHistoryPassAverage, play), "#0.0"));
      row(5, "  Attempt%", Right4(At(g.PlayHistoryAttemptPct, play), "##.0"));
      row(6, "  Sacked%", Right4(At(g.PlayHistorySackPct, play), "##.0"));
      row(7, "  Quarterback Run%", Right4(At(g.PlayHistoryQbRunPct, play), "##.0"));
      row(8, "  Dumpoff Att%", Right4(At(g.PlayHistoryDumpoffPct, play), "##.0"));
      break;
    case 3:
      // Kick figures go in as formatted, without the padding and cutting that Right4 gives the run
      // and pass figures.
      row(0, "  Punt", FormatNumber(At(g.PlayHistoryPuntAverage, play), "#0.0"));
      row(1, "  Ret", FormatNumber(At(g.PlayHistoryPuntReturn, play), "#0.0"));
      break;
    case 4:
      row(0, "  FG%", FormatNumber(At(g.PlayHistoryFieldGoalPct, play), "###.0"));
      break;
    case 5:
      row(0, "  Kick", FormatNumber(At(g.PlayHistoryKickAverage, play), "#0.0"));
      row(1, "  Ret", FormatNumber(At(g.PlayHistoryKickReturn, play), "#0.0"));
      break;
    default:
      break;
  }
}

void FillAnalysis(const Game& g, int32_t play, PlayShow& show) {
  // Both line tables must reach the play. If either is too short, the captions, the lines and the
  // grid all stay as the show has them.
  const bool stored = play >= 0 && static_cast<size_t>(play) < g.PlayHistoryOffenseLines.size() &&
                      static_cast<size_t>(play) < g.PlayHistoryDefenseLines.size();
  if (!stored) return;
  const auto& offense = g.PlayHistoryOffenseLines[static_cast<size_t>(play)];
  const auto& defense = g.PlayHistoryDefenseLines[static_cast<size_t>(play)];
  show.OffenseCaption = "  " + offense[1];
  for (size_t line = 2; line <= 4; ++line) show.OffenseLines[line - 2] = " " + offense[line];
  // Odds of 25 read " Bad Snap: 1/25". Odds below 1 leave the line blank, as does a play kind
  // above 2.
  show.OffenseLines[3] =
      g.PlayKind <= 2 && g.BadSnapOdds >= 1 ? " Bad Snap: 1/" + std::to_string(g.BadSnapOdds) : "";
  show.DefenseCaption = "  " + defense[1];
  for (size_t line = 2; line <= 5; ++line) show.DefenseLines[line - 2] = " " + defense[line];
  FillGrid(g, play, show);
}

std::string HistoryResult(const Game& g) {
  // A scramble is called as a run but judged as a pass, so its result can also be an interception,
  // an incompletion or a sack.
  const bool pass = g.PlayKind == 2 || (g.PlayKind == 1 && g.PlayCall == "SCRAMBLE");
  if (pass) {
    if (g.PassResult == "I") return " Int";
    if (g.PassResult == "X") return " Inc";
    if (g.PassResult == "K") return std::to_string(g.YardsGained) + " Sack";
    return std::to_string(g.YardsGained);
  }
  if (g.PlayKind == 1 || g.PlayKind == 5) return std::to_string(g.YardsGained);
  // Punts and field goals have no yardage result. The empty text tells RecordHistory to leave the
  // stored result alone.
  return "";
}

std::string LineText(const Game& g, int32_t line) {
  return line >= 0 && static_cast<size_t>(line) < g.PbpLines.size() ? g.PbpLines[static_cast<size_t>(line)] : "";
}

// Opens the next history entry and makes it the current one. Only the text table is grown here, so
// the result and line tables must already reach the index that NextPlayHistory returns.
void RecordHistory(Game& g) {
  const int32_t play = NextPlayHistory(g);
  if (g.PlayHistoryText.size() <= static_cast<size_t>(play)) g.PlayHistoryText.resize(static_cast<size_t>(play) + 1);
  g.PlayHistoryCount = play;
  auto& text = g.PlayHistoryText[static_cast<size_t>(play)];
  // Cleared first because fewer lines than the entry holds may be copied, and the rest must be
  // blank.
  text.fill("");
  for (int32_t line = 1; line <= std::min(g.PbpLineCount, kHistoryLines); ++line)
    text[static_cast<size_t>(line)] = std::string(RTrim(LineText(g, line)));
  g.PlayHistoryIndex = play;
  const std::string result = HistoryResult(g);
  if (!result.empty()) g.PlayHistoryResult[static_cast<size_t>(play)] = result;
  const char* kick = g.PlayKind == 3 ? "Punt" : g.PlayKind == 4 ? "Field Goal" : g.PlayKind == 5 ? "Kickoff" : nullptr;
  if (kick != nullptr) {
    // Entry 2 is the first line FillAnalysis shows under the caption, so the kick's name must be
    // stored before that method runs.
    g.PlayHistoryOffenseLines[static_cast<size_t>(play)][2] = kick;
    g.PlayHistoryDefenseLines[static_cast<size_t>(play)][2] = kick;
  }
}

// Whether the home crowd cheers the play just shown; `showDice` draws the gain a long play needs.
bool HomeCrowdCheers(const Game& g, Dice& showDice) {
  const bool scrimmage = g.PlayKind == 1 || g.PlayKind == 2;
  const bool takeaway = g.FumbleOutcome == "D" || g.PassResult == "I";
  // Side 2 is the home team: its own good plays count here, and its defensive stops in the next
  // branch.
  if (scrimmage && g.OffenseSide == 2) {
    if (takeaway) return false;
    // The touchdown test comes first, so a score draws no dice. With a roll of 5, a gain of 26
    // cheers and one of 25 does not.
    return g.Touchdown == "Y" || g.YardsGained > 20 + showDice.RollDice(20);
  }
  if (scrimmage && g.DefenseSide == 2) {
    // A loss must be more than 3 yards: -4 cheers, -3 does not.
    return g.PassResult == "I" || g.FumbleOutcome == "D" || g.PassResult == "K" || g.YardsGained < -3;
  }
  if (g.PlayKind == 3 && g.DefenseSide == 2) {
    return g.PuntOutcome == "BK" || g.ReturnYards > 30 || (g.Touchdown == "Y" && g.FumbleOutcome != "O");
  }
  if (g.PlayKind == 4 && g.OffenseSide == 2) return g.FieldGoalOutcome == "G";
  return false;
}

// The more lines a network client has shown, the smaller its share of the pause setting
// afterwards. With a setting of 3 and 12 lines, the pause is 3 * 0.2 = 0.6.
double ClientPauseFactor(int32_t lines) {
  if (lines < 6) return 0.4;
  if (lines <= 10) return 0.3;
  if (lines <= 15) return 0.2;
  if (lines <= 20) return 0.1;
  return 0.05;
}

// When this holds, ShowLines puts no pause after its lines, and LineSoundOf adds a wait to the
// cheers and the fight song instead.
bool ChalkboardPacesLines(const SetupRecord& setup) { return setup.FieldView == 1 && setup.ShowVideoChalkboard != 0; }

void ShowLines(Session& s, Dice& showDice, PlayShow& show) {
  Game& g = s.game;
  const SetupRecord& setup = s.setup.ProgramSetup;
  const bool replay = !show.NewPlay;
  // A replay steps through a fixed number of lines, blank ones included, because PbpLineCount
  // describes the live play and not the stored one.
  const int32_t last = replay ? kReplayLines : g.PbpLineCount;
  const bool paced = !ChalkboardPacesLines(setup);
  // A setting of 7 pauses 0.5 after each line. With sounds on the pause is at least 0.2, so a
  // setting of 2, which gives about 0.14, is raised.
  double pause = setup.PbpSpeedSetting / 14.0;
  if (setup.PbpSoundEffects != 0) pause = std::max(pause, 0.2);
  for (int32_t line = 1; line <= last; ++line) {
    ShownLine shown;
    shown.Row = std::min(line, kPanelRows) - 1;
    if (replay) {
      const int32_t play = g.PlayHistoryIndex;
      if (play >= 1 && static_cast<size_t>(play) < g.PlayHistoryText.size())
        shown.Text = std::string(Trim(g.PlayHistoryText[static_cast<size_t>(play)][static_cast<size_t>(shown.Row + 1)]));
    } else {
      // Sounds are chosen for new plays only, so a replay is silent and draws nothing from the
      // show's dice.
      if (setup.PbpSoundEffects != 0) shown.Sound = LineSoundOf(s, line, showDice);
      shown.Text = std::string(Trim(LineText(g, line)));
      // The row plus 1 is at least 1, so a FlagRevealLine of 0 matches no line and shows no flag.
      shown.FlagBelow = shown.Row + 1 == g.FlagRevealLine;
      if (paced) shown.PauseAfter = pause;
    }
    show.Lines.push_back(std::move(shown));
  }
}

}  // namespace

// Sizes 0 to 4 give 8 to 12 points, and anything else gives 10.
int32_t PbpFontPoints(int32_t fontSize) { return fontSize >= 0 && fontSize <= 4 ? 8 + fontSize : 10; }

ShowSound LineSoundOf(const Session& s, int32_t line, Dice& showDice) {
  const Game& g = s.game;
  const SetupRecord& setup = s.setup.ProgramSetup;
  ShowSound sound;
  // Leaves before any roll, so quick play and lines outside the table give an empty sound and draw
  // no dice.
  if (g.QuickPlayMode == "Y" || line < 0 || static_cast<size_t>(line) >= g.LineSound.size()) return sound;
  const int32_t code = g.LineSound[static_cast<size_t>(line)];
  auto numbered = [&](const char* stem, int32_t count) {
    return std::string(stem) + std::to_string(showDice.RollDice(count)) + ".wav";
  };
  switch (code) {
    case 1: sound.File = numbered("KVN tackle ", 5); break;
    case 2: sound.File = numbered("KVN block long ", 2); break;
    case 3: sound.File = numbered("KVN block ", 8); break;
    case 4: sound.File = "KVN pass 1.wav"; break;
    case 5: sound.File = numbered("KVN kick ", 4); break;
    case 6: sound.File = numbered("KVN cheer ", 5); break;
    case 7: sound.File = "KVN cheer 5.wav"; break;
    case 8:
      if (setup.WhistleSound != 0) sound.File = numbered("KVN Referee Whistle ", 3);
      break;
    // Plays the home team's own song. A blank name leaves the file empty, so no sound is named.
    case 255: {
      const std::string song(Trim(s.slots.SlotTeamMisc[2].FightSong));
      if (!song.empty()) sound.File = song + ".wav";
      break;
    }
    default: break;
  }
  // The wait depends on the code alone, so it is set even when the song's name is blank.
  if ((code == 6 || code == 7 || code == 255) && ChalkboardPacesLines(setup)) sound.WaitAfter = 0.2;
  return sound;
}

// Runs the steps every play needs, quick or not, and returns true when the show is already
// complete. On false the caller must go on with ContinuePlayShow, using the same show.
bool StartPlayShow(Session& s, PlayShow& show) {
  Game& g = s.game;
  SetupRecord& setup = s.setup.ProgramSetup;
  // Every member set here is set either way (not left as a new show has it), so that a show kept
  // from an earlier play is written whole.
  show.NewPlay = g.ReplayingHistory != "Y";
  // Only a new play updates these, so a replay leaves the last live play's call in place.
  if (show.NewPlay) {
    g.ShownDefenseCall = g.DefenseCall;
    g.ShownCoverage = g.CoverageType;
    g.ShownCoverageDepth = g.CoverageDepth;
    g.ShownLinePlay = g.DefenseLineSlant;
  }
  // The summary is a text for the screen: a game nobody reads leaves the label as it is.
  show.DefenseSummarySet = NarrationTextRead(s) && DefenseSummary(s, show.DefenseSummary);
  // A kept show may still hold an earlier play's summary.
  if (!show.DefenseSummarySet) show.DefenseSummary.clear();
  show.PeerWait = 0;
  if (g.NetHost == "Y" && show.NewPlay) {
    // The peer gets at most 20 lines, and so does this computer's show.
    g.PbpLineCount = std::min(g.PbpLineCount, kPanelRows);
    s.hooks->SendPlayByPlay(s);
    show.PeerWait = 1;
  }
  // On an interception with a fumble outcome other than "N", the flag line is set to 0, which
  // ShowLines never matches.
  if (g.PassResult == "I" && g.FumbleOutcome != "N") g.FlagRevealLine = 0;
  show.HidePlayClock = show.NewPlay;
  // Settings above 10 fall back to 3. The correction is written to the setup itself, so it
  // outlasts this show.
  if (setup.PbpSpeedSetting > 10) setup.PbpSpeedSetting = 3;
  if (setup.PbpPause > 10) setup.PbpPause = 3;
  show.RaiseCover = false;
  show.ShowCoverImage = false;
  if (show.NewPlay) {
    StorePlayInFilm(s);
    show.RaiseCover = true;
    show.ShowCoverImage = setup.PbpDisplayLocation == 0 && !NetworkGame(g);
  }
  // Read after the host's send, since that call can end quick play. An earlier copy could wrongly
  // report the show as complete.
  show.QuickPlay = g.QuickPlayMode == "Y";
  return show.QuickPlay;
}

PlayShow ComposePlayShow(Session& s, Dice& showDice) {
  PlayShow show;
  if (!StartPlayShow(s, show)) ContinuePlayShow(s, showDice, show);
  return show;
}

// Builds the full show on top of what StartPlayShow left in it, above all NewPlay, which decides
// nearly every branch here.
void ContinuePlayShow(Session& s, Dice& showDice, PlayShow& show) {
  Game& g = s.game;
  SetupRecord& setup = s.setup.ProgramSetup;
  const bool human = HumanCoaches(g);
  // Stays set until FinishPlayShow clears it, together with PbpLinesShowing.
  g.ShowingPlay = 1;
  show.StartChalkboard = show.NewPlay && setup.ShowVideoChalkboard != 0;
  show.FontPoints = PbpFontPoints(setup.PbpFontSize);
  show.FontBold = setup.PbpFontBold != 0;
  if (show.NewPlay) {
    show.SetColors = true;
    // Stays null when team colours are off or the offence is neither side 1 nor 2, and the setup's
    // own colours are then used. Side 1 wears its road colours and side 2 its home colours.
    const TeamMiscRecord* colours =
        setup.PbpTeamColors == 0 ? nullptr
        : g.OffenseSide == 1          ? &s.slots.SlotTeamMisc[1]
        : g.OffenseSide == 2          ? &s.slots.SlotTeamMisc[2]
                                      : nullptr;
    if (colours == nullptr) {
      show.ForeColor = static_cast<uint32_t>(setup.PbpForeColor);
      show.BackColor = static_cast<uint32_t>(setup.PbpBackColor);
    } else if (g.OffenseSide == 1) {
      show.ForeColor = static_cast<uint32_t>(colours->RoadForeColor);
      show.BackColor = static_cast<uint32_t>(colours->RoadBackColor);
    } else {
      show.ForeColor = static_cast<uint32_t>(colours->HomeForeColor);
      show.BackColor = static_cast<uint32_t>(colours->HomeBackColor);
    }
  }
  if (setup.PbpDisplayLocation != 0) {
    show.SetCallCaption = true;
    // A replay still sets the caption, but to an empty text, which clears the call of the last new
    // play.
    show.CallCaption = show.NewPlay ? CallSummary(s, true) : "";
  }
  if (show.NewPlay && human && g.NetHost != "Y") show.PauseBeforeLines = setup.PbpSpeedSetting * 0.25;
  // Must come before FillAnalysis, which reads the entry at the PlayHistoryCount set here and
  // shows the kick names stored with it.
  if (show.NewPlay) RecordHistory(g);
  FillAnalysis(g, show.NewPlay ? g.PlayHistoryCount : g.PlayHistoryIndex, show);
  show.RepaintAsShown = human;
  if (show.NewPlay) {
    // The clamp keeps the index inside the table for a play with no lines or with more lines than
    // entries.
    const int32_t last = std::clamp(g.PbpLineCount, 0, static_cast<int32_t>(g.LineBallSpot.size()) - 1);
    // The last line carries the spot after the play: 40 yards to goal and a gain of 15 give 25.
    g.LineBallSpot[static_cast<size_t>(last)] = static_cast<int16_t>(g.YardsToGoal - g.YardsGained);
  }
  g.PbpLinesShowing = 1;
  // The colours, the caption and the history record above use the sides as they were during the
  // play, so they must stay ahead of this swap. Nothing here swaps the sides back.
  if ((g.Quarter == 2 || g.Quarter == 4) && g.QuarterClock < 1 && show.NewPlay) std::swap(g.OffenseSide, g.DefenseSide);
  // Location 0 shows the lines in the panel only, 1 over the calls only, and other values in both.
  // A replay is never shown over the calls.
  show.LinesToPanel = setup.PbpDisplayLocation != 1;
  show.LinesOverCalls = show.NewPlay && setup.PbpDisplayLocation != 0;
  ShowLines(s, showDice, show);
  // A replay ends here, so the code below cannot write its stored entry a second time.
  if (!show.NewPlay) return;

  if (HomeCrowdCheers(g, showDice)) {
    g.PbpLineCount = std::min(g.PbpLineCount, kCheerLineLimit);
    if (setup.PbpSoundEffects != 0) {
      const size_t last = static_cast<size_t>(std::clamp(g.PbpLineCount, 0, static_cast<int32_t>(g.LineSound.size()) - 1));
      // The code is put in the last line's slot only so that LineSoundOf can turn it into a file.
      // ShowLines has already run, so the cheer is heard after the lines and not with one of them.
      g.LineSound[last] = g.YardsGained > 50 && g.Touchdown == "Y" ? 7 : 6;
      show.AfterSounds.push_back(LineSoundOf(s, static_cast<int32_t>(last), showDice));
    }
    if (setup.TouchdownFightSongs != 0 && g.Touchdown == "Y") {
      const std::string song(Trim(s.slots.SlotTeamMisc[2].FightSong));
      if (!song.empty()) show.AfterSounds.push_back({song + ".wav", 0});
    }
  }
  // The history ends with the line after the play (normally empty), then the defence's call.
  const int32_t k = std::min(g.PbpLineCount + 2, 24);
  auto& text = g.PlayHistoryText[static_cast<size_t>(g.PlayHistoryCount)];
  text[static_cast<size_t>(k)] = std::string(RTrim(LineText(g, k)));
  if (g.PlayKind >= 0 && g.PlayKind <= 2) {
    text[static_cast<size_t>(k + 1)] = ".....";
    text[static_cast<size_t>(k + 2)] = CallSummary(s, false);
  }
  show.InjuryNote = g.InjuryNote;
  // Away from a network client the share is fixed: a setting of 5 pauses 5 * 0.4 = 2.0.
  show.PauseAfterShow = setup.PbpPause * (g.NetClient == "Y" ? ClientPauseFactor(g.PbpLineCount) : 0.4);
  show.RepaintWindow = !human;
  if (g.Touchdown == "Y" && !NetworkGame(g) && human) show.TouchdownPause = 0.5;
  show.LowerCover = !NetworkGame(g);
}

void FinishPlayShow(Session& s) {
  Game& g = s.game;
  // Taken before the flag is reset below, since the last step still needs to know which case this
  // was.
  const bool newPlay = g.ReplayingHistory != "Y";
  // Quick play normally skips ContinuePlayShow, so the showing flags were not raised and only the
  // line data needs resetting.
  if (g.QuickPlayMode == "Y" && newPlay) {
    std::fill(g.LineBallSpot.begin(), g.LineBallSpot.begin() + 26, Game::kNoBallSpot);
    g.LineSound.fill(0);
    return;
  }
  g.ReplayingHistory = "N";
  g.PbpLinesShowing = 0;
  g.ShowingPlay = 0;
  // A replay leaves the ball spots and sound codes untouched.
  if (!newPlay) return;
  std::fill(g.LineBallSpot.begin(), g.LineBallSpot.begin() + 26, Game::kNoBallSpot);
  g.LineSound.fill(0);
}

// The narrator's show of each play, written here beside the steps it runs.
void PlayByPlayNarrator::ShowPlayByPlay(Session& session) {
  if (session.game.QuickPlayMode == "Y") {
    // The kept show is reused from one quick play to the next, which works because StartPlayShow
    // writes each of its own members every time.
    if (StartPlayShow(session, quickShow_)) {
      session.hooks->ShowPlay(session, quickShow_);
    } else {
      // Quick play ended within the first step (the host's send): the rest goes on in a show of
      // its own, the kept one still holding the first step's members alone.
      PlayShow show = quickShow_;
      ContinuePlayShow(session, *session.showDice, show);
      session.hooks->ShowPlay(session, show);
    }
    FinishPlayShow(session);
    return;
  }
  const PlayShow show = ComposePlayShow(session, *session.showDice);
  // The hook runs before FinishPlayShow, so the showing flags, ball spots and sound codes are
  // still in place while the play is shown.
  session.hooks->ShowPlay(session, show);
  FinishPlayShow(session);
}

}  // namespace huddle
