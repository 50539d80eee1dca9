// A bar under a scroll view: the content scrolls under it and stops above it at its end.

#include "agent/ui/safe_area.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

View insetList(int rows) {
  std::vector<View> items;
  for (int i = 0; i < rows; ++i)
    items.push_back(View(Color::rgb(1, 0, 0))
                        .frame(std::nullopt, 100)
                        .accessibilityIdentifier("row" + std::to_string(i)));
  return ScrollView(VStack({.spacing = 0}, items))
      .accessibilityIdentifier("list")
      .modifier(safeAreaInsetBottom(
          View(Color::rgb(0, 0, 1)).frame(std::nullopt, 50).accessibilityIdentifier("bar")))
      .frame(200, 300);
}

TEST(SafeArea, ContentScrollsUnderTheBarAndStopsAboveItAtTheEnd) {
  testkit::ViewFixture f;
  Harness h = f.show(insetList(10), {.size = {200, 300}});
  EXPECT_EQ(h.get(Query::testId("bar")).frame(), Rect(0, 250, 200, 50));
  EXPECT_EQ(h.get(Query::testId("list")).frame(), Rect(0, 0, 200, 300));  // the whole frame
  EXPECT_EQ(h.get(Query::testId("row2")).frame().y, 200);                 // partly under the bar
  h.scroll(Query::testId("row0"), 10000);
  // At the end: 1000 of content and 50 of bar in 300, so 750 scrolled.
  EXPECT_EQ(h.get(Query::testId("row9")).frame().maxY(), 250);
}

TEST(SafeArea, ShortContentDoesNotScrollAndATallBarIsCutToTheFrame) {
  testkit::ViewFixture f;
  Harness h = f.show(insetList(2), {.size = {200, 300}});
  h.scroll(Query::testId("row0"), 10000);
  EXPECT_EQ(h.get(Query::testId("row0")).frame().y, 0);  // 200 + 50 fits in 300
  Harness tall = f.show(
      ScrollView(View(Color::rgb(1, 0, 0)).frame(100, 100))
          .modifier(safeAreaInsetBottom(
              View(Color::rgb(0, 0, 1)).frame(std::nullopt, 900).accessibilityIdentifier("bar")))
          .frame(200, 300),
      {.size = {200, 300}});
  EXPECT_EQ(tall.get(Query::testId("bar")).frame(), Rect(0, 0, 200, 300));
}

}  // namespace
