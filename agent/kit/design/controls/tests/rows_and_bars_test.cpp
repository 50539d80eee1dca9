// Rows, the page bar, the weighted column and the offline banner, laid out and pressed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/controls/offline_banner.hpp"
#include "agent/kit/design/controls/page_bar.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

using MarvaneDesign::testing::onPage;

// Lays out rows, the page bar, the weighted column and the offline banner in a harness, then
// checks frames, colours, fonts, ticks and announcements. Tests hand a view to make(), which
// places it at the top left of a page filling the window, so expected frames can be written from
// (0, 0). The fixture f supplies the harness options and records haptics and announcements, which
// the tests read after pressing. column() builds the weighted column from plain data, and
// BannerTest adds a counted retry on top of the same fixture.
class RowsAndBarsTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  // The default window is 300 points wide, which is where the 300 in many expected frames comes
  // from. The environment goes in through the options, so it applies to the whole page.
  ui::Harness make(ui::View v, ui::EnvironmentValues env = {}, ui::Size size = {300, 600}) {
    return ui::Harness(onPage(std::move(v)), f.options(size, env));
  }
};

TEST_F(RowsAndBarsTest, ARowWithATitleIsSixtyEightHigh) {
  ui::Harness h = make(
      ui::View(MVRow{.title = "Sleep", .trailing = MVChevron()}).accessibilityIdentifier("row"));
  // The row takes the full width on offer, while its height is 68 for a single title line.
  EXPECT_EQ(h.get(Query::testId("row")).frame(), Rect(0, 0, 300, 68));
  EXPECT_EQ(h.get(Query::text("Sleep")).font()->face, "Nunito-Black");
  EXPECT_EQ(h.get(Query::text("Sleep")).textColor()->hex(), "#19171F");
}

TEST_F(RowsAndBarsTest, ALongTitleWrapsAndTheRowGrows) {
  const std::string title =
      "Keep the settings locked through the whole night, every night of the week, until I "
      "choose otherwise";
  ui::Harness h =
      make(ui::View(MVRow{.title = title, .trailing = MVChevron()}).accessibilityIdentifier("row"));
  // The title isn't cut to one line: it wraps, and the row grows past its usual 68 to hold it.
  EXPECT_GT(h.get(Query::text(title)).linesShown().size(), 1u);
  EXPECT_GT(h.get(Query::testId("row")).frame().height, 68);
}

TEST_F(RowsAndBarsTest, TheTileComesBeforeTheGlyphAndBothAreSilent) {
  ui::Harness h = make(ui::View(MVRow{.icon = MVIconTile{"moon.fill", MVIconTile::Hue::night},
                                      .glyph = "bell",
                                      .glyphTone = MVRowGlyphTone::quiet,
                                      .title = "Sleep",
                                      .subtitle = "22:30 to 7:00",
                                      .trailing = MVRowValue("On")})
                           .accessibilityIdentifier("row"));
  // The two symbols are told apart by index, 0 for the tile and 1 for the glyph, and then compared
  // by position.
  const auto tile = h.get(Query::kind("symbol", 0)).frame();
  const auto glyph = h.get(Query::kind("symbol", 1)).frame();
  EXPECT_LT(tile.x, glyph.x);
  EXPECT_EQ(h.get(Query::text("22:30 to 7:00")).textColor()->hex(), "#565266");
  EXPECT_EQ(h.get(Query::text("On")).textColor()->hex(), "#565266");
  const ui::AccessibilityElement& row = h.get(Query::testId("row")).element();
  EXPECT_NE(row.label.find("Sleep"), std::string::npos);
  EXPECT_NE(row.label.find("22:30 to 7:00"), std::string::npos);
  // The row is the only element in the tree, with title and subtitle in its label. Neither the
  // tile nor the glyph adds one of its own.
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST_F(RowsAndBarsTest, InkOverridesAndTheQuietGlyphInDark) {
  ui::EnvironmentValues env;
  env.colorScheme = ui::ColorScheme::dark;
  // titleInk recolours the title alone; the subtitle keeps its usual quiet colour for the dark
  // appearance.
  ui::Harness h = make(MVRow{.glyph = "bell",
                             .glyphTone = MVRowGlyphTone::quiet,
                             .title = "Delete",
                             .subtitle = "For good",
                             .titleInk = MVColor::coralInk,
                             .trailing = MVChevron()},
                       env);
  EXPECT_EQ(h.get(Query::text("Delete")).textColor()->hex(), "#FFA3A6");
  EXPECT_EQ(h.get(Query::text("For good")).textColor()->hex(), "#A6A2B3");
}

TEST_F(RowsAndBarsTest, TheHitShapeReachesOutByTheBleed) {
  // The bleed is added on the left and right but not above or below: 14 - 14 = 0 and 272 + 2 × 14
  // = 300, with the height still 68.
  EXPECT_EQ(MVRowHitShape(14).path(Rect(14, 0, 272, 68)).bounds(), Rect(0, 0, 300, 68));
  EXPECT_EQ(MVRowHitShape(0).path(Rect(14, 0, 272, 68)).bounds(), Rect(14, 0, 272, 68));
}

TEST_F(RowsAndBarsTest, RowsInABledCardSitFourteenIn) {
  ui::View rows = ui::VStack({.spacing = 0},
                             {ui::Button(MVRow{.title = "Sleep", .trailing = MVChevron()}, [] {})
                                  .buttonStyle(MVRowButtonStyle{.ticks = true}),
                              MVRowDivider()});
  // The card has no padding of its own; the inset comes from mvRowBleedInset. The row's content
  // therefore starts at 14 and is 300 - 28 = 272 wide.
  ui::Harness h = make(MVCard{.padding = 0, .content = mvRowBleedInset(rows, MVRowMetrics::inset)});
  EXPECT_EQ(h.get(Query::label("Sleep")).frame().x, 14);
  EXPECT_EQ(h.get(Query::label("Sleep")).frame().width, 300 - 28);
  // Press and release together must give exactly one selection tick.
  h.press(Query::label("Sleep"));
  h.release(Query::label("Sleep"));
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

TEST_F(RowsAndBarsTest, ARowButtonWithoutTicksIsSilent) {
  // Ticks have to be asked for: the style's default leaves the same press and release without
  // haptics.
  ui::Harness h = make(ui::Button(MVRow{.title = "Sleep", .trailing = MVChevron()}, [] {
                       }).buttonStyle(MVRowButtonStyle{}));
  h.press(Query::label("Sleep"));
  h.release(Query::label("Sleep"));
  EXPECT_TRUE(f.haptics.played.empty());
}

// The title is centred between the 44-point leading slot and a 44-point end view.
TEST_F(RowsAndBarsTest, ThePageBarCentresItsTitleInTheLanguagesDisplayFace) {
  ui::EnvironmentValues env;
  // The language is set on the view itself here, while env stays at its defaults, so the bar must
  // read it from its own surroundings.
  ui::Harness h = make(ui::View(MVPageBar{.title = "Protection",
                                          .sub = "On since Monday",
                                          .end = ui::View(ui::Color::clear()).frame(44, 44)})
                           .accessibilityIdentifier("bar")
                           .environment<appLanguage>("en"),
                       env, {400, 300});
  const Rect title = h.get(Query::text("Protection")).frame();
  // The bar is 400 wide, so its middle is 200. With equal 44-point slots at both ends, the title's
  // centre falls on the bar's.
  EXPECT_DOUBLE_EQ(title.x + title.width / 2, 200);
  EXPECT_EQ(h.get(Query::text("Protection")).font()->face, "Fredoka-SemiBold");
  EXPECT_EQ(h.get(Query::text("Protection")).font()->size, 20);
  EXPECT_TRUE(h.get(Query::text("Protection")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(h.get(Query::text("On since Monday")).textColor()->hex(), "#565266");
  EXPECT_GE(h.get(Query::testId("bar")).frame().height, 56);

  // A tag with a region, pl-PL, is accepted too and selects the other display face.
  ui::Harness polish = make(
      ui::View(MVPageBar{.title = "Ochrona"}).environment<appLanguage>("pl-PL"), env, {400, 300});
  EXPECT_EQ(polish.get(Query::text("Ochrona")).font()->face, "Nunito-ExtraBold");
  // With no sub given, the title is the only text; no empty second line is left to take up space.
  EXPECT_EQ(polish.count(Query::kind("text")), 1u);
}

// Ten characters of 10 points per line: a 240-point-wide title column holds 24.
TEST_F(RowsAndBarsTest, AThirdTitleLineIsCut) {
  // The title has 68 characters and two lines of 24 hold 48, so a third line would be needed if
  // the bar didn't limit it.
  ui::Harness h = make(MVPageBar{.title = "Settings for the protection of this Mac and all "
                                          "of its users tonight"},
                       {}, {340, 300});
  EXPECT_EQ(h.get(Query::kind("text")).linesShown().size(), 2u);
}

// Describes one child of the column under test. The weight decides its kind; height is ignored
// when the weight is above 0.
struct Child {
  const char* id;
  double height;  // of a fixed child
  double weight;  // 0: fixed
};

ui::View column(const std::vector<Child>& children) {
  std::vector<ui::View> views;
  for (const auto& c : children) {
    // A weighted child gets no height of its own and takes what the column gives it. A fixed child
    // has its height set and leaves the width open, so it still spans the column.
    ui::View v = c.weight > 0 ? ui::View(ui::Color::hex(0x00FF00))
                              : ui::View(ui::Color::hex(0xFF0000)).frame(std::nullopt, c.height);
    // The weight is attached even when it is 0 or negative, which leaves it to the column to sort
    // such children as fixed.
    views.push_back(mvWeight(v.accessibilityIdentifier(c.id), c.weight));
  }
  return MVWeightedColumn(std::move(views));
}

TEST_F(RowsAndBarsTest, WeightedChildrenShareTheLeftover) {
  // The fixed children take 150 of 600, which leaves 450 for a total weight of 4: 112.5 for weight
  // 1 and 337.5 for weight 3. The order is kept, so the footer starts at 100 + 112.5 = 212.5.
  ui::Harness h =
      make(column({{"header", 100, 0}, {"one", 0, 1}, {"footer", 50, 0}, {"three", 0, 3}})
               .frame(300, 600));
  EXPECT_EQ(h.get(Query::testId("header")).frame(), Rect(0, 0, 300, 100));
  EXPECT_EQ(h.get(Query::testId("one")).frame(), Rect(0, 100, 300, 112.5));
  EXPECT_EQ(h.get(Query::testId("footer")).frame(), Rect(0, 212.5, 300, 50));
  EXPECT_EQ(h.get(Query::testId("three")).frame(), Rect(0, 262.5, 300, 337.5));
}

TEST_F(RowsAndBarsTest, TooShortAColumnGivesWeightedChildrenNothing) {
  // The leftover would be 120 - 150 = -30. It counts as 0, so the weighted child gets no height
  // rather than a negative one.
  ui::Harness h =
      make(column({{"header", 100, 0}, {"one", 0, 1}, {"footer", 50, 0}}).frame(300, 120));
  // The column stands 150 high in its 120-point frame: the fixed children overflow.
  const Rect header = h.get(Query::testId("header")).frame();
  EXPECT_EQ(header.height, 100);
  EXPECT_EQ(h.get(Query::testId("one")).frame().height, 0);
  // The footer is placed relative to the header because the overflowing column's own position
  // depends on how the frame aligns it.
  EXPECT_EQ(h.get(Query::testId("footer")).frame().y, header.y + 100);
}

TEST_F(RowsAndBarsTest, AColumnReportsTheProposedOrTheFixedHeight) {
  // Without weighted children the spare height isn't shared out: the second child follows directly
  // at 30.
  ui::Harness fixedOnly = make(column({{"a", 30, 0}, {"b", 20, 0}}).frame(300, 400));
  EXPECT_EQ(fixedOnly.get(Query::testId("b")).frame(), Rect(0, 30, 300, 20));
  // Fixing only the vertical size leaves the column with no proposed height. There is then no
  // leftover to divide, so the weighted child gets 0 and the column is as high as its fixed
  // children.
  ui::Harness unproposed = make(ui::VStack(
      {column({{"a", 30, 0}, {"w", 0, 2}, {"b", 20, 0}}).fixedSize({.horizontal = false})}));
  EXPECT_EQ(unproposed.get(Query::testId("w")).frame().height, 0);
  EXPECT_EQ(unproposed.get(Query::testId("b")).frame().y, 30);
}

TEST_F(RowsAndBarsTest, NegativeWeightsCountAsFixed) {
  // The negative weight must also stay out of the sum: -1 + 1 would be 0 and leave nothing to
  // divide by. The first child keeps its 40 and the other gets the whole 60 that remains.
  ui::Harness h = make(column({{"neg", 40, -1}, {"w", 0, 1}}).frame(300, 100));
  EXPECT_EQ(h.get(Query::testId("neg")).frame(), Rect(0, 0, 300, 40));
  EXPECT_EQ(h.get(Query::testId("w")).frame(), Rect(0, 40, 300, 60));
}

// Adds a banner whose retry button counts its presses in retries. The closure captures the
// fixture, so the view mustn't outlive the test.
class BannerTest : public RowsAndBarsTest {
 protected:
  int retries = 0;
  ui::View banner(bool busy) {
    return MVOfflineBanner{
        .text = "You're offline.", .retry = "Retry", .busy = busy, .onRetry = [this] {
          ++retries;
        }};
  }
};

TEST_F(BannerTest, SpringsInAndSpeaksOnce) {
  ui::Harness h = make(banner(false));
  // Appearing starts a single animation, the soft spring. The opacity and transform read below are
  // the resting state it leads to: fully visible and not displaced.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::softSpring});
  EXPECT_EQ(h.get(Query::testId("banner")).opacity(), 1);
  EXPECT_EQ(h.get(Query::testId("banner")).drawTransform(), ui::Transform{});
  EXPECT_EQ(h.get(Query::testId("banner")).fillColor()->hex(), "#E8E6F0");
  EXPECT_EQ(h.get(Query::text("You're offline.")).textColor()->hex(), "#3E3B4A");
  // The two taps check that the message isn't announced again while the banner stays up, though
  // both reach the retry handler.
  h.tap(Query::label("Retry"));
  h.tap(Query::label("Retry"));
  ASSERT_EQ(f.announcer.announced.size(), 1u);
  EXPECT_EQ(f.announcer.announced[0].first, "You're offline.");
  EXPECT_EQ(retries, 2);
}

TEST_F(BannerTest, WithReduceMotionItOnlyFades) {
  ui::EnvironmentValues env;
  env.reduceMotion = true;
  ui::Harness h = make(banner(false), env);
  // With reduced motion the quick spring replaces the soft one, again as the sole animation.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::quickSpring});
}

TEST_F(BannerTest, ABusyRetryIsDisabled) {
  ui::Harness h = make(banner(true));
  // While busy the button is still shown, in a muted colour, but the tap isn't accepted and the
  // handler doesn't run.
  EXPECT_FALSE(h.tap(Query::label("Retry")));
  EXPECT_EQ(retries, 0);
  EXPECT_EQ(h.get(Query::text("Retry")).textColor()->hex(), "#8E8A9C");
}

// The message wraps; the button keeps its natural width (5 × 8 + 40).
TEST_F(BannerTest, ALongMessageWrapsAndTheButtonKeepsItsWidth) {
  ui::Harness h = make(MVOfflineBanner{.text = "You're offline. Pictures and new posts come back "
                                               "when the connection does.",
                                       .retry = "Retry"});
  // The message gives way, not the button: it breaks into several lines within the 300-point
  // window.
  EXPECT_GT(h.get(Query::kind("text")).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::label("Retry")).frame().width, 5 * 8 + 40);
}

}  // namespace
}  // namespace MarvaneDesign
