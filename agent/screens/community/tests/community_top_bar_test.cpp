// The community top bar and its pieces: the glyphs (mirroring, stroke), the icon button's hit
// area beside short rows, and the bar open and folded: its footprint at three text sizes, what
// each slot holds, the tap that opens a folded bar, the reading order, colours and right to
// left.

#include "agent/screens/community/community_top_bar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/community/top_bar_icon_button.hpp"
#include "agent/screens/community/top_glyph.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {
namespace {

using ui::Query;

// The glyph's one stroke: its width in points and whether it is drawn mirrored.
struct DrawnStroke {
  double width = 0;
  bool mirrored = false;
  std::string colour;
};
DrawnStroke drawnStroke(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
      return {stroke->style.lineWidth * std::abs(item.transform.a), item.transform.a < 0,
              std::get<ui::RGBA>(stroke->paint).hex()};
  return {};
}

TEST(TopGlyph, MirrorsOnlyTheBackArrowAndStrokesAtATwelfthOfItsSize) {
  struct Case {
    MVTopIcon icon;
    double size;
    ui::LayoutDirection direction;
    bool mirrored;
  } cases[] = {{MVTopIcon::back, 16, ui::LayoutDirection::leftToRight, false},
               {MVTopIcon::back, 22, ui::LayoutDirection::rightToLeft, true},
               {MVTopIcon::pin, 16, ui::LayoutDirection::rightToLeft, false}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVTopGlyph{c.icon, c.size, ui::Color::hex(0x19171F)},
                           {.size = {40, 40}, .direction = c.direction});
    const DrawnStroke drawn = drawnStroke(h);
    EXPECT_NEAR(drawn.width, 2 * c.size / 24, 1e-9);
    EXPECT_EQ(drawn.mirrored, c.mirrored);
    EXPECT_EQ(drawn.colour, "#19171F");
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
  // The outlines are read once and shared: the same path each time.
  EXPECT_EQ(&topIconPath(MVTopIcon::pin), &topIconPath(MVTopIcon::pin));
  EXPECT_EQ(topIconPath(MVTopIcon::back).bounds(), (ui::Rect{5, 6, 14, 12}));
  EXPECT_EQ(topIconPath(MVTopIcon::pin).bounds(), (ui::Rect{6, 4, 12, 16}));
}

TEST(TopBarIconButton, KeepsAFortyFourPointAreaBesideAShortRow) {
  struct Case {
    std::optional<double> row;
    ui::Rect frame;
    double below;
  } cases[] = {{std::nullopt, {0, 0, 44, 44}, 0}, {36, {0, 0, 44, 44}, 8}, {48, {0, 0, 44, 48}, 0}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int pressed = 0;
    ui::Harness h = f.show(MVTopBarIconButton{.icon = MVTopIcon::back,
                                              .label = "Back",
                                              .size = 20,
                                              .color = ui::Color::hex(0x19171F),
                                              .rowHeight = c.row,
                                              .action = [&] { ++pressed; }},
                           {.size = {200, 100}});
    EXPECT_EQ(h.get(Query::label("Back")).frame(), c.frame);
    EXPECT_EQ(MVTopBarIconButton::reachBelow(c.row), c.below);
    // A tap in the reach under a short row still presses it, and ticks first.
    h.input().pointerDown({22, c.frame.height - 2}, 0);
    h.input().pointerUp({22, c.frame.height - 2}, 0.05);
    h.update();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(f.haptics.played.empty());
    EXPECT_TRUE(h.get(Query::label("Back")).element().hasTrait(ui::AccessibilityTrait::button));
  }
}

struct BarShown {
  bool folded = false;
  bool back = true;
  bool below = false;
};

ui::View barWithMarker(BarShown shown, int* backs = nullptr, int* unfolds = nullptr) {
  MVCommunityTopBar bar{.sides = {"Room", "Threads"},
                        .selected = 1,
                        .sidesLabel = "Community",
                        .heading = "Threads page",
                        .folded = shown.folded,
                        .onSelect = [](int) {},
                        .onUnfold =
                            [unfolds] {
                              if (unfolds) ++*unfolds;
                            },
                        .trailing = ui::Text("Trail")};
  if (shown.back)
    bar.onBack = [backs] {
      if (backs) ++*backs;
    };
  if (shown.below) bar.below = ui::Text("Below").frame(std::nullopt, 36);
  // A text right under the bar shows its footprint.
  return ui::VStack({.spacing = 0}, {ui::View(bar), ui::Text("Under")});
}

TEST(CommunityTopBar, KeepsItsOpenFootprintWhenFolded) {
  struct Case {
    const char* name;
    BarShown shown;
    double textScale;
    double under;
  } cases[] = {
      {"open", {}, 1, 49},
      {"folded", {.folded = true}, 1, 49},
      {"open with a strip below", {.below = true}, 1, 85},
      {"folded, the strip gives its height up", {.folded = true, .below = true}, 1, 49},
      {"a side of 30 points", {}, 30.0 / 26, 53},
      {"beyond the second accessibility size",
       {},
       5,
       26 * ui::textScale(ui::DynamicTypeSize::accessibility2) + 22 + 1},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(barWithMarker(c.shown), {.size = {390, 300}, .textScale = c.textScale});
    EXPECT_NEAR(h.get(Query::text("Under")).frame().y, c.under, 1e-9) << c.name;
    EXPECT_EQ(h.count(Query::text("Below")), c.shown.below && !c.shown.folded ? 1u : 0u) << c.name;
    EXPECT_EQ(h.count(Query::text("Trail")), c.shown.folded ? 0u : 1u) << c.name;
  }
}

// At the largest text size the bar is drawn at its cap, and long side names shrink (and at
// last are cut) so that the back button, the switch and two trailing buttons all stay on a
// 390-point bar, none over another.
TEST(CommunityTopBar, AtTheLargestTextSizeEverythingStaysOnTheBar) {
  for (const bool folded : {false, true}) {
    ui::testkit::ViewFixture f;
    const auto trailingButton = [](const char* label) {
      return ui::Button(ui::View(ui::Color::black()).frame(44, 44), [] {})
          .accessibilityLabel(label);
    };
    ui::Harness h = f.show(
        MVCommunityTopBar{.sides = {"Chat room", "Discussions"},
                          .selected = 1,
                          .sidesLabel = "Community",
                          .heading = "Threads",
                          .folded = folded,
                          .onBack = [] {},
                          .onSelect = [](int) {},
                          .onUnfold = [] {},
                          .trailing = ui::HStack({.spacing = 0}, {trailingButton("Communities"),
                                                                  trailingButton("My threads")})},
        {.size = {390, 300}, .textScale = 5});
    std::vector<ui::Rect> frames;
    for (const char* label : {"Back", "Chat room", "Discussions", "Communities", "My threads"}) {
      if (folded && (std::string(label) == "Communities" || std::string(label) == "My threads"))
        continue;
      frames.push_back(h.get(Query::label(label)).frame());
      EXPECT_GE(frames.back().x, 0) << label << folded;
      EXPECT_LE(frames.back().maxX(), 390 + 1e-9) << label << folded;
    }
    for (std::size_t i = 1; i < frames.size(); ++i)
      EXPECT_LE(frames[i - 1].maxX(), frames[i].x + 1e-9) << i << folded;
  }
}

// How many switch tracks the presented frame draws, and how strongly the faintest is.
struct ShownTracks {
  std::size_t count = 0;
  double faintest = 1;
};
ShownTracks presentedTracks(const ui::DisplayList& list) {
  ShownTracks shown;
  std::vector<double> groups{1};
  for (const auto& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content)) {
      groups.push_back(groups.back() * begin->opacity);
    } else if (std::holds_alternative<ui::EndGroup>(item.content)) {
      groups.pop_back();
    } else if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const auto colour = ui::solidColor(fill->paint);
      if (!colour || colour->hex().substr(0, 7) != "#E8E6F0") continue;
      ++shown.count;
      shown.faintest = std::min(shown.faintest, colour->alpha * groups.back());
    }
  }
  return shown;
}

// Folding, part way through: without reduce motion the one row springs into its folded shape;
// with it the open row fades out as the folded one fades in, over 0.2 seconds.
TEST(CommunityTopBar, WithReduceMotionFoldingCrossFadesTheRows) {
  for (const bool reduceMotion : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(barWithMarker({}), {.size = {390, 300}, .reduceMotion = reduceMotion});
    ASSERT_EQ(presentedTracks(h.host().presentedList(f.clock.now())).count, 1u);
    h.host().setRoot(f.placed(barWithMarker({.folded = true})));
    h.update();
    f.clock.advance(0.1);
    const ShownTracks mid = presentedTracks(h.host().presentedList(f.clock.now()));
    EXPECT_EQ(mid.count, reduceMotion ? 2u : 1u) << reduceMotion;
    if (reduceMotion) {
      EXPECT_GT(mid.faintest, 0);
      EXPECT_LT(mid.faintest, 1);
    }
    f.clock.advance(reduceMotion ? 0.15 : 2);  // the fade is over by 0.2 seconds
    const ShownTracks settled = presentedTracks(h.host().presentedList(f.clock.now()));
    EXPECT_EQ(settled.count, 1u) << reduceMotion;
    EXPECT_EQ(settled.faintest, 1) << reduceMotion;
  }
}

TEST(CommunityTopBar, FoldedTheSwitchTakesTheRowBetweenTwoSlots) {
  for (bool back : {true, false}) {
    ui::testkit::ViewFixture f;
    ui::Harness open = f.show(barWithMarker({.back = back}), {.size = {390, 300}});
    const ui::Rect room = open.get(Query::label("Room")).frame();
    // Open without a back button the switch starts at the row's inset.
    if (!back) {
      EXPECT_NEAR(room.x, 8 + 2, 1e-9);
    }
    if (back) {
      EXPECT_EQ(open.get(Query::label("Back")).frame(), (ui::Rect{8, 2, 44, 44}));
    }

    ui::Harness folded =
        f.show(barWithMarker({.folded = true, .back = back}), {.size = {390, 300}});
    const ui::Rect sides = folded.get(Query::label("Community")).frame();
    // Between two 44-point slots the switch stands in the middle of the row, at its top.
    EXPECT_NEAR(sides.midX(), 195, 1e-9) << back;
    EXPECT_LT(sides.y, 6) << back;
    if (back) {
      EXPECT_EQ(folded.get(Query::label("Back")).frame(), (ui::Rect{8, 0, 44, 44}));
    }
  }
}

TEST(CommunityTopBar, ATapOnTheFoldedBarAsksToOpenIt) {
  for (bool folded : {true, false}) {
    ui::testkit::ViewFixture f;
    int backs = 0, unfolds = 0;
    ui::Harness h =
        f.show(barWithMarker({.folded = folded}, &backs, &unfolds), {.size = {390, 300}});
    // Beside the switch, and under it on the hairline: the bar itself.
    h.input().pointerDown({375, 20}, 0);
    h.input().pointerUp({375, 20}, 0.05);
    h.update();
    EXPECT_EQ(unfolds, folded ? 1 : 0);
    h.tap(Query::label("Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(unfolds, folded ? 1 : 0);
  }
}

void collectLabels(const ui::AccessibilityElement& e, std::vector<std::string>& out) {
  if (!e.label.empty() && !e.isContainer) out.push_back(e.label);
  for (const auto& child : e.children) collectLabels(child, out);
}

TEST(CommunityTopBar, ReadsBackHeadingSwitchThenTrailing) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(barWithMarker({}), {.size = {390, 300}});
  std::vector<std::string> labels;
  collectLabels(h.accessibilityTree(), labels);
  const std::vector<std::string> expected{"Back",    "Threads page", "Room",
                                          "Threads", "Trail",        "Under"};
  EXPECT_EQ(labels, expected);
  EXPECT_TRUE(
      h.get(Query::label("Threads page")).element().hasTrait(ui::AccessibilityTrait::header));
  // The heading is never drawn.
  EXPECT_EQ(h.count(Query::text("Threads page")), 0u);
}

TEST(CommunityTopBar, DrawsItsHairlineAndGlyphInTheTokensAndTurnsRightToLeft) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(barWithMarker({}), {.size = {390, 300}, .appearance = scheme});
    bool hairline = false;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (fill->path.bounds().height == 1 && fill->path.bounds().width == 390)
          hairline = std::get<ui::RGBA>(fill->paint).hex() ==
                     (scheme == ui::ColorScheme::dark ? "#37363C" : "#DBD8E6");
    EXPECT_TRUE(hairline);
    EXPECT_EQ(drawnStroke(h).colour, scheme == ui::ColorScheme::dark ? "#EDEBF2" : "#19171F");
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(barWithMarker({}),
                         {.size = {390, 300}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(h.get(Query::label("Back")).frame(), (ui::Rect{390 - 8 - 44, 2, 44, 44}));
  EXPECT_TRUE(drawnStroke(h).mirrored);
}

}  // namespace
}  // namespace MarvaneCommunity
