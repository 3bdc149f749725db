#pragma once

#include <filesystem>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

namespace huddle::test {

// The name and bytes of every file directly in `folder`.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

// The bytes of one file (empty when it cannot be read).
std::vector<uint8_t> FileBytes(const std::filesystem::path& file);

}  // namespace huddle::test
