#pragma once

#include <filesystem>

namespace huddle {

// Makes sure `folder` is a real folder the program can write into: an existing folder is used as it
// is, a missing one is made (its parent must exist). A link in its place (even one to a folder) is
// refused, so that nothing meant for the folder is written where the link points; so is a file or
// anything else. Throws std::runtime_error "<folder>: ..." when refused or when it cannot be made.
void MakeOwnFolder(const std::filesystem::path& folder);

}  // namespace huddle
