// Windows through the fake host: placement on each screen, levels and the key window,
// covers on every screen, shortcuts after the views, frames that animate.

#include "agent/ui/window_host.hpp"

#include <gtest/gtest.h>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

const std::vector<Screen> kScreens{
    {0, {0, 0, 1440, 900}, {0, 25, 1440, 875}},
    {1, {1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}},
};

TEST(WindowHost, WindowsArePlacedInsideTheVisibleFrameOfTheirScreen) {
  struct Case {
    const char* name;
    WindowSpec spec;
    Rect expected;
  };
  const Case cases[] = {
      {"centred on the main screen", {.size = {400, 300}}, {520, 312.5, 400, 300}},
      {"centred on the second", {.size = {400, 300}, .screen = 1}, {2200, 390, 400, 300}},
      {"an unknown screen is the main one",
       {.size = {400, 300}, .screen = 7},
       {520, 312.5, 400, 300}},
      {"at an origin",
       {.size = {400, 300}, .screen = 1, .origin = Point{20, 30}},
       {1460, 30, 400, 300}},
      {"kept below the bar", {.size = {400, 300}, .origin = Point{0, 0}}, {0, 25, 400, 300}},
      {"kept on screen", {.size = {400, 300}, .origin = Point{1300, 800}}, {1040, 600, 400, 300}},
      {"shrunk to fit", {.size = {3000, 2000}}, {0, 25, 1440, 875}},
      {"a cover takes the whole screen",
       {.screen = 1, .fullScreenCover = true},
       {1440, 0, 1920, 1080}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeWindow(c.spec, screenFor(kScreens, c.spec.screen)), c.expected) << c.name;
}

TEST(WindowHost, LevelsStackAboveOrderAndTheKeyWindowFollowsClicks) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  const WindowId main = windows.open(Text("main"), {.title = "main"});
  const WindowId panel = windows.open(
      Text("panel"),
      {.kind = WindowKind::panel, .level = WindowLevel::floating, .becomesKey = false});
  const WindowId other = windows.open(Text("other"), {.title = "other"});
  EXPECT_EQ(windows.keyWindow(), other);
  EXPECT_EQ(windows.stackingOrder(), (std::vector<WindowId>{panel, other, main}));

  windows.click(main, {10, 10}, 0);
  EXPECT_EQ(windows.keyWindow(), main);
  EXPECT_EQ(windows.stackingOrder(), (std::vector<WindowId>{panel, main, other}));

  windows.close(main);
  EXPECT_FALSE(windows.keyWindow());
  EXPECT_FALSE(windows.isOpen(main));
  EXPECT_EQ(windows.views(main), nullptr);
}

TEST(WindowHost, CoversTakeEveryScreenAndTheMainOneIsKey) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  const WindowId below = windows.open(Text("app"), {});
  const auto covers = coverScreens(
      windows, [](const Screen& s) { return Text("cover " + std::to_string(s.index)); });
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_EQ(windows.frame(covers[0]), kScreens[0].frame);
  EXPECT_EQ(windows.frame(covers[1]), kScreens[1].frame);
  EXPECT_EQ(windows.window(covers[1]).spec.level, WindowLevel::screenSaver);
  EXPECT_EQ(windows.keyWindow(), covers[0]);
  EXPECT_EQ(windows.stackingOrder().back(), below);
  EXPECT_EQ(windows.views(covers[1])->size(), (Size{1920, 1080}));
}

TEST(WindowHost, ShortcutsRunWhenNoViewTakesTheKey) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  std::vector<std::string> ran;
  WindowId id = 0;
  // Closing the window its key came to, from inside that key.
  windows.addShortcut({.key = "w", .command = true}, [&] {
    ran.push_back("close");
    windows.close(id);
  });
  windows.addShortcut({.key = "x"}, [&] { ran.push_back("host x"); });
  id = windows.open(Text("field").modifier(focusable()).modifier(onKeyPress([&](const KeyPress& k) {
    if (k.key != "x") return false;
    ran.push_back("view x");
    return true;
  })),
                    {.size = {200, 100}});
  EXPECT_TRUE(windows.key({.key = "Tab"}));  // focus the field
  EXPECT_TRUE(windows.key({.key = "x"}));
  EXPECT_TRUE(windows.key({.key = "w", .command = true}));
  EXPECT_FALSE(windows.key({.key = "q", .command = true}));
  EXPECT_EQ(ran, (std::vector<std::string>{"view x", "close"}));
  EXPECT_FALSE(windows.isOpen(id));
}

TEST(WindowHost, AFrameShowsTheAnimationUnderWay) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  auto wide = std::make_shared<bool>(false);
  const WindowId id = windows.open(GeometryReader([wide](const GeometryProxy&) {
                                     return View(Color::black())
                                         .frame(*wide ? 100 : 50, 10)
                                         .frame({.maxWidth = infinity,
                                                 .maxHeight = infinity,
                                                 .alignment = Alignment::topLeading()});
                                   }),
                                   {.size = {200, 100}});
  auto width = [&](double now) {
    for (const auto& item : windows.frameOf(id, now))
      if (auto* fill = std::get_if<FillItem>(&item.content)) {
        const Rect b = fill->path.bounds();
        return item.transform.apply({b.maxX(), 0}).x - item.transform.apply({b.x, 0}).x;
      }
    return -1.0;
  };
  EXPECT_EQ(width(0), 50);
  windows.views(id)->withAnimation(Animation::linear(1), [&] { *wide = true; });
  windows.views(id)->setSize({200, 100});
  EXPECT_EQ(width(0), 50);
  EXPECT_NEAR(width(0.5), 75, 1e-9);
  EXPECT_EQ(width(2), 100);
}

}  // namespace
