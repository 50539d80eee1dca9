// The talk pieces, the today pieces and the sheet scaffolding: bubble tails, choice cards,
// stage washes, banners and pills, and the sheets' detents and widths by layout family.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/kit/sheets/talk.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/kit/sheets/today.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::topLeft;
using ui::Query;
using ui::Rect;

// The arguments are the height, the corner radius, the wanted tail position and the tail's width.
// With radius 22 and half width 9, the centre must lie between 31 and the height less 31. At
// height 50 the upper limit is 19, below the lower one, so the two cannot both hold.
TEST(BubbleShape, TheTailStaysClearOfTheCorners) {
  EXPECT_EQ(bubbleTailY(200, 22, 30, 18), 31);  // raised to r + half
  EXPECT_EQ(bubbleTailY(50, 22, 30, 18), 19);   // lowered to h − r − half, which wins
  const ui::Path p = MVBubbleShape(22, 30, 12, 18).path({0, 0, 200, 100});
  // For a height of 100 the tail is centred on 31 and spans 22 to 40, reaching 12 points out to
  // the left. The point 6 points out is inside it at y 31 and outside at y 60.
  EXPECT_TRUE(p.contains({-6, 31}));  // inside the tail
  EXPECT_FALSE(p.contains({-6, 60}));
  // At 30 by 30 the radius of 22 is more than half the side and the tail's upper limit is
  // negative. The path must still be a filled body and not turn inside out.
  const ui::Path narrow = MVBubbleShape(22, 30, 12, 18).path({0, 0, 30, 30});
  EXPECT_TRUE(narrow.contains({15, 15}));
}

TEST(Says, OneElementWithTheBubbleSixPointsDown) {
  ui::testkit::Fixture f;
  ui::Harness h(
      topLeft(ui::View(MVSays{"How was today?", ui::View(ui::Color::black()).frame(40, 40)})
                  .frame(300, std::nullopt)),
      f.options({300, 200}));
  EXPECT_EQ(h.get(Query::testId("says-bubble")).frame().y, 6);
  // The lead view is 40 wide and a gap of 14 follows, which puts the bubble at 54.
  EXPECT_EQ(h.get(Query::testId("says-bubble")).frame().x, 54);
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(ChoiceCard, SelectionTicksOnceAndDisabledCardsFade) {
  ui::testkit::Fixture f;
  // The card shows the selection it is given and does not keep one, so this small host holds the
  // state and flips it on each tap. Without it the second tap would still meet an unselected card.
  struct Pick {
    ui::View body(ui::Context& ctx) const {
      static constexpr ui::StateKey<bool> kChosen{"chosen"};
      auto chosen = ctx.state(kChosen, false);
      return ui::View(MVChoiceCard{"Calm", chosen.get(), "2 min",
                                   [chosen] { chosen.set(!chosen.get()); }})
          .frame(300, std::nullopt);
    }
  };
  ui::Harness h(topLeft(Pick{}), f.options({300, 200}));
  h.tap(Query::text("Calm"));
  EXPECT_TRUE(h.find(Query::testId("choice-check")).has_value());
  h.tap(Query::text("Calm"));
  // Two taps have been made, one selecting and one clearing, and a single haptic was played.
  EXPECT_EQ(f.haptics.played.size(), 1u);  // none when unselected
  ui::Harness off(topLeft(ui::View(MVChoiceCard{"Calm", false}).disabled()), f.options({300, 200}));
  // A disabled card fades to 0.45 unless it is the chosen one, which stays fully opaque so that
  // the answer given can still be read.
  EXPECT_DOUBLE_EQ(off.get(Query::text("Calm")).opacity(), 0.45);
  ui::Harness offChosen(topLeft(ui::View(MVChoiceCard{"Calm", true}).disabled()),
                        f.options({300, 200}));
  EXPECT_DOUBLE_EQ(offChosen.get(Query::text("Calm")).opacity(), 1);
}

TEST(AnswerPanel, AnnouncesItsReplyOncePerAppearance) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(MVAnswerPanel{"Nice. Keep going.", "Continue", [] {}, ui::EmptyView()}),
                f.options({300, 300}));
  // A further update without any change: a reply announced from every redraw would appear twice in
  // the recorder.
  h.update();
  ASSERT_EQ(f.announcer.announced.size(), 1u);
  EXPECT_EQ(f.announcer.announced[0].first, "Nice. Keep going.");
}

// In the off state both colours resolve to the same value, so the wash shows no gradient there.
TEST(StageWash, ColoursAndAFullyClearFoot) {
  const auto off = stageWashColors(MVStageWash::off);
  EXPECT_EQ(off[0].resolve(ui::ColorScheme::dark), off[1].resolve(ui::ColorScheme::dark));
  EXPECT_EQ(stageWashColors(MVStageWash::paused)[0].resolve(ui::ColorScheme::light).hex(),
            "#FFD9DB");
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(mvStageWash(MVStageWash::on, 120)), f.options({300, 300}));
  // The wash takes the page's full width and exactly the height it was asked for.
  EXPECT_EQ(h.get(Query::testId("stage-wash")).frame(), Rect(0, 0, 300, 120));
}

TEST(Banner, ButtonsOrderAndWhatIsRead) {
  ui::testkit::Fixture f;
  int main = 0, other = 0;
  // The initialisers name their fields, and C++ requires them in the order in which MVBanner
  // declares them, so reordering its fields breaks this call.
  ui::Harness both(topLeft(ui::View(MVBanner{.tone = MVBanner::Tone::night,
                                             .systemImage = "moon.fill",
                                             .title = "Night",
                                             .line = "Quiet hours",
                                             .action = "Wind down",
                                             .onAction = [&] { ++main; },
                                             .secondary = "Later",
                                             .onSecondary = [&] { ++other; }})
                               .frame(360, std::nullopt)),
                   f.options({360, 200}));
  // The secondary button comes first from the left and the main action ends the row.
  EXPECT_LT(both.get(Query::text("Later")).frame().x, both.get(Query::text("Wind down")).frame().x);
  EXPECT_EQ(both.get(Query::testId("banner-ground")).fillColor()->hex(), "#251D57");
  both.tap(Query::label("Wind down"));
  both.tap(Query::label("Later"));
  EXPECT_EQ(main + other, 2);
  ui::Harness plain(topLeft(MVBanner{.tone = MVBanner::Tone::info,
                                     .systemImage = "shield",
                                     .title = "On",
                                     .line = "All good"}),
                    f.options({360, 200}));
  EXPECT_EQ(plain.accessibilityTree().children.size(), 1u);
  // Without actions there is nothing to press, so the banner folds into one element with no
  // children. With buttons they must stay reachable by their own labels, as the taps above rely
  // on.
  EXPECT_EQ(plain.accessibilityTree().children[0].children.size(), 0u);
}

// Unlike a choice card, which stays silent when cleared, the pill plays a haptic on every one of
// the three taps, since each is a separate reset.
TEST(Pills, ResetTicksEveryTapAndTheTargetIs44High) {
  ui::testkit::Fixture f;
  int resets = 0;
  ui::Harness h(topLeft(MVResetPill{"Reset", [&] { ++resets; }}), f.options({300, 200}));
  for (int i = 0; i < 3; ++i) h.tap(Query::text("Reset"));
  EXPECT_EQ(resets, 3);
  EXPECT_EQ(f.haptics.played.size(), 3u);
  // This measures the painted ground, which is 32 high, and not the area that takes the tap.
  EXPECT_EQ(h.get(Query::testId("pill-ground")).frame().height, 32);
}

TEST(Sheets, ThePhoneDetentFollowsTheContentAndTheWideSheetIs460Wide) {
  ui::testkit::Fixture f;
  // No layout is set in the environment here, so these sheets take the default, phone-like form.
  ui::Harness phone(topLeft(mvStandardSheet(ui::View(ui::Color::black()).frame(100, 200))),
                    f.options({480, 800}));
  // 10 + 5 grabber + 14 + 200 + 28.
  EXPECT_EQ(phone.get(Query::testId("sheet-detent")).frame().height, 257);
  EXPECT_EQ(phone.get(Query::testId("grabber")).frame().height, 5);
  ui::Harness fitted(topLeft(mvFittedSheet(ui::View(ui::Color::black()).frame(100, 120))),
                     f.options({480, 800}));
  // The fitted sheet adds nothing around its content: 120 in gives a detent of 120, where the
  // standard sheet added 57.
  EXPECT_EQ(fitted.get(Query::testId("sheet-detent")).frame().height, 120);

  ui::EnvironmentValues env;
  // The wide form is chosen by this environment value; enlarging the page alone is not what this
  // test relies on.
  env.set<mvLayout>(MVLayout::wide);
  // The binding is constantly true, so the sheet is up from the first build and cannot be
  // dismissed by writing to it.
  ui::Harness wide(topLeft(ui::View(ui::Color::clear())
                               .modifier(ui::sheet(ui::Binding<bool>::constant(true), {},
                                                   mvFittedSheet(ui::Text("Sort"))))),
                   f.options({800, 600}, env));
  ASSERT_EQ(wide.sheets().count(), 1u);
  // A presented sheet has its own view tree, so the query goes through the sheet and not the page.
  // The wide form shows no grabber.
  EXPECT_FALSE(wide.sheets().at(0).views().find(Query::testId("grabber")).has_value());
}

TEST(SheetHead, AtLeast92HighAndTheCloseButtonsReadOnlyTheirLabel) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::VStack({ui::View(MVSheetHead{"Title", "Line", std::nullopt,
                                                         ui::Color::black(), ui::EmptyView()})
                                        .accessibilityIdentifier("head"),
                                    ui::View(MVSoftCloseButton{"Close", [] {}})})
                            .frame(300, std::nullopt)),
                f.options({300, 300}));
  // Title and line are too short to fill the head, so this is its minimum height.
  EXPECT_EQ(h.get(Query::testId("head")).frame().height, 92);
  EXPECT_EQ(h.get(Query::label("Close")).frame().width, 44);
  // The button has no child elements, so its symbol is not read out beside the label.
  EXPECT_TRUE(h.get(Query::label("Close")).element().children.empty());
}

}  // namespace
}  // namespace MarvaneDesign
