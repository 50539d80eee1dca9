// The chat menu: rows at least 196 × 48 that take presses over their whole rectangle, the
// tones' colours, the card's size with no rows, and its shadow in the light appearance only.

#include "agent/screens/chat/chat_menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using Tone = MVChatMenu::Item::Tone;
using ui::Query;

// Shows the chat menu in a fixed window and checks its rows by frame, press, colour and shadow.
// Presses go through the pointer input, and the haptics' recorder and the rows' actions write to
// one list, so their order can be compared. Colours and shadows are read from what was drawn and
// compared with the design colours resolved for the same appearance.
TEST(ChatMenuTest, ARowPlaysTheTapThenActsFromAnywhereInItsRectangle) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> events;
  auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
  haptics->recorder = [&](MVHaptic k) {
    if (k == MVHaptic::controlTap) events.push_back("tap");
  };
  ui::testkit::ShowOptions shown{.size = {400, 300}};
  // The recorder has to be in the environment before the menu is shown, as the options are moved
  // into show.
  shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
  const MVChatMenu menu{{{"bell", "Mute", Tone::standard, [&] { events.push_back("mute"); }},
                         {"flag", "Report", Tone::danger, [&] { events.push_back("report"); }}}};
  ui::Harness h = f.show(ui::View(menu).accessibilityIdentifier("menu"), std::move(shown));
  // The card is two rows of 48 between paddings of 8, 112 high. The second row spans 56 to 104, so
  // the press at y = 80 lands in its middle, 6 points from the right edge.
  EXPECT_EQ(h.get(Query::testId("menu")).frame(), ui::Rect(0, 0, 196, 8 + 48 + 48 + 8));
  // Far right of the short title, inside the row.
  // Far right of the short title, inside the row.
  h.input().pointerDown({190, 8 + 48 + 24}, 10);
  h.input().tick(10.05);
  h.input().pointerUp({190, 8 + 48 + 24}, 10.1);
  h.update();
  EXPECT_EQ(events, (std::vector<std::string>{"tap", "report"}));
}

TEST(ChatMenuTest, TonesColourIconAndTitleAndTheCardShadowsOnlyInTheLight) {
  struct Case {
    Tone tone;
    // Pointers to the colours, not resolved values, so that one table serves both appearances.
    const ui::Color* icon;
    const ui::Color* title;
  };
  const Case cases[] = {
      {Tone::standard, &MarvaneDesign::MVChatColor::text2, &MarvaneDesign::MVChatColor::text},
      {Tone::leaf, &MarvaneDesign::MVColor::leafInk, &MarvaneDesign::MVColor::leafInk},
      {Tone::danger, &MarvaneDesign::MVChatColor::danger, &MarvaneDesign::MVChatColor::danger}};
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const auto& c : cases) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(MVChatMenu{{{"bell", "Mute", c.tone, {}}}}),
                             {.size = {400, 300}, .appearance = scheme});
      EXPECT_EQ(*h.get(Query::text("Mute")).textColor(), c.title->resolve(scheme));
      // Stays empty when no symbol is drawn, which then fails the comparison instead of passing
      // unnoticed.
      std::optional<ui::RGBA> icon;
      for (const auto* item : h.get(Query::kind("symbol")).drawn())
        if (const auto* symbol = std::get_if<ui::SymbolItem>(&item->content)) icon = symbol->color;
      EXPECT_EQ(icon, c.icon->resolve(scheme));
      // A group may carry a shadow whose colour is fully transparent; that counts as no shadow.
      bool shadowed = false;
      for (const auto& item : h.displayList())
        if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
          shadowed = shadowed || (g->shadow && g->shadow->color.alpha > 0);
      EXPECT_EQ(shadowed, scheme == ui::ColorScheme::light);
    }
  }
}

TEST(ChatMenuTest, NoRowsLeaveTheTwoPaddingsAndALongTitleWidensTheCard) {
  ui::testkit::ViewFixture f;
  ui::Harness empty = f.show(ui::View(MVChatMenu{}).accessibilityIdentifier("menu"));
  // The least width of 196 belongs to the rows, so without them just the paddings of 8 + 8 remain.
  EXPECT_EQ(empty.get(Query::testId("menu")).frame().size(), (ui::Size{0, 16}));
  const std::string title(60, 'w');
  ui::Harness wide = f.show(
      ui::View(MVChatMenu{{{"bell", title, Tone::standard, {}}}}).accessibilityIdentifier("menu"),
      {.size = {800, 300}});
  // 16 + 20 + 12 + 60 letters of 7.5 points + 16, on one line.
  EXPECT_EQ(wide.get(Query::testId("menu")).frame().width, 16 + 20 + 12 + 450 + 16);
  // The window's 800 points leave room for the card's 514, so the title has no need to wrap.
  EXPECT_EQ(wide.get(Query::text(title)).linesShown().size(), 1u);
}

}  // namespace
}  // namespace MarvaneChat
