#pragma once

// The field of the game window as data, and the entries through which the whole program asks for
// the players to be drawn. The field shows either view: the vertical formation chart
// (vertical_field.h) or the horizontal true-scale field (horizontal_field.h), by the setting
// `FieldView`. The widget that paints it owns one FieldDisplay and hands it to these entries.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "display/horizontal_field.h"
#include "display/vertical_field.h"

namespace huddle {

struct Session;
struct TeamMiscRecord;

// The sizes both views are laid out from (twips).
struct FieldSizes {
  HorizontalFieldSize Horizontal;
  VerticalFieldSize Vertical;
};

// What the markers look like, as the display settings make them.
struct MarkerLook {
  int32_t ShapeCode = 0;  // 0 rectangle, 4 rounded rectangle
  bool Bold = false;
  int32_t FontSize = 8;     // points
  std::string OffenseFont;  // the offence's and the defence's team fonts, trimmed; empty: default
  std::string DefenseFont;
};

// A background the loaders chose. `Serial` grows with every choice, so the widget loads each
// choice once; a file it cannot read leaves the previous background in place.
struct FieldBackground {
  std::optional<std::filesystem::path> File;
  int32_t Serial = 0;
};

struct FieldDisplay {
  HorizontalField horizontal;
  VerticalField vertical;
  MarkerLook look;
  FieldBackground VerticalPicture;    // FieldPicture's picture
  FieldBackground HorizontalPicture;  // Image1's picture
  bool HorizontalImageShown = false;  // Image1
  // The vertical view's end-zone name.
  std::string EndZoneLabelText;
  int32_t EndZoneLabelColor = 0;
  int32_t EndZoneLabelFontSize = 72;
  // Set by every change: the widget paints once per event however many draws came before.
  bool Dirty = true;
};

// Draws the offence in the view of `FieldView`: nothing in quick play or outside a game.
void DrawOffenseFormation(Session& session, const FieldSizes& sizes, FieldDisplay& display);
// Brings the pre-snap sums up to date whenever it runs outside quick play (also outside a game),
// then draws the defence in the view of `FieldView`.
void DrawDefenseFormation(Session& session, const FieldSizes& sizes, FieldDisplay& display);
// Prepares the 22 markers from the display settings, then draws the offence. A league game
// between two computer coaches leaves them as they are.
void SetupPlayerMarkers(Session& session, const FieldSizes& sizes, FieldDisplay& display);

// The backgrounds, once per game (FieldPictureLoaded) by whichever view is shown first.
void LoadVerticalFieldPicture(Session& session, FieldDisplay& display);
void LoadHorizontalFieldPicture(Session& session, FieldDisplay& display);

// A field background worth loading from `folder`: a plain name (surrounding blanks ignored) of
// more than 7 characters ending in ".BMP", ".JPG", "JPEG" or ".GIF" (any case) that names a file
// of more than 250 bytes. Nothing is created or deleted.
std::optional<std::filesystem::path> FieldBackgroundFile(const std::filesystem::path& folder,
                                                         std::string_view name);

// The picture names by the weather: snow wins over rain.
std::string VerticalFieldPictureName(int32_t rainLevel, int32_t snowLevel);
std::string HorizontalFieldPictureName(const TeamMiscRecord& home, int32_t rainLevel, int32_t snowLevel);

}  // namespace huddle
