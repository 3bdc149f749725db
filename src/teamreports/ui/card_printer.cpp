/*
 * Prints laid-out cards on a Qt printer and supplies the measurements their layout needs.
 * CardQFont serves both the measuring class and DrawOp, so text is measured and drawn with the
 * same font in the same unit. PrintCardSheets scales the painter from twips to the device for each
 * sheet and plays the sheet's operations in order, so a later one covers an earlier one.
 */
#include "teamreports/ui/card_printer.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "common/fixed_text.h"
#include "season/ui/report_printing.h"

// The pictures live in a resource library that only this file refers to.
static void RegisterCardPictures() {
  // Q_INIT_RESOURCE has to be used outside any namespace, so this function stands above huddle.
  // Both picture functions call it before they open their resource path.
  Q_INIT_RESOURCE(cards);
}

namespace huddle {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerScreenPixel = 15;  // pictures at 96 dots per inch

QString CardText(std::string_view text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

void DrawOp(QPainter& painter, const CardDrawOp& op, const QImage& placeholder, const QImage& banner) {
  const QRectF box(op.x, op.y, op.width, op.height);
  switch (op.kind) {
    case CardDrawOp::Kind::Text: {
      const QFont font = CardQFont(op.font);
      painter.setFont(font);
      // Text stands with its top at the position, as the card layout measures it.
      painter.drawText(QPointF(op.x, op.y + QFontMetricsF(font).ascent()), CardText(op.text));
      break;
    }
    case CardDrawOp::Kind::Placeholder:
      painter.drawImage(box, placeholder);
      break;
    case CardDrawOp::Kind::Banner:
      painter.drawImage(box, banner);
      break;
    case CardDrawOp::Kind::Photo: {
      // A photo that no longer reads leaves the placeholder showing.
      QImageReader reader(QString::fromStdString(op.file.string()));
      const QImage photo = reader.read();
      if (!photo.isNull()) painter.drawImage(box, photo);
      break;
    }
  }
}

}  // namespace

QImage CardPlaceholderPicture() {
  RegisterCardPictures();
  return QImage(":/cards/football.xpm");
}

QImage CardBannerPicture() {
  RegisterCardPictures();
  return QImage(":/cards/banner.xpm");
}

QFont CardQFont(const CardFont& card) {
  QFont font(QString::fromStdString(card.face));
  // A point is 20 twips, so 9 points become a pixel size of 180, which the painter's scale later
  // brings to the device. The floor of 1 is needed because Qt does not accept a pixel size of 0 or
  // less.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(card.points * kTwipsPerPoint))));
  font.setBold(card.bold);
  font.setItalic(card.italic);
  font.setUnderline(card.underline);
  if (card.face == "Courier New") font.setStyleHint(QFont::Monospace);
  return font;
}

double PrinterTextMeasure::TextWidth(const CardFont& font, std::string_view text) const {
  return QFontMetricsF(CardQFont(font)).horizontalAdvance(CardText(text));
}

double PrinterTextMeasure::LineHeight(const CardFont& font) const {
  return QFontMetricsF(CardQFont(font)).height();
}

std::optional<PictureSize> LoadCardPicture(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  // Asks for the dimensions before decoding anything. When the reader cannot tell them, the
  // picture is read in full to learn its size, and a null image means there is no usable picture.
  QSize size = reader.size();
  if (!size.isValid()) {
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    size = image.size();
  } else if (!reader.canRead()) {
    return std::nullopt;
  }
  // The height comes first. A picture 84 pixels wide and 75 high gives a height of 1125 twips and
  // a width of 1260.
  return PictureSize{size.height() * kTwipsPerScreenPixel, size.width() * kTwipsPerScreenPixel};
}

PictureSize PrinterPageTwips(const QPrinter& printer) {
  // The full rectangle includes the margins. A portrait page of 8.5 by 11 inches gives a height of
  // 15840 and a width of 12240.
  const QRectF page = printer.pageLayout().fullRect(QPageLayout::Inch);
  return {page.height() * kTwipsPerInch, page.width() * kTwipsPerInch};
}

std::string PrintCardSheets(QPrinter& printer, const std::vector<CardSheet>& sheets, bool landscape,
                            const QImage& placeholder, const QImage& banner) {
  const QString file = printer.outputFileName();
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty();
  std::string failure;
  for (size_t s = 0; s < sheets.size() && failure.empty(); ++s) {
    // The first sheet keeps the given name and the second gets number 2. Each name is made from
    // the one saved above, so the numbers do not pile up.
    if (toFile && s > 0) printer.setOutputFileName(NumberedFile(file, static_cast<int>(s) + 1));
    // The orientation has to be set before the painter begins the document.
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) {
      failure = "the printer could not start sheet " + std::to_string(s + 1) +
                (toFile ? " (" + printer.outputFileName().toStdString() + ")" : std::string());
      break;
    }
    // Positions are twips from the top-left of the printable area.
    const double scale = printer.resolution() / kTwipsPerInch;
    // At 600 dots per inch the scale is 600 / 1440, so 1440 twips cover 600 device units.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& op : sheets[s].ops) DrawOp(painter, op, placeholder, banner);
    // A failure set here ends the loop through its condition, so no further sheet is started.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
      failure = "the printer stopped on sheet " + std::to_string(s + 1);
  }
  // Gives the caller's printer its first file name back, after a failure as well.
  if (toFile) printer.setOutputFileName(file);
  return failure;
}

}  // namespace huddle
