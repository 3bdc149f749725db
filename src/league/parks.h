#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace huddle {

struct League;
struct Setup;

// The program-wide stadium list, "FBPARKS" in the program folder, one 65-byte record per stadium.
inline constexpr const char* kParksFile = "FBPARKS";
inline constexpr size_t kParkSlotLength = 65;
inline constexpr int32_t kMaxParks = 3000;

struct ParkRecord {
  std::string ParkName;           // 25 characters
  std::string ParkCity;           // 25 characters
  uint8_t ParkSurface = 0;        // 1 "Dome", 2 "Turf", 3 "Grass"
  uint8_t ParkPrecipitation = 0;  // tendency 0..5
  uint8_t ParkWind = 0;           // tendency 0..5
  uint8_t ParkAdvantage = 0;      // home-field advantage 0..5
  // Typical temperature in degrees Fahrenheit, August to January in that order.
  std::array<uint8_t, 6> ParkTemperatures{};
  std::array<uint8_t, 5> Spare{};

  template <class Io>
  void Fields(Io& io) {
    io.Text(ParkName, 25);
    io.Text(ParkCity, 25);
    io(ParkSurface);
    io(ParkPrecipitation);
    io(ParkWind);
    io(ParkAdvantage);
    io(ParkTemperatures);
    io(Spare);
  }
};

// The built-in neutral park, always entry 1 of the list.
ParkRecord NeutralPark();

// Makes entry 1 the neutral park in memory and in record 1 of the file (creating the file when
// missing), counts the stadiums from the file length (Int(length / 65 + 0.6), at most 3000) and
// reads them into Parks(1..ParkCount). A step that fails is passed over and the next one runs.
void LoadParks(const Setup& setup, League& league);

// Writes Parks(1..ParkCount) as records 1..ParkCount (ParkCount capped at 3000 first). Records the
// file held beyond ParkCount stay, so the next load counts them again.
void SaveParks(const Setup& setup, League& league);

}  // namespace huddle
