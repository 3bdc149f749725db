#pragma once

// The small card that pops up beside a player marker on the game window's field: the player's
// photo, name, team, position, the ratings that matter for his side and position, the coverage
// match-up and three statistics lines from the set the game preferences choose. The core composes
// the card's texts and colours and places it; the window (display/ui/player_picture_box.h) shows it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace huddle {

struct Session;

// Everything the card shows.
struct PlayerCardView {
  std::optional<std::filesystem::path> Photo;  // none: the photo stays hidden
  std::string Name;                            // PlayerNameLabel: first name, blank, last name
  std::string Uniform;                         // PlayerUniformLabel: the team's abbreviation
  std::string Position;                        // PlayerPositionLabel
  std::array<std::string, 4> Ratings;          // PlayerRatingLabel(0..3)
  std::array<std::string, 3> Stats;            // PlayerStatLabel(0..2)
  std::string Defended;                        // DefendedLabel: the coverage match-up
  // The side's colours (0xBBGGRR): the visitor's road colours, the home side's home colours. The
  // card, ratings, uniform and position use Back with Fore text; the name and statistics lines
  // the reverse; the match-up is written in Fore.
  int32_t ForeColor = 0;
  int32_t BackColor = 0;
};

// The card of player `player` (1..75) of side `side` (1..2), with the side's role (offence or
// defence) taken from the game; nothing for another index or side, or in quick play. A photo
// name from the player's ratings is looked up only as a plain name inside the photo folder: a
// file under 20 bytes is a damaged photo and is deleted, one over 50 bytes is shown, anything
// else (another ending, a missing file, a name that could leave the folder) shows no photo.
std::optional<PlayerCardView> ShowFieldPlayerCard(const Session& session, int side, int player);

// "<caption> <rating>", or "<caption> 10+" for a rating above 10.
std::string CardRatingText(const std::string& caption, int rating);

// Which kind of marker the card belongs to: the pictures of the horizontal view, the defensive and
// the offensive text markers of the vertical view. They keep the card apart from the field image's
// bottom by different margins.
enum class CardMarkerKind { Picture, DefenseText, OffenseText };
int32_t CardBottomMargin(CardMarkerKind kind);

// Where the card goes beside a marker, all in twips of the field: beside the marker's right
// edge, a tenth of the card's height above its top (not above the field's top); moved up to end a
// margin above the field image's bottom when it would pass it, and to the marker's left when it
// would pass the window's right edge (`roomRight`: from the field's left edge to the window's).
struct CardPlacementInput {
  int32_t MarkerLeft = 0;
  int32_t MarkerTop = 0;
  int32_t MarkerWidth = 0;
  int32_t CardWidth = 0;
  int32_t CardHeight = 0;
  int32_t ImageHeight = 0;
  int32_t RoomRight = 0;
  CardMarkerKind Kind = CardMarkerKind::Picture;
};
struct CardPlacement {
  int32_t Left = 0;  // HoverMarkerLeft
  int32_t Top = 0;   // HoverMarkerTop
};
CardPlacement PlaceFieldPlayerCard(const CardPlacementInput& input);

}  // namespace huddle
