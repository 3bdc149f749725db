#pragma once

// The report scratch file as a report producer's test reads it back.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "league/setup.h"
#include "season/report_output.h"

namespace huddle::test {

// The scratch file's bytes.
inline std::string ReportFileBytes(const Setup& setup) {
  std::ifstream in(ReportFilePath(setup), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Lines as the scratch file holds them: each ended by CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Whether the system's converter reads the scratch file as valid UTF-8.
inline bool ReportFileIsUtf8(const Setup& setup) {
  const std::string command = "iconv -f UTF-8 -t UTF-8 '" + ReportFilePath(setup).string() + "' > /dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace huddle::test
