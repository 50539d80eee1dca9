// The pinned strip: its count by number, one cut line that never pushes the count out, its
// least height and badge, the edge under the pointer, and one spoken element.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/pinned_strip.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

namespace MVColor = MarvaneDesign::MVColor;

// Shows the pinned strip with varying lines, counts, widths and appearances, and checks its texts,
// its drawn edge and its accessibility element. A click runs the strip's action, which raises the
// fixture's opened counter. That counter lasts for the whole test, so it adds up over harnesses
// made in a loop.
struct StripFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  int opened = 0;
  MVWidePinnedStrip strip(std::string line, int more) {
    return {.line = std::move(line), .more = more, .label = "Pinned messages", .action = [this] {
              ++opened;
            }};
  }
};

TEST_F(StripFixture, TheCountShowsFromOne) {
  struct Case {
    int more;
    const char* shown;
  };
  for (const Case c : {Case{0, nullptr}, Case{-2, nullptr}, Case{1, "+1"}, Case{3, "+3"}}) {
    SCOPED_TRACE(c.more);
    ui::Harness h = f.show(strip("Walk at six", c.more), {.size = {400, 100}});
    h.update();
    // Adding both queries catches a wrong count as well as a missing one, and proves that zero and
    // negative numbers show neither.
    EXPECT_EQ(h.count(ui::Query::text("+1")) + h.count(ui::Query::text("+3")), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_DOUBLE_EQ(h.get(ui::Query::text(c.shown)).frame().midY(), 22);  // centred in 44
    }
  }
}

TEST_F(StripFixture, ALongLineIsCutAndTheCountStays) {
  const std::string line = "Walk at six by the boat house, then supper at the long table";
  // The line is too long for either width at this text scale, so the cut is checked in a narrow
  // and a wide strip.
  for (const double width : {260.0, 400.0}) {
    ui::Harness h = f.show(strip(line, 3), {.size = {width, 100}, .textScale = 1.5});
    h.update();
    const ui::Found text = h.get(ui::Query::text(line));
    ASSERT_EQ(text.linesShown().size(), 1u);
    EXPECT_NE(text.linesShown()[0].find("…"), std::string::npos);
    // The count must end at least 8 inside the right edge, at 252 or less in the 260 strip.
    EXPECT_LE(h.get(ui::Query::text("+3")).frame().maxX(), width - 8);
    // A lower bound only, so larger text may make the strip taller.
    EXPECT_GE(h.get(ui::Query::label("Pinned messages")).frame().height, 44);
  }
}

TEST_F(StripFixture, ThePointerBrightensTheEdgeAndAClickOpens) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(strip("Walk at six", 0), {.size = {400, 100}, .appearance = scheme});
    h.update();
    // Reads the first stroke in the current display list, so each call after an update sees the
    // new edge. With no stroke it returns a default paint.
    const auto edge = [&h] {
      for (const ui::DisplayItem& item : h.displayList())
        if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) return s->paint;
      return ui::Paint{};
    };
    EXPECT_EQ(edge(), ui::Paint(MVColor::lineSoft.resolve(scheme)));
    h.input().pointerMove({100, 20}, 0);
    h.update();
    EXPECT_EQ(edge(), ui::Paint(MVColor::brand.opacity(0.4).resolve(scheme)));
    h.input().pointerExit();
    h.update();
    EXPECT_EQ(edge(), ui::Paint(MVColor::lineSoft.resolve(scheme)));
    h.click(ui::Query::label("Pinned messages"));
  }
  // One click in each of the two appearances.
  EXPECT_EQ(opened, 2);
}

TEST_F(StripFixture, ItIsReadAsOneButtonByItsLabelOnly) {
  ui::Harness h = f.show(strip("Walk at six", 3), {.size = {400, 100}});
  h.update();
  const ui::AccessibilityElement& e = h.get(ui::Query::label("Pinned messages")).element();
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::button));
  // With no child elements, the line and the count are not read out separately.
  EXPECT_TRUE(e.children.empty());
}

}  // namespace
}  // namespace MarvaneChatFeed
