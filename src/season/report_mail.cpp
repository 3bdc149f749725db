/*
 * Turns the report scratch file into one mail for the address book members who asked for reports.
 * MailReport reads the lines, loads the address book, lets BuildReportMail choose recipients and
 * compose the text, and passes the result to the caller's `send`; each failure ends in a message
 * to the user.
 */
#include "season/report_mail.h"

#include <fstream>

#include "common/fixed_text.h"
#include "season/report_output.h"

namespace huddle {

std::string ReportMailBody(const std::vector<std::string>& lines) {
  std::string body;
  for (const auto& line : lines) body += "\r\n" + line;
  return body + std::string(12, ' ');
}

std::optional<MailMessage> BuildReportMail(const std::vector<std::string>& lines,
                                           const AddressBookRecord& book) {
  auto wantsReports = [&](int m) {
    return book.MemberInUse[static_cast<size_t>(m)] == 1 &&
           book.MemberAutoReport[static_cast<size_t>(m)] == 1 &&
           Trim(book.MemberEmails[static_cast<size_t>(m)]).size() > 6;
  };
  bool anyone = false;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    // The name counts only for deciding whether to mail at all; the recipient loop below leaves it
    // out.
    anyone = anyone || (wantsReports(m) && Trim(book.MemberNames[static_cast<size_t>(m)]).size() > 2);
  }
  if (!anyone) return std::nullopt;

  MailMessage mail;
  mail.subject = kReportMailSubject;
  mail.body = ReportMailBody(lines);
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (wantsReports(m))
      mail.recipients.push_back(Cp1252ToUtf8(RTrim(book.MemberEmails[static_cast<size_t>(m)])));
  }
  return mail;
}

void MailReport(Setup& setup, League& league, Messages& messages,
                const std::function<bool(const MailMessage&)>& send) {
  std::ifstream in(ReportFilePath(setup), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // ReportMailBody puts its own CR LF before each line, so the CR read from the file must go.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // A file that could not be opened never reaches its end, so this catches it, while an empty file
  // passes. LoadAddressBook returns true on failure.
  if (!in.eof() || LoadAddressBook(setup, league)) {
    messages.Show(kReportMailFailedMessage, kReportMailFailedMessage);
    return;
  }
  const auto mail = BuildReportMail(lines, league.AddressBook[1]);
  if (!mail) {
    messages.Show(kNoReportMembersMessage);
    return;
  }
  if (!send(*mail)) messages.Show(kReportMailFailedMessage, kReportMailFailedMessage);
}

}  // namespace huddle
