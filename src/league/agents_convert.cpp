/*
 * Rewrites the free-agent pool in place from three records an agent to seven: loads it whole,
 * builds the new image in memory and saves it over the old one.
 */
#include "league/agents_convert.h"

#include <vector>

#include "common/paths.h"
#include "common/record_file.h"
#include "league/league.h"
#include "model/roster_file.h"

namespace huddle {

void ConvertAgentsFile(const fs::path& leagueFolder, League& league) {
  fs::path path = ResolveFile(leagueFolder, kAgentsFileName);
  std::error_code ec;
  auto old = fs::exists(path, ec) ? RecordImage::Load(path, kRosterRecordLength) : RecordImage(kRosterRecordLength);
  auto count = RecordCount(old.Bytes().size(), kOldAgentBytes, 0.9);
  RecordImage converted(kRosterRecordLength);
  // Writing the last slot first gives two agents the full 1400 bytes instead of 1395.
  if (count > 0) {
    // Every slot in full, the last agent's too.
    converted.PutSlot(7 * count, std::vector<uint8_t>(kRosterRecordLength, 0));
  }
  for (int64_t n = 1; n <= count; ++n) {
    auto agent = static_cast<int>(n);
    PutPlayerRecords(converted, agent, GetPlayerRecords(old, RosterLayout::kOld, agent));
  }
  converted.Save(path);
  league.AgentsLoaded = false;
}

}  // namespace huddle
