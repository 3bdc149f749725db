#pragma once

#include <QString>

#include "common/mail.h"

namespace huddle {

// Opens the user's mail program with a message ready to send, through "xdg-email" started with an
// argument list (no shell): --utf8, --subject, --body, one --attach per file, then the addresses.
class Mailer {
 public:
  explicit Mailer(QString program = "xdg-email") : program_(std::move(program)) {}

  // False when the mail program is missing, fails or crashes, or when an address begins with "-"
  // (it would be read as an option). A mail program still running after a few seconds (the user's
  // mail window) counts as success and is left running.
  bool Send(const MailMessage& mail) const;

 private:
  QString program_;
};

}  // namespace huddle
