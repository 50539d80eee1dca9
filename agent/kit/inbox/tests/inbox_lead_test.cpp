// The inbox glyphs and accents: forgiving readers and colour tables; and the lead they draw.

#include "agent/kit/inbox/inbox_lead.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

TEST(InboxGlyph, ReadersForgiveSpacesAndCapitalsButNotLineBreaks) {
  struct Case {
    std::optional<std::string_view> word;
    MVInboxGlyph glyph;
    MVInboxAccent accent;
  };
  // One word goes through both readers, so each row also shows what the other reader falls back
  // to: bell for an unknown glyph, neutral for an unknown accent. "personAdd" falls back because
  // the word expected is "person_add" whatever its capitals, and "heart\n" because only spaces and
  // tabs are trimmed.
  const Case cases[] = {
      {std::nullopt, MVInboxGlyph::bell, MVInboxAccent::neutral},
      {"", MVInboxGlyph::bell, MVInboxAccent::neutral},
      {"  heart\t", MVInboxGlyph::heart, MVInboxAccent::neutral},
      {"PERSON_ADD", MVInboxGlyph::personAdd, MVInboxAccent::neutral},
      {"personAdd", MVInboxGlyph::bell, MVInboxAccent::neutral},
      {"heart\n", MVInboxGlyph::bell, MVInboxAccent::neutral},
      {"info\n", MVInboxGlyph::bell, MVInboxAccent::neutral},
      {" Error ", MVInboxGlyph::bell, MVInboxAccent::danger},
      {"Streak", MVInboxGlyph::bell, MVInboxAccent::streak},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseInboxGlyph(c.word), c.glyph) << c.word.value_or("(none)");
    EXPECT_EQ(parseInboxAccent(c.word), c.accent) << c.word.value_or("(none)");
  }
  // The reader accepts "Error" as danger although no accent has that raw value, so the alias lives
  // in parseInboxAccent and a plain raw-value lookup does not know it.
  EXPECT_FALSE(platform::fromRawValue<MVInboxAccent>("error").has_value());
  EXPECT_EQ(platform::rawValue(MVInboxGlyph::personAdd), "person_add");
  // Several glyphs can share one symbol, so a symbol name cannot be turned back into its glyph.
  EXPECT_EQ(symbolName(MVInboxGlyph::megaphone), symbolName(MVInboxGlyph::bell));
  EXPECT_EQ(symbolName(MVInboxGlyph::tag), "gift");
  EXPECT_EQ(symbolName(MVInboxGlyph::ban), "nosign");
  EXPECT_EQ(symbolName(MVInboxGlyph::support), "questionmark.circle");
}

TEST(InboxAccent, OnlyTheSolidTilesHaveAFootAndBadgesAreNeverSoft) {
  for (MVInboxAccent a : platform::allCases<MVInboxAccent>()) {
    // The four solid accents are listed by hand, so a newly added accent is expected to have no
    // foot until it is named here.
    const bool solid = a == MVInboxAccent::brand || a == MVInboxAccent::success ||
                       a == MVInboxAccent::danger || a == MVInboxAccent::streak;
    EXPECT_EQ(tileColors(a).hasFoot, solid) << platform::rawValue(a);
  }
  // The same accent gives a full yellow on a badge and a muted fill on a tile; the two tables are
  // separate, and each colour also depends on the scheme it is resolved in.
  EXPECT_EQ(badgeColors(MVInboxAccent::warning).fill.resolve(ui::ColorScheme::light).hex(),
            "#FFC53D");
  EXPECT_EQ(tileColors(MVInboxAccent::warning).fill.resolve(ui::ColorScheme::dark).hex(),
            "#3A3020");
}

// The canvas is far larger than the 44-point lead, so the frames checked below come from the
// lead's own size and not from the space offered.
ui::Harness lead(ui::testkit::ViewFixture& f, MVInboxLead l,
                 ui::ColorScheme scheme = ui::ColorScheme::light) {
  return f.show(ui::View(std::move(l)), {.size = {200, 200}, .appearance = scheme});
}

TEST(InboxLead, APersonWearsTheBadgeOverTheCornerRingedInTheSurfaceColour) {
  ui::testkit::ViewFixture f;
  ui::Harness h = lead(f,
                       {.lead = MVInboxPersonLead{.name = "Sam",
                                                  .initials = "SM",
                                                  .hue = 1,
                                                  .glyph = MVInboxGlyph::heart,
                                                  .accent = MVInboxAccent::danger},
                        .ring = MVColor::surface},
                       ui::ColorScheme::dark);
  EXPECT_EQ(h.get(Query::testId("avatar")).frame(), Rect(0, 0, 44, 44));
  EXPECT_EQ(h.get(Query::testId("avatar")).fillColor()->hex(), "#71B7E8");
  // The ring's layout frame sits in the bottom right corner of the avatar, 44 - 22 = 22 on both
  // axes. The offset of 4 is applied only when drawing, so the ring is seen from 26 to 48, past
  // the avatar's edge, while the lead still measures 44.
  EXPECT_EQ(h.get(Query::testId("badge-ring")).frame(), Rect(22, 22, 22, 22));
  EXPECT_EQ(h.get(Query::testId("badge-ring")).drawTransform(), ui::Transform::translation(4, 4));
  EXPECT_EQ(h.get(Query::testId("badge-ring")).fillColor()->hex(), "#262529");
  EXPECT_EQ(h.accessibilityTree().children.size(), 0u);  // hidden: the row speaks for it
}

TEST(InboxLead, ATileShowsItsFootOrTheCallersArt) {
  ui::testkit::ViewFixture f;
  ui::Harness solid =
      lead(f, {.lead = MVInboxLead::tile(MVInboxGlyph::trophy, MVInboxAccent::streak),
               .ring = MVColor::surface});
  EXPECT_EQ(solid.get(Query::testId("tile")).frame(), Rect(0, 0, 44, 44));
  EXPECT_TRUE(solid.find(Query::testId("foot")).has_value());
  ui::Harness soft =
      lead(f, {.lead = MVInboxLead::tile(MVInboxGlyph::alert, MVInboxAccent::warning),
               .ring = MVColor::surface});
  EXPECT_FALSE(soft.find(Query::testId("foot")).has_value());
  ui::Harness art = lead(
      f, {.lead = MVInboxLead::tile(MVInboxGlyph::alert, MVInboxAccent::danger),
          .ring = MVColor::surface,
          .tileArt = ui::View(ui::Color::black()).frame(20, 20).accessibilityIdentifier("art")});
  EXPECT_FALSE(art.find(Query::testId("tile")).has_value());
  // The caller's art replaces the whole tile but keeps its 44-point square: centred across, (44 -
  // 20) / 2 = 12, and standing on the bottom edge, 44 - 20 = 24.
  EXPECT_EQ(art.get(Query::testId("art")).frame(), Rect(12, 24, 20, 20));
}

TEST(TileFoot, ADepthOfNothingLeavesNoBand) {
  // With the even-odd rule a point enclosed twice counts as outside, which is how a band can be
  // cut out of overlapping outlines. The probe at y 43 lies 1 above the bottom edge, so it is
  // inside a band 3 deep and outside one of depth 0; y 20 is well above either.
  const ui::Path p = MVTileFoot(14, 0).path({0, 0, 44, 44});
  EXPECT_TRUE(p.evenOdd);
  EXPECT_FALSE(p.contains({22, 43}));
  EXPECT_TRUE(MVTileFoot(14, 3).path({0, 0, 44, 44}).contains({22, 43}));
  EXPECT_FALSE(MVTileFoot(14, 3).path({0, 0, 44, 44}).contains({22, 20}));
}

}  // namespace
}  // namespace MarvaneDesign
