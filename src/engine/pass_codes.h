#pragma once

// The pass play's call and codes as the pass result and the pass yardage read them, and the
// defence's call, depth and coverage as the run yardage reads them: a pass used to compare its call
// with some seventy texts and its route, coverage and defensive call with dozens more in each
// formula. A formula classifies them when it starts and again after any step of its own that
// rewrites them. The classifiers are static: each formula's file keeps its own copy, which the
// compiler folds into the formula (a shared copy measured slower).

#include <cstdint>
#include <string_view>

#include "engine/pass_codes_read.h"

namespace huddle {

// The calls the pass formulas tell apart. Any other call (an unknown one, or a run's) is kOther,
// which every step reads as the plain pass.
enum class PassCall : uint8_t {
  kOther,
  kSecondary,
  kShort,
  kScreen,
  kMedium,
  kAverage,
  kPass,
  kLong,
  kBomb,
  kFleaFlicker,
  kReverseFleaFlicker,
  kHailMary,
  kHookAndLadder,
  kRbPass,
  kTePass,
  kWrPass,
  kPassToQb,
  kDoublePass,
  kFakePass,
  kFakePassHolder,
  kTrickPass,
  kOddPass,
  kDeflectLong,
  kDeflectQuarterback,
};

// The routes, coverages, depths and defensive calls the pass formulas tell apart; kOther for the
// rest.
enum class RouteCode : uint8_t {
  kOther,
  kCross,
  kSlant,
  kHitch,
  kSeam,
  kIsolate,
  kFlat,
  kOut,
  kPost,
  kFade,
  kLadder,
  kShovel,
  kSlugo,
  kQuick,
  kFly,
  kIn,
};
enum class CoverageCode : uint8_t { kOther, kMan, kZone };
enum class DepthCode : uint8_t { kOther, kTight, kLoose };
enum class DefenseCallCode : uint8_t { kOther, kPass, kPrevent, kRun, kGoalLine, kBasic, kRunStuff };

// Each text is read once, by its length first; the steps compare small numbers. The text is
// taken as its own type: a game's codes are short texts, whose compares with a literal fold into a
// length byte and a word, where a view's go through memcmp.
template <class Text>
static inline PassCall ClassifyPassCall(const Text& call) {
  switch (call.size()) {
    case 4:
      return call == "PASS"   ? PassCall::kPass
             : call == "LONG" ? PassCall::kLong
             : call == "BOMB" ? PassCall::kBomb
                              : PassCall::kOther;
    case 5:
      return call == "SHORT" ? PassCall::kShort : PassCall::kOther;
    case 6:
      return call == "MEDIUM"   ? PassCall::kMedium
             : call == "SCREEN" ? PassCall::kScreen
             : call == "RBPASS" ? PassCall::kRbPass
             : call == "TEPASS" ? PassCall::kTePass
             : call == "WRPASS" ? PassCall::kWrPass
                                : PassCall::kOther;
    case 7:
      return call == "AVERAGE"   ? PassCall::kAverage
             : call == "ODDPASS" ? PassCall::kOddPass
                                 : PassCall::kOther;
    case 8:
      return call == "FLEAFLKR"   ? PassCall::kFleaFlicker
             : call == "HAILMARY" ? PassCall::kHailMary
             : call == "HOOK&LAD" ? PassCall::kHookAndLadder
             : call == "PASSTOQB" ? PassCall::kPassToQb
             : call == "FAKEPASS" ? PassCall::kFakePass
             : call == "DEFLECTL" ? PassCall::kDeflectLong
                                  : PassCall::kOther;
    case 9:
      return call == "SECONDARY"   ? PassCall::kSecondary
             : call == "TRICKPASS" ? PassCall::kTrickPass
             : call == "DEFLECTQB" ? PassCall::kDeflectQuarterback
                                   : PassCall::kOther;
    case 10:
      return call == "DOUBLEPASS" ? PassCall::kDoublePass : PassCall::kOther;
    case 15:
      return call == "REVERSEFLEAFLKR"   ? PassCall::kReverseFleaFlicker
             : call == "FAKEPASS-HOLDER" ? PassCall::kFakePassHolder
                                         : PassCall::kOther;
    default:
      return PassCall::kOther;
  }
}

template <class Text>
static inline RouteCode ClassifyRoute(const Text& route) {
  switch (route.size()) {
    case 2:
      return route == "IN" ? RouteCode::kIn : RouteCode::kOther;
    case 3:
      return route == "OUT" ? RouteCode::kOut : route == "FLY" ? RouteCode::kFly : RouteCode::kOther;
    case 4:
      return route == "SEAM"   ? RouteCode::kSeam
             : route == "FLAT" ? RouteCode::kFlat
             : route == "POST" ? RouteCode::kPost
             : route == "FADE" ? RouteCode::kFade
                               : RouteCode::kOther;
    case 5:
      return route == "CROSS"   ? RouteCode::kCross
             : route == "SLANT" ? RouteCode::kSlant
             : route == "HITCH" ? RouteCode::kHitch
             : route == "SLUGO" ? RouteCode::kSlugo
             : route == "QUICK" ? RouteCode::kQuick
                                : RouteCode::kOther;
    case 6:
      return route == "LADDER"   ? RouteCode::kLadder
             : route == "SHOVEL" ? RouteCode::kShovel
                                 : RouteCode::kOther;
    case 7:
      return route == "ISOLATE" ? RouteCode::kIsolate : RouteCode::kOther;
    default:
      return RouteCode::kOther;
  }
}

template <class Text>
static inline DefenseCallCode ClassifyDefenseCall(const Text& call) {
  return call == "PASS"        ? DefenseCallCode::kPass
         : call == "RUN"       ? DefenseCallCode::kRun
         : call == "BASIC"     ? DefenseCallCode::kBasic
         : call == "PREVENT"   ? DefenseCallCode::kPrevent
         : call == "GOALLINE"  ? DefenseCallCode::kGoalLine
         : call == "RUN-STUFF" ? DefenseCallCode::kRunStuff
                               : DefenseCallCode::kOther;
}

template <class Text>
static inline CoverageCode ClassifyCoverage(const Text& coverage) {
  return coverage == "MAN"    ? CoverageCode::kMan
         : coverage == "ZONE" ? CoverageCode::kZone
                              : CoverageCode::kOther;
}

// "SHORT" and "TIGHT" play the receivers tight, "DEEP" and "LOOSE" loose.
template <class Text>
static inline DepthCode ClassifyDepth(const Text& depth) {
  return depth == "SHORT" || depth == "TIGHT"  ? DepthCode::kTight
         : depth == "DEEP" || depth == "LOOSE" ? DepthCode::kLoose
                                               : DepthCode::kOther;
}

}  // namespace huddle
