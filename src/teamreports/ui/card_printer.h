#pragma once

// The printer side of player cards: text measured with the printer's fonts, pictures loaded at
// their natural size, and the sheets of a card run played on a QPrinter, each sheet a document of
// its own.

#include <QFont>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "teamreports/player_cards.h"

class QPrinter;

namespace huddle {

// The placeholder where a player's photo goes (a football, 84 x 75 pixels) and the banner of
// the large cards, from the program's resources.
QImage CardPlaceholderPicture();
QImage CardBannerPicture();

// A card font as a Qt font whose pixel size is the point size in twips, so that metrics and
// drawing both work in twips whatever the device's resolution.
QFont CardQFont(const CardFont& font);

// Measures with QFontMetricsF on the fonts of CardQFont.
class PrinterTextMeasure : public TextMeasure {
 public:
  double TextWidth(const CardFont& font, std::string_view text) const override;
  double LineHeight(const CardFont& font) const override;
};

// A picture's natural size in twips (pixels at 96 dots per inch); nothing when the file is no
// picture Qt can read (a WMF file, for one).
std::optional<PictureSize> LoadCardPicture(const std::filesystem::path& file);

// The full page of the printer in its current orientation, in twips.
PictureSize PrinterPageTwips(const QPrinter& printer);

// Plays every sheet on `printer`, landscape or portrait, with one painter begin and end per sheet;
// when the printer writes a PDF file, sheets after the first go beside it (NumberedFile). Returns the reason
// when the printer cannot start a sheet or fails while printing, else empty.
std::string PrintCardSheets(QPrinter& printer, const std::vector<CardSheet>& sheets, bool landscape,
                            const QImage& placeholder, const QImage& banner);

}  // namespace huddle
