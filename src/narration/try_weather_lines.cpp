/*
 * Turns a try, the weather and the wind into play-by-play lines. The Describe functions hand the
 * matching Tell function to narration::Tell, and the Tell functions pick phrases by rolls and by
 * the state of the game. The try also writes its outcome back to the game, while weather and wind
 * read the game and add text.
 */
#include <cctype>
#include <cstdlib>
#include <string>

#include "common/fixed_text.h"
#include "narration/play_description.h"
#include "narration/teller.h"

namespace huddle {

namespace narration {

void TellTry(Teller& t) {
  Game& g = t.g;
  g.PbpLines.assign(1, std::string());
  g.PbpLineCount = 0;
  g.LineSound.fill(0);
  const bool two = g.TryCall == "TRYTWO";
  if (two) {
    t.Add(t.Roll(10) <= 2 ? t.Phrase(97) : "they're going for two");
  } else {
    t.Add(g.KickerName + " " + t.Phrase(179));
    t.AddBlank();
  }
  if (!two) return;
  if (g.PlayKind == 1) TellRun(t);
  if (g.PlayKind == 2) TellPass(t);
  const bool made = g.YardsGained >= 2;
  if (made) g.Touchdown = "Y";
  t.Add(t.Phrase(made ? 100 : 101));
  t.Spot(0);
  // This replaces the call tested at the top, so telling the same try a second time would take the
  // kick branch.
  g.TryCall = made ? "2YES" : "2NO";
}

void TellWeather(Teller& t) {
  if (t.ShortPlayByPlay()) return;
  Game& g = t.g;
  const int32_t w = WindSpeedOf(g.GameWind);
  const std::string& rain = g.GamePrecipitation;
  {
    // Both rolls are made before the wind is looked at, so a calm game uses as many rolls as a
    // windy one.
    const int32_t reach = t.Roll(30) + 10;
    const bool drawn = t.OneIn(5);
    if (w > reach && drawn) t.Add(t.Phrase(145));
  }
  {
    const int32_t quarter = t.Roll(3);
    const bool drawn = t.OneIn(10);
    if (g.Quarter > quarter && drawn) {
      if (rain == "Light Rain") {
        t.Add(t.Phrase(123));
      } else if (rain == "Rain") {
        t.Add(t.Phrase(t.OneIn(3) ? 125 : 123));
      } else if (rain == "Heavy Rain") {
        t.Add(t.Phrase(125));
      } else if (rain == "Light Snow") {
        t.Add(t.Phrase(124));
      } else if (rain == "Snow") {
        t.Add(t.Phrase(t.OneIn(3) ? 126 : 124));
      } else if (rain == "Heavy Snow") {
        t.Add(t.Phrase(126));
      }
    }
  }
  {
    const int32_t quarter = t.Roll(3);
    if (g.Quarter > quarter && IsOneOf(rain, {"Rain", "Heavy Rain", "Snow", "Heavy Snow"}))
      t.Add(t.Phrase(146));
  }
  {
    const int32_t reach = t.Roll(10) + 20;
    const bool drawn = t.OneIn(7);
    if (w > reach && drawn) t.Add(t.Phrase(145));
  }
  {
    const int32_t late = t.Roll(200) + 200;
    const bool drawn = t.OneIn(3);
    // The gap must exceed 20 points: 35-14 qualifies, 34-14 does not.
    if (g.GameClock < late && std::abs(g.Score[1] - g.Score[2]) > 20 && drawn) t.Add(t.Phrase(128));
  }
}

void TellWind(Teller& t) {
  Game& g = t.g;
  const int32_t w = WindSpeedOf(g.GameWind);
  const int32_t reach = t.Roll(10) + 20;
  if (w > reach) t.Add(t.Phrase(145));
  const bool with = g.WindSign == "+";
  // Just these exact speeds have a line about direction; 25, for instance, gets none. Any sign but
  // "+" takes the second phrase.
  if (w == 10 || w == 15) {
    if (t.Roll(10) <= 4) t.Add(t.Phrase(with ? 131 : 134));
  } else if (w == 20 || w == 30 || w == 40) {
    if (t.Roll(10) <= 8) t.Add(t.Phrase(with ? 132 : 135));
  }
}

}  // namespace narration

int32_t WindSpeedOf(std::string_view gameWind) {
  int32_t speed = 0;
  // Reads at most two leading digits: "15 mph" gives 15, "5 mph" stops at the space and gives 5,
  // and empty text gives 0.
  for (char c : gameWind.substr(0, 2)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    speed = speed * 10 + (c - '0');
  }
  return speed;
}

void DescribeTry(Session& session) {
  narration::Tell(session, narration::TellTry);
}
void DescribeWeather(Session& session) {
  narration::Tell(session, narration::TellWeather);
}
void DescribeWind(Session& session) {
  narration::Tell(session, narration::TellWind);
}

}  // namespace huddle
