// The round key's circle and label, and the window hooks: the refresh a page publishes,
// the open-in-new-window item and the exit command.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/kit/wide/wide_round_key.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(WideRoundKey, OnlyTheCircleTakesClicksAndItKeeps28Points) {
  ui::testkit::Fixture f;
  int runs = 0;
  ui::Harness h(
      ui::View(MVWideRoundKey{.glyph = "xmark", .label = "Close", .action = [&] { ++runs; }})
          .frame(200, 200, ui::Alignment::topLeading()),
      f.options({200, 200}));
  h.update();
  EXPECT_EQ(h.get(Query::label("Close")).frame().size(), (ui::Size{28, 28}));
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
  MVRefreshSink sink;
  int refreshed = 0;
  ui::EnvironmentValues env;
  env.set<mvRefresh>(&sink);
  ui::Harness none(mvFocusedRefresh(ui::Text("page"), {}), f.options({100, 100}, env));
  none.update();
  EXPECT_FALSE(sink.current());
  ui::Harness page(mvFocusedRefresh(ui::Text("page"), [&] { ++refreshed; }),
                   f.options({100, 100}, env));
  page.update();
  ASSERT_TRUE(sink.current());
  sink.current()->run();
  EXPECT_EQ(refreshed, 1);
}

TEST(WideCommands, TheExitCommandReachesItsView) {
  ui::testkit::Fixture f;
  int backs = 0;
  ui::Harness h(mvExitCommand(ui::Text("thread"), [&] { ++backs; }), f.options({100, 100}));
  h.update();
  EXPECT_TRUE(h.key(ui::cancelActionKey()));
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace MarvaneDesign
