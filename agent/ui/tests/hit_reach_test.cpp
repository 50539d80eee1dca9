// Hit areas that reach outside a view's frame and past its parents' frames, cut by clips.

#include <gtest/gtest.h>

#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

TEST(HitReach, AContentShapeReachesPastItsParentsFramesUnlessAClipCutsIt) {
  // A 60-wide block, then a 20-point button whose hit shape reaches 8 points out on every
  // side, in a 20-point column: the reach lies over the block beside it.
  struct Case {
    bool clipped;
    Point at;
    bool hitsButton;
  } cases[] = {
      {false, {55, 30}, true},   // in the reach, over the block, outside the column
      {false, {52, 13}, true},   // the reach's corner
      {false, {51, 30}, false},  // just past the reach: the block
      {false, {70, 30}, true},   // on the button itself
      {false, {85, 30}, true},   // past the column on the other side, still in the reach
      {true, {55, 30}, false},   // the column clips: its reach stops at its edge
      {true, {70, 30}, true},
  };
  for (const auto& c : cases) {
    testkit::ViewFixture f;
    int taps = 0;
    View column = VStack({Button(View(Color::black()).frame(20, 20), [&taps] {
                            ++taps;
                          }).contentShape(Rectangle().inset(-8))});
    if (c.clipped) column = column.clipped();
    Harness h =
        f.show(HStack({.spacing = 0}, {View(Color::rgb(0.5, 0.5, 0.5)).frame(60, 60), column}),
               {.size = {200, 200}});
    const Node* hit = h.host().hitTest(c.at);
    ASSERT_TRUE(hit) << c.at.x << "," << c.at.y;
    h.host().tap(*hit);
    EXPECT_EQ(taps, c.hitsButton ? 1 : 0) << c.at.x << "," << c.at.y << " clipped " << c.clipped;
  }
}

TEST(HitReach, APressAndReleaseInTheReachRunTheButtonAndShowItPressed) {
  testkit::ViewFixture f;
  int taps = 0;
  // The reach is the label's, as a button style gives it: the press finds the button around it.
  Harness h = f.show(Button(View(Color::black()).frame(20, 20).contentShape(Rectangle().inset(-8)),
                            [&taps] { ++taps; })
                         .padding(20),
                     {.size = {100, 100}});
  InputRouter input(h.host());
  input.pointerDown({30, 46}, 0);  // 6 below the button, in its reach
  input.pointerUp({30, 46}, 0.1);
  EXPECT_EQ(taps, 1);
  input.pointerDown({30, 46}, 1);
  input.pointerUp({30, 49}, 1.1);  // let go past the reach: nothing runs
  EXPECT_EQ(taps, 1);
}

}  // namespace
