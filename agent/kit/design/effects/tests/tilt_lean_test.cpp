// Taking part in the shared lean: users counted, the lean reset by the last to leave.

#include "agent/kit/design/effects/tilt_lean.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(TiltReader, TheLastUserToLeaveResetsTheLean) {
  MVTiltReader reader;
  int notices = 0;
  auto sub = reader.subscribe([&] { ++notices; });
  reader.join();
  reader.join();
  reader.setLean(0.4);
  reader.setLean(0.4);  // the same value tells nobody
  EXPECT_EQ(notices, 1);
  // Two users have joined, so this stop only lowers the count; the lean has to survive for the one
  // who stays.
  reader.stop();
  EXPECT_EQ(reader.users(), 1);
  EXPECT_EQ(reader.lean(), 0.4);
  reader.stop();
  EXPECT_EQ(reader.users(), 0);
  EXPECT_EQ(reader.lean(), 0);
  reader.stop();  // below one stays at zero
  EXPECT_EQ(reader.users(), 0);
}

// Two leaning views whose flags a test changes by setting another Bench as the root, which
// switches one view on or off while the other stays.
struct Bench {
  bool first = true;
  bool second = true;
  ui::View body(ui::Context&) const {
    return ui::VStack({mvTiltLean(ui::Text("A"), first), mvTiltLean(ui::Text("B"), second)});
  }
};

// The test and both views share one reader through the environment, so its count shows directly
// how many views have joined.
class TiltLeanTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  std::shared_ptr<MVTiltReader> reader = std::make_shared<MVTiltReader>();
  ui::EnvironmentValues env(bool reduceMotion = false, bool active = true) {
    ui::EnvironmentValues e;
    e.reduceMotion = reduceMotion;
    e.set<MVTiltReaderKey>(reader);
    e.set<mvSceneActive>(active);
    return e;
  }
};

TEST_F(TiltLeanTest, ViewsJoinAndLeaveAsTheyAreEnabled) {
  ui::Harness h(Bench{}, f.options({200, 200}, env()));
  EXPECT_EQ(reader->users(), 2);
  reader->setLean(1);
  // Only B leaves: the count falls from 2 to 1 and the lean stays 1. A is still drawn turned and
  // shifted, while B returns to the identity transform.
  h.host().setRoot(Bench{true, false});
  h.update();
  EXPECT_EQ(reader->users(), 1);
  EXPECT_EQ(reader->lean(), 1);
  EXPECT_NE(h.get(ui::Query::text("A")).drawTransform(), ui::Transform{});
  EXPECT_EQ(h.get(ui::Query::text("B")).drawTransform(), ui::Transform{});
  // Now the last view leaves as well, and its stop() puts the lean back to 0.
  h.host().setRoot(Bench{false, false});
  h.update();
  EXPECT_EQ(reader->users(), 0);
  EXPECT_EQ(reader->lean(), 0);
  h.host().setRoot(Bench{false, true});
  h.update();
  EXPECT_EQ(reader->users(), 1);
}

TEST_F(TiltLeanTest, ReduceMotionAndAnInactiveSceneStopTheLean) {
  ui::Harness h(Bench{}, f.options({200, 200}, env()));
  EXPECT_EQ(reader->users(), 2);
  h.host().setEnvironment(env(/*reduceMotion=*/true));
  h.update();
  EXPECT_EQ(reader->users(), 0);
  // One reason to stand still replaces the other, so the views never want to run in between and
  // the count stays at 0.
  h.host().setEnvironment(env(false, /*active=*/false));
  h.update();
  EXPECT_EQ(reader->users(), 0);
  h.host().setEnvironment(env());
  h.update();
  EXPECT_EQ(reader->users(), 2);
}

TEST_F(TiltLeanTest, AtRestTheViewIsDrawnUpright) {
  ui::Harness h(Bench{}, f.options({200, 200}, env()));
  EXPECT_EQ(h.get(ui::Query::text("A")).drawTransform(), ui::Transform{});
}

TEST_F(TiltLeanTest, ViewsThatGoAwayLeaveTheReader) {
  {
    ui::Harness h(Bench{}, f.options({200, 200}, env()));
    // The empty root removes both views, and the count is read while the harness is still alive.
    // That ties the 0 to the views' own disappearing and not to the end of the host.
    h.host().setRoot(ui::EmptyView());
    h.update();
    EXPECT_EQ(reader->users(), 0);
  }
}

}  // namespace
}  // namespace MarvaneDesign
