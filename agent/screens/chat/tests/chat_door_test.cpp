// The chat room's door: each layer's look by state and motion, its fade's timing, the switch
// telling only of real changes, and a closed layer taking no presses.

#include "agent/screens/chat/chat_door.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/chat/chat_opening_motion.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using Part = MVChatOpeningPart;
using Motion = MVChatOpening::Motion;
using ui::Query;

TEST(ChatDoorTest, ClosedLayersMoveApartUnlessMotionIsReduced) {
  struct Case {
    Part part;
    bool open;
    Motion motion;
    MVChatOpening::Look look;
  };
  // Closed, the header and the feed shift in opposite directions (-18 and 26), the foot shrinks to
  // 0.97 and the floor stays where it is. Reduced motion drops the shift and the shrinking but
  // still hides the layer and refuses presses, so a closed header then looks like a closed floor.
  const Case cases[] = {
      {Part::header, false, Motion::full, {1, -18, 0, false}},
      {Part::feed, false, Motion::full, {1, 26, 0, false}},
      {Part::foot, false, Motion::full, {0.97, 0, 0, false}},
      {Part::floor, false, Motion::full, {1, 0, 0, false}},
      {Part::header, false, Motion::reduced, {1, 0, 0, false}},
      {Part::foot, false, Motion::reduced, {1, 0, 0, false}},
      {Part::feed, true, Motion::full, {1, 0, 1, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(MVChatOpening::look(c.part, c.open, c.motion), c.look);
}

TEST(ChatDoorTest, EachLayerFadesOnItsOwnTiming) {
  struct Case {
    Part part;
    bool open;
    double duration;
    double delay;
  };
  // Opening starts with the floor at once and the feed at 0.033, ending at 0.143. Closing runs the
  // other way: the feed starts at 0.032, the foot at 0.078 and the floor last, at 0.094, ending at
  // 0.230.
  const Case cases[] = {{Part::floor, true, 0.054, 0},      {Part::feed, true, 0.110, 0.033},
                        {Part::floor, false, 0.136, 0.094}, {Part::feed, false, 0.098, 0.032},
                        {Part::foot, false, 0.104, 0.078},  {Part::header, true, 0.092, 0.025}};
  for (const auto& c : cases) {
    const ui::Animation a = MVChatOpening::fade(c.part, c.open, Motion::full);
    EXPECT_EQ(a.curve, ui::Animation::Curve::linear);
    EXPECT_NEAR(a.duration, c.duration, 1e-12);
    EXPECT_NEAR(a.delay, c.delay, 1e-12);
  }
  // With reduced motion the feed's own duration and delay give way to one plain ease-out of 0.15.
  const ui::Animation still = MVChatOpening::fade(Part::feed, true, Motion::reduced);
  EXPECT_EQ(still, ui::Animation::easeOut(0.15));
}

TEST(ChatDoorTest, TheSwitchTellsOnlyOfChangesAndAClosedLayerTakesNoPresses) {
  auto door = std::make_shared<MVChatDoor>(false);
  int told = 0;
  const auto sub = door->subscribe([&] { ++told; });
  int pressed = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::View(MVChatOpeningMotion{
          .content = ui::Button("Send", [&] { ++pressed; }), .door = door, .part = Part::foot}),
      {.size = {200, 100}});
  // A closed layer's button cannot be hit, so the tap itself reports false.
  EXPECT_FALSE(h.tap(Query::label("Send")));
  door->setOpen(true);
  // Opening an open door is no change, so the subscriber must have been told once and not twice.
  door->setOpen(true);
  EXPECT_EQ(told, 1);
  h.update();
  // Lets the opening fade run out between two updates before the button is pressed again.
  f.clock.advance(1);
  h.update();
  h.tap(Query::label("Send"));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace MarvaneChat
