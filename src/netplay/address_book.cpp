/*
 * Edits league book 1 in memory and mirrors, in boxes_, what its window shows. Activate reloads
 * the book and refills the boxes; a clicked row then selects a slot through current_, and each
 * handler that gets a box's new text updates boxes_ and, where it applies, the book or the
 * settings. Nothing reaches the disk until Save, or SaveNetworkSettings for the live-score
 * choices. The free functions at the end store the user's own texts and test whether an address
 * has a usable form.
 */
#include "netplay/address_book.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "game/net_messages.h"
#include "league/league.h"
#include "league/program_settings.h"
#include "league/setup.h"

namespace huddle {
namespace {

constexpr size_t kNameWidth = kMemberTextWidth;
constexpr size_t kAddressWidth = kNetAddressWidth;
constexpr size_t kLeagueNameWidth = kBookLeagueNameWidth;

// A text with its trailing blanks removed (a never-written field holds zeros: cut there first).
std::string RightTrimmed(std::string_view field) {
  // When no zero byte is found, find gives npos and the whole field is kept. A field "Ann", two
  // blanks, then zeros is cut at the first zero and then trimmed to "Ann".
  return std::string(RTrim(field.substr(0, field.find('\0'))));
}

}  // namespace

AddressBookRecord& AddressBookEditor::Book() {
  return league_.AddressBook[1];
}

std::optional<std::string> AddressBookEditor::Activate() {
  current_ = 0;
  boxes_.folderLabel = "League Folder:" + setup_.LeagueFolder.string();
  // A failure is kept until the end instead of returned here, so the list and boxes are rebuilt
  // from whatever the book now holds.
  std::optional<std::string> failure = ReloadAddressBook(setup_, league_);
  BuildMemberList();
  DisplayMember();
  // These two must follow DisplayMember, which empties both boxes and, with no member current,
  // returns before refilling them.
  boxes_.screenName = FieldText(setup_.ProgramSetup.NetworkName);
  boxes_.ownAddress = FieldText(setup_.ProgramSetup.NetworkAddress);
  return failure;
}

// Each row carries its slot because deleted members leave gaps: with slots 1 and 3 in use, row 1
// stands for slot 3. Call it after any change to a name or to MemberInUse, or the rows go stale.
void AddressBookEditor::BuildMemberList() {
  const AddressBookRecord& book = Book();
  boxes_.leagueName = RightTrimmed(book.AddressBookLeagueName);
  boxes_.rows.clear();
  for (int slot = 1; slot <= kAddressBookMembers; ++slot) {
    if (book.MemberInUse[slot] == 1) boxes_.rows.push_back({slot, RightTrimmed(book.MemberNames[slot])});
  }
  boxes_.screenName = FieldText(setup_.ProgramSetup.NetworkName);
}

void AddressBookEditor::DisplayMember() {
  // Emptying the boxes only refreshes them: the settings keep their values.
  boxes_.memberName.clear();
  boxes_.email.clear();
  boxes_.address.clear();
  boxes_.screenName.clear();
  boxes_.ownAddress.clear();
  // Slot 0 means no member. Slots count from 1, so leaving here keeps entry 0 from being shown as
  // one.
  if (current_ < 1) return;
  const AddressBookRecord& book = Book();
  boxes_.memberName = FieldText(book.MemberNames[current_]);
  boxes_.email = FieldText(book.MemberEmails[current_]);
  boxes_.address = FieldText(book.MemberAddresses[current_]);
  boxes_.screenName = FieldText(setup_.ProgramSetup.NetworkName);
  boxes_.ownAddress = FieldText(setup_.ProgramSetup.NetworkAddress);
  boxes_.statistician = book.StatisticianMember == current_;
  boxes_.autoReport = book.MemberAutoReport[current_] == 1;
}

void AddressBookEditor::ClickRow(int row) {
  // A click outside the list changes nothing, and the member shown stays current.
  if (row < 0 || row >= static_cast<int>(boxes_.rows.size())) return;
  current_ = boxes_.rows[static_cast<size_t>(row)].slot;
  DisplayMember();
}

// The box keeps the text exactly as typed while the book gets it trimmed and fitted to its stored
// width. The rebuild makes the list show the new name at once.
void AddressBookEditor::MemberNameLeft(std::string_view text) {
  boxes_.memberName = std::string(text);
  if (current_ > 0) Book().MemberNames[current_] = FixedText(Trim(text), kNameWidth);
  BuildMemberList();
}

void AddressBookEditor::EmailLeft(std::string_view text) {
  boxes_.email = std::string(text);
  if (current_ > 0) Book().MemberEmails[current_] = FixedText(Trim(text), kNameWidth);
  BuildMemberList();
}

void AddressBookEditor::AddressLeft(std::string_view text) {
  boxes_.address = std::string(text);
  if (current_ > 0) Book().MemberAddresses[current_] = FixedText(Trim(text), kAddressWidth);
  BuildMemberList();
}

void AddressBookEditor::ScreenNameLeft(std::string_view text) {
  boxes_.screenName = std::string(text);
  SetScreenName(setup_, text);
}

void AddressBookEditor::OwnAddressChanged(std::string_view text) {
  boxes_.ownAddress = std::string(text);
  SetOwnAddress(setup_, text);
}

// The book holds one statistician slot, so ticking a member takes the role from the previous one.
// Unticking clears it only for its holder: with 3 stored and member 5 shown, an unticked box
// leaves 3 in place.
void AddressBookEditor::StatisticianLeft(bool ticked) {
  boxes_.statistician = ticked;
  if (current_ < 1) return;
  AddressBookRecord& book = Book();
  if (ticked) {
    book.StatisticianMember = static_cast<uint8_t>(current_);
  } else if (book.StatisticianMember == current_) {
    book.StatisticianMember = 0;
  }
}

void AddressBookEditor::AutoReportLeft(bool ticked) {
  boxes_.autoReport = ticked;
  if (current_ > 0) Book().MemberAutoReport[current_] = ticked ? 1 : 0;
}

AddressBookEditor::AddResult AddressBookEditor::Add() {
  AddressBookRecord& book = Book();
  int slot = 1;
  while (slot <= kAddressBookMembers && book.MemberInUse[slot] != 0) ++slot;
  // A full book returns before current_ changes, so the member on show stays.
  if (slot > kAddressBookMembers) return AddResult::kFull;
  current_ = slot;
  book.MemberInUse[slot] = 1;
  book.MemberNames[slot] = FixedText("Noname", kNameWidth);
  book.MemberEmails[slot] = FixedText("", kNameWidth);
  book.MemberAutoReport[slot] = 0;
  DisplayMember();
  BuildMemberList();
  return AddResult::kAdded;
}

// Needs a current member; Delete guards this by returning kNoMember when current_ is 0.
void AddressBookEditor::DeleteCurrent() {
  AddressBookRecord& book = Book();
  book.MemberInUse[current_] = 0;
  book.MemberNames[current_] = FixedText("", kNameWidth);
  book.MemberEmails[current_] = FixedText("", kNameWidth);
  book.MemberAddresses[current_] = FixedText("", kAddressWidth);
  book.MemberAutoReport[current_] = 0;
  // Without this, a member later added to the same slot would inherit the statistician's role.
  if (book.StatisticianMember == current_) book.StatisticianMember = 0;
  BuildMemberList();
  // The freed slot stays current: its boxes show empty until another row is clicked.
  DisplayMember();
}

void AddressBookEditor::Save(std::string_view screenName, std::string_view ownAddress,
                             std::string_view leagueName) {
  // The texts go into memory first because both saves write from there. If SaveSetup throws, the
  // book is not written, though the new texts remain in memory.
  SetOwnAddress(setup_, ownAddress);
  SetScreenName(setup_, screenName);
  Book().AddressBookLeagueName = FixedText(RTrim(leagueName), kLeagueNameWidth);
  SaveSetup(setup_);
  SaveAddressBook(setup_, league_);
}

std::optional<std::string> ReloadAddressBook(const Setup& setup, League& league) {
  return LoadAddressBook(setup, league);
}

void SetScreenName(Setup& setup, std::string_view text) {
  setup.ProgramSetup.NetworkName = FixedText(Trim(text), kAddressWidth);
}

void SetOwnAddress(Setup& setup, std::string_view text) {
  setup.ProgramSetup.NetworkAddress = FixedText(Trim(text), kAddressWidth);
}

void SaveNetworkSettings(Setup& setup, uint8_t receiveLiveScores, uint8_t sendLiveScores,
                         uint8_t showAtStart) {
  setup.ProgramSetup.ReceiveLiveScores = receiveLiveScores;
  setup.ProgramSetup.SendLiveScores = sendLiveScores;
  setup.ProgramSetup.ShowLiveScoresAtStart = showAtStart;
  SaveSetup(setup);
}

bool IsCallableAddress(std::string_view text) {
  const std::string_view address = Trim(text);
  if (address.empty()) return true;
  std::vector<std::string_view> labels;
  // Runs once more after the last dot, so there is at least one label. "a..b" and "host." each
  // give an empty label, which the host name test refuses.
  for (size_t start = 0;;) {
    const size_t dot = address.find('.', start);
    labels.push_back(address.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const auto digits = [](std::string_view label) {
    return !label.empty() && std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (std::all_of(labels.begin(), labels.end(), digits)) {
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), [](std::string_view label) {
             // The length test comes first and bounds the number at 999, so std::stoi cannot
             // overflow on a long run of digits.
             return label.size() <= 3 && std::stoi(std::string(label)) <= 255;
           });
  }
  for (std::string_view label : labels) {
    // 63 characters is the DNS limit for one label.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  }
  // A numeric last label is refused, so "server.7" fails while "7.server" passes.
  return !digits(labels.back());
}

}  // namespace huddle
