// The desktop-only keyboard shortcut.

#include "agent/kit/challenge/parts/wide_shortcut.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// Sends Command+Return through the real input path and counts the button's action. The layout is
// set in the environment, which is where the modifier looks for it, so the same button answers
// once in the wide layout and not at all on the phone.
TEST(WideShortcutTest, TheShortcutHoldsInTheDesktopLayoutOnly) {
  for (const MVLayout layout : {MVLayout::phone, MVLayout::wide}) {
    ui::testkit::ViewFixture f;
    int sent = 0;
    ui::EnvironmentValues env;
    env.set<mvLayout>(layout);
    ui::Harness h = f.show(ui::Button("Send", [&] { ++sent; })
                               .modifier(mvWideShortcut({.key = "Return", .command = true})),
                           {.environment = env});
    h.input().key({.key = "Return", .command = true});
    h.update();
    EXPECT_EQ(sent, layout == MVLayout::wide ? 1 : 0);
  }
}

}  // namespace
}  // namespace MarvaneDesign
