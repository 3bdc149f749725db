/*
 * Draws random names under the system's temporary directory until one is newly created, and
 * deletes that tree on destruction.
 */
#include "support/temp_dir.h"

#include <random>
#include <string>
#include <system_error>

namespace huddle::test {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  do {
    path_ = base / ("huddle-test-" + std::to_string(rd()) + std::to_string(rd()));
  } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace huddle::test
