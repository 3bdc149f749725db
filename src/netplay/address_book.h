#pragma once

// The league address book window's rules, on the book in memory (book 1 of League::AddressBook)
// and the user's own screen name and address in the settings. The editor holds what the window's
// boxes show, so that every step refills them exactly as the window does. Texts are Windows-1252.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

struct Setup;
struct League;
struct AddressBookRecord;

class AddressBookEditor {
 public:
  struct Row {
    int slot = 0;
    std::string name;
  };
  // What the window shows.
  struct Boxes {
    std::string folderLabel;  // "League Folder:" and the league folder
    std::string leagueName;
    std::string screenName;
    std::string ownAddress;
    std::string memberName;
    std::string email;
    std::string address;
    bool statistician = false;
    bool autoReport = false;
    std::vector<Row> rows;  // the member list, in slot order
  };
  enum class AddResult { kAdded, kFull };
  enum class DeleteResult { kNoMember, kKept, kDeleted };

  AddressBookEditor(Setup& setup, League& league) : setup_(setup), league_(league) {}

  const Boxes& Shown() const { return boxes_; }
  int CurrentMember() const { return current_; }

  // Each activation: no member shown, the book reread from the league folder (unsaved edits are
  // lost), the list and the boxes refilled. An unreadable book leaves the book blank and the league
  // folder as it is; the result is then the message to show.
  std::optional<std::string> Activate();
  // A click on list row `row` (0-based).
  void ClickRow(int row);

  // A box losing the focus with `text` (which it keeps showing). A member box is stored only while a
  // member is shown, the list rebuilt in every case.
  void MemberNameLeft(std::string_view text);
  void EmailLeft(std::string_view text);
  void AddressLeft(std::string_view text);
  // The user's own boxes: the screen name when it loses the focus, the address at each change.
  void ScreenNameLeft(std::string_view text);
  void OwnAddressChanged(std::string_view text);
  // The two check boxes losing the focus, while a member is shown.
  void StatisticianLeft(bool ticked);
  void AutoReportLeft(bool ticked);

  // "&Add Member": the lowest free slot becomes "Noname" and is shown; kFull when all 50 are used.
  AddResult Add();
  // "&Delete Member": kNoMember when none is shown; `confirm` asks "Delete This Member?".
  template <class Confirm>
  DeleteResult Delete(Confirm&& confirm) {
    if (current_ == 0) return DeleteResult::kNoMember;
    if (!confirm()) return DeleteResult::kKept;
    DeleteCurrent();
    return DeleteResult::kDeleted;
  }
  // "&Save Changes" with the texts of the three boxes it reads: stores them, then the settings and
  // the book. A failed write throws to the caller.
  void Save(std::string_view screenName, std::string_view ownAddress, std::string_view leagueName);

 private:
  AddressBookRecord& Book();
  void BuildMemberList();
  void DisplayMember();
  void DeleteCurrent();

  Setup& setup_;
  League& league_;
  Boxes boxes_;
  int current_ = 0;
};

// Rereads the book from the league folder. When it cannot be read the book is blank, the league
// folder stays as it is and the result is the message to show.
std::optional<std::string> ReloadAddressBook(const Setup& setup, League& league);

// The stored widths of the texts: a member's name and email, an address (a member's, the user's
// own) and the screen name, the book's league name.
inline constexpr int kMemberTextWidth = 70;
inline constexpr int kNetAddressWidth = 25;
inline constexpr int kBookLeagueNameWidth = 40;

// Whether `text` (blanks at either end aside) is something a call can reach: a dotted IPv4
// address of four numbers up to 255, or a host name (letters, digits and hyphens in dotted
// labels, the last not all digits). An empty text is no address yet and passes.
bool IsCallableAddress(std::string_view text);

// The network settings: a typed screen name or address is stored trimmed in its 25 characters.
void SetScreenName(Setup& setup, std::string_view text);
void SetOwnAddress(Setup& setup, std::string_view text);
// "Ok" of the settings window: the three live-score check boxes (0 clear, 1 ticked, 2 greyed), then
// the settings saved. A failed write throws to the caller.
void SaveNetworkSettings(Setup& setup, uint8_t receiveLiveScores, uint8_t sendLiveScores,
                         uint8_t showAtStart);

}  // namespace huddle
