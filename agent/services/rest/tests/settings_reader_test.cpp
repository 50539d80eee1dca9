#include "agent/services/rest/settings_reader.hpp"

#include <gtest/gtest.h>

#include "platform/a11y/testing/fake_accessible_desktop.hpp"

namespace MarvaneRest {
namespace {

using platform::a11y::ElementSpec;
using platform::a11y::FakeAccessibleDesktop;
using platform::a11y::Role;
using platform::a11y::ScreenRect;

ElementSpec text(std::string id, std::string name = "") {
  return {.role = Role::staticText, .identifier = std::move(id), .name = std::move(name)};
}

ElementSpec settingsWindow(std::vector<ElementSpec> split, std::vector<ElementSpec> extra = {}) {
  ElementSpec window{.role = Role::window, .frame = ScreenRect{100, 50, 800, 600}};
  window.children = {{.role = Role::group,
                      .children = {{.role = Role::splitGroup, .children = std::move(split)}}}};
  for (auto& child : extra) window.children.push_back(std::move(child));
  window.focused = true;
  return window;
}

ElementSpec sidebar(ScreenRect frame = {100, 50, 200, 600}) {
  ElementSpec list{.role = Role::list, .frame = frame};
  list.children = {
      {.role = Role::textField, .value = std::string()},
      {.role = Role::row, .children = {text("", "Bluetooth")}},
      {.role = Role::row,
       .selected = true,
       .children = {text("", "Network"), text("network-icon")}},
  };
  return list;
}

ElementSpec pageOf(ScreenRect frame) {
  return {.role = Role::group,
          .frame = frame,
          .children = {{.role = Role::toggleButton, .identifier = "proxy-switch", .value = 0.0},
                       {.role = Role::checkBox, .identifier = "vpn-check", .value = 1.0},
                       {.role = Role::staticText, .identifier = "title", .name = "Proxy"},
                       {.role = Role::textField, .identifier = "host", .value = std::string("x")}}};
}

std::optional<SettingsReader::Read> readFirst(FakeAccessibleDesktop& desktop) {
  return SettingsReader::read(desktop.focusedWindow(7));
}

TEST(SettingsReader, ReadsThePaneThePageAndItsFrame) {
  FakeAccessibleDesktop desktop;
  desktop.setWindows(
      7, {settingsWindow({sidebar(), {.role = Role::splitter}, pageOf({100, 50, 800, 600})},
                         {{.role = Role::dialog, .children = {text("sheet-id", "Sheet text")}}})});
  const auto read = readFirst(desktop);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->reading.pane, "Network");
  EXPECT_EQ(read->sidebar, (std::set<std::string>{"Bluetooth", "Network", "network-icon"}));
  EXPECT_FALSE(read->searching);
  EXPECT_EQ(read->reading.ids,
            (std::set<std::string>{"host", "proxy-switch", "sheet-id", "title", "vpn-check"}));
  EXPECT_EQ(read->reading.off, std::set<std::string>{"proxy-switch"});
  EXPECT_EQ(read->reading.texts, (std::set<std::string>{"Proxy", "Sheet text"}));
  // The page spans the whole window: its frame starts at the sidebar's right edge.
  EXPECT_EQ(read->pageFrame, ui::Rect(300, 50, 600, 600));
}

TEST(SettingsReader, FramesAndSearches) {
  FakeAccessibleDesktop desktop;
  auto side = sidebar();
  side.children[0].value = std::string("vpn");
  desktop.setWindows(7, {settingsWindow({side,
                                         {.role = Role::splitter},
                                         pageOf({300, 50, 90, 600}),
                                         pageOf({300, 50, 600, 600})})});
  auto read = readFirst(desktop);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->searching);
  EXPECT_EQ(read->pageFrame, ui::Rect(300, 50, 600, 600));  // the last child measured
  // A page reaching 100 points or less past the sidebar is used as it is.
  desktop.setWindows(
      7, {settingsWindow({sidebar(), {.role = Role::splitter}, pageOf({100, 50, 300, 600})})});
  EXPECT_EQ(readFirst(desktop)->pageFrame, ui::Rect(100, 50, 300, 600));
}

TEST(SettingsReader, NoSplitViewNoReading) {
  FakeAccessibleDesktop desktop;
  desktop.setWindows(7, {settingsWindow({sidebar()})});
  EXPECT_FALSE(readFirst(desktop));
  // A split pane without a divider: the sidebar first, then the page.
  desktop.setWindows(7, {settingsWindow({sidebar(), pageOf({300, 50, 600, 600})})});
  ASSERT_TRUE(readFirst(desktop));
  EXPECT_EQ(readFirst(desktop)->reading.pane, "Network");
  EXPECT_EQ(readFirst(desktop)->reading.off, std::set<std::string>{"proxy-switch"});
  // Five levels down is too deep to look.
  ElementSpec deep = settingsWindow({sidebar(), {.role = Role::splitter}, pageOf({0, 0, 9, 9})});
  for (int i = 0; i < 3; ++i) deep.children = {{.role = Role::group, .children = deep.children}};
  desktop.setWindows(7, {deep});
  EXPECT_FALSE(readFirst(desktop));
}

}  // namespace
}  // namespace MarvaneRest
