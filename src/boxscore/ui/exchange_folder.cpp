/*
 * Lets the user pick a folder and keeps the last one that could be opened. List changes and the
 * constructor's fallback both go through Choose, which tests the folder before storing it and
 * telling the owner.
 */
#include "boxscore/ui/exchange_folder.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>
#include <system_error>

#include "common/session.h"
#include "common/ui/folder_list.h"

namespace huddle {

ExchangeFolderBox::ExchangeFolderBox(Session& session, const QString& caption, const std::filesystem::path& start,
                                     std::function<void(const std::filesystem::path&)> chosen, QWidget* parent)
    : QGroupBox(caption, parent), session_(session), chosen_(std::move(chosen)) {
  auto* layout = new QVBoxLayout(this);
  folders_ = new FolderList;
  folders_->setObjectName("Dir1");
  layout->addWidget(folders_);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    const std::filesystem::path folder = folders_->Folder();
    if (!folder.empty() && folder != folder_) Choose(folder);
  });
  // Set after connecting, so `chosen` may run before the constructor returns.
  folders_->SetFolder(start);
  if (folder_.empty()) Choose(start);
}

void ExchangeFolderBox::Choose(const std::filesystem::path& folder) {
  std::error_code error;
  // Opening the folder is the test; with an error code it reports failure instead of throwing, and
  // folder_ keeps its old value.
  std::filesystem::directory_iterator probe(folder, error);
  if (error) {
    session_.messages->Show("Device unavailable!", "Device unavailable!");
    return;
  }
  folder_ = folder;
  if (chosen_) chosen_(folder_);
}

std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& files) {
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.filename().string());
  return names;
}

}  // namespace huddle
