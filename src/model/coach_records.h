#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/record_io.h"

namespace huddle {

// The coach password is never written in clear: the 12 bytes of the field hold either blanks (no
// password), a sealed form "$" + 11 printable characters (a salted hash), or, in files written
// before passwords were sealed, the clear password itself. A clear password is sealed as the
// record is read, once, so the record in memory holds the same sealed text from then on and saving
// it again writes the same bytes; a record packed with a clear password (one set in memory by
// hand) is sealed as it is packed, so a password reaches a file (or another computer) only as a
// hash.
inline constexpr size_t kCoachPasswordLength = 12;
inline constexpr char kSealedPasswordMarker = '$';

// The password text as a file or the in-memory record holds it, turned into what is written: a
// blank or sealed text as it is, a clear password sealed.
std::string SealedPasswordField(const std::string& field);

// A team's coach settings in "FbCoaches" (1353 bytes at the start of a 2500-byte slot).
struct CoachRecord {
  uint8_t CoachFlag = 0;
  std::array<uint8_t, 972> Reserved1{};
  std::string CoachPassword;  // blank, sealed, or an older file's clear password
  uint8_t PasswordInUse = 0;
  uint8_t Reserved986 = 0;
  uint8_t PlayActionTendency = 0;  // 0..10, tenths
  uint8_t ShotgunTendency = 0;     // 0..10, tenths
  std::array<uint8_t, 364> Reserved989{};

  template <class Io>
  void Fields(Io& io) {
    io(CoachFlag);
    io(Reserved1);
    if constexpr (std::is_same_v<Io, FieldWriter>) {
      io.Text(SealedPasswordField(CoachPassword), kCoachPasswordLength);
    } else {
      io.Text(CoachPassword, kCoachPasswordLength);
      if constexpr (std::is_same_v<Io, FieldReader>) CoachPassword = SealedPasswordField(CoachPassword);
    }
    io(PasswordInUse);
    io(Reserved986);
    io(PlayActionTendency);
    io(ShotgunTendency);
    io(Reserved989);
  }
};

// Sets the password as the password window does: trimmed of spaces at both ends; an empty one
// clears the password (blanks and PasswordInUse 0), any other is sealed (PasswordInUse 1).
void SetCoachPassword(CoachRecord& coach, std::string_view password);

// True when the typed password, trimmed of spaces at both ends, is the record's password, exactly
// and with case. A clear password from an older file is compared as it is.
bool CoachPasswordMatches(const CoachRecord& coach, std::string_view typed);

// True when the field holds a sealed password.
bool IsSealedPassword(std::string_view field);

inline constexpr const char* kCoachFileName = "FbCoaches";
inline constexpr size_t kCoachSlotLength = 2500;

// Record `team` (1..192) of "FbCoaches" in the league folder; past the end of the file it reads as zeros.
CoachRecord LoadCoachRecord(const std::filesystem::path& leagueFolder, int team);
void SaveCoachRecord(const std::filesystem::path& leagueFolder, int team, const CoachRecord& coach);

}  // namespace huddle
