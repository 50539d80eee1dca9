// The sleep page pieces, the night cover and the reminder views: locked cards and rows that
// ignore taps, the rail of a day path whose lines join, the time choices' grid and stepper
// rules, and the reminder preview.

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/settings/add_app_row.hpp"
#include "agent/screens/settings/app_list.hpp"
#include "agent/screens/settings/app_row.hpp"
#include "agent/screens/settings/day_stop.hpp"
#include "agent/screens/settings/kept_app_icon.hpp"
#include "agent/screens/settings/night_shield.hpp"
#include "agent/screens/settings/reminder_bubble.hpp"
#include "agent/screens/settings/row_remove.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"
#include "agent/screens/settings/time_card.hpp"
#include "agent/screens/settings/time_choices.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

// Counts calls made through tap(). The callback holds a pointer to the fixture, and googletest
// builds a new fixture for each test, so taps starts at 0 and then adds up over the views shown
// within one test.
struct PiecesTest : settings_testing::SettingsViews {
  int taps = 0;
  std::function<void()> tap() {
    return [this] { ++taps; };
  }
};

TEST_F(PiecesTest, ALockedTimeCardShowsItsLockAndIgnoresTaps) {
  auto open = show(MVTimeCard{.end = MVTimeCard::End::bedtime,
                              .title = "Bedtime",
                              .time = "22:30",
                              .locked = false,
                              .action = tap()});
  open->tap(Query::text("22:30"));
  EXPECT_EQ(taps, 1);
  // An open card draws one symbol, the moon, so a lock would show up here as a second one.
  EXPECT_EQ(open->count(Query::kind("symbol")), 1u);
  const auto& element = open->accessibilityTree().children.at(0);
  // The card reads as a single element whose label joins title and time with a comma.
  EXPECT_EQ(element.label, "Bedtime, 22:30");
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));

  auto locked = show(MVTimeCard{.end = MVTimeCard::End::wake,
                                .title = "Wake",
                                .time = "06:45",
                                .locked = true,
                                .action = tap()});
  locked->tap(Query::text("06:45"));
  // The counter still holds the tap on the open card, so an unchanged 1 means the locked card did
  // not run its action.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(locked->count(Query::kind("symbol")), 2u);  // the sun and the lock
  // The lock ends at the card's inner edge: a width of 400 less the card's padding of 14.
  EXPECT_DOUBLE_EQ(locked->get(Query::kind("symbol", 1)).frame().maxX(), 400 - 14);
  EXPECT_FALSE(locked->accessibilityTree().children.at(0).hasTrait(ui::AccessibilityTrait::button));
}

TEST_F(PiecesTest, ListsRowsRemoveAndAdd) {
  auto h = show(MVAppList{
      .title = "Kept at night",
      .foot = "Calls and messages always come through.",
      .rows = MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::phone},
                       .name = ui::Text("Phone"),
                       .trailing = MVRowRemove{.label = "Remove Phone", .action = tap()}}});
  EXPECT_EQ(h->get(Query::text("Phone")).frame().x, 16 + 40 + 12);
  EXPECT_EQ(h->get(Query::label("Remove Phone")).frame().size(), (ui::Size{44, 44}));
  // The button is found by its accessibility label, which names the app, rather than by a drawn
  // text.
  h->tap(Query::label("Remove Phone"));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(h->get(Query::text("Calls and messages always come through.")).textColor()->hex(),
            "#3E3B4A");

  auto locked = show(MVAddAppRow{.title = "Add an app", .locked = true, .action = tap()});
  locked->tap(Query::text("Add an app"));
  // Still 1 from the remove button above: the locked row swallows the tap.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(locked->get(Query::text("Add an app")).textColor()->hex(), "#565266");
  auto add = show(MVAddAppRow{.title = "Add an app", .locked = false, .action = tap()});
  add->tap(Query::text("Add an app"));
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(add->get(Query::text("Add an app")).textColor()->hex(), "#5640C2");
  // The symbol of the open row is outlined with a dashed stroke, so its dash pattern must not be
  // empty.
  EXPECT_FALSE(add->get(Query::kind("symbol")).stroke()->style.dash.empty());
}

TEST_F(PiecesTest, TheNightShieldClosesFromEitherButton) {
  auto h = show(MVNightShield{.title = "Time to rest",
                              .line = "Your phone sleeps too.",
                              .primary = "Good night",
                              .secondary = "Five more minutes",
                              .onClose = tap(),
                              .art = ui::Text("moon")},
                {400, 600});
  h->tap(Query::text("Good night"));
  h->tap(Query::text("Five more minutes"));
  // Both buttons share onClose. Here it just counts, so the shield stays up after the first tap
  // and the second button can be tapped in the same harness.
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(h->get(Query::text("Time to rest")).textColor()->hex(), "#FFFFFF");
  EXPECT_EQ(h->get(Query::text("Your phone sleeps too.")).textColor()->hex(), "#A99BEA");
  auto one = show(MVNightShield{.title = "Rest",
                                .line = "",
                                .primary = "OK",
                                .secondary = std::nullopt,
                                .onClose = tap(),
                                .art = ui::EmptyView()},
                  {400, 600});
  // Without a secondary title there is no second button, not an empty one.
  EXPECT_EQ(one->count(Query::kind("button")), 1u);
  // The text's bottom edge appears on both sides and cancels out, which leaves button bottom + 24
  // = 600: the button ends at 576, 24 above the bottom of the view.
  EXPECT_DOUBLE_EQ(one->get(Query::text("OK")).frame().maxY() + 24,
                   600 - (one->get(Query::kind("button")).frame().maxY() -
                          one->get(Query::text("OK")).frame().maxY()));
}

// Both flags are off by default, so a test names just the state it wants, as in {.open = true}.
struct Shown {
  bool marked = false;
  bool open = false;
};

// The switch binding reads and writes the fixture's on, so the stops made in one test share a
// single switch state, and flipping one changes what later ones show.
struct StopsTest : PiecesTest {
  bool on = true;
  // The id goes into the title, label and detail, so queries can tell stops apart. The time is
  // 07:30 for all of them and can't be used for that.
  MVDayStop stop(MVPathPlace place, std::string id, Shown shown = {}) {
    return MVDayStop{.time = "07:30",
                     .title = "Morning " + id,
                     .line = "",
                     .note = std::nullopt,
                     .systemImage = "sun.max.fill",
                     .place = place,
                     .isOn = ui::Binding<bool>([this] { return on; }, [this](bool v) { on = v; }),
                     .isOpen = shown.open,
                     .marked = shown.marked,
                     .label = "Stop " + id,
                     .hint = "Opens it",
                     .onTap = tap(),
                     .mark = ui::Text("M"),
                     .detail = ui::Text("Detail " + id)};
  }
};

TEST_F(StopsTest, TheRailLinesOfAPathJoinFromTheFirstNodeToTheLast) {
  // With a spacing of 0 the stops touch, so any gap between two line ends comes from the stops
  // themselves.
  auto h = show(
      ui::VStack({.spacing = 0}, {stop(MVPathPlace::first, "a"), stop(MVPathPlace::middle, "b"),
                                  stop(MVPathPlace::last, "c")}),
      {400, 600});
  // Rail lines have no text or label to query, so they are picked out of the display list by their
  // fill colour. Each path is put through its item's transform first, because edges from different
  // stops compare only in shared coordinates.
  std::vector<ui::Rect> lines;
  for (const auto& item : h->displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      if (const auto* c = std::get_if<ui::RGBA>(&f->paint); c && c->hex() == "#DBD8E6")
        lines.push_back(f->path.transformed(item.transform).bounds());
  ASSERT_EQ(lines.size(), 4u);  // below a, above and below b, above c
  // Lines come in pairs that meet at a border between stops: 0 and 1 between a and b, 2 and 3
  // between b and c. The bottom of the upper one must equal the top of the lower one.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    EXPECT_DOUBLE_EQ(lines[i].maxY(), lines[i + 1].y);
  // The first line starts where the first node ends: 14 from the top plus a node height of 48, so
  // 62.
  EXPECT_DOUBLE_EQ(lines[0].y, 14 + 48);
  // The node sits 14 below the stop's top; the time's row is centred with it.
  const ui::Rect time = h->get(Query::text("07:30")).frame();
  // The node's centre is 14 + 48 / 2 = 38.
  EXPECT_DOUBLE_EQ(time.y + time.height / 2, 38);
}

TEST_F(StopsTest, TheHeaderOpensTheSwitchFlipsAndTheRailIsSilent) {
  auto h = show(stop(MVPathPlace::only, "a", {.open = true}));
  h->tap(Query::text("07:30"));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(h->count(Query::text("Detail a")), 1u);
  // The switch carries the title as its label. Flipping it writes on through the binding and must
  // not reach the header's onTap, so taps stays at 1.
  h->tap(Query::label("Morning a"));
  EXPECT_FALSE(on);
  EXPECT_EQ(taps, 1);
  const auto& header = h->get(Query::label("Stop a")).element();
  EXPECT_EQ(header.hint, "Opens it");
  EXPECT_TRUE(header.hasTrait(ui::AccessibilityTrait::selected));
  // The tap above left on false, so this stop is drawn switched off; moving this block before that
  // tap would change the expected colour. It is closed too, so its detail is absent.
  auto off = show(stop(MVPathPlace::only, "a"));
  EXPECT_EQ(off->get(Query::text("07:30")).textColor()->hex(), "#565266");
  EXPECT_EQ(off->count(Query::text("Detail a")), 0u);
  EXPECT_EQ(off->count(Query::text("Morning a \u00B7 ")), 1u);
  auto marked = show(stop(MVPathPlace::only, "a", {.marked = true}));
  EXPECT_EQ(marked->count(Query::text("M")), 1u);
}

// The numbers are chosen to expose rounding and clamping: 37 is neither a preset nor a multiple of
// 15, and neither 5 nor 110 is a multiple of 15 either.
struct ChoicesTest : PiecesTest {
  int minute = 37;
  MVTimeChoices choices(std::vector<int> presets) {
    return MVTimeChoices{
        .presets = std::move(presets),
        .range = {5, 110},
        .minute = ui::Binding<int>([this] { return minute; }, [this](int v) { minute = v; }),
        .otherLabel = "Other",
        .label = [](int m) { return std::to_string(m) + " min"; }};
  }
};

TEST_F(ChoicesTest, TheStepperRules) {
  // The stepper rules don't read the presets, so an empty list will do.
  const MVTimeChoices c = choices({});
  // Pairs of start and expected result. 37 drops to the multiple below, while 30, already a
  // multiple, moves a full step. 7 and 5 stop at the lower bound. 200 goes to 195, since stepping
  // down does not apply the upper bound.
  const std::pair<int, int> less[] = {{37, 30}, {30, 15}, {7, 5}, {5, 5}, {200, 195}, {-40, 5}};
  for (auto [from, to] : less) EXPECT_EQ(c.less(from), to) << from;
  // From 105 the next multiple is 120, which the upper bound cuts to 110. From -40 the result is
  // -15, since stepping up does not apply the lower bound.
  const std::pair<int, int> more[] = {{37, 45},   {45, 60},   {7, 15},
                                      {105, 110}, {200, 110}, {-40, -15}};
  for (auto [from, to] : more) EXPECT_EQ(c.more(from), to) << from;
  // At the ends of int the steps stay within the range instead of overflowing.
  EXPECT_EQ(c.less(std::numeric_limits<int>::max()), std::numeric_limits<int>::max() - 7);
  EXPECT_EQ(c.less(std::numeric_limits<int>::min()), 5);
  EXPECT_EQ(c.more(std::numeric_limits<int>::max()), 110);
  // The smallest int lies 8 below a multiple of 15, and the step goes to the multiple after that
  // one: 8 + 15 = 23.
  EXPECT_EQ(c.more(std::numeric_limits<int>::min()), std::numeric_limits<int>::min() + 23);
  // Pairs of preset count and columns. Four presets make two rows of two instead of three and one.
  const std::pair<std::size_t, int> columns[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3},
                                                 {4, 2}, {5, 3}, {7, 3}};
  for (auto [n, cols] : columns) EXPECT_EQ(MVTimeChoices::columns(n), cols) << n;
}

TEST_F(ChoicesTest, ChipsInAGridAndTheAdjustableRow) {
  auto h = show(choices({15, 30, 45, 60}));
  // Four presets give two columns, so 15 and 30 share the first row and 45 starts the second.
  EXPECT_EQ(h->get(Query::text("15 min")).frame().y, h->get(Query::text("30 min")).frame().y);
  EXPECT_GT(h->get(Query::text("45 min")).frame().y, h->get(Query::text("15 min")).frame().y);
  h->tap(Query::text("30 min"));
  EXPECT_EQ(minute, 30);
  // The haptic follows the change of the value from 37 to 30, not the tap itself.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  h->tap(Query::text("30 min"));  // the value it has: nothing plays
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // The stepper row is one element named after otherLabel; its two round keys are not separate
  // elements, so it is adjusted through named actions.
  const auto& row = h->get(Query::label("Other")).element();
  EXPECT_EQ(row.value, "30 min");
  EXPECT_TRUE(row.hasTrait(ui::AccessibilityTrait::adjustable));
  h->activate(Query::label("Other"), "increment");
  EXPECT_EQ(minute, 45);
  // Written straight to the fixture, behind the view's back. The action reads the binding when it
  // runs, so it starts from 110 and the upper bound keeps it there.
  minute = 110;
  h->activate(Query::label("Other"), "increment");
  EXPECT_EQ(minute, 110);
  // At this text size the chips flow and take their own width. In the two-column grid a chip would
  // be (400 - 8) / 2 = 196 wide, so a width below 150 tells the layouts apart.
  ui::EnvironmentValues big;
  big.textScale = ui::textScale(ui::DynamicTypeSize::accessibility2);
  ui::Harness flowing(ui::View(choices({15, 30, 45, 60})).frame({.maxWidth = ui::infinity}),
                      f.options({400, 600}, big));
  flowing.update();
  EXPECT_LT(flowing.get(Query::text("15 min")).frame().width, 150);
}

TEST_F(PiecesTest, TheReminderBubbleReadsAsOne) {
  auto h = show(MVReminderBubble{.source = "Marvane",
                                 .title = "Wind down",
                                 .line = "Bedtime in 30 minutes",
                                 .footnote = "Only on this Mac"});
  EXPECT_EQ(h->get(Query::text("Marvane")).frame().x, 14);
  EXPECT_EQ(h->get(Query::text("Marvane")).frame().y, 12);
  const auto& tree = h->accessibilityTree();
  // Source, title and line merge into one element, and the footnote stays an element of its own.
  ASSERT_EQ(tree.children.size(), 2u);
  EXPECT_EQ(tree.children[0].label, "Marvane, Wind down, Bedtime in 30 minutes");
  EXPECT_EQ(tree.children[1].label, "Only on this Mac");
  // With no footnote the second element is gone, leaving just the bubble.
  EXPECT_EQ(
      show(MVReminderBubble{.source = "a", .title = "b", .line = "c", .footnote = std::nullopt})
          ->accessibilityTree()
          .children.size(),
      1u);
}

}  // namespace
}  // namespace MarvaneSettings
