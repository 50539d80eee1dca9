// The equatable view: its body runs again only when its value changes, while the views it
// made keep their own state and still follow it.

#include "agent/ui/equatable_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// A counter inside the kept subtree, with state of its own.
struct KeptCounter {
  std::string name;
  View body(Context& ctx) const {
    static constexpr StateKey<int> kTaps{"taps"};
    auto taps = ctx.state(kTaps, 0);
    return Button(Text(name + " " + std::to_string(taps.get())),
                  [taps] { taps.set(taps.get() + 1); });
  }
};

// A screen whose `other` state changes without touching the equatable view's value, and
// whose `name` state is that value.
struct KeptScreen {
  std::shared_ptr<int> bodies;
  View body(Context& ctx) const {
    static constexpr StateKey<int> kOther{"other"};
    static constexpr StateKey<std::string> kName{"name"};
    auto other = ctx.state(kOther, 0);
    auto name = ctx.state(kName, std::string("fern"));
    const std::string shown = name.get();
    auto count = bodies;
    return VStack({EquatableView(shown,
                                 [count, shown] {
                                   ++*count;
                                   return View(KeptCounter{shown});
                                 }),
                   Text("other " + std::to_string(other.get())),
                   Button("Other", [other] { other.set(other.get() + 1); }),
                   Button("Rename", [name] { name.set("moss"); }),
                   Button("Same name", [name] { name.set(name.get()); })});
  }
};

TEST(EquatableView, TheBodyRunsAgainOnlyWhenTheValueChanges) {
  testkit::Fixture f;
  auto bodies = std::make_shared<int>(0);
  Harness h(KeptScreen{bodies}, f.options({300, 300}));
  h.update();
  ASSERT_EQ(*bodies, 1);
  h.tap(Query::label("Other"));
  h.update();
  EXPECT_TRUE(h.find(Query::text("other 1")));
  EXPECT_EQ(*bodies, 1);  // the screen was built again, the kept body not
  EXPECT_TRUE(h.find(Query::text("fern 0")));
  h.tap(Query::label("Same name"));
  h.update();
  EXPECT_EQ(*bodies, 1);
  h.tap(Query::label("Rename"));
  h.update();
  EXPECT_EQ(*bodies, 2);
  EXPECT_TRUE(h.find(Query::text("moss 0")));
}

TEST(EquatableView, ViewsItMadeKeepTheirStateAndFollowIt) {
  testkit::Fixture f;
  auto bodies = std::make_shared<int>(0);
  Harness h(KeptScreen{bodies}, f.options({300, 300}));
  h.update();
  h.tap(Query::text("fern 0"));
  h.update();
  EXPECT_TRUE(h.find(Query::text("fern 1")));  // its own state shows, the body not run
  h.tap(Query::label("Other"));
  h.update();
  EXPECT_TRUE(h.find(Query::text("fern 1")));
  EXPECT_EQ(*bodies, 1);
}

}  // namespace
