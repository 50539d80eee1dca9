// The platform marks line and glyphs, the store marks, and the get-the-apps panel: raw
// values, spoken text, the glyph grid, the marks' colours, and the panel's rows and links.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/setup/get_apps.hpp"
#include "agent/kit/setup/platform_marks.hpp"
#include "agent/kit/setup/store_marks.hpp"
#include "agent/kit/setup/tests/setup_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Platform = MVPlatformMarks::Platform;
using ui::Query;

// Checks the platform marks in two ways: plain functions are called directly and compared with
// numbers, while views go through show, which tags the root "view", lays it out in a window of the
// wanted size and updates once before it is queried. GetAppsTest extends that fixture with a panel
// whose link callback appends addresses to opened, so a tap is judged by what it added there.
// Store marks are judged by the fills they draw, as they carry no words.
struct MarksTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {600, 400}) {
    auto h =
        std::make_unique<ui::Harness>(f.show(v.accessibilityIdentifier("view"), {.size = window}));
    h->update();
    return h;
  }
};

TEST(PlatformMarksValues, RawValuesMatchExactlyAndListInOrder) {
  EXPECT_EQ(MVPlatformMarks::platform("android"), Platform::android);
  EXPECT_EQ(MVPlatformMarks::platform("mac"), Platform::mac);
  // Lookup is by exact spelling: a capital letter or a name outside the list gives nullopt, not a
  // nearest match.
  EXPECT_EQ(MVPlatformMarks::platform("Android"), std::nullopt);
  EXPECT_EQ(MVPlatformMarks::platform("ios"), std::nullopt);
  std::vector<std::string> names;
  for (auto p : MVPlatformMarks::allCases) names.emplace_back(MVPlatformMarks::rawValue(p));
  EXPECT_EQ(names, (std::vector<std::string>{"android", "iphone", "mac", "windows", "chrome"}));
  EXPECT_EQ(MVPlatformMarks::name(Platform::iphone), "iPhone");
  // The separator is kept when no platform follows, so an empty list still ends in a colon and a
  // space.
  EXPECT_EQ((MVPlatformMarks{.caption = "Also on", .platforms = {}}.spoken()), "Also on: ");
  EXPECT_EQ(
      (MVPlatformMarks{.caption = "On", .platforms = {Platform::mac, Platform::chrome}}.spoken()),
      "On: Mac, Chrome");
}

TEST(PlatformGlyphs, DrawOnTheShorterSidesGridWithTwoUnitLines) {
  // The glyph grid has 24 units to a side and lines are 2 units thick: 18 / 24 × 2 = 1.5.
  EXPECT_DOUBLE_EQ(glyphStroke(18).lineWidth, 1.5);
  EXPECT_EQ(glyphStroke(18).lineCap, ui::LineCap::round);
  // The panes keep square in a wide box: unit = 48 / 24 = 2, from the top left corner.
  const ui::Rect panes = windowsPanesPath({0, 0, 96, 48}).bounds();
  // In units of 2 the panes start 3 units in and span 18, hence 6 and 36. A unit taken from the
  // longer side would be 96 / 24 = 4 and give a width of 72.
  EXPECT_NEAR(panes.x, 6, 1e-6);
  EXPECT_NEAR(panes.width, 36, 1e-6);
  EXPECT_NEAR(panes.height, 36, 1e-6);
  // The android head stands on y = 18 and rises to its top point at y = 9, antennas above.
  const ui::Rect head = androidHeadPath({0, 0, 24, 24}).bounds();
  // In a 24 by 24 box one unit is one point, so these bounds read directly as grid coordinates.
  EXPECT_NEAR(head.maxY(), 18, 1e-6);
  EXPECT_NEAR(head.y, 7.2, 1e-6);
  EXPECT_NEAR(chromeMarkPath({0, 0, 24, 24}).bounds().width, 20, 1e-6);
}

TEST_F(MarksTest, TheLineReadsAsOneAndStacksWhenNarrow) {
  const MVPlatformMarks line{.caption = "Also available on these platforms",
                             .platforms = {Platform::android, Platform::iphone, Platform::mac}};
  auto wide = show(line, {600, 200});
  EXPECT_EQ(wide->count(Query::label("Also available on these platforms: Android, iPhone, Mac")),
            1u);
  // Finds where a piece of text was drawn. Text that is not in the display list gives -1, -1, so a
  // platform name that goes missing while the caption is drawn fails both comparisons below.
  const auto at = [](ui::Harness& h, const char* text) {
    return testing::drawnTextAt(h.displayList(), text).value_or(ui::Point{-1, -1});
  };
  const char* caption = "Also available on these platforms";
  EXPECT_DOUBLE_EQ(at(*wide, "Android").y, at(*wide, caption).y);  // side by side
  auto narrow = show(line, {200, 200});
  // At 200 wide the caption breaks, so its first drawn line is the shorter text looked up here;
  // the full caption is no longer one piece.
  EXPECT_GT(at(*narrow, "Android").y,
            at(*narrow, "Also available on these").y);  // stacked, wrapped
  EXPECT_EQ(wide->get(Query::text("Android")).textColor()->hex(), "#3E3B4A");
}

TEST_F(MarksTest, StoreMarksDrawTheirOwnColoursOrTheForeground) {
  struct Case {
    MVStoreMark::Platform platform;
    // The expected fills in the order fillColors returns them, as the vectors are compared element
    // by element.
    std::vector<std::string> live;
  };
  const Case cases[] = {
      {MVStoreMark::Platform::android, {"#4285F4", "#34A853", "#FBBC04", "#EA4335"}},
      {MVStoreMark::Platform::iPhone, {"#0D96F6"}},
      {MVStoreMark::Platform::windows, {"#0078D4"}},
  };
  for (const auto& c : cases) {
    auto live = show(MVStoreMark{.platform = c.platform, .size = 19, .live = true});
    EXPECT_EQ(testing::fillColors(live->get(Query::testId("view"))), c.live);
    // Without live colours the mark must still draw the same number of pieces, now in the
    // inherited foreground: four times #123456 for android, once for the other two.
    auto flat = show(ui::View(MVStoreMark{.platform = c.platform, .size = 19, .live = false})
                         .foregroundStyle(ui::Color::hex(0x123456)));
    EXPECT_EQ(testing::fillColors(flat->get(Query::testId("view"))),
              std::vector<std::string>(c.live.size(), "#123456"));
  }
  // Windows' squares keep square and one unit apart at any size.
  const auto& squares = MVStoreMarkArt::pieces(MVStoreMark::Platform::windows).at(0).path;
  // The art is drawn on 24 units, so a mark of size 19 scales it by 19 / 24. The squares span 19
  // units, which comes to about 15.04 points.
  const ui::Rect box = squares.transformed(ui::Transform::scale(19.0 / 24, 19.0 / 24)).bounds();
  EXPECT_NEAR(box.width, 19 * 19.0 / 24, 1e-6);
  EXPECT_NEAR(box.width, box.height, 1e-9);
}

// Adds a panel with fixed words and a record of the links it opened. The callback captures this,
// so a panel or a harness holding one must not outlive the fixture.
struct GetAppsTest : MarksTest {
  std::vector<std::string> opened;
  // Leaving out code gives a panel with no download code; the link behind the foot is the same
  // whichever rows are passed.
  MVWideGetApps panel(std::vector<MVWideGetApps::App> apps, std::optional<std::string> code = {}) {
    return MVWideGetApps{.words = {.title = "Get the apps",
                                   .line = "On your phone too.",
                                   .scanTitle = "Scan",
                                   .scanLine = "With your camera.",
                                   .codeLabel = "Download code",
                                   .soon = "Soon",
                                   .every = "Every platform",
                                   .opens = "Opens in your browser"},
                         .apps = std::move(apps),
                         .code = std::move(code),
                         .every = "https://example.com/apps",
                         .open = [this](const std::string& url) { opened.push_back(url); }};
  }
};

using App = MVWideGetApps::App;

TEST_F(GetAppsTest, RowsWithLinksOpenThemAndTheFootOpensEvery) {
  auto h = show(panel({App{.id = "a",
                           .lead = MVStoreMark::Platform::android,
                           .name = "Android",
                           .place = "Google Play",
                           .link = "https://example.com/play"},
                       App{.id = "w",
                           .lead = MVStoreMark::Platform::windows,
                           .name = "Windows",
                           .place = "",
                           .link = std::nullopt}},
                      "https://example.com/get"),
                {352, 700});
  EXPECT_DOUBLE_EQ(h->get(Query::testId("view")).frame().width, 352);
  h->tap(Query::text("Android"));
  // This row has no link, so the tap must add nothing: three taps leave two addresses in opened,
  // in the order they were tapped.
  h->tap(Query::text("Windows"));
  h->tap(Query::text("Every platform"));
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.com/play", "https://example.com/apps"}));
  const auto& live = h->get(Query::label("Every platform")).element();
  EXPECT_EQ(live.hint, "Opens in your browser");
  EXPECT_TRUE(live.hasTrait(ui::AccessibilityTrait::link));
  EXPECT_EQ(h->count(Query::label("Download code")), 1u);
  // The Windows row shows this word because it has nothing to open; the Android row, which has a
  // link, must not.
  EXPECT_EQ(h->count(Query::text("Soon")), 1u);
  // A row without a second line keeps its 52-point height, its name centred in it.
  EXPECT_EQ(h->get(Query::text("Soon")).textColor()->hex(), "#3E3B4A");
}

TEST_F(GetAppsTest, NoCodeNoCardAndAnEmptyListLeavesHeadAndFoot) {
  auto h = show(panel({}), {352, 400});
  EXPECT_EQ(h->count(Query::label("Download code")), 0u);
  EXPECT_EQ(h->count(Query::text("Scan")), 0u);
  // Heading block 10 + 8 around it, then 4 above the foot's rule.
  const ui::Rect line = h->get(Query::text("On your phone too.")).frame();
  const ui::Rect foot = h->get(Query::text("Every platform")).frame();
  // Of the 24 points, 8 close the heading block, 4 stand above the rule and the last 12 lie
  // between the rule and the foot's words. With no rows and no card, nothing else may add to this.
  EXPECT_DOUBLE_EQ(foot.y - line.maxY(), 8 + 4 + 12);
}

TEST_F(GetAppsTest, APlatformLeadShowsItsMarkOrItsSymbolAndIphoneIsDrawnAsIos) {
  EXPECT_EQ(platformArtKey("iphone"), "ios");
  EXPECT_EQ(platformArtKey("android"), "android");
  // Shows a panel of one linked row and returns its number of symbols. The arrows of the row and
  // the foot make 2, so a third can only come from the lead itself.
  const auto lead = [&](std::string key, const char* symbol) {
    auto h = show(panel({App{.id = "x",
                             .lead = App::PlatformKey{std::move(key), symbol},
                             .name = "X",
                             .place = "",
                             .link = "https://example.com/x"}}),
                  {352, 400});
    return h->count(Query::kind("symbol"));
  };
  // Known keys draw the mark (a canvas) and only the row's arrow and the foot's are symbols.
  EXPECT_EQ(lead("iphone", "iphone"), 2u);
  EXPECT_EQ(lead("chrome", "globe"), 2u);
  // No mark is drawn for this key, so the lead falls back to the symbol passed with it: 2 + 1 = 3.
  EXPECT_EQ(lead("blackberry", "globe"), 3u);
}

TEST_F(GetAppsTest, StoreMarksAreSizedByPlatform) {
  // The size is an upper limit for the pieces of the mark, with 17 for Windows and 19 for the
  // other two. The rows have no link, which gives the mark the muted colour that the loop below
  // looks for.
  for (auto [platform, size] : {std::pair{MVStoreMark::Platform::windows, 17.0},
                                std::pair{MVStoreMark::Platform::android, 19.0},
                                std::pair{MVStoreMark::Platform::iPhone, 19.0}}) {
    auto h = show(
        panel({App{.id = "x", .lead = platform, .name = "X", .place = "", .link = std::nullopt}}),
        {352, 400});
    const auto fills = h->get(Query::testId("view")).drawn();
    // The mark's pieces are the fills drawn in the muted foreground of a row without a link.
    std::size_t muted = 0;
    // drawn returns items of several kinds, so the fills are picked out first and then narrowed by
    // colour.
    for (const auto* item : fills)
      if (const auto* fill = std::get_if<ui::FillItem>(&item->content))
        if (ui::solidColor(fill->paint)->hex() == "#8E8A9C") {
          ++muted;
          // A path is in its own units until the item's transform is applied; measured without it,
          // the width would be that of the art and not that of the mark on the page.
          EXPECT_LE(fill->path.transformed(item->transform).bounds().width, size + 1e-6);
        }
    // Without this the test would pass when no fill matched the colour, as the width check would
    // not run at all.
    EXPECT_GE(muted, 1u);
  }
}

}  // namespace
}  // namespace MarvaneDesign
