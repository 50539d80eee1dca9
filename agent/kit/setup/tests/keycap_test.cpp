// The keyboard key the set-up pages and moments show: its least size, its grounds, the case
// of its letters and the order of a combination in either interface direction.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Lays out one keycap at a time and checks the frames, colours, words and symbols it ends up with.
// Tests hand a key and, where it matters, a direction to show, which moves the key into a view
// tagged "key", places it in a 200 by 100 window and runs one update, so that queries see a
// finished layout. GoogleTest builds a new fixture for each test, and harnesses made within one
// test share its f.
struct KeycapTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::unique_ptr<ui::Harness> show(
      MVWideKeycap key, ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
    auto h = std::make_unique<ui::Harness>(
        f.show(ui::View(std::move(key)).accessibilityIdentifier("key"),
               {.size = {200, 100}, .direction = direction}));
    h->update();
    return h;
  }
};

TEST_F(KeycapTest, AnEmptyKeyKeepsItsLeastSizeAndFill) {
  auto page = show(MVWideKeycap(std::vector<std::string>{}, MVWideKeycap::Ground::page));
  // With no symbol to measure, the key falls back to 22 by 20, and the same size is expected on
  // both grounds.
  EXPECT_EQ(page->get(Query::testId("key")).frame(), (ui::Rect{0, 0, 22, 20}));
  EXPECT_EQ(page->get(Query::testId("key")).fillColor()->hex(), "#FCFCFE");
  ASSERT_TRUE(page->get(Query::testId("key")).stroke().has_value());
  auto brand = show(MVWideKeycap(std::vector<std::string>{}, MVWideKeycap::Ground::brand));
  EXPECT_EQ(brand->get(Query::testId("key")).frame(), (ui::Rect{0, 0, 22, 20}));
  EXPECT_FALSE(brand->get(Query::testId("key")).stroke().has_value());  // no outline
}

TEST_F(KeycapTest, OneCharacterIsItsCapitalAndALongerNameASymbol) {
  auto h = show(MVWideKeycap("k", MVWideKeycap::Ground::page));
  EXPECT_EQ(h->count(Query::text("K")), 1u);
  EXPECT_EQ(h->get(Query::text("K")).textColor()->hex(), "#3E3B4A");
  auto named = show(MVWideKeycap("escape", MVWideKeycap::Ground::brand));
  EXPECT_EQ(named->count(Query::text("escape")), 0u);
  EXPECT_EQ(named->count(Query::kind("symbol")), 1u);
}

TEST_F(KeycapTest, CommandAndReturnReadAsTheKeyboardsCtrlAndEnter) {
  // The two loops pair both spellings of the first key with both of the second, so four
  // combinations must give the same two words and no symbol.
  for (const char* command : {"\xE2\x8C\x98", "command"})
    for (const char* enter : {"\xE2\x86\xA9", "return"}) {
      auto h =
          show(MVWideKeycap(std::vector<std::string>{command, enter}, MVWideKeycap::Ground::brand));
      EXPECT_EQ(h->count(Query::text("Ctrl")), 1u);
      EXPECT_EQ(h->count(Query::text("Enter")), 1u);
      EXPECT_EQ(h->count(Query::kind("symbol")), 0u);
    }
}

TEST_F(KeycapTest, ACombinationKeepsItsOrderInBothDirectionsAndWidensTheKey) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    auto h = show(MVWideKeycap({"⌘", "k", "k"}, MVWideKeycap::Ground::page), direction);
    const ui::Rect command = h->get(Query::text("Ctrl")).frame();
    const ui::Rect first = h->get(Query::text("K", 0)).frame();
    const ui::Rect second = h->get(Query::text("K", 1)).frame();
    // Positions are compared from left to right in either direction; a row mirrored for
    // right-to-left would put the first K before Ctrl and make this difference negative.
    EXPECT_DOUBLE_EQ(first.x - command.maxX(), 2);
    EXPECT_DOUBLE_EQ(second.x - first.maxX(), 2);  // a repeated symbol is drawn twice
    const ui::Rect key = h->get(Query::testId("key")).frame();
    // 30 for the letters, 4 for the two gaps and 10 for the two sides give 44, well past the least
    // width of 22.
    EXPECT_DOUBLE_EQ(key.width, 6 * 5 + 2 * 2 + 2 * 5);  // "Ctrl" and two K, 5 wide at 10 points
    EXPECT_EQ(key.height, 20);
    EXPECT_FALSE(h->find(Query::label("K")).has_value());  // hidden from accessibility
  }
}

}  // namespace
}  // namespace MarvaneDesign
