// The small shared pieces: the community tile's sizes and colours, the feed card, the sheet
// foot with its keys hint, and where a menu's dividers go.

#include <gtest/gtest.h>

#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_feed_card.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Covers small views and helpers that other thread screens share, each with literal sizes and
// colours as the expected values. A test identifier is put on the outermost view, so its frame
// takes in insets and padding, while inner texts are found by their words and compared with sums
// of those distances. Static helpers, such as the tile's metrics and the divider rule, are called
// without showing anything. Several checks concern what is read aloud as much as what is drawn,
// because some pieces are visible but hidden from assistive technologies.
TEST(CommunityTile, EachSizeHasItsSquareGlyphAndGround) {
  using Size = MVCommunityTile::Size;
  struct Case {
    Size size;
    double side, glyph;
    const char* ground;
  } cases[] = {{Size::row, 44, 22, "#E7E1FD"},
               {Size::compact, 40, 20, "#E7E1FD"},
               {Size::hero, 72, 40, "#E7E1FD"},
               {Size::band, 40, 20, "#FCFCFE"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVCommunityTile{MVThreadIcon::moon, c.size}).accessibilityIdentifier("tile"));
    const auto tile = h.get(Query::testId("tile"));
    EXPECT_EQ(tile.frame(), ui::Rect(0, 0, c.side, c.side));
    EXPECT_EQ(tile.fillColor()->hex(), c.ground);
    EXPECT_EQ(MVCommunityTile::metrics(c.size).glyph, c.glyph);
    EXPECT_EQ(std::get<ui::RGBA>(tile.stroke()->paint).hex(), "#5640C2");  // ink
    // The tile can still be found by its identifier and measured, yet asking for its accessibility
    // element throws because there is none.
    EXPECT_THROW(tile.element(), std::exception);  // hidden from assistive technologies
  }
  EXPECT_EQ(MVCommunityTile::metrics(Size::hero).stroke, 1.6);
  EXPECT_EQ(MVCommunityTile::metrics(Size::hero).radius, 20);
}

TEST(ThreadAction, ADividerStartsAGroupButNeverTheMenu) {
  using Item = MVThreadAction::MenuItem;
  const std::vector<Item> items{{.title = "Copy", .startsGroup = true},
                                {.title = "Share"},
                                {.title = "Report", .destructive = true, .startsGroup = true}};
  // Copy is marked as starting a group, but a divider above the first item would separate it from
  // nothing, so index 0 gives false whatever the mark says.
  EXPECT_FALSE(dividerBefore(items, 0));
  EXPECT_FALSE(dividerBefore(items, 1));
  EXPECT_TRUE(dividerBefore(items, 2));
  // With three items, index 3 is one past the last; the helper answers false there instead of
  // reading beyond the vector.
  EXPECT_FALSE(dividerBefore(items, 3));  // past the end
  EXPECT_EQ(platform::fromRawValue<MVThreadAction::Kind>("report"), MVThreadAction::Kind::report);
  EXPECT_EQ(platform::allCases<MVThreadAction::Kind>().back(), MVThreadAction::Kind::more);
}

TEST(ThreadFeedCard, StandsInsetOnItsFaceWithTheLineAlwaysShown) {
  // The empty string is a case of its own: its text must still be found, and at the same x as a
  // filled line, so the content below keeps its distance from the title.
  for (const char* line : {"Three threads to start with", ""}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVThreadFeedCard{.glyph = MVThreadIcon::sprout,
                                                     .title = "New here?",
                                                     .line = line,
                                                     .inset = 16,
                                                     .content = ui::Text("content")})
                               .accessibilityIdentifier("card"),
                           {.size = {320, 400}});
    // The title after the 20-point glyph and 8, inside 16 of inset and 14 of padding.
    EXPECT_EQ(h.get(Query::text("New here?")).frame().x, 16 + 14 + 20 + 8);
    EXPECT_EQ(h.get(Query::text("New here?")).font()->size, 17);
    EXPECT_EQ(h.get(Query::text(line)).frame().x, 30);
    // The identified frame includes the inset on both sides, so it spans the full 320 even though
    // the face is drawn narrower.
    EXPECT_EQ(h.get(Query::testId("card")).frame().width, 320);
    EXPECT_EQ(h.get(Query::text("content")).frame().x, 30);
    EXPECT_EQ(h.get(Query::testId("card")).fillColor()->hex(), "#FCFCFE");
    EXPECT_TRUE(
        has(h.get(Query::label("New here?")).element().traits, ui::AccessibilityTrait::header));
  }
}

TEST(WideThreadSheetFoot, PutsTheHintLeadingAndTheButtonsTrailingUnderARule) {
  struct Case {
    std::optional<std::string> hint;
  } cases[] = {{std::nullopt}, {"Ctrl+Enter posts, Esc closes"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVWideThreadSheetFoot::withHint(
                            c.hint, ui::Text("Post").frame(60, 34).accessibilityIdentifier("post")))
                   .accessibilityIdentifier("foot"),
               {.size = {400, 200}});
    const ui::Rect foot = h.get(Query::testId("foot")).frame();
    // The height is 63: the button's 34, a rule of 1, and 14 twice.
    EXPECT_EQ(foot.height, 34 + 29);  // the rule and 14 above and below
    // The button ends 20 from the trailing edge and starts at 320 in both cases, so a missing hint
    // must not let it slide to the leading side.
    EXPECT_EQ(h.get(Query::testId("post")).frame().x, 400 - 20 - 60);
    EXPECT_EQ(h.get(Query::testId("foot")).fillColor()->hex(), "#E8E6F0");  // the rule
    if (c.hint) {
      const auto hint = h.get(Query::text(*c.hint));
      EXPECT_EQ(hint.frame().x, 24);
      EXPECT_EQ(hint.linesShown().size(), 1u);
      // The hint is drawn but has no element with its label, so the keys are not read aloud.
      EXPECT_FALSE(h.find(Query::label(*c.hint)).has_value());
    }
  }
}

// The button takes 60 and its trailing 20, and the hint starts at 24, which leaves it at most 300
// - 80 - 24 = 196. The words need more, and must be cut instead of wrapping and making the foot
// taller.
TEST(WideThreadKeysHint, ALongHintStaysOnOneCutLine) {
  ui::testkit::ViewFixture f;
  const std::string words = "Ctrl+Enter posts the thread, Esc keeps it as a draft for later";
  ui::Harness h =
      f.show(ui::View(MVWideThreadSheetFoot::withHint(words, ui::Text("Post").frame(60, 34))),
             {.size = {300, 200}});
  const auto lines = h.get(Query::text(words)).linesShown();
  ASSERT_EQ(lines.size(), 1u);
  // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes of the
  // line.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "\xE2\x80\xA6");  // an ellipsis
}

}  // namespace
}  // namespace MarvaneDesign
