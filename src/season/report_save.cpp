/*
 * Writes the loaded report to disk as plain text or as an HTML page. SaveReport settles the file
 * name, asks what to do with an existing file, builds the lines in memory and writes them last, so
 * cancelling leaves the file untouched. Both formats skip control lines and convert the report's
 * text to UTF-8 on the way out. WriteHtmlStatReport shares the page builder but goes straight to
 * writing, without questions.
 */
#include "season/report_save.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "common/fixed_text.h"
#include "season/report_output.h"

namespace huddle {
namespace {

// A file of fewer bytes than this holds nothing worth keeping: it is overwritten without asking.
constexpr std::uintmax_t kKeepFileBytes = 20;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Goes through the input once, so the ampersands of the replacements are not escaped again. It is
// applied to UTF-8 text, where bytes of multi-byte characters never equal these three signs.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void WriteLines(std::ostream& out, const std::vector<std::string>& lines) {
  for (const auto& line : lines) out << line << "\r\n";
}

// The saved text: header, the lines that are not control lines, footer (UTF-8).
std::vector<std::string> TextLines(const ReportState& reports) {
  std::vector<std::string> lines;
  if (!reports.ReportHeaderText.empty()) lines.push_back(Cp1252ToUtf8(reports.ReportHeaderText));
  for (const auto& line : reports.ReportLines) {
    if (!IsControlLine(line)) lines.push_back(Cp1252ToUtf8(line));
  }
  if (!reports.ReportFooterText.empty()) lines.push_back(Cp1252ToUtf8(reports.ReportFooterText));
  return lines;
}

}  // namespace

// With the text format, "out/week1 " becomes "out/WEEK1.TXT". The name is put in capitals before
// its ending is tested, so "notes.txt" gets no second ending.
std::filesystem::path ReportSaveName(const std::string& chosen, SaveFormat format) {
  const std::string_view trimmed = RTrim(chosen);
  if (trimmed.empty()) return {};
  const std::filesystem::path path(trimmed);
  std::string name = Upper(path.filename().string());
  if (format == SaveFormat::Text) {
    if (!EndsWith(name, ".TXT")) name += ".TXT";
  } else if (!EndsWith(name, ".HTM")) {
    name += ".htm";
  }
  return path.parent_path() / name;
}

std::vector<std::string> HtmlStatReport(const ReportState& reports) {
  std::vector<std::string> page = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>"};
  if (!reports.ReportHeaderText.empty()) page.push_back(EscapeHtml(Cp1252ToUtf8(reports.ReportHeaderText)));
  page.push_back("<BODY>");
  page.push_back("<PRE>");
  // ReportLineCount can be out of step with the lines, so the smaller number limits the loop.
  const int count = std::min(reports.ReportLineCount, static_cast<int>(reports.ReportLines.size()));
  for (int i = 1; i <= count; ++i) {
    const std::string& line = reports.ReportLines[static_cast<size_t>(i - 1)];
    if (IsControlLine(line)) continue;
    page.push_back((i == 1 ? "<B>" : "</B>") + EscapeHtml(Cp1252ToUtf8(line)));
  }
  page.push_back("</PRE>");
  if (!reports.ReportFooterText.empty()) page.push_back(EscapeHtml(Cp1252ToUtf8(reports.ReportFooterText)));
  for (const char* end : {"</BODY>", "</HEAD>", "</HTML>"}) page.push_back(end);
  return page;
}

// Uses ReportLineCount as it stands; the caller must have set it, whereas SaveReport sets it
// itself.
void WriteHtmlStatReport(const ReportState& reports, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  WriteLines(out, HtmlStatReport(reports));
  // Closing first flushes the buffer, so a failure in the last write still shows in the check
  // below.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path SaveReport(ReportState& reports, const std::string& chosen, SaveFormat format,
                                 const std::function<FileChoice()>& choose, Messages& messages) {
  const std::filesystem::path file = ReportSaveName(chosen, format);
  if (file.empty()) {
    messages.Show("You must specify a valid file path and name.", "Invalid File");
    return {};
  }
  // Set before the question, so the path stays changed even after a cancel.
  reports.OutputPath = file;
  std::error_code ec;
  // The error-code form does not throw when the file is missing; the error then skips the question
  // and the file is created.
  const auto size = std::filesystem::file_size(file, ec);
  FileChoice choice = FileChoice::Output;
  if (!ec && size >= kKeepFileBytes) choice = choose();
  if (choice == FileChoice::Cancel) return {};

  std::vector<std::string> lines;
  if (format == SaveFormat::Text) {
    lines = TextLines(reports);
  } else {
    reports.ReportLineCount = static_cast<int>(reports.ReportLines.size());
    lines = HtmlStatReport(reports);
  }
  // Binary mode keeps the CR LF pairs as written; text mode on Windows would add another CR.
  std::ofstream out(file,
                    std::ios::binary | (choice == FileChoice::Append ? std::ios::app : std::ios::trunc));
  if (choice == FileChoice::Append) out << "\r\n\r\n";
  WriteLines(out, lines);
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace huddle
