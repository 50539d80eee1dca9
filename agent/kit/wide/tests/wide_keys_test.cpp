// The round key's circle and label, and the window hooks: the refresh a page publishes,
// the open-in-new-window item and the exit command.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/kit/wide/wide_round_key.hpp"
#include "agent/kit/wide/wide_sidebar_foot.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The key's frame is a 28-point square, but its hit area is the circle inside it, radius 14 around
// (14, 14). The point (1, 1) is about 18.4 from that centre, so it lies in the frame yet misses
// the circle and the count stays 0.
TEST(WideRoundKey, OnlyTheCircleTakesClicksAndItKeeps28Points) {
  ui::testkit::ViewFixture f;
  int runs = 0;
  ui::Harness h = f.show(
      ui::View(MVWideRoundKey{.glyph = "xmark", .label = "Close", .action = [&] { ++runs; }}),
      {.size = {200, 200}});
  h.update();
  EXPECT_EQ(h.get(Query::label("Close")).frame().size(), (ui::Size{28, 28}));
  // Raw points go through the router because the test is about where a click lands; looking the
  // key up by its label would not show the corner being refused.
  ui::InputRouter input(h.host());
  input.pointerDown({1, 1}, 0);  // the square's corner, outside the circle
  input.pointerUp({1, 1}, 0);
  EXPECT_EQ(runs, 0);
  input.pointerDown({14, 14}, 0);
  input.pointerUp({14, 14}, 0);
  EXPECT_EQ(runs, 1);
}

TEST(WideCommands, APagePublishesItsRefreshOnlyWithAnAction) {
  ui::testkit::Fixture f;
  // The environment holds a plain pointer to this sink, so it is declared before both harnesses
  // and outlives them.
  MVRefreshSink sink;
  int refreshed = 0;
  ui::EnvironmentValues env;
  env.set<mvRefresh>(&sink);
  // An empty action leaves the sink empty. This check has to come before the second page is shown,
  // since both pages share the one sink and the second fills it.
  ui::Harness none(mvFocusedRefresh(ui::Text("page"), {}), f.options({100, 100}, env));
  none.update();
  EXPECT_FALSE(sink.current());
  ui::Harness page(mvFocusedRefresh(ui::Text("page"), [&] { ++refreshed; }),
                   f.options({100, 100}, env));
  page.update();
  // An assertion rather than an expectation, because the next line dereferences the current
  // refresh and must not run on an empty one.
  ASSERT_TRUE(sink.current());
  sink.current()->run();
  EXPECT_EQ(refreshed, 1);
}

TEST(WideCommands, TheExitCommandReachesItsView) {
  ui::testkit::Fixture f;
  int backs = 0;
  ui::Harness h(mvExitCommand(ui::Text("thread"), [&] { ++backs; }), f.options({100, 100}));
  h.update();
  // A true result means the key press was handled in the view tree; the count then shows that it
  // ran this view's action once.
  EXPECT_TRUE(h.key(ui::cancelActionKey()));
  EXPECT_EQ(backs, 1);
}

TEST(WideSidebarFoot, APickedAccountGreysInAnInactiveWindow) {
  using Look = MVWideSidebarAccount::Look;
  // Hovering is set as well, so the inactive window's grey is shown to win over both the pick and
  // the pointer. The two lines after it take the flags' defaults: picked gives the brand tint and
  // an untouched look gives no fill.
  EXPECT_EQ(
      MVWideSidebarAccount::fill(Look{.picked = true, .windowActive = false, .hovering = true}),
      MVColor::line);
  EXPECT_EQ(MVWideSidebarAccount::fill(Look{.picked = true}), MVColor::brandTint);
  EXPECT_EQ(MVWideSidebarAccount::fill(Look{}), ui::Color::clear());
  ui::testkit::Fixture f;
  ui::EnvironmentValues inactive;
  inactive.set<mvWindowActive>(false);
  const MVWideSidebarAccount row{.title = "Sam", .picked = true, .action = [] {}};
  // The same row is shown twice and just the window's state differs, so the change of ink comes
  // from the environment. The second harness sets nothing, which counts as an active window.
  ui::Harness off(row, f.options({240, 52}, inactive));
  off.update();
  EXPECT_EQ(off.get(Query::text("Sam")).textColor()->hex(), "#19171F");
  ui::Harness on(row, f.options({240, 52}));
  on.update();
  EXPECT_EQ(on.get(Query::text("Sam")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(on.get(Query::kind("button")).frame().height, 52);
}

TEST(WideSidebarFoot, TheAppsRowSpeaksItsStores) {
  using S = MVWideSidebarAppsRow::Store;
  // No stores gives an empty string, with no stray separator; two stores are joined by a comma and
  // a space, in the order given.
  EXPECT_EQ(MVWideSidebarAppsRow::spokenStores({}), "");
  EXPECT_EQ(MVWideSidebarAppsRow::spokenStores(
                {{S::Platform::android, "Google Play"}, {S::Platform::iPhone, "App Store"}}),
            "Google Play, App Store");
  ui::testkit::Fixture f;
  int runs = 0;
  // The list repeats one store on purpose: two equal entries must draw a single name. The row is
  // then found by its title's label and runs its action once when tapped.
  ui::Harness h(MVWideSidebarAppsRow{.title = "Get the apps",
                                     .stores = {{S::Platform::android, "Google Play"},
                                                {S::Platform::android, "Google Play"}},
                                     .action = [&] { ++runs; }},
                f.options({400, 52}));
  h.update();
  EXPECT_EQ(h.count(Query::text("Google Play")), 1u);  // each store once
  h.tap(Query::label("Get the apps"));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace MarvaneDesign
