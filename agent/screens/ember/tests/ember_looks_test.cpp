/*
 * Checks the mapping from the stories' faces, gestures and looks to the mascot's own moods, poses
 * and view. Faces and gestures are walked through the full lists of the design side and compared
 * index by index with tables written here, so a case added there without a row here fails on the
 * size. A whole look is then turned into a view, to see which values are carried over and which
 * stay at rest.
 */
#include "agent/screens/ember/ember_looks.hpp"

#include <gtest/gtest.h>

#include <string>

namespace MarvaneEmber {
namespace {

using MarvaneDesign::stories::MVEmberLook;
using MarvaneDesign::stories::MVFace;
using MarvaneDesign::stories::MVGesture;

// Each case goes to the mascot's case of the same name, whatever the order of either list.
TEST(EmberLooks, FacesAndGesturesBecomeTheCasesOfTheSameName) {
  // Written in the order of kAllFaces, because the loop pairs the two by index; a face that moves
  // in that list must move here too.
  const EmberMood moods[] = {EmberMood::happy,     EmberMood::joy,        EmberMood::excited,
                             EmberMood::surprised, EmberMood::thinking,   EmberMood::calm,
                             EmberMood::sad,       EmberMood::caring,     EmberMood::worried,
                             EmberMood::proud,     EmberMood::love,       EmberMood::oops,
                             EmberMood::firm,      EmberMood::determined, EmberMood::wonder,
                             EmberMood::watch,     EmberMood::hopeful};
  // An ASSERT, as the loop below indexes both lists up to this size and must not run when they
  // differ.
  ASSERT_EQ(std::size(moods), MarvaneDesign::stories::kAllFaces.size());
  for (std::size_t i = 0; i < std::size(moods); ++i)
    EXPECT_EQ(emberMood(MarvaneDesign::stories::kAllFaces[i]), moods[i])
        << MarvaneDesign::stories::name(MarvaneDesign::stories::kAllFaces[i]);

  // Paired by index with kAllGestures, under the same rule as the moods.
  const EmberPose poses[] = {EmberPose::idle, EmberPose::cheer, EmberPose::point, EmberPose::stop,
                             EmberPose::hug,  EmberPose::think, EmberPose::heart, EmberPose::wave};
  ASSERT_EQ(std::size(poses), MarvaneDesign::stories::kAllGestures.size());
  for (std::size_t i = 0; i < std::size(poses); ++i)
    EXPECT_EQ(emberPose(MarvaneDesign::stories::kAllGestures[i]), poses[i])
        << MarvaneDesign::stories::name(MarvaneDesign::stories::kAllGestures[i]);

  using Face = MarvaneDesign::MVStageUpBeat::Face;
  // The faces of a stage-up beat are named one by one, as no list is walked for them.
  EXPECT_EQ(emberMood(Face::happy), EmberMood::happy);
  EXPECT_EQ(emberMood(Face::surprised), EmberMood::surprised);
  EXPECT_EQ(emberMood(Face::determined), EmberMood::determined);
  EXPECT_EQ(emberMood(Face::excited), EmberMood::excited);
  EXPECT_EQ(emberMood(Face::joy), EmberMood::joy);
}

// Mood, pose, stage and the jump count come from the look; the rest must show a mascot that moves,
// wears nothing and has no greeting under way.
TEST(EmberLooks, AStorysLookMakesAMovingMascotWearingNothing) {
  const EmberView v = emberView(MVEmberLook{MVFace::wonder, MVGesture::point, EmberStage::glow, 3});
  EXPECT_EQ(v.mood, EmberMood::wonder);
  EXPECT_EQ(v.pose, EmberPose::point);
  EXPECT_EQ(v.stage, EmberStage::glow);
  EXPECT_EQ(v.jumps, 3);
  EXPECT_EQ(v.wear, EmberWear::none);
  EXPECT_FALSE(v.still);
  // Added up so that one check covers both counts.
  EXPECT_EQ(v.waves + v.hellos, 0);
  EXPECT_FALSE(v.inRoom);
  EXPECT_FALSE(v.standIn);
}

}  // namespace
}  // namespace MarvaneEmber
