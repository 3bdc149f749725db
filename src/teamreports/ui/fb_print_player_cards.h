#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPrinter;
class QRadioButton;
class QShowEvent;

namespace huddle {

struct Session;
class RosterWindow;

// Printed player cards of the roster in a team slot: the user checks players in the roster
// window's order, picks the card size (kept in the program settings at once) and the statistics
// set, confirms the count, and the cards go to the printer, each sheet a document of its own.
class FBPrintPlayerCards : public QDialog {
  Q_OBJECT

 public:
  // Readies the printer for a run (normally through the print dialog); false cancels the run.
  using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

  explicit FBPrintPlayerCards(Session& session, QWidget* parent = nullptr);

  // What the roster window hands over before each showing: its slot and the roster index of each
  // grid row, in the grid's order.
  void HandOver(int slot, std::vector<int> rosterIndexes);
  void SetPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

  // The steps of each showing: statistics choice reset, settings reloaded, labels, size, list.
  void Activate();
  // Refills the list from the handed-over rows, every line unchecked.
  void DisplayRoster();
  // Counts the checked lines, asks, and prints.
  void PrintCards();

  QListWidget* playerList() const { return playerList_; }
  const std::vector<int>& cardPlayerList() const { return cardPlayerList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetAllChecks(int mode);  // 0 uncheck, 1 check, 2 invert
  void SizeChosen(int size);

  Session& session_;
  int slot_ = 1;
  std::vector<int> cardPlayerList_;  // roster index of each list line
  PrinterChooser chooser_;
  QLabel* teamLabel_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QRadioButton* small_ = nullptr;
  QRadioButton* large_ = nullptr;
  QComboBox* zlist_ = nullptr;
};

// The roster window's "Print Player Cards": hands over the grid's rows in their order and shows
// the window (kept as a child of the roster window between showings) modally.
void AddPrintPlayerCardsOpener(std::map<std::string, std::function<void()>>& openers, Session& session,
                               std::function<RosterWindow*()> roster);

}  // namespace huddle
