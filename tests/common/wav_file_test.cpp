/*
 * Checks how a sound's length is worked out from WAV bytes, and which paths are read at all. The
 * byte tests alter one well-formed sound to break a single part of it; the file test writes a good
 * sound and then tries paths that must give no length.
 */
#include "common/wav_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace huddle {
namespace {

std::string WithOddChunkFirst(std::string wav) {
  // An odd-length "LIST" chunk before "fmt ": its pad byte must be stepped over.
  std::string list = "LIST";
  // The length leaves out the pad byte, so a reader trusting it alone would land one byte before
  // "fmt ".
  test::PutLittle(list, 3, 4);
  list += "abc";
  list += '\0';
  // Offset 12 is just past the RIFF heading and "WAVE", where the first chunk starts.
  wav.insert(12, list);
  return wav;
}

TEST(WavSecondsTest, LengthIsTheDataOverTheByteRate) {
  const std::string good = test::PcmWav(0.2);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<double> seconds;
  };
  // The plain sound has 44 bytes before its data and runs at 8000 bytes a second, so 800 bytes
  // left give 0.1 seconds. Cutting at 36 removes the data chunk with its heading.
  const Case cases[] = {
      {"a plain PCM sound", good, 0.2},
      {"another rate", test::PcmWav(2.0, 11025), 2.0},
      {"a chunk of odd length first", WithOddChunkFirst(good), 0.2},
      {"data cut short counts what is there", good.substr(0, 44 + 800), 0.1},
      {"no RIFF heading", "RIFX" + good.substr(4), std::nullopt},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), std::nullopt},
      {"no data chunk", good.substr(0, 36), std::nullopt},
      {"too short for a heading", "RIFF", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> seconds = WavSeconds(c.bytes);
    // Must be an ASSERT: going on after a mismatch could read an empty expected value below.
    ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.what;
    if (seconds) {
      EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.what;
    }
  }
}

TEST(WavSecondsTest, AByteRateOfZeroGivesNoLength) {
  std::string wav = test::PcmWav(0.2);
  // These four bytes are the divisor of the length, so zero must give no value rather than
  // infinity.
  for (int k = 28; k < 32; ++k) wav[static_cast<size_t>(k)] = 0;  // bytes a second
  EXPECT_FALSE(WavSeconds(wav).has_value());
}

TEST(WavSecondsTest, OnlyARegularFileIsRead) {
  test::TempDir dir;
  test::WriteBytes(dir / "Fight.wav", test::PcmWav(0.25));
  EXPECT_NEAR(WavFileSeconds(dir / "Fight.wav").value_or(0), 0.25, 1e-9);
  EXPECT_FALSE(WavFileSeconds(dir / "missing.wav").has_value());
  // The link points to a sound just read successfully, so only its being a link can cause the
  // refusal.
  std::filesystem::create_symlink(dir / "Fight.wav", dir / "link.wav");
  EXPECT_FALSE(WavFileSeconds(dir / "link.wav").has_value());
  std::filesystem::create_directory(dir / "folder.wav");
  EXPECT_FALSE(WavFileSeconds(dir / "folder.wav").has_value());
}

}  // namespace
}  // namespace huddle
