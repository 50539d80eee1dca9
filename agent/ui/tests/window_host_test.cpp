// Windows through the fake host: placement on each screen, levels and the key window,
// covers on every screen, shortcuts after the views, frames that animate.

#include "agent/ui/window_host.hpp"

#include <gtest/gtest.h>

#include <set>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// The two screens share one coordinate space, the second starting where the first ends, at x 1440.
// The first loses 25 points at its top to the bar, so its visible frame differs from its whole
// one. The second has the same rectangle for both.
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
  // The numbers follow from the screens above. Centred on the main screen, x is (1440 - 400) / 2 =
  // 520 and y is 25 + (875 - 300) / 2 = 312.5, while a popup ignores the bar and gets (900 - 300)
  // / 2 = 300. An origin counts from its screen's corner, so 20 on the second becomes 1460. A
  // window reaching past the edge is pushed back: 1300 becomes 1440 - 400 = 1040.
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
      {"a popup stands exactly at its origin, over the bar",
       {.size = {3000, 300}, .kind = WindowKind::popup, .origin = Point{-10, 5}},
       {-10, 5, 3000, 300}},
      {"a popup without an origin is centred on the whole screen",
       {.size = {400, 300}, .kind = WindowKind::popup},
       {520, 300, 400, 300}},
      {"a popup cover takes the whole screen",
       {.kind = WindowKind::popup, .screen = 1, .fullScreenCover = true},
       {1440, 0, 1920, 1080}},
  };
  // An expectation that fails does not end the loop, so one run reports all the wrong rows, by
  // name.
  for (const auto& c : cases)
    EXPECT_EQ(placeWindow(c.spec, screenFor(kScreens, c.spec.screen)), c.expected) << c.name;
}

TEST(WindowHost, LevelsStackAboveOrderAndTheKeyWindowFollowsClicks) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  const WindowId main = windows.open(Text("main"), {.title = "main"});
  // Opened between two ordinary windows, so its place in front must come from its level and not
  // from being the newest.
  const WindowId panel = windows.open(
      Text("panel"),
      {.kind = WindowKind::panel, .level = WindowLevel::floating, .becomesKey = false});
  const WindowId other = windows.open(Text("other"), {.title = "other"});
  EXPECT_EQ(windows.keyWindow(), other);
  // The order is read from front to back.
  EXPECT_EQ(windows.stackingOrder(), (std::vector<WindowId>{panel, other, main}));

  // A click raises a window within its own level: main passes other but stays behind the floating
  // panel.
  windows.click(main, {10, 10}, 0);
  EXPECT_EQ(windows.keyWindow(), main);
  EXPECT_EQ(windows.stackingOrder(), (std::vector<WindowId>{panel, main, other}));

  // Closing the key window hands the keyboard to no other window, although two are still open. The
  // closed id stays usable as a question: it is not open and has no views.
  windows.close(main);
  EXPECT_FALSE(windows.keyWindow());
  EXPECT_FALSE(windows.isOpen(main));
  EXPECT_EQ(windows.views(main), nullptr);
}

TEST(WindowHost, CoversTakeEveryScreenAndTheMainOneIsKey) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  const WindowId below = windows.open(Text("app"), {});
  // The ids come back in the order of the screens, which the checks by index below rely on.
  const auto covers = coverScreens(
      windows, [](const Screen& s) { return Text("cover " + std::to_string(s.index)); });
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_EQ(windows.frame(covers[0]), kScreens[0].frame);
  EXPECT_EQ(windows.frame(covers[1]), kScreens[1].frame);
  EXPECT_EQ(windows.window(covers[1]).spec.level, WindowLevel::screenSaver);
  EXPECT_EQ(windows.keyWindow(), covers[0]);
  EXPECT_EQ(windows.stackingOrder().back(), below);
  // The views are laid out at the size of their own screen, not that of the main one.
  EXPECT_EQ(windows.views(covers[1])->size(), (Size{1920, 1080}));
}

// A blocking cover holds the keyboard while it is up, whichever window is key; ordered out
// it lets go, and ordered in again it takes it back with its views as they were.
TEST(WindowHost, ABlockingCoverHoldsTheKeyboardUntilItIsOrderedOut) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  std::vector<std::string> keys;
  // `who` is copied into the handler because the handler outlives this call; `keys` is shared by
  // reference and outlives the windows' use of it.
  const auto taking = [&](std::string who) {
    return Text(who).modifier(focusable()).modifier(onKeyPress([&keys, who](const KeyPress& k) {
      keys.push_back(who + " " + k.key);
      return true;
    }));
  };
  const WindowId app = windows.open(taking("app"), {});
  const auto covers = coverScreens(
      windows, [&](const Screen& s) { return taking("cover " + std::to_string(s.index)); },
      WindowLevel::screenSaver, CoverKind::blocking);
  ASSERT_EQ(covers.size(), 2u);
  for (WindowId c : covers) {
    EXPECT_EQ(windows.window(c).spec.kind, WindowKind::popup);
    EXPECT_TRUE(windows.window(c).spec.aboveFullScreen);
    EXPECT_TRUE(windows.window(c).spec.allWorkspaces);
  }
  // One cover is enough to hold the keyboard, so the second does not ask for it.
  EXPECT_TRUE(windows.window(covers[0]).spec.grabsKeyboard);
  EXPECT_FALSE(windows.window(covers[1]).spec.grabsKeyboard);

  windows.makeKey(app);  // the app asks for the keyboard; the grab keeps it
  // Tab gives the focus to the cover's text and never reaches its handler, which is why it is
  // missing from the recorded keys.
  EXPECT_TRUE(windows.key({.key = "Tab"}));
  EXPECT_TRUE(windows.key({.key = "Return"}));
  windows.orderOut(covers[0]);
  windows.orderOut(covers[1]);
  // Ordered out is not closed: the window is hidden and leaves the stacking order, but its id and
  // views live on.
  EXPECT_FALSE(windows.isVisible(covers[0]));
  EXPECT_TRUE(windows.isOpen(covers[0]));
  EXPECT_EQ(windows.stackingOrder(), std::vector<WindowId>{app});
  windows.makeKey(app);
  EXPECT_TRUE(windows.key({.key = "Tab"}));
  EXPECT_TRUE(windows.key({.key = "a"}));
  windows.orderFront(covers[0]);
  // No Tab comes first here: the cover's text still has the focus it got before it was ordered
  // out.
  EXPECT_TRUE(windows.key({.key = "b"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"cover 0 Return", "app a", "cover 0 b"}));
  // The second cover was not ordered in again, so it is absent.
  EXPECT_EQ(windows.stackingOrder(), (std::vector<WindowId>{covers[0], app}));
}

// A floating panel that does not activate stays out of the keyboard's way when clicked, tells
// its owner when it is moved, fades, and the host tells of new screens.
TEST(WindowHost, PanelsMoveFadeAndLeaveTheKeyWindowAlone) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  std::vector<Rect> moved;
  int screensChanged = 0;
  windows.onScreensChanged([&] { ++screensChanged; });
  const WindowId app = windows.open(Text("app"), {});
  const WindowId panel =
      windows.open(Text("guide"), {.size = {300, 400},
                                   .kind = WindowKind::popup,
                                   .level = WindowLevel::floating,
                                   .origin = Point{100, 100},
                                   .becomesKey = false,
                                   .activates = false,
                                   .onFrameChange = [&](Rect r) { moved.push_back(r); }});
  // The panel opened at a higher level and is already in front; what matters is that the click
  // leaves the app key.
  windows.click(panel, {10, 10}, 0);
  EXPECT_EQ(windows.keyWindow(), app);
  EXPECT_EQ(windows.stackingOrder().front(), panel);
  // A move by the user may resize too: the owner hears of the new frame once, and the views take
  // its size.
  windows.moveByUser(panel, {200, 150, 320, 420});
  EXPECT_EQ(moved, std::vector<Rect>{Rect(200, 150, 320, 420)});
  EXPECT_EQ(windows.views(panel)->size(), (Size{320, 420}));
  // Opacity is cut to at most 1, while a value within range is kept as it is.
  windows.setAlpha(panel, 1.5);
  EXPECT_EQ(windows.window(panel).alpha, 1);
  windows.setAlpha(panel, 0.25);
  EXPECT_EQ(windows.window(panel).alpha, 0.25);

  const auto ids = windows.systemWindowIds();
  EXPECT_EQ(ids.size(), 2u);
  // Going through a set drops duplicates, so an equal count means the ids differ.
  EXPECT_EQ(std::set<SystemWindowId>(ids.begin(), ids.end()).size(), 2u);
  windows.setScreens({kScreens[1]});
  EXPECT_EQ(screensChanged, 1);
  EXPECT_EQ(windows.screens().size(), 1u);
}

// A window movable by its background goes with a drag that starts where no view takes
// presses; a drag that starts on a button leaves the window where it is.
TEST(WindowHost, AWindowMovesByItsBackgroundButNotByItsControls) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  std::vector<Rect> moved;
  int taps = 0;
  // Two rows of 50 points fill the window: the button from y 0 to 50, the title from 50 to 100.
  // The title listens for hovering, which must not count as taking presses.
  const WindowId id =
      windows.open(VStack({.spacing = 0}, {Button(Text("Go").frame(200, 50), [&] { ++taps; }),
                                           Text("title").frame(200, 50).onHover([](bool) {})}),
                   {.size = {200, 100},
                    .kind = WindowKind::popup,
                    .origin = Point{100, 100},
                    .movableByBackground = true,
                    .onFrameChange = [&](Rect r) { moved.push_back(r); }});
  // Points are counted from the window's corner. The pointer goes 30 right and 20 down, so the
  // origin goes from (100, 100) to (130, 120), and the owner is told once.
  windows.drag(id, {100, 75}, {130, 95}, 0);  // on the text, which takes no presses
  EXPECT_EQ(moved, std::vector<Rect>{Rect(130, 120, 200, 100)});
  EXPECT_EQ(windows.frame(id), Rect(130, 120, 200, 100));
  // The pointer is still over the button when it is let go, so the press also counts as a tap.
  windows.drag(id, {100, 25}, {104, 27}, 1);  // on the button: pressed, not carried
  EXPECT_EQ(moved.size(), 1u);
  EXPECT_EQ(taps, 1);

  // Without `movableByBackground` the same kind of drag does nothing. A popup with no origin is
  // centred on the whole screen: (1440 - 200) / 2 = 620 and (900 - 100) / 2 = 400.
  const WindowId fixed =
      windows.open(Text("title").frame(200, 100), {.size = {200, 100}, .kind = WindowKind::popup});
  windows.drag(fixed, {100, 50}, {130, 70}, 2);
  EXPECT_EQ(windows.frame(fixed).origin(), (Point{620, 400}));  // centred, where it was
}

TEST(WindowHost, ShortcutsRunWhenNoViewTakesTheKey) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  std::vector<std::string> ran;
  // Declared ahead of the window because the shortcut captures it by reference and reads it when
  // the key arrives, after `open` has filled it in.
  WindowId id = 0;
  // Closing the window its key came to, from inside that key.
  windows.addShortcut({.key = "w", .command = true}, [&] {
    ran.push_back("close");
    windows.close(id);
  });
  // Must not run while the field is focused, as the field takes "x" first.
  windows.addShortcut({.key = "x"}, [&] { ran.push_back("host x"); });
  id = windows.open(Text("field").modifier(focusable()).modifier(onKeyPress([&](const KeyPress& k) {
    // Returning false passes the key on, which is how Command-W gets from the focused field to the
    // host's shortcut.
    if (k.key != "x") return false;
    ran.push_back("view x");
    return true;
  })),
                    {.size = {200, 100}});
  EXPECT_TRUE(windows.key({.key = "Tab"}));  // focus the field
  EXPECT_TRUE(windows.key({.key = "x"}));
  EXPECT_TRUE(windows.key({.key = "w", .command = true}));
  // Neither a view nor a shortcut takes this one, so the host reports it as unhandled.
  EXPECT_FALSE(windows.key({.key = "q", .command = true}));
  EXPECT_EQ(ran, (std::vector<std::string>{"view x", "close"}));
  EXPECT_FALSE(windows.isOpen(id));
}

TEST(WindowHost, AFrameShowsTheAnimationUnderWay) {
  testkit::Fixture f;
  testkit::FakeWindowHost windows(f.options({0, 0}), kScreens);
  // Shared with the view's builder, so the test can change what the next build produces without
  // opening another window.
  auto wide = std::make_shared<bool>(false);
  // The inner frame is what animates. The outer one fills the window and pins it to the top left.
  const WindowId id = windows.open(GeometryReader([wide](const GeometryProxy&) {
                                     return View(Color::black())
                                         .frame(*wide ? 100 : 50, 10)
                                         .frame({.maxWidth = infinity,
                                                 .maxHeight = infinity,
                                                 .alignment = Alignment::topLeading()});
                                   }),
                                   {.size = {200, 100}});
  // Measures the first filled shape as it appears: both edges go through the item's transform, so
  // a width animated by scaling counts as well. With no fill in the frame it gives -1, which
  // matches no expected width.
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
  // The change is already made, yet the first frame still shows the old width, as the animation
  // starts from there.
  EXPECT_EQ(width(0), 50);
  // Halfway through a linear second: 50 + (100 - 50) * 0.5 = 75. By 2 the animation is over and
  // the width rests at 100.
  EXPECT_NEAR(width(0.5), 75, 1e-9);
  EXPECT_EQ(width(2), 100);
}

}  // namespace
