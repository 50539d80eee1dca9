// The live side position (writes that change it, positions that are not numbers) and the
// holds a view keeps while it is on screen and active.

#include "agent/kit/threads/side_swipe.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// Drives the two halves of side swiping: a position that notifies its observers, and holds tied to
// a view's life on screen. The position is tested by successive writes to one object. The holds
// are tested by replacing the root of one running harness, so the same view turns active, turns
// inactive, leaves and returns. The page's holds reach the view through the environment, and each
// change takes effect during the update that follows it.
TEST(SideProgress, TellsOnlyOfChangesAndNeverHoldsAPositionThatIsNotANumber) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  MVSideProgress progress(nan);
  EXPECT_FALSE(progress.value());
  int told = 0;
  auto sub = progress.subscribe([&] { ++told; });
  struct Step {
    std::optional<double> write;
    std::optional<double> value;
    int told;
  } steps[] = {{0.4, 0.4, 1},
               {0.4, 0.4, 1},
               {0.6, 0.6, 2},
               {nan, std::nullopt, 3},
               {nan, std::nullopt, 3},
               {inf, std::nullopt, 3},
               {std::nullopt, std::nullopt, 3},
               {1, 1, 4}};
  // The steps build on each other, and `told` is a running total. The first nan turns 0.6 into
  // none and is heard as the third change. The next nan, the infinity and the empty write all
  // become none again, so the count stays at 3 until 1 arrives.
  for (const Step& s : steps) {
    progress.setValue(s.write);
    EXPECT_EQ(progress.value(), s.value);
    EXPECT_EQ(told, s.told);
  }
}

// The state of the menu on the test page: whether it is in the tree at all, and the flag it is
// given. The defaults are a menu that is shown but holds nothing.
struct Holding {
  bool shown = true;
  bool active = false;
};

TEST(SideSwipeHold, HoldsWhileShownAndActiveAndLetsGoOnLeaving) {
  ui::testkit::ViewFixture f;
  auto holds = std::make_shared<MVSideSwipeHolds>();
  ui::EnvironmentValues env;
  env.set<mvSideSwipeHolds>(holds);
  // The menu is left out of the children when not shown, which is what makes it disappear.
  const auto page = [](Holding h) {
    std::vector<ui::View> children{ui::Text("page")};
    if (h.shown) children.push_back(mvSideSwipeHold(ui::Text("menu"), h.active));
    return ui::VStack(std::move(children));
  };
  ui::Harness h = f.show(page({}), {.environment = env});
  h.update();
  EXPECT_FALSE(holds->isHeld());  // shown inactive
  struct Step {
    Holding holding;
    bool held;
  } steps[] = {{{true, true}, true},
               {{true, false}, false},
               {{true, true}, true},
               {{false, true}, false},
               {{true, true}, true}};
  // Turning active or inactive in place goes through onChange. The fourth step removes the menu
  // while its flag is still true, so only onDisappear can release the hold, and the last step
  // takes it again through onAppear.
  for (const Step& s : steps) {
    h.host().setRoot(f.placed(page(s.holding)));
    h.update();
    EXPECT_EQ(holds->isHeld(), s.held) << s.holding.shown << s.holding.active;
  }
  // Another page's holds are its own.
  auto other = std::make_shared<MVSideSwipeHolds>();
  ui::EnvironmentValues otherEnv;
  otherEnv.set<mvSideSwipeHolds>(other);
  ui::Harness second = f.show(page({}), {.environment = otherEnv});
  second.update();
  EXPECT_FALSE(other->isHeld());
  // The last step left the first page held, so the two checks would differ from these if the pages
  // shared their holds.
  EXPECT_TRUE(holds->isHeld());
}

TEST(SideSwipeHold, OutsideAPageItDoesNothing) {
  ui::testkit::ViewFixture f;
  // Without holds in the environment the default is null, and the view's content is returned
  // unwrapped.
  ui::Harness h = f.show(mvSideSwipeHold(ui::Text("menu"), true));
  EXPECT_EQ(h.get(ui::Query::text("menu")).linesShown(), std::vector<std::string>{"menu"});
}

}  // namespace
}  // namespace MarvaneDesign
