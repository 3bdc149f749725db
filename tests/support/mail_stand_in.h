#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace huddle::test {

// A stand-in "xdg-email" first on PATH that records its arguments (NUL-separated) and exits with
// the code the test gives it.
class StandInMailProgram {
 public:
  explicit StandInMailProgram(int exitCode) : oldPath_(qgetenv("PATH")) {
    std::ofstream script(dir_ / "xdg-email");
    script << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << (dir_ / "arguments").string() << "'\nexit "
           << exitCode << "\n";
    script.close();
    std::filesystem::permissions(dir_ / "xdg-email", std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(dir_.Path().string()) + ":" + oldPath_);
  }
  ~StandInMailProgram() { qputenv("PATH", oldPath_); }

  // The arguments of the last run; empty when it never ran.
  std::vector<std::string> Arguments() const {
    std::ifstream in(dir_ / "arguments", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
    return arguments;
  }

 private:
  test::TempDir dir_;
  QByteArray oldPath_;
};

}  // namespace huddle::test
