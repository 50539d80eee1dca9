// Input through hit testing: presses and releases on buttons, their pressed look and
// haptics, content shapes, disabled views and hit testing off, drags, long presses,
// hover and tooltips, focus and keys, context menus and popovers.

#include "agent/ui/input.hpp"

#include <gtest/gtest.h>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

const Color kIdle = Color::hex(0x3366FF);
const Color kPressed = Color::hex(0x112266);

// A 100x40 button at the top left that counts its taps and plays a light impact on each.
struct TapCounter {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kCount{"count"};
    auto count = ctx.state(kCount, 0);
    return VStack({Button(Text("Go"), [count] { count.set(count.get() + 1); })
                       .buttonStyle([](const ButtonConfiguration& c) {
                         return c.label.frame(100, 40).background(c.isPressed ? kPressed : kIdle);
                       })
                       .modifier(sensoryFeedback(HapticFeedback::impactLight, count.get())),
                   Text("count " + std::to_string(count.get())), Spacer()})
        .frame(300, 300, Alignment::topLeading());
  }
};

std::optional<RGBA> firstFill(const DisplayList& list) {
  for (const auto& i : list)
    if (auto* f = std::get_if<FillItem>(&i.content))
      if (auto* c = std::get_if<RGBA>(&f->paint)) return *c;
  return std::nullopt;
}

TEST(Input, PressAndReleaseOnAButtonRunItOnceWithItsHaptic) {
  testkit::Fixture f;
  Harness h(TapCounter{}, f.options({300, 300}));
  h.update();
  InputRouter input(h.host());
  const Rect go = h.get(Query::text("Go")).frame();
  const Point on{go.midX(), go.midY()};

  input.pointerDown(on, 0);
  EXPECT_EQ(firstFill(h.displayList()), kPressed.resolve(ColorScheme::light));  // style sees it
  EXPECT_TRUE(f.haptics.played.empty());
  input.pointerUp(on, 0.1);
  EXPECT_EQ(firstFill(h.displayList()), kIdle.resolve(ColorScheme::light));
  EXPECT_TRUE(h.find(Query::text("count 1")));
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::impactLight});

  // Dragged off before release: the button lets go without running.
  input.pointerDown(on, 1);
  input.pointerMove({250, 250}, 1.1);
  EXPECT_EQ(firstFill(h.displayList()), kIdle.resolve(ColorScheme::light));
  input.pointerUp({250, 250}, 1.2);
  EXPECT_TRUE(h.find(Query::text("count 1")));
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST(Input, HitTestingPassesOverDisabledViewsOffViewsAndOutsideContentShapes) {
  struct Case {
    const char* name;
    std::function<View(View)> wrap;
    Point at;
    bool runs;
  };
  const Case cases[] = {
      {"plain", [](View v) { return v; }, {5, 5}, true},
      {"disabled", [](View v) { return v.disabled(); }, {50, 50}, false},
      {"hit testing off", [](View v) { return v.allowsHitTesting(false); }, {50, 50}, false},
      {"circle, centre", [](View v) { return v.contentShape(Circle()); }, {50, 50}, true},
      {"circle, corner", [](View v) { return v.contentShape(Circle()); }, {4, 4}, false},
      {"transparent", [](View v) { return v.opacity(0); }, {50, 50}, false},
      {"opacity no number", [](View v) { return v.opacity(NAN); }, {50, 50}, false},
      {"inside a transparent view",
       [](View v) { return VStack({v.opacity(0.5)}).padding(0).opacity(0); },
       {50, 50},
       false},
      {"all but transparent", [](View v) { return v.opacity(0.001); }, {50, 50}, true},
  };
  for (const auto& c : cases) {
    testkit::ViewFixture f;
    int runs = 0;
    View button = Button(Text("x").frame(100, 100), [&] { ++runs; });
    Harness h = f.show(VStack({c.wrap(button), Spacer()}), {.size = {200, 200}});
    h.update();
    InputRouter input(h.host());
    input.pointerDown(c.at, 0);
    input.pointerUp(c.at, 0);
    EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
  }
}

TEST(Input, AnOverlayWithoutHitTestingLetsPressesThrough) {
  testkit::Fixture f;
  int runs = 0;
  Harness h(ZStack({Button(Text("under").frame(100, 100), [&] { ++runs; }),
                    View(Color::hex(0, 0.2)).frame(100, 100).allowsHitTesting(false)}),
            f.options({100, 100}));
  h.update();
  InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  input.pointerUp({50, 50}, 0);
  EXPECT_EQ(runs, 1);
}

// A layer over a button: where the layer has nothing of its own (the empty part of a stack,
// an overlay, the padding and spacers around them) a press goes through to the button; a
// layer with a background or a hit shape takes it; a press on the layer's words is its own.
TEST(Input, APressInTheEmptyPartOfAContainerGoesThroughToWhatLiesBehind) {
  struct Case {
    const char* name;
    View layer;
    Point at;
    int under, layerTaps;
  };
  const auto toast = [] { return Text("toast").frame(60, 20); };
  const Case cases[] = {
      {"stack", VStack({Spacer(), toast()}), {50, 20}, 1, 0},
      {"padded stack", HStack({toast(), Spacer()}).padding(8), {80, 50}, 1, 0},
      {"stack in a frame", VStack({toast()}).frame(100, 100, Alignment::bottom()), {50, 20}, 1, 0},
      {"overlay of a stack",
       VStack({toast(), Spacer()}).overlay(VStack({Spacer(), toast()})),
       {50, 50},
       1,
       0},
      {"zstack", ZStack(Alignment::topLeading(), {toast(), Spacer()}), {50, 60}, 1, 0},
      {"the layer's words", VStack({Spacer(), toast()}), {50, 90}, 0, 1},
      {"stack on a background",
       VStack({Spacer(), toast()}).background(Color::hex(0xEEEEEE)),
       {50, 20},
       0,
       1},
      {"stack with a hit shape",
       VStack({Spacer(), toast()}).contentShape(Rectangle()),
       {50, 20},
       0,
       1},
      {"stack on a background that takes no pointer",
       VStack({Spacer(), toast()}).background(View(Color::clear()).allowsHitTesting(false)),
       {50, 20},
       1,
       0},
  };
  for (const Case& c : cases) {
    testkit::Fixture f;
    int under = 0, layerTaps = 0;
    Harness h(ZStack({Button(Text("under").frame(100, 100), [&] { ++under; }),
                      c.layer.frame(100, 100).onTapGesture([&] { ++layerTaps; })}),
              f.options({100, 100}));
    h.update();
    InputRouter input(h.host());
    input.pointerDown(c.at, 0);
    input.pointerUp(c.at, 0.05);
    EXPECT_EQ(under, c.under) << c.name;
    EXPECT_EQ(layerTaps, c.layerTaps) << c.name;
  }
}

TEST(Input, AContentIsAskedBeforeItsBackground) {
  // A button laid on a card that takes taps itself: the button's title, in front, wins;
  // the card takes a press in the padding around it.
  testkit::ViewFixture f;
  int front = 0, behind = 0;
  View card = View(Color::hex(0xEEEEEE)).onTapGesture([&] { ++behind; });
  Harness h =
      f.show(Button(Text("front").frame(100, 40), [&] { ++front; }).padding(30).background(card),
             {.size = {200, 200}});
  h.update();
  InputRouter input(h.host());
  input.pointerDown({80, 50}, 0);
  input.pointerUp({80, 50}, 0);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(behind, 0);
  input.pointerDown({10, 10}, 0);
  input.pointerUp({10, 10}, 0);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(behind, 1);
}

TEST(Input, AContentShapeOverABackgroundTakesThePressBetweenItsWords) {
  // A row whose hit shape is its whole rectangle, on a card that takes taps itself: a press
  // in the gap between the row's two words is the row's, not the card's.
  testkit::ViewFixture f;
  int row = 0, card = 0;
  View rowLabel = HStack({.spacing = 40}, {Text("one"), Text("two")}).contentShape(Rectangle());
  Harness h = f.show(Button(rowLabel, [&] { ++row; })
                         .padding(20)
                         .background(View(Color::hex(0xEEEEEE)).onTapGesture([&] { ++card; })),
                     {.size = {300, 200}});
  h.update();
  const Rect one = h.get(Query::text("one")).frame();
  InputRouter input(h.host());
  input.pointerDown({one.maxX() + 20, one.midY()}, 0);
  input.pointerUp({one.maxX() + 20, one.midY()}, 0);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(card, 0);
}

TEST(Input, DragsStartPastTheirMinimumDistanceAndCancelTheTap) {
  testkit::Fixture f;
  std::vector<Point> changed;
  std::optional<DragValue> ended;
  int taps = 0;
  Harness h(
      Button(Text("drag me").frame(200, 200), [&] { ++taps; })
          .gesture({.minimumDistance = 10,
                    .onChanged = [&](const DragValue& v) { changed.push_back(v.translation); },
                    .onEnded = [&](const DragValue& v) { ended = v; }}),
      f.options({200, 200}));
  h.update();
  InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  input.pointerMove({55, 52}, 0.05);  // under ten points: still a press
  EXPECT_TRUE(changed.empty());
  input.pointerMove({70, 50}, 0.1);
  input.pointerUp({90, 60}, 0.2);
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], (Point{20, 0}));
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->translation, (Point{40, 10}));
  EXPECT_EQ(taps, 0);
}

// A press whose view under the pointer is built afresh each time it is told something (its
// identity changes mid-press): the drag and the long press around it still hear the press
// out, to its end.
struct RebuiltUnderThePress {
  std::shared_ptr<std::vector<std::string>> heard;
  View body(Context& ctx) const {
    static constexpr StateKey<int> kTold{"told"};
    auto told = ctx.state(kTold, 0);
    auto h = heard;
    return Text("knob")
        .frame(100, 100)
        .id(told.get())
        .gesture({.minimumDistance = 5,
                  .onChanged =
                      [h, told](const DragValue&) {
                        h->push_back("changed");
                        told.set(told.get() + 1);
                      },
                  .onEnded = [h](const DragValue&) { h->push_back("ended"); },
                  .onCancelled = [h] { h->push_back("cancelled"); }})
        .onLongPressGesture({.minimumDuration = 0.5,
                             .perform = [h] { h->push_back("long"); },
                             .pressing =
                                 [h, told](bool on) {
                                   h->push_back(on ? "pressing" : "let go");
                                   told.set(told.get() + 1);
                                 }});
  }
};

TEST(Input, APressHearsItsEndAfterTheViewUnderItIsBuiltAfresh) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, Point>> moves;  // then a release where the last one was
    double held;                                  // a tick this long after the press
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"drag",
       {{0.1, {60, 50}}, {0.2, {70, 50}}},
       0,
       {"pressing", "let go", "changed", "changed", "changed", "ended"}},
      {"long press", {}, 0.6, {"pressing", "let go", "long"}},
  };
  for (const Case& c : cases) {
    testkit::Fixture f;
    auto heard = std::make_shared<std::vector<std::string>>();
    Harness h(RebuiltUnderThePress{heard}, f.options({100, 100}));
    h.update();
    InputRouter input(h.host());
    input.pointerDown({50, 50}, 0);
    Point last{50, 50};
    for (const auto& [t, p] : c.moves) {
      input.pointerMove(p, t);
      last = p;
    }
    if (c.held > 0) input.tick(c.held);
    input.pointerUp(last, 1);
    EXPECT_EQ(*heard, c.heard) << c.name;
  }
}

TEST(Input, LongPressesFireOnTimeAndSwallowTheTap) {
  testkit::Fixture f;
  int longPresses = 0, taps = 0;
  Harness h(Button(Text("hold").frame(100, 100), [&] { ++taps; })
                .onLongPressGesture({.minimumDuration = 0.5, .perform = [&] { ++longPresses; }}),
            f.options({100, 100}));
  h.update();
  InputRouter input(h.host());
  input.pointerDown({50, 50}, 0);
  input.tick(0.4);
  EXPECT_EQ(longPresses, 0);
  input.tick(0.5);
  EXPECT_EQ(longPresses, 1);
  input.pointerUp({50, 50}, 0.7);
  EXPECT_EQ(taps, 0);

  // A short press is a tap.
  input.pointerDown({50, 50}, 1);
  input.tick(1.2);
  input.pointerUp({50, 50}, 1.3);
  EXPECT_EQ(longPresses, 1);
  EXPECT_EQ(taps, 1);
}

// A row whose remove key sits, invisible until the row is hovered, over the row's own
// button: at opacity 0 the pointer and assistive technologies exploring the window reach
// what is under the key, and the key stays in the tree unless its owner hides it; at a tiny
// opacity the key still takes them.
TEST(Input, AnInvisibleKeyLetsPointersThroughToWhatIsUnderIt) {
  const struct {
    double opacity;
    const char* clicked;
    bool keyHovered;
  } cases[] = {{0, "open", false}, {0.001, "remove", true}};
  for (const auto& c : cases) {
    testkit::Fixture f;
    std::vector<std::string> clicked;
    std::vector<bool> rowHovers, keyHovers;
    Harness h(ZStack({Button(Text("open").frame(100, 40), [&] { clicked.push_back("open"); }),
                      Button(Text("remove").frame(40, 40), [&] { clicked.push_back("remove"); })
                          .onHover([&](bool in) { keyHovers.push_back(in); })
                          .opacity(c.opacity)})
                  .onHover([&](bool in) { rowHovers.push_back(in); })
                  .frame(100, 40),
              f.options({100, 40}));
    h.update();
    InputRouter input(h.host());
    input.pointerMove({50, 20}, 0);
    input.pointerDown({50, 20}, 0.1);
    input.pointerUp({50, 20}, 0.2);
    EXPECT_EQ(clicked, std::vector<std::string>{c.clicked}) << c.opacity;
    EXPECT_EQ(rowHovers, std::vector<bool>{true}) << c.opacity;
    EXPECT_EQ(keyHovers.size(), c.keyHovered ? 1u : 0u) << c.opacity;
    EXPECT_EQ(h.host().tap(h.get(Query::text("remove")).node()), c.keyHovered) << c.opacity;
    const AccessibilityElement* explored = h.host().accessibilityElementAt({50, 20});
    ASSERT_NE(explored, nullptr);
    EXPECT_EQ(explored->label, c.clicked) << c.opacity;
    // Pressed by assistive technologies, the key acts either way.
    clicked.clear();
    h.activate(Query::label("remove"));
    EXPECT_EQ(clicked, std::vector<std::string>{"remove"}) << c.opacity;
  }
}

TEST(Input, HoverReportsEnterAndExitAndTooltipsWaitForRest) {
  testkit::Fixture f;
  std::vector<bool> hovers;
  Harness h(
      VStack({Text("tip").frame(100, 50).modifier(help("More about it")).onHover([&](bool in) {
                hovers.push_back(in);
              }),
              Spacer()})
          .frame(100, 200, Alignment::top()),
      f.options({100, 200}));
  h.update();
  InputRouter input(h.host());
  input.pointerMove({50, 20}, 0);
  input.tick(0.5);
  EXPECT_FALSE(input.tooltip());
  input.tick(1.0);
  ASSERT_TRUE(input.tooltip());
  EXPECT_EQ(input.tooltip()->text, "More about it");
  input.pointerMove({50, 150}, 1.5);
  EXPECT_FALSE(input.tooltip());
  EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
}

TEST(Input, TabMovesFocusAndKeysReachTheFocusedViewThenShortcuts) {
  testkit::Fixture f;
  std::vector<std::string> seen;
  int saves = 0;
  auto field = [&](std::string name) {
    return Text(name)
        .frame(100, 30)
        .modifier(focusable())
        .modifier(onKeyPress([&seen, name](const KeyPress& k) {
          if (k.key == "Escape" || k.command) return false;
          seen.push_back(name + ":" + k.key);
          return true;
        }));
  };
  Harness h(VStack({field("a"), field("b"),
                    Button("Save", [&] { ++saves; })
                        .modifier(keyboardShortcut({.key = "s", .command = true}))}),
            f.options({200, 200}));
  h.update();
  InputRouter input(h.host());
  EXPECT_TRUE(input.key({.key = "Tab"}));
  EXPECT_TRUE(input.key({.key = "x"}));
  EXPECT_TRUE(input.key({.key = "Tab"}));
  EXPECT_TRUE(input.key({.key = "y"}));
  EXPECT_TRUE(input.key({.key = "Tab", .shift = true}));
  EXPECT_TRUE(input.key({.key = "z"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:y", "a:z"}));
  EXPECT_FALSE(input.key({.key = "Escape"}));  // nobody takes it
  EXPECT_TRUE(input.key({.key = "s", .command = true}));
  EXPECT_EQ(saves, 1);
}

TEST(Input, SecondaryClicksOpenContextMenusAndPopoversAreListed) {
  testkit::Fixture f;
  int deleted = 0;
  bool shown = true;
  Harness h(Text("row")
                .frame(100, 40)
                .modifier(contextMenu(
                    {{.title = "Delete", .action = [&] { ++deleted; }, .destructive = true}}))
                .modifier(popover(Binding<bool>([&] { return shown; }, [&](bool v) { shown = v; }),
                                  Text("details"))),
            f.options({100, 40}));
  h.update();
  InputRouter input(h.host());
  input.pointerDown({50, 20}, 0, PointerButton::secondary);
  auto menus = input.takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 1u);
  EXPECT_EQ(menus[0].items[0].title, "Delete");
  InputRouter::choose(menus[0].items[0]);
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(input.takeMenus().empty());

  auto popovers = h.host().presentations();
  ASSERT_EQ(popovers.size(), 1u);
  EXPECT_EQ(popovers[0].anchor, (Rect{0, 0, 100, 40}));
  shown = false;
  EXPECT_TRUE(h.host().presentations().empty());
}

}  // namespace
