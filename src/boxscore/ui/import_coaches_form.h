#pragma once

#include <QDialog>
#include <filesystem>

class QListWidget;

namespace huddle {

class ExchangeFolderBox;
struct Session;

// "Import Coaches": the coach files of the chosen folder, each applied to the team it names and
// deleted.
class IMPORTCOACHESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit IMPORTCOACHESFORM(Session& session, QWidget* parent = nullptr);

  // Lists the coach files of `folder`.
  void ShowFolder(const std::filesystem::path& folder);
  // Applies every listed file; the window closes when there were any.
  void BeginImport();

  QListWidget* fileList() const { return files_; }
  ExchangeFolderBox* folderBox() const { return folder_; }

 private:
  Session& session_;
  QListWidget* files_ = nullptr;
  ExchangeFolderBox* folder_ = nullptr;
};

}  // namespace huddle
