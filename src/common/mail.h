#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace huddle {

// A message for the user's mail program (UTF-8 texts): the program's mail adapter opens it ready to
// send, addressed to `recipients` in order, with `attachments` attached.
struct MailMessage {
  std::string subject;
  std::string body;
  std::vector<std::string> recipients;
  std::vector<std::filesystem::path> attachments;
};

}  // namespace huddle
