/*
 * Checks the shop dock's layout, text limits, colours, title face and accessibility by showing it
 * in a fresh fixture for each case. Two helpers build a dock around a plain 100 by 36 block, whose
 * test id gives the layout cases a frame to measure. The colour and accessibility tests build
 * their own dock instead, because they need buttons that draw no fill or that can be tapped.
 */
#include "agent/screens/wide_garden/wide_shop_dock.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

ui::View dockButtonsForTest() {
  return ui::fill(ui::Rectangle(), ui::Color::white())
      .frame(100, 36)
      .accessibilityIdentifier("buttons");
}

MVWideShopDock dockForTest(std::optional<std::string> eyebrow, std::string title,
                           std::optional<std::string> line) {
  return {.eyebrow = std::move(eyebrow),
          .title = std::move(title),
          .line = std::move(line),
          .buttons = dockButtonsForTest()};
}

// Alone, the title needs 26.25 + 28 = 54.25, so the least height of 84 decides. With all three
// texts the row grows to 91.5. At text size 1.5 the three lines grow to 86.25 while the gaps and
// the padding stay as they are, which gives 120.25. The buttons end 14 from the trailing edge: 500
// - 14 - 100 = 386, or 14 when mirrored.
TEST(WideShopDock, IsAtLeast84HighWithItsTextsCentredAgainstTheButtons) {
  struct Case {
    const char* name;
    ui::LayoutDirection direction;
    double textScale;
    std::optional<std::string> eyebrow, line;
    double height;
    double buttonsX;
  };
  // 21-point title lines are 26.25 high, the 12-point eyebrow's 15 and the 13-point line's
  // 16.25, with 3 between; the row is padded 14 above and below.
  const Case cases[] = {
      {"title alone", ui::LayoutDirection::leftToRight, 1, std::nullopt, std::nullopt, 84, 386},
      {"all three texts", ui::LayoutDirection::leftToRight, 1, "Hats", "Worn on sunny days",
       14 + 15 + 3 + 26.25 + 3 + 16.25 + 14, 386},
      {"right to left", ui::LayoutDirection::rightToLeft, 1, std::nullopt, std::nullopt, 84, 14},
      {"text size 1.5", ui::LayoutDirection::leftToRight, 1.5, "Hats", "Worn on sunny days",
       14 + 1.5 * (15 + 26.25 + 16.25) + 6 + 14, 386},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(dockForTest(c.eyebrow, "Straw hat", c.line)).frame(500, std::nullopt),
                    {.size = {500, 400}, .textScale = c.textScale, .direction = c.direction});
    const ui::Rect buttons = h.get(Query::testId("buttons")).frame();
    const ui::Rect title = h.get(Query::text("Straw hat")).frame();
    // In a row 84 high the 36-high buttons run from 24 to 60, and 24 + 60 = 84. The sum equals the
    // height only when the space above and below is the same.
    EXPECT_NEAR(buttons.maxY() + buttons.y, c.height, 1e-9) << c.name;  // centred in the row
    EXPECT_EQ(buttons.x, c.buttonsX) << c.name;
    if (c.direction == ui::LayoutDirection::leftToRight) {
      EXPECT_EQ(title.x, 20) << c.name;
    } else {
      EXPECT_EQ(title.maxX(), 480) << c.name;
    }
    // The cases without an eyebrow have no line either, so the title is the whole text column and
    // its middle must be the row's middle.
    if (!c.eyebrow) {
      EXPECT_NEAR(title.midY(), c.height / 2, 1e-9) << c.name;
    }
  }
}

TEST(WideShopDock, CutsTheTitleAtTwoLinesAndTheLineAtThree) {
  ui::testkit::ViewFixture f;
  const std::string title = "A wide straw hat with a ribbon and a paper flower on the side";
  // One unbroken run of letters, so wrapping cannot depend on spaces and the text is sure to need
  // more than three lines at this width.
  const std::string line(120, 'x');
  auto h = f.show(ui::View(dockForTest(std::nullopt, title, line)).frame(300, std::nullopt),
                  {.size = {300, 400}});
  const auto titleLines = h.get(Query::text(title)).linesShown();
  ASSERT_EQ(titleLines.size(), 2U);
  // The ellipsis takes three bytes in UTF-8, so the last three bytes of the string are compared
  // and not its last character.
  EXPECT_EQ(titleLines.back().substr(titleLines.back().size() - 3), "…");
  EXPECT_EQ(h.get(Query::text(line)).linesShown().size(), 3U);
  EXPECT_EQ(h.get(Query::text(line)).frame().height, 3 * 16.25);  // never squeezed
}

TEST(WideShopDock, PanelAndTextColoursInBothAppearances) {
  struct Case {
    ui::ColorScheme scheme;
    const char *panel, *edge, *eyebrow, *title, *line;
  };
  const Case cases[] = {
      {ui::ColorScheme::light, "#E8E6F0", "#E8E6F0", "#5640C2", "#19171F", "#565266"},
      {ui::ColorScheme::dark, "#202023", "#2E2D32", "#C8BBFF", "#EDEBF2", "#A6A2B3"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(MVWideShopDock{.eyebrow = "Hats",
                                            .title = "Straw hat",
                                            .line = "Worn on sunny days",
                                            .buttons = ui::Text("Buy")}),
                    {.size = {500, 200}, .appearance = c.scheme});
    std::optional<ui::RGBA> panel;
    std::optional<ui::StrokeItem> edge;
    // The last fill found wins. The buttons are plain text in this test, because a filled block
    // such as the one from `dockButtonsForTest` would be taken for the panel.
    for (const auto& item : h.displayList()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        panel = ui::solidColor(fill->paint);
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) edge = *s;
    }
    ASSERT_TRUE(panel && edge);
    EXPECT_EQ(panel->hex(), c.panel);
    EXPECT_EQ(ui::solidColor(edge->paint)->hex(), c.edge);
    EXPECT_EQ(h.get(Query::text("Hats")).textColor()->hex(), c.eyebrow);
    EXPECT_EQ(h.get(Query::text("Straw hat")).textColor()->hex(), c.title);
    EXPECT_EQ(h.get(Query::text("Worn on sunny days")).textColor()->hex(), c.line);
  }
}

TEST(WideShopDock, TheTitleTakesTheDisplayFaceOfTheAppLanguage) {
  struct Case {
    const char *language, *face;
  };
  for (const Case& c : {Case{"en", "Fredoka-SemiBold"}, Case{"ru", "Nunito-ExtraBold"}}) {
    // The language reaches the view through the environment, so it has to be set before the view
    // is shown.
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::appLanguage>(c.language);
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(dockForTest(std::nullopt, "Straw hat", std::nullopt)),
                    {.size = {500, 200}, .environment = env});
    EXPECT_EQ(h.get(Query::text("Straw hat")).font()->face, c.face) << c.language;
  }
}

TEST(WideShopDock, ReadsItsTextsAsOneAndKeepsTheButtonsApart) {
  ui::testkit::ViewFixture f;
  // The button's action holds a reference to this count, so it is declared before the harness and
  // outlives it.
  int bought = 0;
  auto h = f.show(ui::View(MVWideShopDock{.eyebrow = "Hats",
                                          .title = "Straw hat",
                                          .line = "Worn on sunny days",
                                          .buttons = ui::Button("Buy", [&] { ++bought; })}),
                  {.size = {500, 200}});
  const auto& elements = h.accessibilityTree().children;
  // Three texts and a button make two elements: the texts are joined with commas, while the button
  // stays separate so that it can still be pressed.
  ASSERT_EQ(elements.size(), 2U);
  EXPECT_EQ(elements[0].label, "Hats, Straw hat, Worn on sunny days");
  EXPECT_EQ(elements[1].label, "Buy");
  EXPECT_TRUE(h.tap(Query::label("Buy")));
  EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace MarvaneWideGarden
