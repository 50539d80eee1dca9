#include "platform/a11y/testing/fake_accessible_desktop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::a11y {
namespace {

ElementSpec settingsWindow() {
  return {.role = Role::window,
          .name = "Settings",
          .frame = ScreenRect{40, 30, 480, 320},
          .children = {{.role = Role::splitGroup,
                        .children = {{.role = Role::staticText,
                                      .identifier = "pane.network",
                                      .value = std::string("Network"),
                                      .selected = true},
                                     {.role = Role::toggleButton,
                                      .identifier = "background-switch-Marvane",
                                      .value = 0.0,
                                      .frame = ScreenRect{200, 40, 0, 20}}}}},
          .focused = true};
}

TEST(FakeAccessibleDesktop, ServesTheTreeOfEachProcessAndItsFocusedWindow) {
  FakeAccessibleDesktop desktop;
  desktop.setWindows(7, {{.role = Role::dialog, .name = "Sheet"}, settingsWindow()});
  ASSERT_EQ(desktop.windows(7).size(), 2u);
  EXPECT_TRUE(desktop.windows(8).empty());
  ASSERT_NE(desktop.focusedWindow(7), nullptr);
  EXPECT_EQ(desktop.focusedWindow(7)->name(), "Settings");
  EXPECT_EQ(desktop.focusedWindow(8), nullptr);

  const auto split = desktop.focusedWindow(7)->children().at(0)->children();
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[0]->identifier(), "pane.network");
  EXPECT_TRUE(split[0]->selected());
  EXPECT_EQ(split[1]->value(), ElementValue(0.0));
  EXPECT_EQ(split[1]->roleName(), "toggleButton");
  EXPECT_FALSE(split[1]->frame().has_value()) << "no area, no frame, as on the desktop";

  desktop.setUsable(false);
  EXPECT_FALSE(desktop.usable());
  EXPECT_TRUE(desktop.windows(7).empty());
  EXPECT_EQ(desktop.focusedWindow(7), nullptr);
}

TEST(FakeAccessibleDesktop, CountsEveryReadSoAReadersWalkCanBeMeasured) {
  FakeAccessibleDesktop desktop;
  desktop.setWindows(7, {settingsWindow()});
  const auto window = desktop.windows(7).at(0);
  const auto before = desktop.reads();
  for (const auto& child : window->children()) child->role();  // 1 + 1
  EXPECT_EQ(desktop.reads() - before, 2u);

  // Handles keep the tree they came from after the test replaces it.
  desktop.setWindows(7, {});
  EXPECT_EQ(window->name(), "Settings");
}

}  // namespace
}  // namespace platform::a11y
