// The mascot's looks: the two vocabularies in their order, and looks compared field by field.

#include "agent/kit/stories/story_looks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace MarvaneDesign::stories {
namespace {

using MarvaneCore::EmberStage;

TEST(StoryLooks, FacesAndGesturesListEveryCaseInOrder) {
  EXPECT_EQ(kAllFaces.front(), MVFace::happy);
  EXPECT_EQ(kAllFaces.back(), MVFace::hopeful);
  EXPECT_EQ(kAllGestures.front(), MVGesture::idle);
  EXPECT_EQ(kAllGestures.back(), MVGesture::wave);
  // The array type fixes how many entries there are, not which; comparing each case's number with
  // its index finds a swapped or repeated entry. If joy and excited changed places, index 1 would
  // hold 2 and fail.
  for (std::size_t i = 0; i < kAllFaces.size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(kAllFaces[i]), i);
  for (std::size_t i = 0; i < kAllGestures.size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(kAllGestures[i]), i);
  EXPECT_EQ(std::string(name(MVFace::determined)), "determined");
  EXPECT_EQ(std::string(name(MVGesture::heart)), "heart");
}

TEST(StoryLooks, EveryFieldTellsLooksApart) {
  const MVEmberLook base{MVFace::happy, MVGesture::idle, EmberStage::spark, 0};
  EXPECT_EQ(base, (MVEmberLook{MVFace::happy, MVGesture::idle, EmberStage::spark, 0}));
  // Each entry changes one field of base, in field order, so an equality that skipped a field
  // would fail on that entry.
  const MVEmberLook others[] = {
      {MVFace::joy, MVGesture::idle, EmberStage::spark, 0},
      {MVFace::happy, MVGesture::cheer, EmberStage::spark, 0},
      {MVFace::happy, MVGesture::idle, EmberStage::glow, 0},
      {MVFace::happy, MVGesture::idle, EmberStage::spark, 1},
  };
  std::unordered_set<MVEmberLook> seen{base};
  for (const auto& o : others) {
    EXPECT_NE(base, o);
    seen.insert(o);
  }
  // That is base plus the four others: the set reaches 5 only if no two are equal, since equality
  // decides even where hashes collide.
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace MarvaneDesign::stories
