#pragma once
// Archives a test crafts entry by entry with libzip, unsafe names and link entries included, and a
// picture of a whole folder tree to show that nothing was written.

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/folder_entries.h"

namespace huddle::test {

struct CraftedEntry {
  std::string name;
  std::string bytes;
  uint32_t unixMode = 0;  // file type and permissions kept in the entry; 0 leaves libzip's default
};

inline void WriteCraftedZip(const std::filesystem::path& archive, const std::vector<CraftedEntry>& entries) {
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (za == nullptr) throw std::runtime_error("cannot create test archive");
  for (const CraftedEntry& e : entries) {
    zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    const bool folder = !e.name.empty() && e.name.back() == '/';
    const zip_int64_t index =
        folder ? zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8) : zip_file_add(za, e.name.c_str(), src, 0);
    if (folder) zip_source_free(src);
    if (index < 0) throw std::runtime_error("cannot add " + e.name);
    if (e.unixMode != 0)
      zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       e.unixMode << 16);
  }
  if (zip_close(za) != 0) throw std::runtime_error("cannot write test archive");
}

// Every entry under `root` by its relative path: a file's bytes, "<folder>" or "<link>".
inline std::map<std::string, std::string> TreeContents(const std::filesystem::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string rel = std::filesystem::relative(e.path(), root).generic_string();
    if (e.is_symlink())
      tree[rel] = "<link>";
    else if (e.is_directory())
      tree[rel] = "<folder>";
    else
      tree[rel] = FileText(e.path());
  }
  return tree;
}

}  // namespace huddle::test
