#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/record_io.h"
#include "league/small_files.h"

namespace huddle::test {

// One member of a test address book, named "Member".
struct BookMember {
  int number;
  uint8_t inUse;
  uint8_t wantsReports;
  const char* email;
};

// An address book of the league `leagueName` holding `members`; every other slot is free.
inline AddressBookRecord AddressBookOf(std::string_view leagueName, const std::vector<BookMember>& members) {
  AddressBookRecord book = UnpackRecord<AddressBookRecord>(std::vector<uint8_t>{});
  book.AddressBookLeagueName = FixedText(leagueName, 40);
  for (const BookMember& m : members) {
    const auto n = static_cast<size_t>(m.number);
    book.MemberInUse[n] = m.inUse;
    book.MemberAutoReport[n] = m.wantsReports;
    book.MemberNames[n] = FixedText("Member", 70);
    book.MemberEmails[n] = FixedText(m.email, 70);
  }
  return book;
}

}  // namespace huddle::test
