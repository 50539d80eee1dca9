#pragma once

// The mascot from the kit's vocabularies: the stories' faces, gestures and looks, and the
// faces of the stage-up page, each case to the mascot's case of the same name.
//
//   ui::View kip = emberView(MVEmberLook{MVFace::wonder, MVGesture::point, EmberStage::spark, 0});
//   EmberMood m = emberMood(beat.face);   // a stage-up beat's face

#include "agent/kit/moments/stage_up_timeline.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/screens/ember/ember_view.hpp"

namespace MarvaneEmber {

EmberMood emberMood(MarvaneDesign::stories::MVFace face);
EmberMood emberMood(MarvaneDesign::MVStageUpBeat::Face face);
EmberPose emberPose(MarvaneDesign::stories::MVGesture gesture);

// A story's mascot: its look's face, gesture, stage and jumps; nothing worn, moving, no
// waves or hellos, not in the room, no stand-in.
EmberView emberView(const MarvaneDesign::stories::MVEmberLook& look);

}  // namespace MarvaneEmber
