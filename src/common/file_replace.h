#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string_view>

namespace huddle {

// Rewrites a whole file safely: the new contents go to a temporary file in the same folder,
// which is renamed over the old file only once it is complete. An exception from `write`, or a
// failed write, leaves the old file as it was (and no temporary file behind) and is rethrown as
// std::runtime_error for I/O failures.
void ReplaceFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
void ReplaceFile(const std::filesystem::path& target, std::span<const uint8_t> bytes);
void ReplaceFile(const std::filesystem::path& target, std::string_view text);

}  // namespace huddle
