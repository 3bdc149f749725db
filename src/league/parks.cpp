#include "league/parks.h"

#include <algorithm>
#include <exception>

#include "common/fixed_text.h"
#include "common/paths.h"
#include "common/record_file.h"
#include "league/league.h"
#include "league/setup.h"

namespace huddle {

ParkRecord NeutralPark() {
  ParkRecord park;
  park.ParkName = FixedText("Neutral Park", 25);
  park.ParkCity = FixedText("Anycity", 25);
  park.ParkSurface = 3;
  park.ParkPrecipitation = 3;
  park.ParkWind = 3;
  park.ParkAdvantage = 3;
  park.ParkTemperatures = {82, 67, 55, 45, 30, 25};
  return park;
}

void LoadParks(const Setup& setup, League& league) {
  // The list loads at start-up and must never stop the program: each step that fails is skipped.
  RecordFile file(setup.ProgramFolder, kParksFile, kParkSlotLength);
  league.Parks[1] = NeutralPark();
  try {
    file.Write(1, league.Parks[1]);
  } catch (const std::exception&) {
  }
  try {
    // A trailing part of 26 bytes or more counts as one more stadium.
    league.ParkCount = static_cast<int32_t>(std::min<int64_t>(file.Count(kParkSlotLength, 0.6), kMaxParks));
  } catch (const std::exception&) {
  }
  try {
    RecordImage image = RecordImage::Load(file.Path(), kParkSlotLength);
    for (int32_t n = 1; n <= league.ParkCount; ++n) {
      league.Parks[static_cast<size_t>(n)] = image.Get<ParkRecord>(n);
    }
  } catch (const std::exception&) {
  }
}

void SaveParks(const Setup& setup, League& league) {
  league.ParkCount = std::min(league.ParkCount, kMaxParks);
  auto path = ResolveFile(setup.ProgramFolder, kParksFile);
  // Records past ParkCount are kept: the image starts from the file as it is.
  RecordImage image = RecordImage::Load(path, kParkSlotLength);
  for (int32_t n = 1; n <= league.ParkCount; ++n) image.Put(n, league.Parks[static_cast<size_t>(n)]);
  image.Save(path);
}

}  // namespace huddle
