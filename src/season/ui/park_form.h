#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace huddle {

struct Session;

// The stadium editor ("Park Form") of the program-wide stadium list. Edits collect in the list in
// memory; "&Save  Changes" writes "FBPARKS" and reads it back, "&Cancel" (also Escape) reads it
// back. Made anew at each opening.
class PARKFORM : public QDialog {
  Q_OBJECT

 public:
  explicit PARKFORM(Session& session, QWidget* parent = nullptr);

  // Refills the list in name order and shows the current stadium.
  void DisplayParks();
  // Fills the edit controls from the current stadium.
  void DISPLAYKEYPARK();
  int CurrentPark() const { return currentPark_; }

 protected:
  void reject() override;

 private:
  void StoreTexts();
  void ListClicked(int row);
  void AddStadium();
  void Save();
  QScrollBar* Bar(const char* name, int maximum);

  Session& session_;
  int currentPark_ = 1;
  std::vector<int> parkOrder_;
  bool filling_ = false;

  QListWidget* list_;
  QLineEdit* stadiumText_;
  QLineEdit* cityText_;
  QComboBox* surfaceList_;
  QScrollBar* precip_;
  QScrollBar* wind_;
  QScrollBar* advantage_;
  std::array<QScrollBar*, 6> temperatures_{};
  QLabel* precipLabel_;
  QLabel* windLabel_;
  QLabel* advantageLabel_;
  std::array<QLabel*, 6> temperatureLabels_{};
};

}  // namespace huddle
