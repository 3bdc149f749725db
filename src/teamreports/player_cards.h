#pragma once

// The layout rules of printed player cards, as plain data: where each card of a run sits on its
// sheet, how a photo is scaled, how statistics columns and averages are written, and which photo
// files are used, left alone or removed. The printer side only plays these out.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/player_records.h"
#include "model/team_slots.h"

namespace huddle {

enum class CardKind { Small, Large };

// Card geometry in twips for a page of the given full size in the card kind's orientation
// (landscape for small cards, portrait for large ones).
struct CardGeometry {
  double width = 0;   // W
  double height = 0;  // H
  double left = 0;    // L (0 on large cards)
  double top = 0;     // T (0 on large cards)
};
CardGeometry ComputeCardGeometry(CardKind kind, double pageWidth, double pageHeight);

// Where card k (1-based, in run order) goes: its sheet (0-based, each sheet a document of its own)
// and its origin (x0, y0) on that sheet.
struct CardPlacement {
  int sheet = 0;
  int column = 1;
  int row = 1;
  double x0 = 0;
  double y0 = 0;
};
int CardsPerSheet(CardKind kind);
CardPlacement PlaceCard(CardKind kind, const CardGeometry& geometry, int k);

// A picture's painted size in twips (height, width) from its natural size.
struct PictureSize {
  double height = 0;
  double width = 0;
};
PictureSize ScalePhoto(CardKind kind, PictureSize natural);

// The number of underscores in a row across a card of width W when one underscore is
// `underscoreWidth` wide: W / width − 3, rounded to the nearest whole number.
int UnderscoreCount(double cardWidth, double underscoreWidth);

// One statistics column: `text` preceded by p blanks, of which only the last w characters remain.
std::string CardColumn(std::string_view text, int p, int w);
// A value divided by its count in "#0.0" (the caller never passes a zero count).
std::string CardAverage(long value, long count);
// A percentage part / whole × 100 in "##0.0"; 0.0 when whole is 0.
std::string CardPercent(long part, long whole);

// What the photo step does with a player's stored photo name inside the photo folder.
enum class PhotoAction {
  None,    // no picture ending, a name that could leave the folder, or a failed load
  Paint,   // loaded: paint at `size`
  Deleted  // a picture ending but 50 bytes or shorter: the file was removed
};
struct PhotoResult {
  PhotoAction action = PhotoAction::None;
  PictureSize size;  // natural size in twips when painted
  std::filesystem::path file;
};
// Loads a picture and reports its natural size in twips; nothing when it cannot be read.
using PictureLoader = std::function<std::optional<PictureSize>(const std::filesystem::path&)>;
PhotoResult ResolvePhoto(const std::filesystem::path& photoFolder, const PlayerRatings& ratings,
                         const PictureLoader& load);

// A printer font.
struct CardFont {
  std::string face = "Arial";
  double points = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CardFont&) const = default;
};

// Text measured the way the printer will print it, in twips.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual double TextWidth(const CardFont& font, std::string_view text) const = 0;
  virtual double LineHeight(const CardFont& font) const = 0;
};

// One thing to draw on a sheet, in twips from the top-left of the printable area.
struct CardDrawOp {
  enum class Kind { Text, Placeholder, Photo, Banner };
  Kind kind = Kind::Text;
  double x = 0;
  double y = 0;
  double width = 0;   // pictures only
  double height = 0;  // pictures only
  std::string text;
  CardFont font;
  std::filesystem::path file;  // photos only
  bool operator==(const CardDrawOp&) const = default;
};

// One printed document: a single sheet of cards.
struct CardSheet {
  std::vector<CardDrawOp> ops;
};

// The placeholder picture (84 x 75 pixels at 96 dots per inch) and the banner's designed size.
constexpr double kPlaceholderWidth = 84 * 15;
constexpr double kPlaceholderHeight = 75 * 15;

struct CardJob {
  CardKind kind = CardKind::Small;
  int statSet = 1;       // 1 real-life season, 2 league season
  double pageWidth = 0;  // full page in the kind's orientation, twips
  double pageHeight = 0;
  std::filesystem::path photoFolder;
  double bannerWidth = 3150;  // the banner control's current size, twips
  double bannerHeight = 840;
};

// The sheets of a run: one card per checked line, in list order, for the roster index the line
// holds. Photo files of 50 bytes or less with a picture ending are removed on the way.
std::vector<CardSheet> BuildPlayerCards(const TeamSlots& slots, int slot,
                                        const std::vector<int>& rosterIndexes,
                                        const std::vector<bool>& checked, const CardJob& job,
                                        const TextMeasure& measure, const PictureLoader& load);

}  // namespace huddle
