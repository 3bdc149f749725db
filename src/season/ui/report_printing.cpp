/*
 * Prints planned report lines through QPainter, one print job for each document. PrintDocuments()
 * picks the output file and PrintDocument() lays the lines out from top to bottom, taking each
 * line's height from its own font.
 */
#include "season/ui/report_printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "common/fixed_text.h"

namespace huddle {
namespace {

void PrintDocument(QPrinter& printer, const std::vector<PrintedLine>& document) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = 0;
  for (const auto& line : document) {
    QFont font = ReportFont(line.style.points);
    font.setBold(line.style.bold);
    font.setUnderline(line.style.underline);
    painter.setFont(font);
    // Measured for the printer, so heights are in the same device pixels as pageHeight.
    const QFontMetrics metrics(font, &printer);
    // With a page of 100 and lines of 30, the fourth line would end at 120 and moves to a new
    // page. The y > 0 test keeps an overlong first line from leaving a blank page.
    if (y > 0 && y + metrics.height() > pageHeight) {
      printer.newPage();
      y = 0;
    }
    // drawText() takes the baseline, hence the added ascent.
    painter.drawText(0, y + metrics.ascent(), QString::fromStdString(Cp1252ToUtf8(line.text)));
    y += metrics.height();
  }
  painter.end();
}

}  // namespace

QString NumberedFile(const QString& file, int n) {
  // Only the last extension is split off: "out/week.1.pdf" with 2 gives "out/week.1-2.pdf".
  const QFileInfo info(file);
  const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
  return info.path() + "/" + info.completeBaseName() + QString("-%1").arg(n) + suffix;
}

QFont ReportFont(int points) {
  QFont font("DejaVu Sans Mono", points);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

void PrintDocuments(QPrinter& printer, const std::vector<std::vector<PrintedLine>>& documents) {
  const QString file = printer.outputFileName();
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty();
  for (size_t d = 0; d < documents.size(); ++d) {
    // The name must be set before the painter begins on the printer; index 1 is document 2.
    if (toFile && d > 0) printer.setOutputFileName(NumberedFile(file, static_cast<int>(d) + 1));
    PrintDocument(printer, documents[d]);
  }
  if (toFile) printer.setOutputFileName(file);
}

}  // namespace huddle
