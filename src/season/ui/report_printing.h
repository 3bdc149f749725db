#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "season/report_print.h"

class QPrinter;

namespace huddle {

// The fixed-pitch font of the report viewer and the printer.
QFont ReportFont(int points);

// "<folder>/<name>-n.<ext>": where document n (from 2) of a run goes when the printer writes a
// PDF file; the first goes to the chosen file itself.
QString NumberedFile(const QString& file, int n);

// Prints every document as its own job on `printer`, line by line in the report font (10 points,
// 14 for big lines, bold and underline as planned), starting a new page when a line no longer fits.
// When the printer writes a PDF file, later documents go to the same name with "-2", "-3" ... before
// the extension; the printer's file name is restored afterwards.
void PrintDocuments(QPrinter& printer, const std::vector<std::vector<PrintedLine>>& documents);

}  // namespace huddle
