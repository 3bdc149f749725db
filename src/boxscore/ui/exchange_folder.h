#pragma once

// The folder box the exchange windows share: a framed folder list whose choice, once it can be
// read, is handed to the window; a folder that cannot be read shows "Device unavailable!".

#include <QGroupBox>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace huddle {

class FolderList;
struct Session;

class ExchangeFolderBox : public QGroupBox {
  Q_OBJECT

 public:
  // `chosen` runs with each readable folder the user picks (and the first one).
  ExchangeFolderBox(Session& session, const QString& caption, const std::filesystem::path& start,
                    std::function<void(const std::filesystem::path&)> chosen, QWidget* parent = nullptr);

  FolderList* folderList() const { return folders_; }
  // The folder last chosen that could be read.
  const std::filesystem::path& Folder() const { return folder_; }
  // Chooses `folder` as the user would.
  void Choose(const std::filesystem::path& folder);

 private:
  Session& session_;
  FolderList* folders_ = nullptr;
  std::filesystem::path folder_;
  std::function<void(const std::filesystem::path&)> chosen_;
};

// The file names of `files`, for a file list.
std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& files);

}  // namespace huddle
