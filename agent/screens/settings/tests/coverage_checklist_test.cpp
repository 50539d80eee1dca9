// Coverage rows, the footnote, the checklist step and the choice box: frames with the fixed
// measurer, colours by mark and state, what assistive technologies read, and which
// presses and haptics get through.

#include <gtest/gtest.h>

#include "agent/screens/settings/checklist_step.hpp"
#include "agent/screens/settings/choice_box.hpp"
#include "agent/screens/settings/coverage_row.hpp"
#include "agent/screens/settings/footnote.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

// A paint that is not a flat colour gives an empty string, so it matches none of the hex colours
// compared below.
std::string paintHex(const ui::Paint& paint) {
  const auto* rgba = std::get_if<ui::RGBA>(&paint);
  return rgba ? rgba->hex() : "";
}

// Where a row stands in its list.
struct Place {
  bool featured = false;
  bool last = false;
  bool opens = false;
};

// Builds rows that differ just in their mark and place. The title, line and spoken words stay
// fixed, so the tests can look them up by text.
struct CoverageTest : settings_testing::SettingsViews {
  MVCoverageRow row(MVCoverageRow::Mark mark, Place place = {}) {
    return MVCoverageRow{.title = "Safari",
                         .line = "Private windows too",
                         .mark = std::move(mark),
                         .spoken = "Covered",
                         .opens = place.opens,
                         .featured = place.featured,
                         .last = place.last};
  }
};

TEST_F(CoverageTest, AnOrdinaryRowIsAtLeast44HighWithItsTitleInsetBy4) {
  auto h = show(ui::View(row(MVCoverageRow::Covered{true})).accessibilityIdentifier("row"));
  // The row takes the whole 400 of the window's width, and its height is the minimum of 44, as the
  // title needs only 20.75. The title's top is therefore (44 - 20.75) / 2 = 11.625.
  EXPECT_EQ(h->get(Query::testId("row")).frame(), (ui::Rect{0, 0, 400, 44}));
  // "Safari" in the 15-point label style: 6 × 7.5 wide, 18.75 high plus 2 of line spacing,
  // centred in 44.
  EXPECT_EQ(h->get(Query::text("Safari")).frame(), (ui::Rect{4, 11.625, 45, 20.75}));
  EXPECT_EQ(h->count(Query::text("Private windows too")), 0u);  // only the featured row
  EXPECT_EQ(h->get(Query::text("Safari")).textColor()->hex(), "#19171F");
}

TEST_F(CoverageTest, TheFeaturedRowShowsItsLineOnATintReachingBeyondIt) {
  auto h = show(ui::View(row(MVCoverageRow::Opens{"Open"}, {.featured = true}))
                    .accessibilityIdentifier("row"));
  // 12 + (20.75 + 2 + 18.65) + 12 inside, and 4 above and below.
  EXPECT_DOUBLE_EQ(h->get(Query::testId("row")).frame().height, 73.4);
  // The title starts at 16: the 4 outside the tint plus the 12 inside it. The line follows after
  // the title's height of 20.75 and a gap of 2.
  EXPECT_DOUBLE_EQ(h->get(Query::text("Safari")).frame().y, 16);
  EXPECT_DOUBLE_EQ(h->get(Query::text("Private windows too")).frame().y, 16 + 20.75 + 2);
  EXPECT_EQ(h->get(Query::text("Private windows too")).textColor()->hex(), "#3E3B4A");
  // The pill: the word in the brand's ink on a brand capsule.
  EXPECT_EQ(h->get(Query::text("Open")).textColor()->hex(), "#1B1433");
  bool tint = false;
  // The tint is found by its colour among everything the row drew. Its path is in local
  // coordinates, so the horizontal translation is added to get its place in the window. It runs
  // from -8 to 408, which is 416 wide: 8 beyond the 400-point row on either side.
  for (const auto* item : h->get(Query::testId("row")).drawn())
    if (const auto* f = std::get_if<ui::FillItem>(&item->content))
      if (paintHex(f->paint) == "#E7E1FD") {
        tint = true;
        EXPECT_DOUBLE_EQ(f->path.bounds().x + item->transform.tx, -8);
        EXPECT_DOUBLE_EQ(f->path.bounds().width, 416);
      }
  EXPECT_TRUE(tint);
}

// The divider belongs to a row that is neither featured nor last; the second and fifth cases each
// break one of those conditions. The unavailable mark is the one case here that dims the title
// too. An opening mark changes its ink when featured, as its word then sits on the brand capsule.
TEST_F(CoverageTest, DividersMarksAndDimming) {
  struct Case {
    MVCoverageRow::Mark mark;
    bool featured, last;
    const char* shown;  // the mark's words, if any
    const char* ink;    // the mark's colour
    const char* title;  // the title's colour
    bool divider;
  };
  const Case cases[] = {
      {MVCoverageRow::Covered{true}, false, false, nullptr, "#3F6B0E", "#19171F", true},
      {MVCoverageRow::Covered{false}, false, true, nullptr, "#8E8A9C", "#19171F", false},
      {MVCoverageRow::Unavailable{"Not here"}, false, false, "Not here", "#565266", "#565266",
       true},
      {MVCoverageRow::Opens{"Set up"}, false, false, "Set up", "#5640C2", "#19171F", true},
      {MVCoverageRow::Opens{"Set up"}, true, false, "Set up", "#1B1433", "#19171F", false},
  };
  for (const auto& c : cases) {
    auto h = show(row(c.mark, {.featured = c.featured, .last = c.last}));
    EXPECT_EQ(h->get(Query::text("Safari")).textColor()->hex(), c.title);
    // A mark without words is drawn as a symbol, so its colour is read from there. These rows
    // leave opens false, so no chevron can be mistaken for the mark.
    if (c.shown)
      EXPECT_EQ(h->get(Query::text(c.shown)).textColor()->hex(), c.ink);
    else
      EXPECT_EQ(settings_testing::symbolInk(h->get(Query::kind("symbol"))), c.ink);
    // The divider has no identifier, so it is recognised by a fill that is 2 points high in the
    // divider colour. Both are needed, since other fills may share one of them.
    bool divider = false;
    for (const auto& item : h->displayList())
      if (const auto* f = std::get_if<ui::FillItem>(&item.content))
        divider |= f->path.bounds().height == 2 && paintHex(f->paint) == "#E8E6F0";
    EXPECT_EQ(divider, c.divider) << c.title;
  }
}

TEST_F(CoverageTest, TheRowReadsAsOneElementAndTheChevronIsIndependentOfTheMark) {
  // A covered mark together with opens shows that the chevron follows the flag and not the kind of
  // mark. In the accessibility tree the row has its title as label and the spoken words as value,
  // with no children, so neither symbol is read separately.
  auto h = show(row(MVCoverageRow::Covered{true}, {.opens = true}));
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Safari");
  EXPECT_EQ(tree.children[0].value, "Covered");
  EXPECT_TRUE(tree.children[0].children.empty());
  EXPECT_EQ(h->count(Query::kind("symbol")), 2u);  // the check and the chevron
}

TEST_F(CoverageTest, AWrappingTitleMakesTheRowTallerNeverWider) {
  MVCoverageRow r = row(MVCoverageRow::Covered{true});
  r.title = std::string(80, 'x');  // 600 points of text in a 400-point row
  auto h = show(ui::View(r).accessibilityIdentifier("row"));
  // The width must stay at the 400 offered even though the text would need 600 on one line; the
  // extra length has to go into height.
  const ui::Rect frame = h->get(Query::testId("row")).frame();
  EXPECT_EQ(frame.width, 400);
  EXPECT_GT(frame.height, 44);
  EXPECT_GT(h->get(Query::text(std::string(80, 'x'))).linesShown().size(), 1u);
}

TEST_F(CoverageTest, AFootnoteIsQuietAndItsSymbolSilent) {
  auto h = show(MVFootnote{.text = "Firefox asks once.", .systemImage = "info.circle"});
  EXPECT_EQ(h->get(Query::text("Firefox asks once.")).textColor()->hex(), "#565266");
  // The symbol starts at 4 and is 13 wide, and a gap of 8 puts the text at 25.
  EXPECT_EQ(h->get(Query::kind("symbol")).frame().x, 4);
  EXPECT_EQ(h->get(Query::text("Firefox asks once.")).frame().x, 4 + 13 + 8);
  // One child, labelled with the text, means the symbol adds no element of its own.
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Firefox asks once.");
  auto dark = show(MVFootnote{.text = "Quiet", .systemImage = "info.circle"}, {400, 300},
                   ui::ColorScheme::dark);
  EXPECT_EQ(dark->get(Query::text("Quiet")).textColor()->hex(), "#A6A2B3");
}

// Builds steps whose taps are counted in the fixture. The two enums replace bare booleans, so a
// call reads as folded or open, disabled or enabled, and the two cannot be swapped by mistake. The
// content is a plain 50 by 20 block with an identifier, which makes its presence and place easy to
// check.
struct ChecklistTest : settings_testing::SettingsViews {
  int taps = 0;
  enum class Fold : bool { folded, open };
  enum class Use : bool { disabled, enabled };
  MVChecklistStep step(MVChecklistStep::Mark mark, Fold fold, Use use = Use::enabled,
                       std::optional<std::string> answer = "Firefox") {
    return MVChecklistStep{
        .number = 2,
        .title = "Browser",
        .answer = std::move(answer),
        .mark = mark,
        .open = fold == Fold::open,
        .enabled = use == Use::enabled,
        .onTap = [this] { ++taps; },
        .content =
            ui::View(ui::Color::hex(0x00AA00)).frame(50, 20).accessibilityIdentifier("content")};
  }
};

TEST_F(ChecklistTest, AFoldedStepShowsItsAnswerAndAnOpenOneItsContent) {
  auto folded = show(step(MVChecklistStep::Mark::current, Fold::folded));
  EXPECT_EQ(folded->count(Query::testId("content")), 0u);
  // The badge, 12, then the title; the header is 60 high with the title centred.
  EXPECT_EQ(folded->get(Query::text("Browser")).frame().x, 42);
  // The title is 24.85 high, so centring it in the 60-point header puts its top at 17.575.
  EXPECT_DOUBLE_EQ(folded->get(Query::text("Browser")).frame().y, (60 - 24.85) / 2);
  const ui::Rect answer = folded->get(Query::text("Firefox")).frame();
  EXPECT_DOUBLE_EQ(answer.maxX(), 400);
  EXPECT_EQ(folded->get(Query::text("Firefox")).textColor()->hex(), "#3E3B4A");
  EXPECT_EQ(folded->get(Query::text("2")).textColor()->hex(), "#1B1433");
  // The button carries the answer as its accessibility value, so a folded step reads its answer
  // along with the title.
  EXPECT_EQ(folded->get(Query::kind("button")).element().value, "Firefox");

  auto open = show(step(MVChecklistStep::Mark::current, Fold::open));
  // Opening the step removes the answer from the header. The content starts at 60, right under the
  // header, and at 42, in line with the title.
  EXPECT_EQ(open->count(Query::text("Firefox")), 0u);
  EXPECT_EQ(open->get(Query::testId("content")).frame(), (ui::Rect{42, 60, 50, 20}));
}

TEST_F(ChecklistTest, EachMarkDrawsItsBadgeAndDoneIsSelected) {
  // Without an answer the button's value must be empty, not missing a check or holding leftover
  // text.
  auto todo = show(step(MVChecklistStep::Mark::todo, Fold::folded, Use::enabled, std::nullopt));
  EXPECT_EQ(todo->get(Query::text("2")).textColor()->hex(), "#565266");
  EXPECT_EQ(todo->get(Query::kind("button")).element().value, "");
  EXPECT_FALSE(
      todo->get(Query::kind("button")).element().hasTrait(ui::AccessibilityTrait::selected));
  // A done step loses its number to a white check. As the badge is a drawing, the selected trait
  // is what tells assistive technologies that the step is done, and the button trait must remain
  // beside it.
  auto done = show(step(MVChecklistStep::Mark::done, Fold::folded));
  EXPECT_EQ(done->count(Query::text("2")), 0u);
  EXPECT_EQ(settings_testing::symbolInk(done->get(Query::kind("symbol"))), "#FFFFFF");
  const auto& button = done->get(Query::kind("button")).element();
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::button));
}

TEST_F(ChecklistTest, ADisabledStepIsDimAndIgnoresPresses) {
  auto h = show(step(MVChecklistStep::Mark::todo, Fold::folded, Use::disabled));
  EXPECT_EQ(h->get(Query::text("Browser")).textColor()->hex(), "#565266");
  // The tap lands on the title and not on a button found by kind. The same tap on the enabled step
  // below does count, which proves that the zero here comes from the disabled state and not from a
  // missed target.
  h->tap(Query::text("Browser"));
  EXPECT_EQ(taps, 0);
  auto on = show(step(MVChecklistStep::Mark::todo, Fold::folded, Use::enabled));
  on->tap(Query::text("Browser"));
  EXPECT_EQ(taps, 1);
}

TEST_F(ChecklistTest, ALongTitleWrapsAndTheHeaderGrows) {
  MVChecklistStep s =
      step(MVChecklistStep::Mark::current, Fold::folded, Use::enabled, std::nullopt);
  // After the badge and its gap, 358 of the 400 points remain at most, so 510 points of text must
  // wrap. The 60 of the header is thus a minimum and not a fixed height.
  s.title = std::string(60, 'y');  // 510 points of subtitle text beside a 30-point badge
  auto h = show(ui::View(s).accessibilityIdentifier("step"));
  EXPECT_GT(h->get(Query::text(std::string(60, 'y'))).linesShown().size(), 1u);
  EXPECT_GT(h->get(Query::testId("step")).frame().height, 60);
}

// A choice box whose press flips its own selection, as a caller's would.
struct FlippingChoice {
  int* pressed;
  ui::View body(ui::Context& ctx) const {
    // The selection lives in the context under this key, not in the struct, so it lasts when the
    // body is built again after a press.
    static constexpr ui::StateKey<bool> kOn{"on"};
    auto on = ctx.state(kOn, false);
    return MVChoiceBox{.title = "Firefox",
                       .line = "Add the extension",
                       .selected = on.get(),
                       .action = [on, p = pressed]() mutable {
                         ++*p;
                         on.set(!on.get());
                       }};
  }
};

struct ChoiceBoxTest : settings_testing::SettingsViews {};

TEST_F(ChoiceBoxTest, SelectingPlaysTheFeedbackAndDeselectingNothing) {
  int pressed = 0;
  auto h = show(FlippingChoice{&pressed});
  EXPECT_EQ(settings_testing::symbolInk(h->get(Query::kind("symbol"))), "#DBD8E6");
  h->tap(Query::text("Firefox"));
  EXPECT_EQ(pressed, 1);
  // One feedback after selecting, and still one after the second press: the press itself is
  // reported both times, but deselecting adds no haptic.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_EQ(settings_testing::symbolInk(h->get(Query::kind("symbol"))), "#A08CF3");
  EXPECT_TRUE(h->get(Query::kind("button")).element().hasTrait(ui::AccessibilityTrait::selected));
  h->tap(Query::text("Firefox"));
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_FALSE(h->get(Query::kind("button")).element().hasTrait(ui::AccessibilityTrait::selected));
}

}  // namespace
}  // namespace MarvaneSettings
