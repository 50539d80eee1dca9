// The community rows and header: the join button's sizes and two looks, busy and its reading;
// the row's parts, its open button and the stacked form at large sizes; the bar's reading order
// and footprint, flat or raised; the banner's parts and the bell's states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/community/community_banner.hpp"
#include "agent/screens/community/community_bar.hpp"
#include "agent/screens/community/community_bell.hpp"
#include "agent/screens/community/community_row.hpp"
#include "agent/screens/community/join_button.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;

// The pill's fill and whether it has the brand border, from what is drawn.
struct DrawnPill {
  // Stays empty, with `height` at 0, when no fill of the wanted height is drawn.
  std::string fill;
  bool border = false;
  double height = 0;
};
// Finds the pill by its height alone, as drawn items carry no name here. If several fills share
// that height, the last one drawn wins. The border is looked for separately, by colour and line
// width, so a matching stroke anywhere in the window counts. A fill of that height, or a stroke,
// whose paint is not a plain colour throws from `std::get`.
DrawnPill drawnPill(ui::Harness& h, double height) {
  DrawnPill pill;
  for (const auto& item : h.displayList()) {
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      // Heights are floating-point results of layout, so they are compared with a tiny tolerance.
      if (std::abs(fill->path.bounds().height - height) < 1e-9) {
        pill.fill = std::get<ui::RGBA>(fill->paint).hex();
        pill.height = height;
      }
    } else if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content)) {
      if (std::get<ui::RGBA>(stroke->paint).hex() == "#A08CF3" && stroke->style.lineWidth == 1.5)
        pill.border = true;
    }
  }
  return pill;
}

// Checks the look, the hit area, the traits and the press together for each size. The pill's
// height comes from the button's own metrics, so the search follows a change of size, while the
// colours are written out and must be updated with the tokens.
TEST(JoinButton, IsOutlinedBeforeJoiningAndFilledAfterInEverySize) {
  struct Case {
    MVJoinButton::Size size;
    bool joined;
    // A clear fill marks the outlined look on its own ground. Those cases skip the fill comparison
    // and are told apart by the border and the text colour.
    const char* fill;  // light
    bool border;
  } cases[] = {{MVJoinButton::Size::row, false, "#00000000", true},
               {MVJoinButton::Size::row, true, "#E8E6F0", false},
               {MVJoinButton::Size::header, false, "#00000000", true},
               {MVJoinButton::Size::bar, false, "#FCFCFE", true},
               {MVJoinButton::Size::bar, true, "#FCFCFE", false}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int pressed = 0;
    const double height = MVJoinButton::metrics(c.size).height;
    ui::Harness h = f.show(MVJoinButton{.joined = c.joined,
                                        .join = "Join",
                                        .joinedLabel = "Joined",
                                        .size = c.size,
                                        .action = [&] { ++pressed; }},
                           {.size = {300, 100}});
    const DrawnPill pill = drawnPill(h, height);
    if (std::string(c.fill) != "#00000000") {
      EXPECT_EQ(pill.fill, c.fill);
    }
    EXPECT_EQ(pill.border, c.border);
    // The visible word is also the accessibility label here, since no separate one is given, so
    // the lookup changes with the state.
    const ui::Found button = h.get(Query::label(c.joined ? "Joined" : "Join"));
    EXPECT_EQ(button.frame().height, 44);  // the pill is shorter; the area is not
    EXPECT_EQ(button.element().hasTrait(ui::AccessibilityTrait::selected), c.joined);
    EXPECT_EQ(h.get(Query::text(c.joined ? "Joined" : "Join")).textColor()->hex(),
              c.joined ? "#3E3B4A" : "#5640C2");
    h.tap(Query::label(c.joined ? "Joined" : "Join"));
    EXPECT_EQ(pressed, 1);
  }
  // Pins the bar size's metrics as a whole, so a change to one of them has to be made here as
  // well.
  EXPECT_EQ(MVJoinButton::metrics(MVJoinButton::Size::bar),
            (MVJoinButton::Metrics{32, 10, 12, 6, 4, 16, MarvaneDesign::MVThreadType::chip}));
}

// Two buttons that differ only in `busy` are shown side by side: equal frames mean that going busy
// moves nothing around the button. Both are found by "Join Sleep", the label given in
// `accessibility`, not by the visible "Join".
TEST(JoinButton, KeepsItsSizeAndTakesNoClicksWhileBusy) {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  const auto make = [&](bool busy) {
    return MVJoinButton{.join = "Join",
                        .joinedLabel = "Joined",
                        .busy = busy,
                        .accessibility = "Join Sleep",
                        .action = [&] { ++pressed; }};
  };
  ui::Harness idle = f.show(make(false), {.size = {300, 100}});
  ui::Harness busy = f.show(make(true), {.size = {300, 100}});
  EXPECT_EQ(busy.get(Query::label("Join Sleep")).frame(),
            idle.get(Query::label("Join Sleep")).frame());
  // Both buttons add to the same counter, but only the busy one is tapped, so 0 means that the tap
  // was swallowed.
  busy.tap(Query::label("Join Sleep"));
  EXPECT_EQ(pressed, 0);
}

// The introduction shows only if it has text and the row is not compact. The member count shows in
// every case, and large text changes the arrangement without dropping a line.
TEST(CommunityRow, ShowsItsLinesAndStacksAtLargeSizes) {
  struct Case {
    const char* name;
    std::optional<std::string> intro;
    bool compact;
    // A multiplier where 1 is the normal size; the stacking case takes its value from the first
    // accessibility size.
    double textScale;
    bool introShown;
    bool stacked;
  } cases[] = {
      {"a full row", "Nights and naps", false, 1, true, false},
      {"an empty introduction is none", "", false, 1, false, false},
      {"compact rows leave the introduction out", "Nights and naps", true, 1, false, false},
      {"large text stacks", "Nights and naps", false,
       ui::textScale(ui::DynamicTypeSize::accessibility1), true, true},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVCommunityRow{.icon = MVThreadIcon::moon,
                                          .name = "Sleep",
                                          .intro = c.intro,
                                          .members = "2.3k members",
                                          .join = "Join",
                                          .joinedLabel = "Joined",
                                          .compact = c.compact,
                                          .onJoin = [] {}},
                           {.size = {390, 400}, .textScale = c.textScale});
    EXPECT_EQ(h.count(Query::text("Nights and naps")), c.introShown ? 1u : 0u) << c.name;
    EXPECT_EQ(h.count(Query::text("2.3k members")), 1u) << c.name;
    const ui::Rect join = h.get(Query::label("Join")).frame();
    const ui::Rect name = h.get(Query::text("Sleep")).frame();
    // Stacked means that the join button starts below the bottom of the name. Beside the name, its
    // top lies higher than that.
    EXPECT_EQ(join.y > name.maxY(), c.stacked) << c.name;
    if (!c.stacked) {
      // The least height, 60 compact and 78 full, is checked for the side-by-side form alone. It
      // is read from the first child of the accessibility tree, so the row must stay the first
      // element there.
      EXPECT_GE(h.accessibilityTree().children.at(0).frame.height, c.compact ? 60 : 78) << c.name;
    }
  }
}

// The same row is shown twice, first without and then with `onOpen`. Without it the name must not
// carry the button trait, or a screen reader would offer an action that does nothing.
TEST(CommunityRow, OpensOnlyWithAnOpenAction) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  MVCommunityRow row{
      .name = "Sleep", .members = "2.3k members", .join = "Join", .joinedLabel = "Joined"};
  ui::Harness still = f.show(row, {.size = {390, 200}});
  EXPECT_FALSE(still.get(Query::text("Sleep")).element().hasTrait(ui::AccessibilityTrait::button));
  row.onOpen = [&] { ++opened; };
  ui::Harness open = f.show(row, {.size = {390, 200}});
  open.tap(Query::text("Sleep"));
  EXPECT_EQ(opened, 1);
}

// Walks the tree depth first, a parent before its children, so the labels come out in tree order.
// A container's own label is left out, but its children are still visited.
void collectCommunityLabels(const ui::AccessibilityElement& e, std::vector<std::string>& out) {
  if (!e.label.empty() && !e.isContainer) out.push_back(e.label);
  for (const auto& child : e.children) collectCommunityLabels(child, out);
}

// The name is far too long for a 390-point window, which forces the cut. The heading is a
// different, shorter text, so a test can tell what is read from what is drawn.
MVCommunityBar sampleBar(bool raised, std::optional<std::string> members) {
  return {.name = "Loneliness and the long evenings when nobody is around",
          .members = std::move(members),
          .heading = "Loneliness, 2.3k members",
          .backLabel = "Back",
          .raised = raised,
          .onBack = [] {},
          .trailing = ui::Button(ui::Text("Share"), [] {})};
}

// The whole list of labels is compared, so an extra element fails as surely as a wrong order. The
// drawn name and count must therefore not turn up as elements beside the heading.
TEST(CommunityBar, ReadsBackHeadingThenControlsAndCutsTheNameFirst) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(sampleBar(false, "2.3k members"), {.size = {390, 200}});
  std::vector<std::string> labels;
  collectCommunityLabels(h.accessibilityTree(), labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Back", "Loneliness, 2.3k members", "Share"}));
  EXPECT_TRUE(h.get(Query::label("Loneliness, 2.3k members"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
  const ui::Found name =
      h.get(Query::text("Loneliness and the long evenings when nobody is around"));
  // One line that ends before "Share" begins shows that the name gave way, neither wrapping nor
  // running under the controls.
  EXPECT_EQ(name.linesShown().size(), 1u);
  EXPECT_LT(name.frame().maxX(), h.get(Query::text("Share")).frame().x);
  // Without the count the name stands alone; the bar keeps its least height.
  ui::Harness alone = f.show(sampleBar(false, std::nullopt), {.size = {390, 200}});
  EXPECT_GE(alone.get(Query::label("Back")).frame().height, 44);
  EXPECT_EQ(alone.count(Query::text("2.3k members")), 0u);
}

// The two looks are told apart by what is painted: the tint is a fill as wide as the window, and
// the hairline a fill 1 point high. Colour alone would also match smaller shapes.
TEST(CommunityBar, IsTintedFlatAndFrostedWithAHairlineRaised) {
  for (bool raised : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(sampleBar(raised, "2.3k members"), {.size = {390, 200}});
    bool tint = false, hairline = false;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        const std::string hex = std::get<ui::RGBA>(fill->paint).hex();
        if (hex == "#E7E1FD" && fill->path.bounds().width == 390) tint = true;
        if (hex == "#DBD8E6" && fill->path.bounds().height == 1) hairline = true;
      }
    // Raised, the tint fades out under the pane rather than leaving the tree.
    if (!raised) {
      EXPECT_TRUE(tint);
    }
    // Checked both ways: the line must be there when raised and absent when flat.
    EXPECT_EQ(hairline, raised) << raised;
  }
}

// An empty line must leave no text element behind, not even a blank one. With a line and a bell,
// the text must wrap rather than be cut to one line.
TEST(CommunityBanner, ShowsTheTileAloneOrWithItsLineAndBell) {
  ui::testkit::ViewFixture f;
  int flips = 0;
  ui::Harness alone =
      f.show(MVCommunityBanner{.icon = MVThreadIcon::moon, .line = ""}, {.size = {390, 200}});
  EXPECT_EQ(alone.count(Query::kind("text")), 0u);
  const std::string line =
      "A place for the nights that will not end, the naps that will not come and the mornings "
      "after them.";
  // The caller sets the bell's state and its label in each pass; a tap only runs the action. One
  // tap in each of the two states makes 2 flips.
  for (bool on : {false, true}) {
    ui::Harness h = f.show(
        MVCommunityBanner{.icon = MVThreadIcon::moon,
                          .line = line,
                          .bell = MVCommunityBell{.on = on,
                                                  .label = on ? "New-thread notifications on"
                                                              : "New-thread notifications off",
                                                  .action = [&] { ++flips; }}},
        {.size = {390, 300}});
    EXPECT_GT(h.get(Query::text(line)).linesShown().size(), 1u);
    const ui::Found bell =
        h.get(Query::label(on ? "New-thread notifications on" : "New-thread notifications off"));
    EXPECT_EQ(bell.frame().width, 44);
    // The bell's right edge stands 16 points in from the window's edge, at 374. Being 44 wide, it
    // starts at 330.
    EXPECT_EQ(bell.frame().maxX(), 390 - 16);
    EXPECT_EQ(bell.element().hasTrait(ui::AccessibilityTrait::selected), on);
    h.tap(Query::label(on ? "New-thread notifications on" : "New-thread notifications off"));
  }
  EXPECT_EQ(flips, 2);
}

}  // namespace
}  // namespace MarvaneCommunity
