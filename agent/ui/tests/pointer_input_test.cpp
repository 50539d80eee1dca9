// Input beyond presses: drags that report at the press and end cancelled, key phases,
// taps and clicks with their locations, continuous hover, pointer styles, event monitors,
// window events, drops, magnification and views the wheel leaves alone.

#include "agent/ui/pointer_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/drops.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// A view at the top left of a 300x300 window, with a router over it.
struct Routed {
  // Members are initialised in the order they are declared: the harness comes out of the fixture's
  // `show`, and the router is built on the harness's host. Keep the order fixture, harness,
  // router, or a constructor would use a member that does not exist yet.
  testkit::ViewFixture f;
  Harness h;
  InputRouter input;
  explicit Routed(const View& v) : h(f.show(v, {.size = {300, 300}})), input(h.host()) {
    // Builds the first frame here, because the tests send events straight after construction
    // without updating first.
    h.update();
  }
};

// What a drag heard, in order: "changed x,y", "ended x,y", "cancelled".
struct DragLog {
  // The gesture's callbacks write here through `this`, so a log has to stay where it is and
  // outlive the view using it. The tests declare the log before the Routed, which is therefore
  // destroyed first.
  std::vector<std::string> heard;
  DragGesture gesture(double minimumDistance) {
    // Writes the translation since the press, not the pointer's position, cut to whole numbers: a
    // press at (50, 50) moved to (80, 50) reads "changed 30,0".
    const auto at = [](const char* what, const DragValue& v) {
      return std::string(what) + " " + std::to_string(static_cast<int>(v.translation.x)) + "," +
             std::to_string(static_cast<int>(v.translation.y));
    };
    // Each callback keeps its own copy of `at`, since that local is gone once this returns.
    return {.minimumDistance = minimumDistance,
            .onChanged = [this, at](const DragValue& v) { heard.push_back(at("changed", v)); },
            .onEnded = [this, at](const DragValue& v) { heard.push_back(at("ended", v)); },
            .onCancelled = [this] { heard.emplace_back("cancelled"); }};
  }
};

using Heard = std::vector<std::string>;

// The log is compared whole after the press and again after the release, so a report that comes
// early, late or twice fails. With a minimum of 0 the release itself adds two entries: a last
// "changed", then "ended".
TEST(PointerInput, ADragThatNeedsNoDistanceReportsThePressItself) {
  struct Case {
    double minimumDistance;
    Heard afterPress, afterRelease;
  };
  const Case cases[] = {
      {0, {"changed 0,0"}, {"changed 0,0", "changed 0,0", "ended 0,0"}},
      {10, {}, {}},  // never moved far enough: a press, not a drag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimumDistance);
    DragLog log;
    Routed r(View(Color::hex(0x336699)).frame(100, 100).gesture(log.gesture(c.minimumDistance)));
    r.input.pointerDown({50, 50}, 0);
    EXPECT_EQ(log.heard, c.afterPress);
    r.input.pointerUp({50, 50}, 0.5);
    EXPECT_EQ(log.heard, c.afterRelease);
  }
}

TEST(PointerInput, ADragInProgressEndsCancelledWithoutARelease) {
  struct Case {
    const char* name;
    // Takes the whole Routed, since some endings go through the router and one replaces the view
    // in the host.
    std::function<void(Routed&)> end;
    Heard heard;
  };
  // The press at (50, 50) gives "changed 0,0" and the move to (80, 50) gives "changed 30,0". The
  // ending under test may add just "cancelled", with no "ended" beside it.
  const Heard cancelled{"changed 0,0", "changed 30,0", "cancelled"};
  const Case cases[] = {
      {"broken grab", [](Routed& r) { r.input.cancelPress(); }, cancelled},
      {"focus lost", [](Routed& r) { r.input.windowEvent(WindowEvent::focusLost); }, cancelled},
      {"minimised", [](Routed& r) { r.input.windowEvent(WindowEvent::minimised); }, cancelled},
      {"closed", [](Routed& r) { r.input.windowEvent(WindowEvent::closed); }, cancelled},
      {"application inactive",
       [](Routed& r) { r.input.windowEvent(WindowEvent::applicationInactive); }, cancelled},
      {"view removed",
       [](Routed& r) {
         // Replacing the root takes the pressed view away without any pointer event. The router is
         // then synced with the host, and the cancellation has to have been heard by the time that
         // returns.
         r.h.host().setRoot(testkit::ViewFixture::placed(Text("gone")));
         r.input.sync();
       },
       cancelled},
      {"resized, then released",
       [](Routed& r) {
         // The counterexample: a resize leaves the drag running, so the release at (80, 50) still
         // ends it normally, with its last "changed 30,0" and then "ended 30,0".
         r.input.windowEvent(WindowEvent::resized);
         r.input.pointerUp({80, 50}, 0.3);
       },
       {"changed 0,0", "changed 30,0", "changed 30,0", "ended 30,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragLog log;
    Routed r(View(Color::hex(0x336699)).frame(100, 100).gesture(log.gesture(0)));
    r.input.pointerDown({50, 50}, 0);
    r.input.pointerMove({80, 50}, 0.1);
    c.end(r);
    EXPECT_EQ(log.heard, c.heard);
    // Nothing of the press is left: a later release reports nothing more.
    r.input.pointerUp({90, 50}, 1);
    // Had the drag still been alive, the release at (90, 50) would have added entries with a
    // translation of 40,0.
    EXPECT_EQ(log.heard, c.heard);
  }
}

// The focus goes between press and release, so the release over the button must not count as a
// click. The second press and release, with nothing in between, shows that the cancelled press
// does not block later ones.
TEST(PointerInput, ACancelledPressRunsNoButton) {
  int runs = 0;
  Routed r(Button("Go", [&] { ++runs; }).frame(100, 40));
  r.input.pointerDown({50, 20}, 0);
  r.input.windowEvent(WindowEvent::focusLost);
  r.input.pointerUp({50, 20}, 0.1);
  EXPECT_EQ(runs, 0);
  r.input.pointerDown({50, 20}, 1);
  r.input.pointerUp({50, 20}, 1.1);
  EXPECT_EQ(runs, 1);
}

TEST(PointerInput, KeyPhasesReachOnlyTheHandlersThatListenForThem) {
  Heard heard;
  int saves = 0;
  // Builds a handler that records what it hears and returns true, which claims the key. Whether
  // `key` returns true in the cases below therefore tells whether some handler was reached.
  const auto listen = [&](const char* who) {
    return [&heard, who](const KeyPress& k) {
      const char* phase = k.phase == KeyPhase::down ? "down"
                          : k.phase == KeyPhase::up ? "up"
                                                    : "repeat";
      // The key stands between two separators, so the space key shows up as three spaces in a row:
      // "space   down".
      heard.push_back(std::string(who) + " " + k.key + " " + phase);
      return true;
    };
  };
  // The inner handler hears space going down and up only; the outer one (the default
  // phases) every other key pressed and held; the shortcut runs on a press of "s".
  Routed r(VStack({View(Color::hex(0x111111))
                       .frame(100, 40)
                       .modifier(focusable())
                       .modifier(onKeyPress({" "}, {KeyPhase::down, KeyPhase::up}, listen("space")))
                       .modifier(onKeyPress(listen("any"))),
                   Button("Save", [&] {
                     ++saves;
                   }).modifier(keyboardShortcut({.key = "s", .command = true}))}));
  // Keys go to the focused view, so a click at (50, 20), inside the 100x40 one, comes before them.
  r.input.pointerDown({50, 20}, 0);  // focus
  r.input.pointerUp({50, 20}, 0.1);

  struct Case {
    KeyPress press;
    bool taken;
  };
  // The repeat of space is still taken: the inner handler does not listen for that phase, so the
  // key goes on to the outer one, heard as "any   repeat". The release of "a" finds no listener at
  // all, so `key` returns false.
  const Case cases[] = {
      {{.key = " ", .phase = KeyPhase::down}, true},
      {{.key = " ", .phase = KeyPhase::repeat}, true},  // not the space handler's phase
      {{.key = " ", .phase = KeyPhase::up}, true},
      {{.key = "a", .phase = KeyPhase::down}, true},
      {{.key = "a", .phase = KeyPhase::up}, false},  // nobody listens for it
      {{.key = "s", .command = true, .phase = KeyPhase::up}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.input.key(c.press), c.taken) << c.press.key;
  EXPECT_EQ(heard, (Heard{"space   down", "any   repeat", "space   up", "any a down"}));
  // The last case has the shortcut's key and its command modifier right and differs only in the
  // phase.
  EXPECT_EQ(saves, 0);  // a shortcut let go runs nothing
}

TEST(PointerInput, TapsAndClicksReportWhereTheyHappened) {
  Heard heard;
  const auto at = [&](const char* what) {
    return [&heard, what](Point p) {
      heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
    };
  };
  // Without spacing the second view starts at y = 50, which is what tells its own coordinates from
  // the window's in the points below.
  Routed r(VStack({.spacing = 0},
                  {View(Color::hex(0x111111)).frame(100, 50).modifier(onTapGesture(at("tap"))),
                   View(Color::hex(0x222222))
                       .frame(100, 50)
                       .modifier(onTapGesture(at("tap in window"), PointerSpace::window))
                       .modifier(onMiddleClick(at("middle")))}));
  r.input.pointerDown({30, 20}, 0);
  r.input.pointerUp({30, 20}, 0.1);
  // Pressed at (40, 70) and released at (45, 72): the tap reports the release. In the view's own
  // space that would be 45,22; the window space asked for gives 45,72.
  r.input.pointerDown({40, 70}, 1);
  r.input.pointerUp({45, 72}, 1.1);
  // No release follows, so the middle click is reported at the press. It is in the view's own
  // space: y = 60 less the 50 above it gives 10,10.
  r.input.pointerDown({10, 60}, 2, PointerButton::other);
  r.input.pointerDown({30, 20}, 3);
  r.input.pointerUp({150, 20}, 3.1);  // released off the view: no tap
  EXPECT_EQ(heard, (Heard{"tap 30,20", "tap in window 45,72", "middle 10,10"}));
}

TEST(PointerInput, ASecondaryClickAViewDeclinesGoesToTheMenuAroundIt) {
  int menus = 0;
  std::vector<Point> asked;
  bool takes = false;
  Routed r(View(Color::hex(0x111111))
               .frame(100, 50)
               .modifier(onSecondaryClick([&](Point p) {
                 // The returned value decides who gets the click: false passes it on to the
                 // context menu around the view, true keeps it. `takes` is captured by reference,
                 // so the test can change the answer without building a new view.
                 asked.push_back(p);
                 return takes;
               }))
               .padding(10)
               .modifier(contextMenu({{.title = "Delete", .action = [&] { ++menus; }}})));
  r.input.pointerDown({40, 30}, 0, PointerButton::secondary);
  // The padding of 10 puts the view's corner at (10, 10), so a click at (40, 30) in the window is
  // (30, 20) in the view.
  EXPECT_EQ(asked, (std::vector<Point>{{30, 20}}));
  // Taking the menus also removes them from the router; otherwise this one would still be there at
  // the second check, which expects none.
  EXPECT_EQ(r.input.takeMenus().size(), 1u);  // declined: the menu opens
  takes = true;
  r.input.pointerDown({40, 30}, 1, PointerButton::secondary);
  EXPECT_TRUE(r.input.takeMenus().empty());
  // The view was asked again the second time, so the menu stayed shut because of its answer and
  // not because the click missed it.
  EXPECT_EQ(asked.size(), 2u);
}

TEST(PointerInput, ButtonsOfTheWindowSystemWithCtrl) {
  struct Case {
    unsigned button;
    bool control;
    PointerButton works;
  };
  // Ctrl turns button 1 into a secondary click and leaves button 3 the secondary one it already
  // is. Numbers other than 1 and 3 come out as `other`.
  const Case cases[] = {
      {1, false, PointerButton::primary},   {1, true, PointerButton::secondary},
      {3, false, PointerButton::secondary}, {3, true, PointerButton::secondary},
      {2, false, PointerButton::other},     {8, false, PointerButton::other},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointerButtonOf(c.button, c.control), c.works) << c.button << " " << c.control;
}

TEST(PointerInput, ContinuousHoverFollowsThePointerAndHoversAgainAfterAScroll) {
  Heard heard;
  const auto row = [&](int i) {
    return View(Color::hex(0x111111))
        .frame(100, 40)
        .modifier(onContinuousHover([&heard, i](const HoverPhase& h) {
          // A phase without a location means the hover ended. The y written is in the row's own
          // space, so a pointer at y = 50 over 40-point rows reads "row 1 10".
          heard.push_back("row " + std::to_string(i) +
                          (h.location ? " " + std::to_string(static_cast<int>(h.location->y))
                                      : std::string(" ended")));
        }));
  };
  std::vector<View> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(row(i));
  Routed r(ScrollView(VStack({.spacing = 0}, rows)).frame(100, 100));
  r.input.pointerMove({50, 10}, 0);
  r.input.pointerMove({50, 30}, 0.1);
  r.input.pointerMove({50, 50}, 0.2);
  // The row being left hears its end before the next row hears its first location.
  EXPECT_EQ(heard, (Heard{"row 0 10", "row 0 30", "row 0 ended", "row 1 10"}));
  heard.clear();
  // The wheel moves the rows under the resting pointer: the row now under it hears it.
  ASSERT_TRUE(r.input.scroll({50, 50}, 0, 40, 1));
  // With the content moved up by 40, the pointer at y = 50 is over content y = 90. Row 2 covers 80
  // to 120, so it hears 10, though the pointer did not move.
  EXPECT_EQ(heard, (Heard{"row 1 ended", "row 2 10"}));
  heard.clear();
  // Leaving the window ends the hover that was going on and also clears the location the router
  // remembers.
  r.input.pointerExit();
  EXPECT_EQ(heard, (Heard{"row 2 ended"}));
  EXPECT_EQ(r.input.pointerLocation(), std::nullopt);
}

// A hover heard in a named space: from the corner of the view that opened it, which a strip
// of several views reads one location in; a name no view opened is the window's.
TEST(PointerInput, ContinuousHoverInANamedSpace) {
  std::vector<std::optional<Point>> inStrip, inWindow;
  const auto cell = [&](std::vector<std::optional<Point>>& into, std::string space) {
    // The handler captures `into` by reference, which refers to the caller's vector itself, so it
    // stays valid after `cell` returns.
    return View(Color::hex(0x111111))
        .frame(40, 40)
        .modifier(onContinuousHover([&into](const HoverPhase& h) { into.push_back(h.location); },
                                    std::move(space)));
  };
  // The first view is 30 wide, so the strip runs from x = 30 with cells at 30 to 70 and 70 to 110.
  // The offset keeps window and strip coordinates apart.
  Routed r(HStack({.spacing = 0},
                  {View(Color::hex(0x222222)).frame(30, 40),
                   HStack({.spacing = 0}, {cell(inWindow, "elsewhere"), cell(inStrip, "strip")})
                       .modifier(coordinateSpace("strip"))}));
  r.input.pointerMove({45, 20}, 0);    // over the first cell, 15 into the strip
  r.input.pointerMove({85, 25}, 0.1);  // over the second, 55 into the strip
  // The empty entry is the first cell's hover ending as the pointer moves on to the second.
  EXPECT_EQ(inWindow, (std::vector<std::optional<Point>>{Point{45, 20}, std::nullopt}));
  // 85 less the strip's 30 is 55. Measured from the cell's own corner it would have been 15.
  EXPECT_EQ(inStrip, (std::vector<std::optional<Point>>{Point{55, 25}}));
}

TEST(PointerInput, ThePointerStyleIsTheInnermostUnderThePointerAndStaysWithAPress) {
  Routed r(
      HStack({.spacing = 0}, {View(Color::hex(0x111111))
                                  .frame(100, 100)
                                  .modifier(pointerStyle(PointerStyle::grabIdle))
                                  .gesture({.minimumDistance = 0, .onChanged = {}, .onEnded = {}}),
                              View(Color::hex(0x222222))
                                  .frame(10, 100)
                                  .modifier(pointerStyle(PointerStyle::columnResize)),
                              View(Color::hex(0x333333)).frame(100, 100)})
          .modifier(pointerStyle(PointerStyle::link)));
  struct Case {
    Point at;
    PointerStyle style;
  };
  // x = 105 falls in the strip from 100 to 110. The third view sets no style and takes the stack's
  // link, and (250, 250) lies outside the stack, where the arrow is left.
  const Case cases[] = {{{50, 50}, PointerStyle::grabIdle},
                        {{105, 50}, PointerStyle::columnResize},
                        {{150, 50}, PointerStyle::link},
                        {{250, 250}, PointerStyle::arrow}};
  EXPECT_EQ(r.input.pointerStyle(), PointerStyle::arrow);  // the pointer is nowhere yet
  for (const Case& c : cases) {
    r.input.pointerMove(c.at, 0);
    EXPECT_EQ(r.input.pointerStyle(), c.style) << c.at.x;
  }
  r.input.pointerDown({50, 50}, 1);
  r.input.pointerMove({150, 50}, 1.1);
  // The pointer is now over the third view, whose style is link, but the press began on the first
  // and keeps that view's style until the release.
  EXPECT_EQ(r.input.pointerStyle(), PointerStyle::grabIdle);
  r.input.pointerUp({150, 50}, 1.2);
  EXPECT_EQ(r.input.pointerStyle(), PointerStyle::link);
}

TEST(PointerInput, PointerStylesHaveTheCursorThemesNames) {
  const std::pair<PointerStyle, std::string> names[] = {
      {PointerStyle::arrow, "default"},           {PointerStyle::link, "pointer"},
      {PointerStyle::columnResize, "col-resize"}, {PointerStyle::rowResize, "row-resize"},
      {PointerStyle::grabIdle, "grab"},           {PointerStyle::grabActive, "grabbing"}};
  // These are also CSS's cursor keywords, compared exactly, hyphens included.
  for (const auto& [style, name] : names) EXPECT_EQ(cursorName(style), name);
}

TEST(PointerInput, AnEventMonitorSeesPressesKeysAndTheWheelFirstAndMayConsumeThem) {
  std::vector<MonitoredEvent::Kind> seen;
  bool consume = false;
  int taps = 0, keys = 0;
  std::vector<View> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(View(Color::hex(0x111111))
                       .frame(100, 40)
                       .accessibilityIdentifier("row " + std::to_string(i)));
  Routed r(VStack({Button("Go", [&] { ++taps; })
                       .frame(100, 40)
                       .modifier(focusable())
                       .modifier(onKeyPress([&](const KeyPress&) { return ++keys, true; })),
                   ScrollView(VStack({.spacing = 0}, rows)).frame(100, 100)})
               .modifier(onEventMonitor([&](const MonitoredEvent& e) {
                 // Called while the event is being routed; returning true stops it from reaching
                 // the views. Both flags are captured by reference, so one tree serves both runs.
                 seen.push_back(e.kind);
                 return consume;
               })));
  // The same input for both runs, so that only `consume` differs. The click also focuses the
  // button, which the key needs to reach its handler. Of the five events the monitor is expected
  // to see three: neither release is reported to it.
  const auto drive = [&] {
    r.input.pointerDown({50, 20}, 0);
    r.input.pointerUp({50, 20}, 0.1);
    r.input.key({.key = "a"});
    r.input.key({.key = "a", .phase = KeyPhase::up});  // no key down: not monitored
    return r.input.scroll({50, 100}, 0, 30, 0.2);
  };
  EXPECT_TRUE(drive());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(keys, 1);
  using K = MonitoredEvent::Kind;
  EXPECT_EQ(seen, (std::vector<K>{K::pointerDown, K::keyDown, K::wheel}));
  // Read after the first run has already scrolled the rows, so finding the same frame later shows
  // that the consumed wheel moved nothing further.
  const Rect rowsAt = r.h.get(Query::testId("row 0")).frame();

  consume = true;
  seen.clear();
  drive();
  // Consuming the press is enough to stop the click: the release that follows finds no press to
  // complete.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(seen, (std::vector<K>{K::pointerDown, K::keyDown, K::wheel}));
  EXPECT_EQ(r.h.get(Query::testId("row 0")).frame(), rowsAt);
}

TEST(PointerInput, WindowEventsReachEveryViewThatListens) {
  std::vector<WindowEvent> a, b;
  Routed r(VStack({Text("a").modifier(onWindowEvent([&](WindowEvent e) { a.push_back(e); })),
                   Text("b").modifier(onWindowEvent([&](WindowEvent e) { b.push_back(e); }))}));
  // Both views are plain texts without focus, and each must hear the whole list in the order sent.
  const std::vector<WindowEvent> all{WindowEvent::focusLost, WindowEvent::resized,
                                     WindowEvent::minimised, WindowEvent::closed,
                                     WindowEvent::applicationInactive};
  for (WindowEvent e : all) r.input.windowEvent(e);
  EXPECT_EQ(a, all);
  EXPECT_EQ(b, all);
}

TEST(PointerInput, DropsReachTheViewThatAcceptsTheirKindWhichShowsItIsTargeted) {
  bool targeted = false;
  std::vector<std::pair<std::vector<DroppedItem>, Point>> taken;
  Routed r(HStack({.spacing = 0},
                  {View(Color::hex(0x111111))
                       .frame(100, 100)
                       .modifier(onDrop({.accepts = {DropKind::file},
                                         .isTargeted = Binding<bool>([&] { return targeted; },
                                                                     [&](bool v) { targeted = v; }),
                                         .perform =
                                             [&](const std::vector<DroppedItem>& items, Point p) {
                                               taken.emplace_back(items, p);
                                               return true;
                                             }})),
                   View(Color::hex(0x222222)).frame(100, 100)}));
  EXPECT_FALSE(r.input.dropMove({50, 50}, {DropKind::image}));  // not what it takes
  EXPECT_FALSE(targeted);
  // One accepted kind among those dragged is enough to target the view.
  EXPECT_TRUE(r.input.dropMove({50, 50}, {DropKind::image, DropKind::file}));
  EXPECT_TRUE(targeted);
  EXPECT_FALSE(r.input.dropMove({150, 50}, {DropKind::file}));  // moved off it
  EXPECT_FALSE(targeted);
  // Targets the view again, so that the exit has something to clear.
  r.input.dropMove({50, 50}, {DropKind::file});
  r.input.dropExit();
  EXPECT_FALSE(targeted);

  const DroppedItem file{.kind = DropKind::file, .path = "/tmp/a.txt"};
  const DroppedItem image{.kind = DropKind::image, .mimeType = "image/png", .bytes = "png"};
  // Over the second view nothing accepts drops: the result is false and `perform` is not run.
  EXPECT_FALSE(r.input.drop({150, 50}, {file}));
  EXPECT_TRUE(taken.empty());
  // Dropped without a move before it, so the drop finds its own target from the point given. The
  // image is filtered out before `perform` sees the items.
  EXPECT_TRUE(r.input.drop({40, 30}, {image, file}));
  ASSERT_EQ(taken.size(), 1u);
  ASSERT_EQ(taken[0].first.size(), 1u);  // only the kind it accepts
  EXPECT_EQ(taken[0].first[0].path, "/tmp/a.txt");
  EXPECT_EQ(taken[0].second, (Point{40, 30}));
  EXPECT_FALSE(targeted);
}

TEST(PointerInput, MagnificationReportsPastItsMinimumAboutItsAnchorAlongsideADrag) {
  struct Step {
    GesturePhase phase;
    double magnification;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Heard heard;
  };
  // Values count from the start of the gesture, where 1 is no change. A change of 0.005 is too
  // small to report and one of 0.02 is enough. The first report is a "changed" in whichever phase
  // the minimum is passed, and a gesture that stays under it gets no "ended" either.
  const Case cases[] = {
      {"grows",
       {{GesturePhase::began, 1.1}, {GesturePhase::changed, 1.21}, {GesturePhase::ended, 1.21}},
       {"changed 1.10", "changed 1.21", "ended 1.21"}},
      {"under the minimum change, then past it",
       {{GesturePhase::began, 1.005}, {GesturePhase::changed, 0.98}, {GesturePhase::ended, 0.98}},
       {"changed 0.98", "ended 0.98"}},
      {"never past the minimum change",
       {{GesturePhase::began, 1.005}, {GesturePhase::ended, 1.005}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heard heard;
    UnitPoint anchor;
    const auto log = [&](const char* what) {
      return [&heard, &anchor, what](const MagnifyValue& v) {
        char text[32];
        // Two decimals keep the comparison by text exact: 1.1 is written "1.10".
        std::snprintf(text, sizeof text, "%s %.2f", what, v.magnification);
        heard.emplace_back(text);
        anchor = v.startAnchor;
      };
    };
    DragLog drag;
    Routed r(View(Color::hex(0x111111))
                 .frame(200, 100)
                 .gesture(drag.gesture(0))
                 .modifier(magnifyGesture({.onChanged = log("changed"), .onEnded = log("ended")})));
    // The drag starts before the magnification and moves on after it, so its log shows whether the
    // one gesture disturbed the other.
    r.input.pointerDown({50, 25}, 0);
    for (const Step& s : c.steps) r.input.magnify({50, 25}, s.magnification, s.phase);
    r.input.pointerMove({60, 25}, 0.1);
    EXPECT_EQ(heard, c.heard);
    if (!c.heard.empty()) {
      // The point (50, 25) as a fraction of the 200x100 view: 50/200 and 25/100. It is checked
      // only where a callback ran, since nothing else sets it.
      EXPECT_EQ(anchor, (UnitPoint{0.25, 0.25}));
    }
    EXPECT_EQ(drag.heard, (Heard{"changed 0,0", "changed 10,0"}));  // the drag went on
  }
}

// The factor is 1.1 to the power of minus the steps: -1 enlarges to 1.1 and 2 shrinks to 1/1.21,
// about 0.83. No steps, or a value that is not a number, gives 1, which changes nothing.
TEST(PointerInput, WheelMagnificationIsAFactorPerStep) {
  EXPECT_DOUBLE_EQ(wheelMagnification(-1), 1.1);
  EXPECT_DOUBLE_EQ(wheelMagnification(2), 1 / (1.1 * 1.1));
  EXPECT_DOUBLE_EQ(wheelMagnification(0), 1);
  EXPECT_DOUBLE_EQ(wheelMagnification(std::nan("")), 1);
}

TEST(PointerInput, TheWheelLeavesAScrollViewWithScrollingDisabledAlone) {
  // Ten rows of 40 make 400 points in a frame of 100, so there is room to scroll by 30. A false
  // result then comes from the modifier and not from having nowhere to go, as the second pass
  // confirms.
  std::vector<View> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(View(Color::hex(0x111111)).frame(100, 40));
  for (bool disabled : {true, false}) {
    Routed r(ScrollView(VStack({.spacing = 0}, rows))
                 .frame(100, 100)
                 .modifier(scrollDisabled(disabled)));
    EXPECT_EQ(r.input.scroll({50, 50}, 0, 30, 0), !disabled);
  }
}

}  // namespace
