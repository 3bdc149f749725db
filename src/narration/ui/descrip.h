#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace huddle {

struct Session;

// The phrase library editor ("Play By Play Descriptions"): the 20 variants of each of the 200
// phrase slots. Edits go to the library in memory (League::PlayPhrases); "&Save" writes "FBpbp"
// and closes, "&Cancel" reads the file back and closes. Every showing starts from the file.
class DESCRIP : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kVariants = 20;
  // A variant takes as many characters as the library keeps of it, so what is typed is what is
  // saved (a longer box once cut the saved phrase mid-word without a word).
  static constexpr int kTypedLength = 30;

  explicit DESCRIP(Session& session, QWidget* parent = nullptr);

  // Shows the current slot: the frame's title is its first variant in single quotes, the boxes
  // its 20 variants.
  void DISPLAYpbp();
  int CurrentSlot() const { return currentSlot_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // Reads the library from the file and fills the slot list; slot 1 becomes current.
  void Activate();
  void ListClicked(int row);
  void VariantEdited(int variant, const QString& text);
  void Search(const QString& text);
  void Save();
  // Reads the library back from the file; false (with a message) when it cannot be read.
  bool Reload();

  Session& session_;
  int currentSlot_ = 1;

  QListWidget* list_;
  QGroupBox* frame_;
  std::array<QLineEdit*, kVariants + 1> texts_{};  // 1..20
  QLineEdit* search_;
  QLabel* location_;
};

}  // namespace huddle
