// Scroll views under the wheel, their geometry callbacks and indicators, drags' velocity
// and predicted end, long presses' pressing state, and the default and cancel actions.

#include "agent/ui/scrolling.hpp"

#include <gtest/gtest.h>

#include "agent/ui/default_actions.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// With no spacing the content is exactly count × height tall, and the offsets expected below rest
// on that: 10 rows of 30 make 300 points, so a view 100 high has 200 to travel.
View scrollRows(int count, double height) {
  std::vector<View> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(Text("row" + std::to_string(i)).frame(100, height));
  return VStack({.spacing = 0}, rows);
}

// A 100x100 vertical scroll view holding, from the top: a horizontal strip 40 high whose
// content is 300 wide, an inner vertical view 40 high whose content fits, and eight rows
// of 30: 320 points in all.
View nestedScrollers() {
  std::vector<View> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(Text("cell").frame(60, 40).accessibilityIdentifier("cell" + std::to_string(i)));
  return ScrollView(
             VStack({.spacing = 0},
                    {ScrollView(HStack({.spacing = 0}, cells), Axis::horizontal)
                         .frame(100, 40)
                         .accessibilityIdentifier("strip"),
                     ScrollView(Text("short").frame(100, 20)).frame(100, 40), scrollRows(8, 30)}))
      .accessibilityIdentifier("outer");
}

// The outer view can travel 320 - 100 = 220 points, so a wheel of 10000 leaves it at 220 and its
// first row at -220. Over the strip, a wheel down passes to the outer view, while a wheel across
// stays with the strip.
TEST(Scrolling, TheWheelMovesTheInnermostScrollViewThatCanMoveOnItsAxis) {
  struct Case {
    const char* name;
    Point at;
    double dx, dy;
    // What scroll() returns: whether some view took the wheel, which is not whether an offset
    // changed. Up at the start expects true with everything still at 0. The last case expects
    // false, and its small dy of 5 must not move the outer view either, since that wheel is mostly
    // across.
    bool moved;
    double outerY;  // where the outer content's first row now sits
    double stripX;  // where the strip's first cell sits
  } cases[] = {
      {"down over the strip: it cannot move that way, the outer view does",
       {50, 20},
       0,
       50,
       true,
       -50,
       0},
      {"across over the strip: the strip", {50, 20}, 30, 0, true, 0, -30},
      {"down over a view whose content fits: the outer view", {50, 60}, 0, 25, true, -25, 0},
      {"far down: kept at the content's end", {50, 90}, 0, 10000, true, -220, 0},
      {"up at the start: stays", {50, 90}, 0, -40, true, 0, 0},
      {"across where nothing moves that way", {50, 90}, 40, 5, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    Harness h(nestedScrollers(), f.options({100, 100}));
    EXPECT_EQ(h.input().scroll(c.at, c.dx, c.dy, 0), c.moved);
    h.update();
    // The strip is the outer content's first row, so its y is minus the outer offset. Scrolling
    // the strip moves its cells and leaves its own frame alone, hence the second check on cell0.
    EXPECT_EQ(h.get(Query::testId("strip")).frame().y, c.outerY);
    EXPECT_EQ(h.get(Query::testId("cell0")).frame().x, c.stripX);
  }
}

TEST(Scrolling, GeometryChangesReachTheCallbackOnceEach) {
  testkit::Fixture f;
  std::vector<std::pair<ScrollGeometry, ScrollGeometry>> seen;
  Harness h(
      ScrollView(scrollRows(10, 30))
          .modifier(onScrollGeometryChange(
              [&](const ScrollGeometry& a, const ScrollGeometry& b) { seen.emplace_back(a, b); })),
      f.options({100, 100}));
  h.update();
  const ScrollGeometry top{{0, 0}, {100, 300}, {100, 100}, {0, 0, 100, 100}};
  ASSERT_EQ(seen.size(), 1u);  // the first layout, from nothing
  EXPECT_EQ(seen[0].first, ScrollGeometry{});
  EXPECT_EQ(seen[0].second, top);

  h.input().scroll({50, 50}, 0, 70, 0);
  h.update();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].first, top);
  EXPECT_EQ(seen[1].second, (ScrollGeometry{{0, 70}, {100, 300}, {100, 100}, {0, 70, 100, 100}}));

  // A taller window shows more and keeps the offset; rebuilding alone tells nothing.
  h.host().setSize({100, 150});
  // At 150 high the view can still travel 300 - 150 = 150 points, so the offset of 70 stays valid
  // and only the two heights differ.
  h.update();
  h.host().setRoot(
      ScrollView(scrollRows(10, 30))
          .modifier(onScrollGeometryChange(
              [&](const ScrollGeometry& a, const ScrollGeometry& b) { seen.emplace_back(a, b); })));
  h.update();
  // The resize adds one call. The new root adds none although its callback is a new closure: the
  // geometry it lays out to equals the last one told.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].second, (ScrollGeometry{{0, 70}, {100, 300}, {100, 150}, {0, 70, 100, 150}}));
}

// Whether content is hidden above the visible part, as a caller derives from the geometry.
struct HiddenAbove {
  std::shared_ptr<std::vector<std::pair<bool, bool>>> changes;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kAbove{"above"};
    auto above = ctx.state(kAbove, false);
    return ScrollView(scrollRows(10, 30))
        .modifier(onScrollGeometryChange(
            [](const ScrollGeometry& g) { return g.visibleRect.minY() > 0.5; },
            [above, c = changes](bool before, bool now) {
              // Setting the state here runs body again, now with or without the overlaid "line".
              // The rows are the same, so the watched bool is too, and the callback is not entered
              // again in a loop.
              c->emplace_back(before, now);
              above.set(now);
            }))
        .overlay(Text(above.get() ? "line" : ""), Alignment::top());
  }
};

TEST(Scrolling, AWatchedValueIsToldOnlyWhenItChangesAndMayChangeState) {
  testkit::Fixture f;
  auto changes = std::make_shared<std::vector<std::pair<bool, bool>>>();
  Harness h(HiddenAbove{changes}, f.options({100, 100}));
  // 0.4 is under the threshold of 0.5, so the watched value is false as it was at the first
  // layout, and neither the callback nor the overlay reacts.
  h.input().scroll({50, 50}, 0, 0.4, 0);
  EXPECT_TRUE(changes->empty());
  EXPECT_FALSE(h.find(Query::text("line")));
  h.input().scroll({50, 50}, 0, 0.2, 0);  // 0.6 down
  EXPECT_EQ(*changes, (std::vector<std::pair<bool, bool>>{{false, true}}));
  EXPECT_TRUE(h.find(Query::text("line")));
  // Now 5.6 down: the geometry changed but the watched value is still true, so the count stays at
  // 1.
  h.input().scroll({50, 50}, 0, 5, 0);
  EXPECT_EQ(changes->size(), 1u);
  h.input().scroll({50, 50}, 0, -100, 0);
  EXPECT_EQ(changes->back(), (std::pair<bool, bool>{true, false}));
  EXPECT_FALSE(h.find(Query::text("line")));
}

TEST(Scrolling, IndicatorFramesFollowTheShareInSightAndTheOffset) {
  const Rect view{10, 20, 100, 100};
  struct Case {
    const char* name;
    Axis axis;
    double content, offset;
    // The bar is 5 thick and 2 points from the edges, which puts it at x = 10 + 100 - 2 - 5 = 103
    // on a track of 96 points from y = 22. With 100 of 400 in sight it is 96 / 4 = 24 long, and
    // its start moves over the remaining 72: at offset 150 of 300 that is 22 + 36 = 58, at the end
    // 94. For content of 10000 the share would be 0.96 points, so the least length of 20 applies.
    std::optional<Rect> frame;
  } cases[] = {
      {"content that fits has none", Axis::vertical, 100, 0, std::nullopt},
      {"at the start: a share of the track", Axis::vertical, 400, 0, Rect{103, 22, 5, 24}},
      {"half way", Axis::vertical, 400, 150, Rect{103, 58, 5, 24}},
      {"at the end", Axis::vertical, 400, 300, Rect{103, 94, 5, 24}},
      {"past the end stays at the end", Axis::vertical, 400, 900, Rect{103, 94, 5, 24}},
      {"long content: the least length", Axis::vertical, 10000, 0, Rect{103, 22, 5, 20}},
      {"horizontal: along the bottom", Axis::horizontal, 200, 100, Rect{60, 113, 48, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the horizontal case 100 of 200 in sight gives a length of 48, and offset 100 is the end
    // of the travel: x = 12 + (96 - 48) = 60, y = 120 - 2 - 5 = 113.
    EXPECT_EQ(scrollIndicatorFrame(view, c.axis, c.content, c.offset), c.frame);
  }
}

// The indicator a scroll view draws last: its frame and colour.
std::optional<std::pair<Rect, RGBA>> indicatorOf(Harness& h) {
  const DisplayList& list = h.displayList();
  // The last item counts only if the scroll view's own node drew it, so a row's drawing is not
  // taken for an indicator.
  if (list.empty() || list.back().source != &h.get(Query::kind("scrollView")).node()) return {};
  const auto* fill = std::get_if<FillItem>(&list.back().content);
  if (!fill) return {};
  return std::pair{fill->path.bounds(), std::get<RGBA>(fill->paint)};
}

TEST(Scrolling, AutomaticIndicatorsShowWhileScrollingThenFade) {
  testkit::Fixture f;
  Harness h(ScrollView(scrollRows(10, 30)), f.options({100, 100}));
  EXPECT_FALSE(indicatorOf(h));  // not before the view scrolls
  h.input().scroll({50, 50}, 0, 100, 0);
  auto shown = indicatorOf(h);
  ASSERT_TRUE(shown);
  // 100 of 300 in sight: a third of the 96-point track, a half of the way down.
  EXPECT_EQ(shown->first, (Rect{93, 2 + 32, 5, 32}));
  EXPECT_DOUBLE_EQ(shown->second.alpha, 0.45);
  EXPECT_EQ(h.host().nextUpdateTime(), kIndicatorShown);  // no frames while it stays

  struct Moment {
    // The wheel came at time 0, so seconds since it are also clock times. Keep them rising: the
    // loop moves the clock on from one to the next.
    double since;
    // 0.15 into the fade the alpha is 0.225, half of 0.45, as a linear fade over 0.3 seconds
    // gives.
    double alpha;  // 0: not drawn
    bool fading;   // asks for the next frame
  } moments[] = {{0.5, 0.45, false},
                 {kIndicatorShown + 0.15, 0.225, true},
                 {kIndicatorShown + kIndicatorFade + 0.01, 0, false}};
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.since);
    f.clock.advance(m.since - f.clock.now());
    h.host().update();
    auto now = indicatorOf(h);
    if (m.alpha == 0) {
      EXPECT_FALSE(now);
    } else {
      ASSERT_TRUE(now);
      EXPECT_NEAR(now->second.alpha, m.alpha, 1e-9);
    }
    const auto next = h.host().nextUpdateTime();
    if (m.fading) {
      ASSERT_TRUE(next);
      // While fading, an update asks for the next one a sixtieth of a second later, which carries
      // the fade on without input.
      EXPECT_NEAR(*next, m.since + 1.0 / 60, 1e-9);
    } else if (m.since > kIndicatorShown) {
      EXPECT_FALSE(next);  // over: no more frames
    }
  }
}

TEST(Scrolling, IndicatorVisibilityChoosesWhenTheyShow) {
  struct Case {
    const char* name;
    ScrollIndicatorVisibility visibility;
    bool beforeScrolling, whileScrolling;
  } cases[] = {
      {"automatic", ScrollIndicatorVisibility::automatic, false, true},
      {"visible", ScrollIndicatorVisibility::visible, true, true},
      {"hidden", ScrollIndicatorVisibility::hidden, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    EnvironmentValues dark;
    dark.colorScheme = ColorScheme::dark;
    Harness h(ScrollView(scrollRows(10, 30)).modifier(scrollIndicators(c.visibility)),
              f.options({100, 100}, dark));
    EXPECT_EQ(indicatorOf(h).has_value(), c.beforeScrolling);
    h.input().scroll({50, 50}, 0, 10, 0);
    auto shown = indicatorOf(h);
    EXPECT_EQ(shown.has_value(), c.whileScrolling);
    if (shown) {
      EXPECT_EQ(shown->second, (RGBA{1, 1, 1, 0.5}));  // light on a dark window
    }
  }
}

TEST(Scrolling, ClippingCanBeTurnedOff) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled);
    testkit::Fixture f;
    Harness h(ScrollView(scrollRows(10, 30)).modifier(scrollClipDisabled(disabled)),
              f.options({100, 100}));
    // Clipping shows as a group that opens the display list and carries a clip. With clipping off,
    // either no group or a group without a clip passes, so the test does not fix which.
    const auto* group = std::get_if<BeginGroup>(&h.displayList().front().content);
    EXPECT_EQ(group != nullptr && group->clip.has_value(), !disabled);
  }
}

TEST(Scrolling, PredictedDragEndsSlowAtAConstantRate) {
  // The drag slows by 2000 points per second squared, so it goes speed² / 4000 along its
  // direction: at 2000 upward that is 1000 points, and at (600, 800) the speed is 1000, hence 250
  // split as 150 and 200. A velocity of zero has no direction, and the end must be the point
  // itself.
  struct Case {
    Point velocity, end;
  } cases[] = {
      {{0, 0}, {100, 100}},
      {{1000, 0}, {100 + 250, 100}},  // 1000² / (2 · 2000)
      {{0, -2000}, {100, 100 - 1000}},
      {{600, 800}, {100 + 150, 100 + 200}},  // 250 along (0.6, 0.8)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.velocity));
    EXPECT_EQ(predictedDragEnd({100, 100}, c.velocity), c.end);
  }
}

void expectNearPoint(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-6);
  EXPECT_NEAR(a.y, b.y, 1e-6);
}

TEST(Scrolling, DragsReportTheirRecentVelocityAndPredictedEnd) {
  testkit::Fixture f;
  std::vector<DragValue> changed;
  std::optional<DragValue> ended;
  Harness h(View(Color::hex(0x336699))
                .frame(400, 400)
                .gesture({.minimumDistance = 1,
                          .onChanged = [&](const DragValue& v) { changed.push_back(v); },
                          .onEnded = [&](const DragValue& v) { ended = v; }}),
            f.options({400, 400}));
  InputRouter& input = h.input();
  input.pointerDown({10, 10}, 0);
  // Slowly at first (100 points a second), then 500 a second over the last tenth.
  input.pointerMove({20, 10}, 0.1);
  input.pointerMove({30, 10}, 0.2);
  input.pointerMove({55, 10}, 0.25);
  input.pointerMove({80, 10}, 0.3);
  ASSERT_EQ(changed.size(), 4u);
  expectNearPoint(changed[1].velocity, {100, 0});
  // Released at the place and time of the last move. That adds no time and no distance, and the
  // velocity must come out as if it were not there.
  input.pointerUp({80, 10}, 0.3);
  ASSERT_TRUE(ended);
  // Only the last tenth counts: from 30 to 80 in 0.1 seconds is 500, where the whole drag would
  // average 70 / 0.3, about 233. Slowing from 500 takes 500² / 4000 = 62.5 more points, added
  // below to the location of 80 and to the translation of 70.
  expectNearPoint(ended->velocity, {500, 0});
  expectNearPoint(ended->predictedEndLocation, {80 + 62.5, 10});
  expectNearPoint(ended->predictedEndTranslation, {70 + 62.5, 0});
}

// Both callbacks write to one log, so their order is checked as well: pressing(false) comes before
// perform, and comes once however the press ends.
TEST(LongPress, PressingFollowsThePressAndSucceedsOnTime) {
  struct Case {
    const char* name;
    std::function<void(InputRouter&)> events;
    std::vector<std::string> log;
  } cases[] = {
      {"held: pressing ends as the press succeeds",
       [](InputRouter& in) {
         in.pointerDown({50, 50}, 0);
         in.tick(0.49);
         in.tick(0.5);
         in.pointerUp({50, 50}, 0.8);
       },
       {"pressing", "released", "performed"}},
      {"let go early",
       [](InputRouter& in) {
         in.pointerDown({50, 50}, 0);
         in.tick(0.3);
         in.pointerUp({50, 50}, 0.4);
         // Well past 0.5 seconds, but the press ended at 0.4; a timer left running would show up
         // here as performed.
         in.tick(1);
       },
       {"pressing", "released"}},
      {"moved further than allowed",
       [](InputRouter& in) {
         in.pointerDown({50, 50}, 0);
         in.pointerMove({50, 80}, 0.1);  // 30 of 20 allowed
         // Leaving the allowance has already ended the press for good, so neither this tick nor
         // the release below adds to the log.
         in.tick(0.6);
         in.pointerUp({50, 80}, 0.7);
       },
       {"pressing", "released"}},
      {"moved within the allowance",
       [](InputRouter& in) {
         in.pointerDown({50, 50}, 0);
         // √(12² + 16²) = 20: the distance is measured in a straight line, and the limit itself is
         // still allowed.
         in.pointerMove({62, 66}, 0.1);  // 20 exactly
         in.tick(0.6);
       },
       {"pressing", "released", "performed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    std::vector<std::string> log;
    Harness h(View(Color::hex(0x336699))
                  .frame(100, 100)
                  .onLongPressGesture(
                      {.minimumDuration = 0.5,
                       .maximumDistance = 20,
                       .perform = [&] { log.push_back("performed"); },
                       .pressing = [&](bool on) { log.push_back(on ? "pressing" : "released"); }}),
              f.options({100, 100}));
    c.events(h.input());
    EXPECT_EQ(log, c.log);
  }
}

// Whether a dialog has a cancel button, and whether it shows it: a button kept in the
// layout but hidden still answers its key, as a second Escape button behind another does.
enum class CancelButton { none, shown, hidden };

// A dialog presented as a sheet: it closes on the exit command, and its cancel button
// (bound to Escape) and default button (bound to Return) are disabled while it is busy.
struct BusyDialog {
  std::shared_ptr<std::vector<std::string>> log;
  bool busy;
  CancelButton cancel;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, true);
    auto l = log;
    std::vector<View> buttons{Button("OK", [l] { l->push_back("ok"); })
                                  .modifier(keyboardShortcut(defaultActionKey()))
                                  .disabled(busy)};
    View cancelButton = Button("Cancel",
                               [l, shown] {
                                 l->push_back("cancel");
                                 shown.set(false);
                               })
                            .modifier(keyboardShortcut(cancelActionKey()))
                            .disabled(busy);
    if (cancel == CancelButton::shown) buttons.push_back(cancelButton);
    if (cancel == CancelButton::hidden) buttons.push_back(cancelButton.hidden());
    // The fallback for Escape, on the container of the buttons. A button bound to the key comes
    // first even when disabled, which is why a busy dialog with a cancel button logs nothing
    // instead of "exit".
    View content = HStack(buttons).modifier(onExitCommand([l, shown] {
      l->push_back("exit");
      shown.set(false);
    }));
    return Text("window").modifier(sheet(shown.binding(), {}, content));
  }
};

TEST(DefaultActions, EscapeAndReturnFollowTheEnabledStateOfTheirButtons) {
  using enum CancelButton;
  const KeyPress esc = cancelActionKey(), ret = defaultActionKey();
  using Log = std::vector<std::string>;
  struct Case {
    const char* name;
    bool busy;
    CancelButton cancel;
    KeyPress key;
    Log log;
    bool stillShown;
  } cases[] = {
      {"Escape runs the cancel button", false, shown, esc, {"cancel"}, false},
      {"Escape on a busy dialog does nothing", true, shown, esc, {}, true},
      {"a hidden cancel button takes Escape", false, hidden, esc, {"cancel"}, false},
      {"a hidden one that is disabled too", true, hidden, esc, {}, true},
      {"no cancel button: the exit command", true, none, esc, {"exit"}, false},
      {"Return runs the default button", false, shown, ret, {"ok"}, true},
      {"Return on a busy dialog does nothing", true, shown, ret, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    auto log = std::make_shared<Log>();
    Harness h(BusyDialog{log, c.busy, c.cancel}, f.options({400, 300}));
    ASSERT_EQ(h.sheets().count(), 1u);
    // True in each case, including those that log nothing: a disabled button uses up its key
    // rather than letting it go on to the exit command.
    EXPECT_TRUE(h.sheets().at(0).key(c.key));
    h.update();
    EXPECT_EQ(*log, c.log);
    EXPECT_EQ(h.sheets().count(), c.stillShown ? 1u : 0u);
  }
}

TEST(DefaultActions, AccessibilityDefaultAndEscapeActionsRunTheirs) {
  testkit::Fixture f;
  std::vector<std::string> log;
  Harness h(Text("card")
                .accessibilityElement()
                .accessibilityLabel("Card")
                .modifier(accessibilityDefaultAction([&] { log.push_back("complete"); }))
                .modifier(accessibilityEscapeAction([&] { log.push_back("dismiss"); })),
            f.options({200, 100}));
  // Without a name activate() runs the default action; the name on the next line picks the escape
  // action. Each must run only its own.
  h.activate(Query::label("Card"));
  h.activate(Query::label("Card"), kEscapeAction);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "dismiss"}));
}

}  // namespace
