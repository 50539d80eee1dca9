// The desktop finish and first-time blocks, their flag, and the join card.

#include "agent/screens/challenge_page/wide_finish.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_first_time.hpp"
#include "agent/screens/challenge_page/wide_flag.hpp"
#include "agent/screens/challenge_page/wide_join_card.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using probe::box;
using ui::Query;

// Renders each block in a fixture and judges it by its frames, its accessibility tree and the
// items it draws, with probe helpers supplying the boxes and gathering strokes and fills. The glow
// has no text or identifier to look up, so it is found as the first fill whose paint gives no
// solid colour, and a null result means that no glow was drawn. The returned pointer leads to the
// harness's own display item, not to a copy. The flag and the join card are also run across colour
// schemes or page widths, because their paints or arrangement depend on the environment.
const ui::DisplayItem* gradientFill(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (!ui::solidColor(fill->paint)) return &item;
  return nullptr;
}

TEST(WideFinishTest, TheGlowSetsTheColourAndTitleSizeAndKeepsItsOwnSize) {
  struct Case {
    MVWideFinishGlow glow;
    double titleSize;
    bool glows;
  };
  // The title grows for the sun glow alone: none and brand both keep 30, sun takes 34.
  for (const Case& c :
       {Case{MVWideFinishGlow::none, 30, false}, Case{MVWideFinishGlow::brand, 30, true},
        Case{MVWideFinishGlow::sun, 34, true}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideFinish{.title = "Thirty days",
                                        .line = "You kept every one.",
                                        .glow = c.glow,
                                        .art = box("art", 80, 80)},
                           {.size = {400, 300}});
    EXPECT_DOUBLE_EQ(h.get(Query::text("Thirty days")).font()->size, c.titleSize);
    const ui::DisplayItem* glow = gradientFill(h);
    EXPECT_EQ(glow != nullptr, c.glows);
    if (glow) {
      // The path is in the item's own coordinates, so its transform is applied before the bounds
      // are measured.
      const ui::Rect at =
          std::get<ui::FillItem>(glow->content).path.transformed(glow->transform).bounds();
      // At 600 wide the glow is larger than the 400-wide window, which shows that it is not
      // squeezed into the room the block gets.
      EXPECT_EQ(at.size(), (ui::Size{600, 260}));
    }
    // The art adds no element of its own, so the words are the block's single child.
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    EXPECT_EQ(h.accessibilityTree().children[0].label, "Thirty days, You kept every one.");
  }
}

TEST(WideFirstTimeTest, TheFlagStandsBesideTheMascotAndTheTitleIsAHeader) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideFirstTime{.title = "Your first challenge",
                                         .line = "Pick a goal and keep it a day at a time.",
                                         .ember = box("ember", 146, 162),
                                         .keys = box("keys", 200, 44),
                                         .below = box("below", 100, 20)},
                         {.size = {600, 700}});
  const ui::Rect art = h.get(Query::testId("ember")).frame();
  // The flag beside the mascot must not take room from it: the box keeps the 146 × 162 it was made
  // with.
  EXPECT_EQ(art.size(), (ui::Size{146, 162}));
  EXPECT_TRUE(h.get(Query::text("Your first challenge"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::header));
  EXPECT_LE(h.get(Query::text("Pick a goal and keep it a day at a time.")).frame().width, 440);
  // The gap under the keys must be more than 27, so the content below cannot close up against
  // them.
  EXPECT_GT(h.get(Query::testId("below")).frame().y,
            h.get(Query::testId("keys")).frame().maxY() + 27);
  // The flag's pole is the block's one stroke, and the art, flag included, is silent.
  EXPECT_EQ(probe::strokes(h).size(), 1u);
  for (const auto& child : h.accessibilityTree().children)
    EXPECT_TRUE(child.label.find("ember") == std::string::npos);
}

TEST(WideFlagTest, TheFlagStretchesItsDesignBoxToItsFrame) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    // A 44 × 66 frame is 1.1 times a 40 × 60 design box in both directions, so one factor serves
    // every expected length below.
    ui::Harness h =
        f.show(ui::View(MVWideFlag{}).frame(44, 66), {.size = {100, 100}, .appearance = scheme});
    const auto strokes = probe::strokes(h);
    ASSERT_EQ(strokes.size(), 1u);
    const auto& pole = std::get<ui::StrokeItem>(strokes[0]->content);
    // The stroke scales with the shape: 3.2 becomes 3.52, and the pole's top moves from 4 to 4.4.
    EXPECT_NEAR(pole.style.lineWidth, 3.2 * 1.1, 1e-9);
    EXPECT_EQ(*ui::solidColor(pole.paint), MVColor::textFaint.resolve(scheme));
    EXPECT_NEAR(pole.path.bounds().y, 4 * 1.1, 1e-9);
    // The list is compared in painting order, the brand colour first and its lip colour second.
    EXPECT_EQ(probe::fills(h), (std::vector<std::string>{MVColor::brand.resolve(scheme).hex(),
                                                         MVColor::brandLip.resolve(scheme).hex()}));
  }
}

TEST(WideJoinCardTest, OneRowWithADividerOnRoomyPagesAndStackedOnCompactOnes) {
  for (const MVPageWidth width : {MVPageWidth::compact, MVPageWidth::regular, MVPageWidth::wide})
    for (const bool dot : {false, true}) {
      ui::testkit::ViewFixture f;
      ui::EnvironmentValues env;
      // The page width comes from the environment, not from the window, which stays 900 wide in
      // every case. A compact card is therefore stacked even with room for a row.
      env.set<mvPageWidth>(width);
      ui::Harness h = f.show(MVWideJoinCard{.big = "Thirty clean days",
                                            .small = "Starts tomorrow",
                                            .smallDot = dot,
                                            .line = "Join and check in once a day.",
                                            .key = box("key", 100, 44)},
                             {.size = {900, 300}, .environment = env});
      // Regular and wide pages share the row, and compact alone is stacked.
      const bool row = width != MVPageWidth::compact;
      const ui::Rect big = h.get(Query::text("Thirty clean days")).frame();
      const ui::Rect sentence = h.get(Query::text("Join and check in once a day.")).frame();
      if (row) {
        EXPECT_GT(sentence.x, big.maxX() + 28);
        // The key ends 22 short of the window's edge, at 878.
        EXPECT_EQ(h.get(Query::testId("key")).frame().maxX(), 900 - 22);
      } else {
        EXPECT_EQ(sentence.x, 24);
        EXPECT_GT(sentence.y, big.maxY());
      }
      // The divider is recognised by its colour, and must be gone when the card is stacked.
      EXPECT_EQ(probe::filled(h, MVColor::lineSoft.resolve(ui::ColorScheme::light).hex()), row);
      EXPECT_EQ(probe::filled(h, "#7DB82F"), dot);
      // The dot stands before the small text and pushes it 15 along, from 24 to 39. Without the
      // dot no empty place is kept for it.
      EXPECT_EQ(h.get(Query::text("Starts tomorrow")).frame().x, 24 + (dot ? 15 : 0));
    }
}

}  // namespace
}  // namespace MarvaneChallengePage
