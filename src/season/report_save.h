#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "season/report_state.h"

namespace huddle {

enum class SaveFormat { Text, Html };

// The answer of the "file already exists" window: overwrite, add to the end, or give up.
enum class FileChoice { Output, Append, Cancel };

// The file a report is saved under: the chosen name without trailing blanks, its file name in
// capitals (the folder stays as chosen), ".TXT" added to a text name not ending so, ".htm" to an
// HTML name whose capitals do not end ".HTM". Empty when the chosen name is empty.
std::filesystem::path ReportSaveName(const std::string& chosen, SaveFormat format);

// The HTML page of the report: the twelve-line frame around lines 1..ReportLineCount, control lines
// left out, the first line bold. Report texts are escaped (&, <, >) so that names from league files
// stay text. Windows-1252 in, UTF-8 lines out.
std::vector<std::string> HtmlStatReport(const ReportState& reports);
// Writes HtmlStatReport to `file`, lines ended by CR LF. Throws std::runtime_error on failure.
void WriteHtmlStatReport(const ReportState& reports, const std::filesystem::path& file);

// Saves the loaded report under the chosen name as text or HTML. An empty name shows "You must
// specify a valid file path and name." ("Invalid File"). A file of 20 bytes or more asks `choose`;
// a smaller one is overwritten without asking. Appending writes two empty lines first. The header
// and footer (when set) frame the lines; control lines are left out. Sets OutputPath to the file.
// Returns the file written, empty when nothing was written. Throws std::runtime_error on failure.
std::filesystem::path SaveReport(ReportState& reports, const std::string& chosen, SaveFormat format,
                                 const std::function<FileChoice()>& choose, Messages& messages);

}  // namespace huddle
