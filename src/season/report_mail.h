#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/mail.h"
#include "common/messages.h"
#include "league/league.h"
#include "league/setup.h"
#include "league/small_files.h"

namespace huddle {

inline constexpr const char* kReportMailSubject = "Huddle Report";
inline constexpr const char* kNoReportMembersMessage =
    "Address book doesn't contain memebers who would like reports!";
inline constexpr const char* kReportMailFailedMessage = "Unable to send report!";

// The mail text of a report: CR LF before every line, then 12 blanks.
std::string ReportMailBody(const std::vector<std::string>& lines);

// The report mail to the members of `book` (1..50) who asked for reports: none when no member is
// in use, wants reports, and has an e-mail address of more than 6 and a name of more than 2
// characters (blanks cut at both ends). Once one member passes, every member in use who wants
// reports and has an address of more than 6 characters receives it, in member order. `lines` are
// the UTF-8 lines of the report file.
std::optional<MailMessage> BuildReportMail(const std::vector<std::string>& lines,
                                           const AddressBookRecord& book);

// Mails the report scratch file to the league members who asked for reports: reads the file, loads
// the address book and hands the message to `send`. Says so when nobody wants reports, and shows
// "Unable to send report!" when the file, the address book or `send` fails.
void MailReport(Setup& setup, League& league, Messages& messages,
                const std::function<bool(const MailMessage&)>& send);

}  // namespace huddle
