/*
 * Animates one resolved play. PlayVideo starts a run that has the builders fill tables of targets
 * per keyframe, in yards from the line of scrimmage, then turns them into picture distances and
 * moves the scene's markers and ball there in small frames shown on the stage. In a keyframe the
 * ball either flies to a computed target or follows its holder's marker. Builders, flights, random
 * shifts and closing sounds draw from the same dice, so an added or moved draw changes what
 * follows. The run also writes to the game: the flag that a play is showing and the line sounds.
 */
#include "display/video_driver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/dice.h"
#include "common/fixed_text.h"
#include "common/rounding.h"
#include "display/video_kicks.h"
#include "league/setup.h"
#include "model/game.h"

namespace huddle {
namespace {

constexpr int kWhistleCode = 8;
constexpr int kCheerCode = 6;
constexpr int kBigCheerCode = 7;

bool RunOrPass(const Game& g) {
  return g.PlayKind == 1 || g.PlayKind == 2;
}

// The ball's offset from the flight's reference to its centre on the markers, by side.
double SideOffset(const Game& g, double side1, double side2) {
  return g.OffenseSide == 1 ? side1 : side2;
}

}  // namespace

VideoScales ComputeVideoScales(const VideoSizes& sizes) {
  VideoScales s;
  // The picture is 120 yards long, the field and two end zones of 10: a width of 12000 gives 100
  // per yard.
  s.Yard = sizes.ImageWidth / 120.0;
  s.Lateral = 100.0 * sizes.WindowHeight / 10800.0;
  s.Sideline = 22;
  // The top edge of a marker centred on the picture, not the centre line itself, because targets
  // are compared with the markers' top edges.
  s.Middle = sizes.ImageHeight / 2.0 - sizes.MarkerHeight / 2.0;
  return s;
}

// A higher setting means a slower animation: 4 gives 0.01 seconds a frame, 40 gives 0.1.
double VideoFrameSeconds(int videoSpeed) {
  return videoSpeed * 0.0025;
}
double VideoEndPauseSeconds(int videoSpeed) {
  // The added 5 leaves a pause of 0.015 seconds even at setting 0.
  return (videoSpeed + 5) * 0.003;
}

int VideoDirection(const Game& g) {
  return g.OffenseSide == 1 ? 1 : -1;
}

double VideoScrimmageLine(const Game& g, double yard, double ballWidth, bool offenseMarker) {
  bool towardRight = g.OffenseSide == 1;
  // The receiving team's markers stand on the kicking team's side of the ball.
  if (offenseMarker && IsOneOf(g.PlayPhase, {"KICKOFF", "KICKRETURN"})) towardRight = !towardRight;
  // With 80 yards to goal and 100 per yard, the line is at 3000 going right, less the ball's width
  // so that the ball stays behind it, and at 9000 going left.
  if (towardRight) return yard * (110 - g.YardsToGoal) - ballWidth;
  return yard * (g.YardsToGoal + 10);
}

double VideoFramesPerKeyframe(const Game& g, const VideoPlay& play, int k) {
  const bool inAir = play.KeyBallInAir.At(k) == 1;
  // The tests run from general to special and a later one overrides an earlier one, so their order
  // counts. A short slant in the air takes 12, which the final factor makes 18 frames; a short out
  // takes 10 + 5, which makes 22.5.
  double n = 10;
  if (inAir) {
    if (g.PlayCall == "SHORT") {
      n = 10;
      if (g.PassRoute == "QUICK") n = 6;
      if (g.PassRoute == "SLANT" || g.PassRoute == "CROSS") n = 12;
    } else if (g.PlayCall == "LONG" || g.PlayCall == "FLEAFLKR") {
      n = 20;
    } else if (g.PlayCall == "BOMB") {
      n = 30;
    } else {
      n = 15;
    }
  }
  if (g.PlayKind == 2 && g.PassRoute == "OUT") n += 5;
  if (inAir && !g.PuntOutcome.empty()) n = 40;
  // Must follow the general punt line, which would otherwise set a blocked punt back to 40.
  if (inAir && g.PuntOutcome == "BK") n = 10;
  if (inAir && g.PlayCall == "EXTRAPOINT") n = 10;
  if (inAir && g.PlayKind == 4) n = g.YardsToGoal + 17;
  if (inAir && g.KickoffYards > 0) n = 40;
  // Not tied to the ball being in the air: a kickoff of 1 to 19 yards takes this pace in the
  // return keyframes too.
  if (g.KickoffYards >= 1 && g.KickoffYards <= 19) n = 15;
  return n * 1.5;
}

namespace {

// A thrown ball aimed at a marker of keyframe k: its spot on him, m twips beyond.
VideoSpot PassTarget(const Game& g, const VideoGeometry& geo, double ballWidth, int x, int y, double miss,
                     bool run) {
  const int d = VideoDirection(g);
  const VideoScales& sc = geo.scales;
  VideoSpot t;
  t.Left = VideoScrimmageLine(g, sc.Yard, ballWidth, true) + d * sc.Yard * (x + 1.5) + d * miss +
           SideOffset(g, 120, 145);
  t.Top = sc.Middle + d * sc.Lateral * y + 50;
  if (run) t.Top += 120.0 * d;
  return t;
}

double PlaceKickTop(const Game& g, const VideoGeometry& geo, Dice& dice, bool& blocked) {
  // The try after a touchdown keeps its result in another field than the field goal, with the same
  // codes.
  const ShortText& outcome = g.PlayPhase == "EXTRAPOINT" ? g.TryCall : g.FieldGoalOutcome;
  const double h = geo.sizes.GoalPostHeight / 2.0;
  const double c = geo.sizes.FieldPictureHeight / 2.0;
  blocked = false;
  if (outcome == "G") {
    const int r = RoundHalfEven(0.95 * h);
    return c + RollSpread(dice, r);
  }
  if (outcome == "M") {
    // A miss passes either side of the posts with equal chance, at least 35 clear of them. With
    // the centre at 1000 and a half height of 300, it crosses beyond 1335 or before 665.
    if (dice.RollDice(2) == 1) return c + h + 35 + dice.RollDice(100);
    return c - h - 35 - dice.RollDice(100);
  }
  if (outcome == "BK" || outcome == "K") blocked = true;
  return c;
}

}  // namespace

// Besides working out the flight this writes to the play: it fills in a carrier's missing target
// and, on punts, sends the returner to the ball. It must therefore run before the markers' steps
// of the same keyframe are measured.
VideoBallFlight VideoBallTarget(const Game& g, VideoPlay& play, const VideoGeometry& geo,
                                const VideoScene& scene, int k, Dice& dice) {
  const int d = VideoDirection(g);
  const VideoScales& sc = geo.scales;
  VideoBallFlight f;
  f.Start.Left = scene.Ball.Left + (g.OffenseSide == 1 ? 160 : 0);
  f.Start.Top = scene.Ball.Top + 40;
  const int carrier = play.BallCarrierSlot;

  if (RunOrPass(g)) {
    const bool intercepted = g.PassResult == "I";
    // Without a target the no-target mark itself would be taken for a yard number, so the
    // carrier's starting place is used.
    if (!intercepted && play.OffenseKeyX.At(k, carrier) == kNoTarget)
      play.OffenseKeyX.Set(k, carrier, play.OffenseKeyX.At(0, carrier));
    double miss = 0;
    if (g.PlayKind == 2 && g.PassResult == "X" && g.PassDropped != "Y") {
      miss = 300 + dice.RollDice(300);
      // An incomplete pass that was not dropped normally goes long. One in seven may fall short
      // instead, if it was deep enough: with a depth of 36, a roll of 5 makes 35 and the ball
      // comes down short.
      if (dice.RollDice(7) == 1 && 30 + dice.RollDice(10) < g.PassDepth) miss = -miss;
    }
    if (intercepted) {
      const int i = play.InterceptorMarker;
      f.Target = PassTarget(g, geo, scene.BallWidth, play.DefenseKeyX.At(k, i), play.DefenseKeyY.At(k, i),
                            miss, false);
    } else if (g.PassResult == "X" && g.PassDeflected == "Y") {
      // A deflected ball goes back to where it lay before the snap, an edge that Run saved before
      // anything moved.
      f.Target.Left = geo.RestRight + SideOffset(g, 60, -60);
      f.Target.Top = sc.Middle + 50;
    } else {
      // On these calls the ball first goes to the trick passer in keyframe 3; in other keyframes
      // it is aimed at the carrier.
      const bool trick = k == 3 && IsOneOf(g.PlayCall, {"WRPASS", "RBPASS", "TEPASS"});
      const int s = trick ? play.TrickPasserMarker : carrier;
      f.Target = PassTarget(g, geo, scene.BallWidth, play.OffenseKeyX.At(k, s), play.OffenseKeyY.At(k, s),
                            miss, g.PlayKind == 1);
    }
  } else if (g.PlayKind == 3) {
    // Counted from the ball's present place, which the snap has already moved to the kicker: a 40
    // yard punt flies 40 + 14 + 1.5 yards. A blocked one moves just the 1.5.
    double distance = g.KickDistance + 14;
    if (g.PuntOutcome == "TB") distance += 3 + dice.RollDice(5);
    if (g.PuntOutcome == "K" || g.PuntOutcome == "BK") distance = 0;
    f.Target.Left = scene.Ball.Left + d * sc.Yard * (1.5 + distance) + SideOffset(g, 60, 145);
    f.Target.Top = sc.Middle + d * sc.Lateral * play.PuntLandingY + 120.0 * d + 50;
    // The returner goes to where the ball comes down.
    int y = play.PuntLandingY - 2 * d + (g.DefenseSide == 2 ? 3 : 0);
    // Keeps the returner between the sidelines, 22 lateral units from the middle, even though the
    // ball itself goes out.
    if (g.PuntOutcome == "OB") y = std::clamp(y, -22, 22);
    play.DefenseKeyY.Set(3, 1, y);
    if (g.PuntOutcome == "TB") {
      const int back = dice.RollDice(5);
      // On a touchback he waits short of the goal line: with 60 yards to goal and a roll of 2 he
      // stands at 55.
      play.DefenseKeyX.Set(3, 1, g.YardsToGoal - back - 3);
    }
  } else if (g.PlayKind == 5) {
    double distance = g.KickoffYards - 1;
    if (g.DefenseSide == 1) distance -= 1;
    // The sign is reversed because in a kickoff the offence is the receiving side, so the ball
    // flies against its direction.
    f.Target.Left = scene.Ball.Left - d * sc.Yard * (1.5 + distance) + SideOffset(g, 60, 145);
    f.Target.Top = sc.Middle + d * sc.Lateral * play.KickoffLandingY + 120.0 * d + 50;
  } else if (g.PlayKind == 4 || g.PlayKind == 6) {
    bool blocked = false;
    f.Target.Top = PlaceKickTop(g, geo, dice, blocked) + 50;
    // Both places lie outside the picture, which is 120 yards wide, so a kick that is not blocked
    // flies out of view.
    f.Target.Left = g.OffenseSide == 2 ? -50 : sc.Yard * 125;
    // A blocked kick drops two yards behind the line, toward the kicker.
    if (blocked) f.Target.Left = VideoScrimmageLine(g, sc.Yard, scene.BallWidth, true) - d * sc.Yard * 2;
  } else {
    f.Target = f.Start;
  }
  return f;
}

// Puts the ball on its holder's marker. On false the ball has not been touched and stays where the
// last frame left it.
bool VideoCarriedBall(const Game& g, const VideoPlay& play, const VideoScene& scene, int k, VideoSpot& ball) {
  if (play.KeyframeCount <= 1) return false;
  const int holder = play.KeyBallHolder.At(k);
  if (holder <= 0 || holder > kVideoSlots) return false;
  double o = g.OffenseSide == 1 ? 160 : -120;
  const double defenseShift = g.DefenseSide == 1 ? 1 : -1;
  bool defense = false;
  if (g.PlayKind == 1 || g.PlayKind == 2 || g.PlayKind == 5) {
    // The holder is a bare slot number, and the play's course tells which team it means. With an
    // interception in keyframe 4, holder 7 is offence marker 7 in keyframe 3 and defence marker 7
    // from keyframe 4 on, unless the offence recovers a fumble.
    const bool intercepted =
        g.PassResult == "I" && play.InterceptionKeyframe > 0 && k >= play.InterceptionKeyframe;
    const bool fumbled = play.FumbleKeyframe > 0 && k >= play.FumbleKeyframe;
    const bool offenseRecovered = fumbled && g.FumbleOutcome == "O";
    const bool defenseRecovered = fumbled && g.FumbleOutcome == "D";
    defense = (intercepted || defenseRecovered) && !offenseRecovered;
    if (!defense) {
      if (intercepted) o += 240;
      if (offenseRecovered && g.OffenseSide == 2) o -= 240;
    } else {
      if (intercepted) o += 260 * defenseShift;
      if (defenseRecovered) o += 260 * defenseShift;
    }
  } else if (g.PlayKind == 3) {
    if (g.PuntOutcome != "RET" && g.PuntOutcome != "FC") return false;
    defense = true;
    o += 270 * defenseShift;
  } else {
    return false;  // place kicks only fly
  }
  const VideoSpot& m =
      defense ? scene.Defense[static_cast<size_t>(holder)] : scene.Offense[static_cast<size_t>(holder)];
  ball.Left = m.Left + o;
  ball.Top = m.Top + 40;
  return true;
}

// The crowd sides with the team on side 2: it cheers that team's long gains, scores and defensive
// successes, while other plays end with the whistle.
VideoClosingSound VideoClosingSounds(const Game& g, const SetupRecord& setup, Dice& dice) {
  VideoClosingSound out;
  bool whistle = true;
  bool cheer = false;
  const bool turnover = g.FumbleOutcome == "D" || g.PassResult == "I";
  if (RunOrPass(g)) {
    if (g.OffenseSide == 2) {
      // Whistle and cheer use separate rolls, so both or neither may sound. On a gain of 30, rolls
      // of 5 and 15 silence the whistle (30 > 25) without bringing the cheer (30 < 35).
      const int a = dice.RollDice(20);
      if (!turnover && (g.Touchdown == "Y" || g.YardsGained > 20 + a)) whistle = false;
      const int b = dice.RollDice(20);
      if (!turnover && (g.Touchdown == "Y" || g.YardsGained > 20 + b)) cheer = true;
    }
    if (g.DefenseSide == 2 && (turnover || g.PassResult == "K" || g.YardsGained < -3)) {
      whistle = false;
      cheer = true;
    }
  } else if (g.PlayKind == 3) {
    if (g.DefenseSide == 2 && (g.PuntOutcome == "BK" || (g.Touchdown == "Y" && g.FumbleOutcome != "O"))) {
      whistle = false;
      cheer = true;
    }
  } else if (g.PlayKind == 4) {
    if (g.OffenseSide == 2 && g.FieldGoalOutcome == "G") {
      whistle = false;
      cheer = true;
    }
  }
  // The sound settings are tested after the rolls, so switching sounds off does not change the
  // course of the dice.
  if (setup.WhistleSound == 0) whistle = false;
  if (setup.PbpSoundEffects == 0) return out;
  out.Whistle = whistle;
  out.Cheer = cheer;
  out.CheerCode = g.YardsGained > 50 && g.Touchdown == "Y" ? kBigCheerCode : kCheerCode;
  return out;
}

namespace {

// One animation run: the state the steps share.
class VideoRun {
 public:
  VideoRun(VideoContext& c, const VideoSizes& sizes, VideoScene& scene, VideoStage& stage, Dice& dice)
      : c_(c), g_(c.game), scene_(scene), stage_(stage), dice_(dice) {
    geo_.sizes = sizes;
  }

  VideoPlay Run();

 private:
  // Any step that meets a cell outside the tables or a missing marker is skipped.
  template <class Step>
  void Try(Step&& step) {
    // The steps passed here store their result last, so a skipped one leaves its starting value: a
    // marker stands still for the keyframe, or the frame count stays at its default.
    try {
      step();
    } catch (const VideoPathError&) {
    }
  }
  void WaitFrame() { stage_.Pause(VideoFrameSeconds(c_.setup.VideoSpeed)); }
  void Show(bool markers) { stage_.Show(scene_, markers); }
  void Build();
  void AnimateSnap();
  void Segment(int k);
  void CloseWithSound();
  double TargetLeft(bool offense, int x) const {
    return VideoScrimmageLine(g_, geo_.scales.Yard, scene_.BallWidth, offense) +
           VideoDirection(g_) * geo_.scales.Yard * x;
  }
  double TargetTop(int y) const { return geo_.scales.Middle + VideoDirection(g_) * geo_.scales.Lateral * y; }

  VideoContext& c_;
  Game& g_;
  VideoScene& scene_;
  VideoStage& stage_;
  Dice& dice_;
  VideoPlay play_;
  VideoGeometry geo_;
  double ballMarkerOffset_ = 0;
};

void VideoRun::Build() {
  VideoPlay& p = play_;
  // If no builder runs, the count stays 0; Run then raises it to 1 and no keyframe is animated.
  p.KeyframeCount = 0;
  VideoBuilders& b = c_.builders;
  const auto call = [&](const std::function<void(VideoPlay&, Dice&)>& builder) {
    if (builder) RunVideoBuilder([&] { builder(p, dice_); });
  };
  switch (g_.PlayKind) {
    case 1:
      call(b.Run);
      break;
    case 2:
      call(b.Pass);
      break;
    case 3:
      RunVideoBuilder([&] { BuildPuntVideo(g_, p, dice_); });
      break;
    case 4:
    case 6:
      RunVideoBuilder([&] { BuildKickVideo(g_, p); });
      break;
    case 5:
      RunVideoBuilder([&] { BuildKickoffVideo(g_, c_.KickoffSpot, p, dice_); });
      break;
    default:
      break;
  }
  // These run after the play's own builder and on the same play record, so their entries replace
  // or extend its paths.
  if (g_.FumbleOutcome == "D") call(b.DefenseReturn);
  if (g_.FumbleOutcome == "O") call(b.OffenseReturn);
  if (g_.SpecialFormation == 4) {  // single wing: the tailback takes the snap
    p.KeyBallHolder.Set(1, 1);
    p.KeyBallHolder.Set(2, 1);
  }
}

void VideoRun::AnimateSnap() {
  // A kickoff has no snap: the ball stays where the scene has it.
  if (g_.PlayKind == 5) return;
  int receiver = 6;
  if (g_.PlayKind == 4 || g_.PlayKind == 6 || g_.SpecialFormation == 5) receiver = 1;
  const VideoSpot& r = scene_.Offense[static_cast<size_t>(receiver)];
  const bool animated = g_.PlayKind >= 3 || g_.ShotgunOption == "Y" || g_.SpecialFormation == 5 ||
                        IsOneOf(g_.PlayCall, {"FAKERUN", "FAKERUN-KICKER", "FAKERUN-HOLDER"});
  if (animated) {
    const VideoSpot from{scene_.Ball.Left, scene_.Ball.Top + 40};
    const VideoSpot to{r.Left, r.Top + 30};
    for (int step = 1; step <= 10; ++step) {
      // Worked out from the saved start instead of the last step, so the tenth step lands exactly
      // on the receiver. When the snap is not animated, the ball goes to him in one move below.
      scene_.Ball.Left = from.Left + (to.Left - from.Left) * step / 10.0;
      scene_.Ball.Top = from.Top + (to.Top - from.Top) * step / 10.0;
      scene_.Border = VideoBallBorder::White;
      Show(false);
      WaitFrame();
    }
    scene_.Border = VideoBallBorder::Black;
  }
  ballMarkerOffset_ = g_.OffenseSide == 1 ? 183 : -183;
  scene_.Ball.Left = r.Left + ballMarkerOffset_;
  Show(false);
}

void VideoRun::Segment(int k) {
  VideoPlay& p = play_;
  if (c_.setup.PbpSoundEffects != 0) stage_.PlayLineSound(k);

  bool inAir = false;
  VideoSpot flight;
  Try([&] {
    if (p.KeyBallInAir.At(k) != 1) return;
    // Comes before the markers' steps, because on a punt it sets the returner's target for
    // keyframe 3.
    const VideoBallFlight f = VideoBallTarget(g_, p, geo_, scene_, k, dice_);
    flight = {f.Target.Left - f.Start.Left, f.Target.Top - f.Start.Top};
    inAir = true;
  });

  std::array<VideoSpot, kVideoSlots + 1> offense{};
  std::array<VideoSpot, kVideoSlots + 1> defense{};
  for (int i = 1; i <= kVideoSlots; ++i) {
    const size_t s = static_cast<size_t>(i);
    Try([&] {
      const int x = p.OffenseKeyX.At(k, i);
      const int y = p.OffenseKeyY.At(k, i);
      VideoSpot step;
      // Measured from where the marker stands now, not from the last target, so random shifts and
      // rounding left over from one keyframe are made up in the next.
      if (x != kNoTarget) step.Left = TargetLeft(true, x) - scene_.Offense[s].Left;
      // Offence markers sway in this direction even when they have a target; a defender sways just
      // when he has no lateral target.
      step.Left += RollSpread(dice_, 60);
      if (y != kNoTarget) {
        step.Top = TargetTop(y) - scene_.Offense[s].Top;
      } else {
        step.Top = RollSpread(dice_, 40);
        step.Top += RollSpread(dice_, 30);
        step.Left += RollSpread(dice_, 30);
      }
      offense[s] = step;
    });
    Try([&] {
      const int x = p.DefenseKeyX.At(k, i);
      const int y = p.DefenseKeyY.At(k, i);
      VideoSpot step;
      if (x != kNoTarget) step.Left = TargetLeft(false, x) - scene_.Defense[s].Left;
      if (y == kNoTarget) {
        step.Left += RollSpread(dice_, 50);
        step.Top = RollSpread(dice_, 30);
      } else {
        step.Top = TargetTop(y) - scene_.Defense[s].Top;
      }
      defense[s] = step;
    });
  }

  double n = 10 * 1.5;
  Try([&] { n = VideoFramesPerKeyframe(g_, p, k); });
  // The loop runs whole frames while each step is a share of n: at 22.5 there are 22 frames, so
  // markers end slightly short and the next target takes up the rest.
  const int frames = static_cast<int>(std::floor(n));
  for (int f = 1; f <= frames; ++f) {
    for (size_t s = 1; s <= static_cast<size_t>(kVideoSlots); ++s) {
      if (defense[s].Left != 0 || defense[s].Top != 0) {
        scene_.Defense[s].Left += defense[s].Left / n;
        scene_.Defense[s].Top += defense[s].Top / n;
      }
      if (offense[s].Left != 0 || offense[s].Top != 0) {
        scene_.Offense[s].Left += offense[s].Left / n;
        scene_.Offense[s].Top += offense[s].Top / n;
      }
    }
    // After the markers have moved, so that the ball sits on the holder's new place and does not
    // lag a frame behind.
    if (!inAir) Try([&] { VideoCarriedBall(g_, p, scene_, k, scene_.Ball); });
    if (k == p.FumbleKeyframe) scene_.Border = VideoBallBorder::Red;
    WaitFrame();
    if (inAir) {
      scene_.BallWidth = kVideoBallWidth;
      scene_.BallHeight = kVideoBallHeight;
      scene_.Ball.Left += flight.Left / n;
      scene_.Ball.Top += flight.Top / n;
      scene_.Border = VideoBallBorder::White;
    }
    // The flight turned the border white in this same frame, so the yellow has to be set after it,
    // as the catch is made.
    if (k == p.InterceptionKeyframe && f == frames) scene_.Border = VideoBallBorder::Yellow;
    // The ball is shown in each frame, the markers in every fifth up to frame 65.
    Show(f % 5 == 0 && f <= 65);
  }
  scene_.Border = VideoBallBorder::Black;
  scene_.BorderWidth = 1;
  scene_.BallWidth = kVideoBallWidth;
  scene_.BallHeight = kVideoBallHeight;
}

void VideoRun::CloseWithSound() {
  const VideoClosingSound sound = VideoClosingSounds(g_, c_.setup, dice_);
  // The sounds use the line after the last keyframe. Outside the table nothing is played.
  const int line = play_.KeyframeCount + 1;
  if (line < 0 || static_cast<size_t>(line) >= g_.LineSound.size()) return;
  if (sound.Whistle) {
    // The stage is asked for a line, so the code must be stored first. The cheer uses the same
    // entry, which is why the whistle is played before it is overwritten.
    g_.LineSound[static_cast<size_t>(line)] = kWhistleCode;
    stage_.PlayLineSound(line);
  }
  if (sound.Cheer) {
    g_.LineSound[static_cast<size_t>(line)] = static_cast<uint8_t>(sound.CheerCode);
    stage_.PlayLineSound(line);
  }
}

VideoPlay VideoRun::Run() {
  g_.ShowingPlay = 1;
  // Saved before the snap moves the ball, because a deflected pass later returns to this edge.
  geo_.RestRight = scene_.Ball.Left + scene_.BallWidth;
  // In other field views nothing is drawn and an empty play is returned, though the game is
  // already marked as showing a play.
  if (c_.setup.FieldView != 1) return play_;

  geo_.scales = ComputeVideoScales(geo_.sizes);
  for (int i = 0; i < 3; ++i) WaitFrame();
  play_ = StartVideoPlay(g_);
  play_.InterceptionKeyframe = 0;
  play_.FumbleKeyframe = 0;
  IdentifyVideoMarkers(g_, c_.lineups, play_);

  scene_.Border = VideoBallBorder::Black;
  Build();
  AnimateSnap();
  // Segment plays line sound 2 as it begins, so the code has to be in place before the loop.
  if (RunOrPass(g_) && g_.LineSound.size() > 2) g_.LineSound[2] = static_cast<uint8_t>(dice_.RollDice(2));
  play_.KeyframeCount = std::max(play_.KeyframeCount, 1);
  geo_.scales.Middle = ComputeVideoScales(geo_.sizes).Middle;

  // Keyframe 1 is the formation and the snap, so movement starts with 2. A count of 1 skips the
  // loop, but the closing sounds and pauses still follow.
  for (int k = 2; k <= play_.KeyframeCount && k <= kMaxVideoKeyframes; ++k) Segment(k);
  scene_.Border = VideoBallBorder::Black;

  const double back = g_.OffenseSide == 1 ? -1 : 1;  // toward the offence's own goal
  if (g_.PlayKind == 2 && g_.PassDropped == "Y") {
    for (int i = 0; i < 5; ++i) WaitFrame();
    scene_.Ball.Left += 500 * back;
    Show(false);
  }
  if (g_.PlayKind == 2 && g_.PassDeflected == "Y") {
    WaitFrame();
    scene_.Ball.Left += 1000 * back;
    Show(false);
  }
  CloseWithSound();
  if (g_.LeapIntoStands == 1) {
    WaitFrame();
    const int carrier = play_.BallCarrierSlot;
    if (carrier >= 1 && carrier <= kVideoSlots) {
      // Left 0 is the picture's edge, whichever way the offence was going.
      scene_.Offense[static_cast<size_t>(carrier)].Left = 0;  // over the wall behind the end zone
      Show(true);
    }
    WaitFrame();
    WaitFrame();
  }
  // A keyframe of 18 frames shows its markers last in frame 15, so this brings them to their final
  // places.
  Show(true);
  stage_.Pause(VideoEndPauseSeconds(c_.setup.VideoSpeed));
  stage_.Pause(0.25);
  // Cleared after the last sound has been requested, so that no code carries over into the next
  // play.
  g_.LineSound.fill(0);
  return play_;
}

}  // namespace

VideoPlay PlayVideo(VideoContext& context, const VideoSizes& sizes, VideoScene& scene, VideoStage& stage,
                    Dice& dice) {
  return VideoRun(context, sizes, scene, stage, dice).Run();
}

}  // namespace huddle
