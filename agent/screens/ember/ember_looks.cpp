/*
 * Translates the kit's faces, gestures and story looks into the mascot's own moods, poses and
 * view. The mappings are pure switches without shared state, and emberView() combines two of them
 * with the stage and jump count taken straight from the look. A new enum case needs its own
 * branch, or it falls through to happy or idle.
 */
#include "agent/screens/ember/ember_looks.hpp"

namespace MarvaneEmber {

using MarvaneDesign::stories::MVFace;
using MarvaneDesign::stories::MVGesture;

EmberMood emberMood(MVFace face) {
  switch (face) {
    case MVFace::happy:
      return EmberMood::happy;
    case MVFace::joy:
      return EmberMood::joy;
    case MVFace::excited:
      return EmberMood::excited;
    case MVFace::surprised:
      return EmberMood::surprised;
    case MVFace::thinking:
      return EmberMood::thinking;
    case MVFace::calm:
      return EmberMood::calm;
    case MVFace::sad:
      return EmberMood::sad;
    case MVFace::caring:
      return EmberMood::caring;
    case MVFace::worried:
      return EmberMood::worried;
    case MVFace::proud:
      return EmberMood::proud;
    case MVFace::love:
      return EmberMood::love;
    case MVFace::oops:
      return EmberMood::oops;
    case MVFace::firm:
      return EmberMood::firm;
    case MVFace::determined:
      return EmberMood::determined;
    case MVFace::wonder:
      return EmberMood::wonder;
    case MVFace::watch:
      return EmberMood::watch;
    case MVFace::hopeful:
      return EmberMood::hopeful;
  }
  // Reached only by a value without a case above. With no default label, a compiler that checks
  // enum switches can point out a missing case.
  return EmberMood::happy;
}

// Stage-up faces are a separate enum with five cases, so this overload must be kept in step on its
// own.
EmberMood emberMood(MarvaneDesign::MVStageUpBeat::Face face) {
  using Face = MarvaneDesign::MVStageUpBeat::Face;
  switch (face) {
    case Face::happy:
      return EmberMood::happy;
    case Face::surprised:
      return EmberMood::surprised;
    case Face::determined:
      return EmberMood::determined;
    case Face::excited:
      return EmberMood::excited;
    case Face::joy:
      return EmberMood::joy;
  }
  return EmberMood::happy;
}

EmberPose emberPose(MVGesture gesture) {
  switch (gesture) {
    case MVGesture::idle:
      return EmberPose::idle;
    case MVGesture::cheer:
      return EmberPose::cheer;
    case MVGesture::point:
      return EmberPose::point;
    case MVGesture::stop:
      return EmberPose::stop;
    case MVGesture::hug:
      return EmberPose::hug;
    case MVGesture::think:
      return EmberPose::think;
    case MVGesture::heart:
      return EmberPose::heart;
    case MVGesture::wave:
      return EmberPose::wave;
  }
  // An unlisted gesture ends in the resting pose.
  return EmberPose::idle;
}

EmberView emberView(const MarvaneDesign::stories::MVEmberLook& look) {
  // The fields that a look does not carry are written out, so a story's mascot does not depend on
  // the view's defaults.
  return EmberView{.mood = emberMood(look.face),
                   .stage = look.stage,
                   .pose = emberPose(look.gesture),
                   .wear = EmberWear::none,
                   .still = false,
                   .jumps = look.jumps,
                   .waves = 0,
                   .hellos = 0,
                   .inRoom = false,
                   .standIn = false};
}

}  // namespace MarvaneEmber
