#include "common/paths.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "common/fixed_text.h"

namespace huddle {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

fs::path ResolveFile(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  // Looks at the entry itself, not where a link in its place points: a link is found as what it
  // is, and the open that follows refuses it.
  if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
  // The folder's names are read as they stand, none made into a path: a league folder gathers a
  // film and a box file per game, and every game end looks for two names not yet there.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
  if (!dir) return exact;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view entryName(entry->d_name);
    if (entryName == "." || entryName == "..") continue;
    if (SameIgnoringCase(entryName, name)) return folder / fs::path(std::string(entryName));
  }
  return exact;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    auto c = static_cast<unsigned char>(ch);
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
  });
}

std::string PlainFileNameFrom(std::string_view name) {
  std::string plain(name);
  for (char& ch : plain) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) ch = '_';
  }
  return plain;
}

std::optional<fs::path> FileInFolder(const fs::path& folder, std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  return folder / fs::path(std::string(name));
}

std::optional<fs::path> StoredFileInFolder(const fs::path& folder, std::string_view storedName) {
  std::string_view name = Trim(storedName);
  if (!FileInFolder(folder, name)) return std::nullopt;
  return ResolveFile(folder, name);
}

}  // namespace huddle
