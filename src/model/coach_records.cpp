/*
 * Turns coach passwords into a 12-character salted hash and checks typed ones against it, and
 * reads and writes the coach records that hold them. Sealing draws a random salt and hashes the
 * password with it; checking takes the salt back out of the stored text, hashes the typed password
 * the same way and compares the results. The field's content alone, blank, sealed or clear,
 * decides which path is taken.
 */
#include "model/coach_records.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "common/fixed_text.h"
#include "common/record_file.h"

namespace huddle {

namespace {

// The sealed form fills the 12 bytes: the marker, 3 bytes of salt (4 characters) and the first
// 5 bytes of the hash (7 characters), in the URL-safe base64 alphabet without padding, so every
// byte is printable and none is a space.
constexpr size_t kSaltBytes = 3;
constexpr size_t kSaltChars = 4;
constexpr size_t kHashBytes = 5;
constexpr size_t kHashChars = 7;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
static_assert(1 + kSaltChars + kHashChars == kCoachPasswordLength);

// Argon2id at a cost that keeps a sealing well under a second on a slow machine.
constexpr unsigned long long kHashOps = 2;
// 8 MiB. Neither cost is stored in the field, so changing one makes every password sealed before
// stop matching.
constexpr size_t kHashMemory = 8u << 20;

// Comes before any salt or hash is made; sodium_init may be called repeatedly and returns 1 once
// the library is ready.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("the crypto library cannot start");
}

// Zero bytes count as blank because a record past the end of the file reads as zeros.
bool IsBlank(std::string_view field) {
  return std::all_of(field.begin(), field.end(), [](char c) { return c == ' ' || c == '\0'; });
}

std::string Base64(const unsigned char* bytes, size_t n) {
  char out[32];
  sodium_bin2base64(out, sizeof out, bytes, n, kBase64);
  return out;
}

std::string HashChars(std::string_view password, const unsigned char (&salt)[kSaltBytes]) {
  // Argon2id wants a 16-byte salt, so the 3 stored bytes are followed by 13 zeros; sealing and
  // checking must fill it alike.
  unsigned char fullSalt[crypto_pwhash_SALTBYTES] = {};
  std::copy(std::begin(salt), std::end(salt), fullSalt);
  unsigned char hash[crypto_pwhash_BYTES_MIN];
  std::string text(password);  // never a null pointer, even when empty
  if (crypto_pwhash(hash, sizeof hash, text.c_str(), text.size(), fullSalt, kHashOps, kHashMemory,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("the coach password cannot be sealed");
  }
  return Base64(hash, kHashBytes);
}

std::string Seal(std::string_view password) {
  StartSodium();
  unsigned char salt[kSaltBytes];
  randombytes_buf(salt, sizeof salt);
  return kSealedPasswordMarker + Base64(salt, kSaltBytes) + HashChars(password, salt);
}

// Skips the marker and decodes the 4 characters after it into the 3 salt bytes.
bool DecodeSalt(std::string_view sealed, unsigned char (&salt)[kSaltBytes]) {
  size_t len = 0;
  return sodium_base642bin(salt, kSaltBytes, sealed.data() + 1, kSaltChars, nullptr, &len, nullptr,
                           kBase64) == 0 &&
         len == kSaltBytes;
}

}  // namespace

bool IsSealedPassword(std::string_view field) {
  field = RTrim(field);
  if (field.size() != kCoachPasswordLength || field[0] != kSealedPasswordMarker) return false;
  return std::all_of(field.begin() + 1, field.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::string SealedPasswordField(const std::string& field) {
  // Sealing a sealed text again would hash the hash, and the coach's real password would no longer
  // match.
  if (IsBlank(field) || IsSealedPassword(field)) return field;
  return Seal(Trim(field));
}

void SetCoachPassword(CoachRecord& coach, std::string_view password) {
  password = Trim(password);
  if (password.empty()) {
    coach.CoachPassword = FixedText("", kCoachPasswordLength);
    coach.PasswordInUse = 0;
  } else {
    coach.CoachPassword = Seal(password);
    coach.PasswordInUse = 1;
  }
}

bool CoachPasswordMatches(const CoachRecord& coach, std::string_view typed) {
  typed = Trim(typed);
  const std::string& field = coach.CoachPassword;
  // Must come before the clear comparison, since a blank field is not sealed either.
  if (IsBlank(field)) return typed.empty();
  if (!IsSealedPassword(field)) return Trim(field) == typed;
  StartSodium();
  unsigned char salt[kSaltBytes];
  std::string_view sealed = RTrim(field);
  if (!DecodeSalt(sealed, salt)) return false;
  std::string expected(sealed.substr(1 + kSaltChars));
  std::string actual = HashChars(typed, salt);
  // Both texts have 7 characters here, 12 less the marker and 4 of salt; the comparison takes the
  // same time wherever they differ.
  return sodium_memcmp(expected.data(), actual.data(), kHashChars) == 0;
}

CoachRecord LoadCoachRecord(const std::filesystem::path& leagueFolder, int team) {
  // A clear password gets a new random salt on each load, so its sealed text differs between loads
  // until the record is saved.
  return RecordFile(leagueFolder, kCoachFileName, kCoachSlotLength).Read<CoachRecord>(team);
}

void SaveCoachRecord(const std::filesystem::path& leagueFolder, int team, const CoachRecord& coach) {
  RecordFile(leagueFolder, kCoachFileName, kCoachSlotLength).Write(team, coach);
}

}  // namespace huddle
