// App-limit rows, the lock-date row and countdown, the stepper, option, step and chip
// controls, and the settings trail with its flow layout: frames with the fixed measurer,
// colours by state, presses that do or do not get through, haptics and what is read.

#include <gtest/gtest.h>

#include "agent/screens/settings/app_limit_header.hpp"
#include "agent/screens/settings/app_limit_row.hpp"
#include "agent/screens/settings/app_limit_status.hpp"
#include "agent/screens/settings/chip.hpp"
#include "agent/screens/settings/lock_countdown.hpp"
#include "agent/screens/settings/lock_date_row.hpp"
#include "agent/screens/settings/option_row.hpp"
#include "agent/screens/settings/settings_trail.hpp"
#include "agent/screens/settings/step_row.hpp"
#include "agent/screens/settings/stepper_row.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

// A plain block of known size for the slots a caller fills, such as an icon or a control. Its size
// makes the offsets around it predictable and its identifier lets a test find it.
ui::View brick(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// One counter serves every view shown in a test. The numbers expected of `taps` are therefore
// running totals, and an unchanged total means that the last press did not get through.
struct RowsTest : settings_testing::SettingsViews {
  int taps = 0;
  std::function<void()> tap() {
    return [this] { ++taps; };
  }
};

TEST_F(RowsTest, AnAppLimitRowIsAtLeast52TallAndTakesTapsAnywhere) {
  MVAppLimitStatus status{
      .text = "1 h a day", .glyph = "hourglass", .tone = MVAppLimitStatus::Tone::limit};
  auto h = show(ui::View(MVAppLimitRow{.status = status,
                                       .icon = brick(40, 40, "icon"),
                                       .name = ui::Text("Mail"),
                                       .trailing = brick(30, 20, "trailing")})
                    .onTapGesture(tap())
                    .accessibilityIdentifier("row"));
  EXPECT_EQ(h->get(Query::testId("row")).frame().height, 72);
  // The 40-point icon and a gap of 12.
  EXPECT_EQ(h->get(Query::text("Mail")).frame().x, 52);
  // The status words and their glyph take one colour, chosen by the tone.
  EXPECT_EQ(h->get(Query::text("1 h a day")).textColor()->hex(), "#7A5000");
  EXPECT_EQ(settings_testing::symbolInk(h->get(Query::kind("symbol"))), "#7A5000");
  // Raw coordinates are used because no element lies at this point to be searched for; 36 is half
  // the row's height of 72. The tap gesture sits on the whole row, so its empty parts have to take
  // hits too.
  h->input().pointerDown({300, 36}, 0);  // the gap between the name and the control
  h->input().pointerUp({300, 36}, 0.05);
  EXPECT_EQ(taps, 1);
  // Name, status words and the control are read apart; the icon and glyph never.
  std::vector<std::string> labels;
  // Only the top level of the tree is collected. Counting exactly one of each label also catches a
  // text that is read twice.
  for (const auto& e : h->accessibilityTree().children) labels.push_back(e.label);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Mail"), 1);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "1 h a day"), 1);

  // The remaining four tones, in the dark appearance. The text is empty because only the glyph's
  // colour is looked at.
  const std::pair<MVAppLimitStatus::Tone, const char*> dark[] = {
      {MVAppLimitStatus::Tone::blocked, "#FFA3A6"},
      {MVAppLimitStatus::Tone::allowed, "#8FD3FF"},
      {MVAppLimitStatus::Tone::open, "#C4F28C"},
      {MVAppLimitStatus::Tone::unset, "#A6A2B3"}};
  for (const auto& [tone, hex] : dark) {
    auto d = show(MVAppLimitStatus{.text = "", .glyph = "circle", .tone = tone}, {400, 300},
                  ui::ColorScheme::dark);
    EXPECT_EQ(settings_testing::symbolInk(d->get(Query::kind("symbol"))), hex);
  }
}

TEST_F(RowsTest, TheHeaderReadsAsOne) {
  auto h = show(MVAppLimitHeader{
      .status = {.text = "Blocked", .glyph = "nosign", .tone = MVAppLimitStatus::Tone::blocked},
      .icon = brick(60, 60, "icon"),
      .name = ui::Text("Games")});
  // The 60-point icon and a gap of 16, wider than the 12 used in the row.
  EXPECT_EQ(h->get(Query::text("Games")).frame().x, 76);
  ASSERT_EQ(h->accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h->accessibilityTree().children[0].label, "Games, Blocked");
}

TEST_F(RowsTest, TheLockDateRowByState) {
  using State = MVLockDateRow::State;
  // The chevron is requested in every state, so whether one is drawn depends on the state alone:
  // idle shows it, chosen puts a check in its place and past shows no symbol.
  auto row = [&](State s) {
    return MVLockDateRow{
        .title = "One week", .detail = "24 May", .state = s, .chevron = true, .action = tap()};
  };
  auto idle = show(ui::View(row(State::idle)).accessibilityIdentifier("row"));
  EXPECT_EQ(idle->get(Query::testId("row")).frame().height, 54);
  EXPECT_EQ(idle->get(Query::text("One week")).frame().x, 18);
  EXPECT_EQ(idle->get(Query::text("24 May")).textColor()->hex(), "#3E3B4A");
  EXPECT_EQ(settings_testing::symbolInk(idle->get(Query::kind("symbol"))), "#8E8A9C");  // chevron
  idle->tap(Query::text("One week"));
  EXPECT_EQ(taps, 1);

  auto chosen = show(row(State::chosen));
  EXPECT_EQ(chosen->get(Query::text("One week")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(chosen->count(Query::kind("symbol")), 1u);  // the check, not the chevron
  const auto& element = chosen->accessibilityTree().children.at(0);
  EXPECT_EQ(element.label, "One week, 24 May");
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::selected));
  // A chosen row can still be pressed, which takes the total to 2.
  chosen->tap(Query::text("One week"));
  EXPECT_EQ(taps, 2);

  auto past = show(row(State::past));
  EXPECT_EQ(past->get(Query::text("One week")).textColor()->hex(), "#565266");
  EXPECT_EQ(past->count(Query::kind("symbol")), 0u);
  past->tap(Query::text("One week"));
  // A past date takes no press, so the total stays where the chosen row left it.
  EXPECT_EQ(taps, 2);
  // The second view was chosen from the start and still played nothing: the haptic belongs to the
  // change into chosen, not to being shown that way.
  EXPECT_TRUE(f.haptics.played.empty());
}

// Keeps a count in view state and moves it on by one with each press, so the row alternates
// between idle and chosen without being shown anew. That matters because the haptic depends on a
// change within one living view.
struct ChoosingRow {
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kS{"s"};
    auto state = ctx.state(kS, 0);
    // Indexed by the count modulo 4, so further presses wrap round instead of running off the
    // table.
    const MVLockDateRow::State s[] = {MVLockDateRow::State::idle, MVLockDateRow::State::chosen,
                                      MVLockDateRow::State::idle, MVLockDateRow::State::chosen};
    return MVLockDateRow{.title = "Pick",
                         .detail = std::nullopt,
                         .state = s[state.get() % 4],
                         .chevron = false,
                         .action = [state] { state.set(state.get() + 1); }};
  }
};

TEST_F(RowsTest, BecomingChosenTicksOnceAndLettingGoNever) {
  auto h = show(ChoosingRow{});
  for (int i = 0; i < 3; ++i) h->tap(Query::text("Pick"));
  // Three presses go idle to chosen, chosen to idle, idle to chosen. Two of them end in chosen,
  // hence two haptics; one on letting go would make three.
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

TEST_F(RowsTest, TheCountdownReadsAsOnePhrase) {
  auto h = show(MVLockCountdown{.value = "6", .unit = "days"});
  EXPECT_EQ(h->get(Query::text("6")).font()->size, 92);
  EXPECT_EQ(h->get(Query::text("6")).textColor()->hex(), "#5640C2");
  // Number and unit are separate texts on screen but form one element, joined by a comma.
  EXPECT_EQ(h->accessibilityTree().children.at(0).label, "6, days");
}

TEST_F(RowsTest, ARestingStepperOffersNeitherKey) {
  int less = 0, more = 0;
  struct Keys {
    bool canLess, canMore, rests;
  };
  // The keys count into the test's own locals by reference, so a row made here must not be used
  // after the test body ends.
  auto make = [&](Keys keys) {
    return MVStepperRow{.title = "Minutes",
                        .value = "30",
                        .canLess = keys.canLess,
                        .canMore = keys.canMore,
                        .rests = keys.rests,
                        .lessLabel = "Fewer",
                        .moreLabel = "More",
                        .onLess = [&] { ++less; },
                        .onMore = [&] { ++more; }};
  };
  // Both directions are allowed here, so only `rests` can be what withholds the keys: it overrides
  // canLess and canMore.
  const MVStepperRow restingRow = make({.canLess = true, .canMore = true, .rests = true});
  EXPECT_FALSE(restingRow.offersLess());
  EXPECT_FALSE(restingRow.offersMore());
  auto resting = show(restingRow);
  // A key that is not offered remains in the view and can be found by its label, but its press
  // goes nowhere.
  resting->tap(Query::label("Fewer"));
  resting->tap(Query::label("More"));
  EXPECT_EQ(less + more, 0);
  EXPECT_EQ(resting->get(Query::text("Minutes")).textColor()->hex(), "#565266");
  EXPECT_EQ(settings_testing::symbolInk(resting->get(Query::label("More"))), "#8E8A9C");
  auto half = show(make({.canLess = false, .canMore = true, .rests = false}));
  // Each direction is switched off by itself: the press on the lesser key is lost and the one on
  // the greater key counts.
  half->tap(Query::label("Fewer"));
  half->tap(Query::label("More"));
  EXPECT_EQ(less, 0);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(settings_testing::symbolInk(half->get(Query::label("More"))), "#5640C2");
  // The value sits centred in at least 64 points before the plus key.
  const ui::Rect value = half->get(Query::text("30")).frame();
  // From the plus key go back 12 for the gap and 64 for the value's box, then forward by half the
  // space left over. The text "30" is 22 wide, so that is (64 - 22) / 2 = 21, and the value starts
  // 55 points before the key.
  EXPECT_DOUBLE_EQ(value.x, half->get(Query::label("More")).frame().x - 12 - 64 + (64 - 22) / 2.0);
  // The row is one container whose parts stay separate inside it, since a merged element would
  // hide the two keys.
  EXPECT_EQ(half->accessibilityTree().children.at(0).children.size(), 4u);
}

TEST_F(RowsTest, OptionStepAndChipLooks) {
  auto option = show(MVOptionRow{.title = "Strict",
                                 .line = "No way around",
                                 .glyph = "lock",
                                 .selected = true,
                                 .action = tap()});
  EXPECT_EQ(settings_testing::symbolInk(option->get(Query::kind("symbol", 1))), "#A08CF3");
  EXPECT_TRUE(
      option->get(Query::kind("button")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(option->get(Query::text("Strict")).frame().x, 30 + 16);

  auto step = show(MVStepRow{.number = 3,
                             .title = "Open",
                             .line = std::nullopt,
                             .done = false,
                             .action = brick(80, 30, "action")});
  EXPECT_EQ(step->get(Query::text("3")).textColor()->hex(), "#5640C2");
  // With no second line the action follows the title directly: 8 above, a title 24.85 high and 8
  // between them, 40.85 in all.
  EXPECT_EQ(step->get(Query::testId("action")).frame().y, 8 + 24.85 + 8);
  auto done = show(MVStepRow{.number = 3,
                             .title = "Open",
                             .line = "Then this",
                             .done = true,
                             .action = brick(80, 30, "action")});
  // A finished step no longer draws its number.
  EXPECT_EQ(done->count(Query::text("3")), 0u);

  auto chip = show(ui::View(MVChip{.title = "30 min",
                                   .selected = false,
                                   .enabled = false,
                                   .fillWidth = false,
                                   .action = tap()})
                       .accessibilityIdentifier("chip"));
  // Six characters at 7.5 each plus 28 of padding make 73 points. Without fillWidth the chip keeps
  // to its text, while the filled one below takes all 400.
  EXPECT_EQ(chip->get(Query::testId("chip")).frame().size(), (ui::Size{6 * 7.5 + 28, 40}));
  EXPECT_DOUBLE_EQ(chip->get(Query::text("30 min")).opacity(), 0.6);
  EXPECT_EQ(chip->get(Query::text("30 min")).textColor()->hex(), "#8E8A9C");
  chip->tap(Query::text("30 min"));
  // A chip that is not enabled still calls its action. Nothing was pressed earlier in this test,
  // so this tap alone brings the count to 1; `enabled` changes the look and does not block the
  // press.
  EXPECT_EQ(taps, 1);
  auto wide = show(ui::View(MVChip{.title = "30 min",
                                   .selected = true,
                                   .enabled = false,
                                   .fillWidth = true,
                                   .action = tap()})
                       .accessibilityIdentifier("chip"));
  EXPECT_EQ(wide->get(Query::testId("chip")).frame().width, 400);
  // Being selected outweighs not being enabled: the chip keeps full opacity and the selected
  // colour, where the unselected one faded to 0.6 and went grey.
  EXPECT_DOUBLE_EQ(wide->get(Query::text("30 min")).opacity(), 1);
  EXPECT_EQ(wide->get(Query::text("30 min")).textColor()->hex(), "#5640C2");
}

TEST_F(RowsTest, TheTrailWrapsWholeItemsAndEmphasisesTheLast) {
  // Chips: 12 + text + 12 wide, 7 + 20.75 + 7 high; a chevron of 11 after all but the last.
  auto h = show(ui::View(MVSettingsTrail{.steps = {"System", "Privacy", "Screen"}})
                    .accessibilityIdentifier("trail"),
                {200, 300});
  const ui::Rect system = h->get(Query::text("System")).frame();
  const ui::Rect privacy = h->get(Query::text("Privacy")).frame();
  const ui::Rect screen = h->get(Query::text("Screen")).frame();
  EXPECT_EQ(system.x, 12);
  EXPECT_EQ(privacy.y, system.y);
  // The first chip is 24 + 45 = 69 wide; then come 4, the chevron's 11, 4 again and the second
  // chip's own padding of 12, which puts its text at 100.
  EXPECT_DOUBLE_EQ(privacy.x, 24 + 45 + 4 + 11 + 4 + 12);
  EXPECT_DOUBLE_EQ(screen.x, 12);  // 197.5 + 4 + 69 would pass 200
  // A second row starts one chip height, 7 + 20.75 + 7 = 34.75, and a gap of 6 below the first.
  // The whole item moves down, so its text begins at the same 12 as the first.
  EXPECT_DOUBLE_EQ(screen.y, system.y + 34.75 + 6);
  // The last step is where the user is now, so it alone has the darker ink.
  EXPECT_EQ(h->get(Query::text("Screen")).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h->get(Query::text("System")).textColor()->hex(), "#5640C2");
  // The trail takes the full width offered, and two rows with one gap make 75.5 points of height.
  EXPECT_EQ(h->get(Query::testId("trail")).frame().size(), (ui::Size{200, 2 * 34.75 + 6}));
  EXPECT_EQ(h->accessibilityTree().children.at(0).label, "System, Privacy, Screen");
  // Fixing only the height makes the trail report its natural height instead of stretching to the
  // window, so that an empty trail can be seen to take up no room.
  auto none = show(ui::View(MVSettingsTrail{.steps = {}})
                       .fixedSize({.horizontal = false})
                       .accessibilityIdentifier("trail"));
  EXPECT_EQ(none->get(Query::testId("trail")).frame().height, 0);
}

}  // namespace
}  // namespace MarvaneSettings
