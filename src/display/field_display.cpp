/*
 * Fills a FieldDisplay from the session's game state and display settings. The draw entries pass
 * through DrawView, which picks the vertical or horizontal drawing function by FieldView and gives
 * it a context tied to the live session, so drawing can also write into the game.
 * SetupPlayerMarkers sets the marker sizes, which a later horizontal defence draw reads, and ends
 * by drawing the offence. The two background loaders share the game's FieldPictureLoaded, so the
 * first one to run in its own view chooses the picture.
 */
#include "display/field_display.h"

#include "common/fixed_text.h"
#include "common/session.h"
#include "engine/presnap.h"
#include "league/pictures.h"
#include "league/stadium_pictures.h"

namespace huddle {
namespace {

constexpr uintmax_t kMinBackgroundBytes = 250;

VerticalFieldContext ChartContext(Session& s) {
  // The display's own pre-snap set-up draws from the show's dice: drawing the field never
  // changes the game's later draws.
  return {s.game, s.slots, s.tables, *s.showDice, *s.hooks};
}

// The horizontal view takes rules and setup in place of dice. It stores spots and marker texts
// back into `s.game`, and `hooks` is dereferenced, so it must be set.
HorizontalFieldContext FieldContext(Session& s) {
  return {s.game, s.slots, s.tables, s.league.LeagueRules, s.setup.ProgramSetup, *s.hooks};
}

std::string TeamFont(const Session& s, int side) {
  // Guards the plan lookup; a side other than 1 or 2 gets the empty name, meaning the default
  // font.
  if (side != 1 && side != 2) return "";
  return std::string(Trim(s.slots.SlotGamePlans[side].TeamFont));
}

using VerticalDraw = void (*)(const VerticalFieldContext&, const VerticalFieldSize&, VerticalField&);
using HorizontalDraw = void (*)(const HorizontalFieldContext&, const HorizontalFieldSize&, HorizontalField&);

// One unit in the view of `FieldView`; any other view draws nothing.
void DrawView(Session& session, const FieldSizes& sizes, FieldDisplay& display, VerticalDraw vertical,
              HorizontalDraw horizontal) {
  const uint8_t view = session.setup.ProgramSetup.FieldView;
  if (view == 0) {
    vertical(ChartContext(session), sizes.Vertical, display.vertical);
  } else if (view == 1) {
    // The horizontal defence stands on the chart markers' height.
    HorizontalFieldSize h = sizes.Horizontal;
    // `h` is a copy, so the caller's sizes stay as they are. SetupPlayerMarkers gives every chart
    // marker the same height, so marker 1 can speak for all.
    h.ChartMarkerHeight = display.vertical.Offense[1].Height;
    horizontal(FieldContext(session), h, display.horizontal);
  } else {
    // Leaves before Dirty is set, as nothing has changed.
    return;
  }
  display.Dirty = true;
}

void Choose(FieldBackground& background, std::optional<std::filesystem::path> file) {
  if (!file) return;  // the control keeps the picture it has
  // Serial grows even when the same file is chosen again, so the widget loads it anew.
  background.File = std::move(file);
  ++background.Serial;
}

}  // namespace

void DrawOffenseFormation(Session& session, const FieldSizes& sizes, FieldDisplay& display) {
  const Game& g = session.game;
  // Leaves before the fonts are touched, so the look also stays as it was.
  if (g.QuickPlayMode == "Y" || g.GameInProgress != "Y") return;
  display.look.OffenseFont = TeamFont(session, g.OffenseSide);
  display.look.DefenseFont = TeamFont(session, g.DefenseSide);
  DrawView(session, sizes, display, DrawVerticalOffense, DrawHorizontalOffense);
}

void DrawDefenseFormation(Session& session, const FieldSizes& sizes, FieldDisplay& display) {
  if (session.game.QuickPlayMode == "Y") return;
  // Must run before the draw, which shows the game as this leaves it. It gets the show's dice for
  // the reason given in ChartContext.
  PrePlaySetup(session.game, session.slots, session.tables, *session.showDice);
  display.look.DefenseFont = TeamFont(session, session.game.DefenseSide);
  DrawView(session, sizes, display, DrawVerticalDefense, DrawHorizontalDefense);
}

void SetupPlayerMarkers(Session& session, const FieldSizes& sizes, FieldDisplay& display) {
  const Game& g = session.game;
  if (g.SideController[1] == "C" && g.SideController[2] == "C" && g.LeagueGame == "Y") return;
  const SetupRecord& ps = session.setup.ProgramSetup;
  display.look.ShapeCode = ps.PlayerMarkerShape == 1 ? 4 : 0;
  display.look.Bold = ps.PlayerFontBold != 0;
  // Index 7 gives 8 points, and below that markers 200 twips high and 2400 wide.
  display.look.FontSize = ps.PlayerFontSizeIndex + 1;
  VerticalField& v = display.vertical;
  for (int s = 1; s <= 11; ++s) {
    for (ChartMarker* m : {&v.Offense[s], &v.Defense[s]}) {
      // Markers stay hidden until a draw shows them; the closing call draws the offence at most,
      // so the defence waits for DrawDefenseFormation.
      m->Shown = false;
      m->Height = display.look.FontSize * 25;
      m->Width = display.look.FontSize * 300;
    }
    display.horizontal.Offense[s].Shown = display.horizontal.Defense[s].Shown = false;
  }
  // Set here because the offence draw may return early without setting it.
  display.Dirty = true;
  DrawOffenseFormation(session, sizes, display);
}

std::optional<std::filesystem::path> FieldBackgroundFile(const std::filesystem::path& folder,
                                                         std::string_view name) {
  const std::string_view trimmed = Trim(name);
  // "abc.jpg" has 7 characters and is refused; "abcd.jpg" has 8 and goes on.
  if (trimmed.size() <= 7) return std::nullopt;
  // Measured without opening: a missing file stays missing; nothing is deleted.
  return ChoosePicture(folder, trimmed, 0, kMinBackgroundBytes);
}

std::string VerticalFieldPictureName(int32_t rainLevel, int32_t snowLevel) {
  if (snowLevel > 0) return "KVN-Vertical-Grass-Snow1.JPG";
  if (rainLevel > 0) return "KVN-Vertical-Grass-Wet2.JPG";
  return "KVN-Vertical-Grass-Dry.JPG";
}

// Entry 1 of the home team's pictures is for dry, 2 for wet and 3 for snow; a blank entry falls
// back to the standard picture of that weather.
std::string HorizontalFieldPictureName(const TeamMiscRecord& home, int32_t rainLevel, int32_t snowLevel) {
  const auto own = [&](int field, const char* standard) {
    const std::string_view name = Trim(home.FieldPictures[static_cast<size_t>(field)]);
    return name.empty() ? std::string(standard) : std::string(name);
  };
  if (snowLevel > 0) return own(3, "KvnH-SnoTurf-Korvane-P.JPG");
  if (rainLevel > 0) return own(2, "KvnH-WetGrass-Korvane-P.JPG");
  return own(1, "KvnH-DryGrass-Korvane-P.JPG");
}

void LoadVerticalFieldPicture(Session& session, FieldDisplay& display) {
  Game& g = session.game;
  if (g.QuickPlayMode == "Y") return;
  // The shown flags change before the loaded test, so switching views works even when the picture
  // was chosen earlier.
  display.HorizontalImageShown = false;
  display.Dirty = true;
  if (session.setup.ProgramSetup.FieldView != 0 || g.FieldPictureLoaded != 0) return;
  // Set before the file is looked for, so a missing picture is not searched for again on the next
  // call.
  g.FieldPictureLoaded = 1;
  // The home team sits in slot 2.
  const int home = 2;
  display.vertical.EndZoneLabelTop = display.vertical.EndZoneTop = -99999;
  display.vertical.EndZoneLabelShown = true;
  display.EndZoneLabelFontSize = 72;
  display.EndZoneLabelColor = session.slots.SlotTeamMisc[home].HomeBackColor;
  display.EndZoneLabelText = UpperCase(Trim(session.slots.SlotTeams[home].City));
  Choose(display.VerticalPicture, FieldBackgroundFile(session.setup.ProgramFolder,
                                                      VerticalFieldPictureName(g.RainLevel, g.SnowLevel)));
}

void LoadHorizontalFieldPicture(Session& session, FieldDisplay& display) {
  Game& g = session.game;
  if (g.QuickPlayMode == "Y") return;
  display.HorizontalImageShown = true;
  display.vertical.EndZoneLabelShown = false;
  display.Dirty = true;
  if (session.setup.ProgramSetup.FieldView != 1 || g.FieldPictureLoaded != 0) return;
  g.FieldPictureLoaded = 1;
  const std::string name =
      HorizontalFieldPictureName(session.slots.SlotTeamMisc[2], g.RainLevel, g.SnowLevel);
  // Horizontal pictures come from the stadium folder, vertical ones from the program folder.
  Choose(display.HorizontalPicture, FieldBackgroundFile(StadiumFolder(session.setup), name));
}

}  // namespace huddle
