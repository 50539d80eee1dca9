// The create flow's day counter and top bar.

#include <gtest/gtest.h>

#include <map>

#include "agent/screens/challenge_cards/challenge_day_count.hpp"
#include "agent/screens/challenge_cards/create_top_bar.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// Shows the day counter and the create flow's top bar in a test harness, then checks what is
// drawn, what is read aloud and what a key press reports. dayCount builds a counter that cannot go
// lower, so a press on its "Fewer" key ends in onLimit, which counts through the pointer the test
// hands in; that int must outlive the harness. drawnWords turns the display list into a map from
// drawn text to size and scale for the tests of sizing. The top bar test builds its own view and
// looks for the backdrop in the display list.
MVChallengeDayCount dayCount(std::string text, std::string number, int* limits = nullptr) {
  return {.text = std::move(text),
          .number = std::move(number),
          .line = "A strong start",
          .accessibilityLabel = "30 days. A strong start",
          .canLess = false,
          .lessLabel = "Fewer",
          .moreLabel = "More",
          .onLess = [](bool) {},
          .onMore = [](bool) {},
          .onLimit =
              [limits] {
                if (limits) ++*limits;
              }};
}

// The texts drawn (the count's forms that do not fit are measured, not drawn), with the font
// size and horizontal scale each is drawn at.
struct DrawnWords {
  double size;
  double scale;
};
std::map<std::string, DrawnWords> drawnWords(ui::Harness& h) {
  std::map<std::string, DrawnWords> out;
  // Only the first line of a text item becomes a key, and a text drawn twice keeps the size and
  // scale of the later item.
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content); t && !t->lines.empty())
      out[t->lines[0].text] = {t->font.size, item.transform.a};
  return out;
}

TEST(ChallengeDayCountTest, TheNumberStandsLargeBetweenTheWordsAroundIt) {
  struct Case {
    std::string text, number;
    std::vector<std::string> shown;
    std::string large;
  };
  // The second sentence loses the two spaces and the tab around its number, so its three pieces
  // are separate keys in the map. In "thirty days" the figures "30" do not occur, and the whole
  // sentence then takes the large size.
  const Case cases[] = {
      {"30 days", "30", {"30", "days"}, "30"},
      {"for  30\tdays", "30", {"for", "30", "days"}, "30"},
      {"thirty days", "30", {"thirty days"}, "thirty days"},
      {"30 days", "", {"30 days"}, "30 days"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(dayCount(c.text, c.number), {.size = {390, 300}});
    const auto drawn = drawnWords(h);
    for (const auto& words : c.shown) EXPECT_EQ(drawn.count(words), 1u) << c.text << ": " << words;
    // at throws when the large text was not drawn, so a missing piece cannot pass as a size of 0.
    EXPECT_EQ(drawn.at(c.large).size, 56) << c.text;
  }
}

TEST(ChallengeDayCountTest, ACountTooWideForItsRowShrinksToThreeQuartersOrHalf) {
  struct Case {
    double width;
    double scale;
  };
  // Nine figures at 56 in the display face, tracked −0.56: 9 × (28 − 0.56) = 246.96 wide; the
  // keys and their gaps take 2 × (48 + 14), and the count is offered no less than 150.
  for (const Case c : {Case{390, 1}, Case{124 + 190, 0.75}, Case{124 + 150, 0.5}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(dayCount("123456789", "123456789"), {.size = {c.width, 300}});
    // A width of 390 leaves 266 for the count, so 246.96 fits unshrunk. With 190 left, three
    // quarters (185.22) fits; with 150 left it does not, and half (123.48) is used.
    EXPECT_NEAR(drawnWords(h).at("123456789").scale, c.scale, 1e-9) << c.width;
  }
}

TEST(ChallengeDayCountTest, TheCountIsReadAsItsLabelAndTheDisabledKeyReportsTheLimit) {
  ui::testkit::ViewFixture f;
  int limits = 0;
  ui::Harness h = f.show(dayCount("30 days", "30", &limits), {.size = {390, 300}});
  const ui::AccessibilityElement& count = h.get(Query::label("30 days. A strong start")).element();
  EXPECT_TRUE(count.hasTrait(ui::AccessibilityTrait::updatesFrequently));
  EXPECT_TRUE(count.children.empty());
  EXPECT_EQ(h.count(Query::label("A strong start")), 0u);  // the line is read in the label
  // canLess is false in dayCount, so this press reaches onLimit.
  h.activate(Query::label("Fewer"));
  EXPECT_EQ(limits, 1);
  // Query::text finds the line by what is drawn, so it is still found here although no element
  // carries it as a label.
  EXPECT_EQ(h.get(Query::text("A strong start")).textColor()->hex(), "#3F6B0E");
}

TEST(CreateTopBarTest, ATitleIsAHeaderInTheMiddleAndTheBackdropFadesIn) {
  struct Case {
    std::optional<std::string> title;
    double backdrop;
  };
  for (const Case& c : {Case{"New challenge", 0}, Case{std::nullopt, 1}, Case{"New", 0.4}}) {
    ui::testkit::ViewFixture f;
    int closed = 0;
    ui::Harness h = f.show(ui::View(MVCreateTopBar{.title = c.title,
                                                   .closeLabel = "Close",
                                                   .backdrop = c.backdrop,
                                                   .onClose = [&] { ++closed; }})
                               .accessibilityIdentifier("bar"),
                           {.size = {390, 200}});
    const ui::Rect bar = h.get(Query::testId("bar")).frame();
    EXPECT_EQ(bar.height, 56);
    // The close key ends 12 short of the right edge, yet the title below is centred on the full
    // 390 and not on the space the key leaves.
    EXPECT_EQ(h.get(Query::label("Close")).frame().maxX(), 390 - 12);
    if (c.title) {
      const ui::Found title = h.get(Query::text(*c.title));
      EXPECT_TRUE(title.element().hasTrait(ui::AccessibilityTrait::header));
      EXPECT_NEAR(title.frame().midX(), 195, 1e-6);
    }
    double shown = 0;  // the backdrop's opacity as drawn, none when it is not drawn
    // The backdrop is recognised by its bounds alone: after the item's transform they must equal
    // the bar's frame exactly.
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content);
          fill && fill->path.transformed(item.transform).bounds() == bar) {
        const ui::RGBA c0 = *ui::solidColor(fill->paint);
        // Alpha is set to 1 so that the colour can be compared on its own, whatever the fade.
        const ui::RGBA opaque{c0.red, c0.green, c0.blue, 1};
        EXPECT_EQ(opaque.hex(), "#F3F2F7");
        // The fade may sit in the paint's alpha or in the view's opacity, so the two are
        // multiplied: 0.4 × 1 and 1 × 0.4 both give the 0.4 expected.
        shown = c0.alpha * h.get(Query::testId("bar")).opacity();
      }
    EXPECT_NEAR(shown, c.backdrop, 1e-9);
    h.tap(Query::label("Close"));
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
