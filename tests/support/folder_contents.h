#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace huddle::test {

// The name and bytes of every file directly in `folder`.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

}  // namespace huddle::test
