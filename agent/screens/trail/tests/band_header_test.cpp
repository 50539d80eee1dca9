// The band header: its padding and height, pinned and docked by where it stands against the
// scroll view's top edge, the path behind it or the solid fill and fade, and the hop and tick
// of each docking, still under reduce motion.

#include "agent/screens/trail/band_header.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using testing::drawnAt;
using ui::Query;

const MVTrailRowGeo kBandRow{120, -1, 0, {{0, -20, 1, 140, false, false}}};

// The header `y` points below the top of the space the scroll view opens, counting dockings.
struct HeaderAt {
  double y;
  int docks = 0;
  std::shared_ptr<int> docked;
  ui::View body(ui::Context&) const {
    return ui::ZStack(
               ui::Alignment::topLeading(),
               {ui::View(MVTrailBandHeader{
                             .geo = kBandRow,
                             .from = 0,
                             .docks = docks,
                             .onDock = [d = docked] { ++*d; },
                             .band = ui::View(ui::Color::black()).accessibilityIdentifier("band")})
                    .accessibilityIdentifier("header")
                    .offset(0, y)})
        .frame(320, 400, ui::Alignment::topLeading())
        .modifier(ui::coordinateSpace(std::string(MVTrailBandHeader::scrollSpace)));
  }
};

TEST(BandHeaderTest, TheBandIsInsetInA68PointRow) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(HeaderAt{.y = 100, .docked = std::make_shared<int>(0)});
  EXPECT_EQ(h.get(Query::testId("header")).frame(), ui::Rect(0, 0, 320, 68));
  EXPECT_EQ(h.get(Query::testId("band")).frame(), ui::Rect(16, 8, 288, 56));
}

TEST(BandHeaderTest, PinnedAndDockedByItsDistanceFromTheTopEdge) {
  struct Case {
    double y;
    bool pinned;
    int docked;
  };
  for (const Case& c : {Case{0.3, true, 1}, Case{0.6, false, 0}, Case{0, true, 1},
                        Case{-5, true, 0}, Case{40, false, 0}}) {
    ui::testkit::ViewFixture f;
    auto docked = std::make_shared<int>(0);
    ui::Harness h = f.show(HeaderAt{.y = c.y, .docked = docked});
    h.update();
    EXPECT_EQ(h.find(Query::testId("band.solid")).has_value(), c.pinned) << c.y;
    EXPECT_EQ(h.find(Query::testId("band.fade")).has_value(), c.pinned) << c.y;
    EXPECT_EQ(*docked, c.docked) << c.y;
  }
}

TEST(BandHeaderTest, ScrollingBackToTheTopDocksAgain) {
  ui::testkit::ViewFixture f;
  auto docked = std::make_shared<int>(0);
  ui::Harness h = f.show(HeaderAt{.y = 0, .docked = docked});
  h.update();
  EXPECT_EQ(*docked, 1);
  for (double y : {-5.0, 0.0, 30.0, 0.2}) {
    h.host().setRoot(ui::testkit::ViewFixture::placed(HeaderAt{.y = y, .docked = docked}));
    h.update();
  }
  EXPECT_EQ(*docked, 3);
}

TEST(BandHeaderTest, NotPinnedThePathShowsBehindInBothAppearancesPinnedTheFillIsThePage) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness loose =
        f.show(HeaderAt{.y = 100, .docked = std::make_shared<int>(0)}, {.appearance = scheme});
    bool path = false;
    for (const auto& item : loose.displayList())
      path = path || std::holds_alternative<ui::StrokeItem>(item.content);
    EXPECT_TRUE(path);
    ui::testkit::ViewFixture g;
    ui::Harness pinned =
        g.show(HeaderAt{.y = 0, .docked = std::make_shared<int>(0)}, {.appearance = scheme});
    pinned.update();
    EXPECT_EQ(pinned.get(Query::testId("band.solid")).fillColor()->hex(),
              scheme == ui::ColorScheme::light ? "#F3F2F7" : "#1C1C1F");
    // The fade hangs 16 points below the header.
    EXPECT_EQ(drawnAt(pinned.get(Query::testId("band.fade"))), ui::Rect(0, 68, 320, 16));
  }
}

// The band's drawing at `t` seconds after the count of dockings changed.
ui::Transform bandAt(bool reduceMotion, double t, int* ticks) {
  ui::testkit::ViewFixture f;
  auto docked = std::make_shared<int>(0);
  ui::Harness h = f.show(HeaderAt{.y = 100, .docked = docked}, {.reduceMotion = reduceMotion});
  h.update();
  h.host().setRoot(
      ui::testkit::ViewFixture::placed(HeaderAt{.y = 100, .docks = 1, .docked = docked}));
  h.update();
  f.clock.advance(t);
  h.update();
  *ticks = static_cast<int>(f.haptics.played.size());
  return h.get(Query::testId("band")).drawTransform();
}

TEST(BandHeaderTest, EachDockingHopsAndTicksAndReduceMotionOnlyTicks) {
  int ticks = 0;
  // The header stands 100 down. At the top of the lift the band is 14 up, narrowed and
  // stretched about its bottom centre (160, 64).
  const ui::Transform top = bandAt(false, 0.245, &ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_NEAR(top.apply({160, 64}).y, 100 + 64 - 14, 1e-6);
  EXPECT_NEAR(top.apply({160, 8}).y, 100 + 64 - 14 - 56 * 1.03, 1e-6);
  EXPECT_NEAR(top.apply({16, 64}).x, 160 - 144 * 0.97, 1e-6);
  const ui::Transform rest = bandAt(false, 1, &ticks);
  EXPECT_EQ(rest, ui::Transform::translation(0, 100));
  const ui::Transform still = bandAt(true, 0.245, &ticks);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(still, ui::Transform::translation(0, 100));
}

// Two chapters in a scroll view whose lazy stack pins its headers, as the trail screen shows
// them: the second chapter's band scrolls up to the top edge, docks there and stays pinned.
struct TwoChapters {
  std::shared_ptr<int> docked;
  ui::View body(ui::Context&) const {
    const auto rows = [](std::size_t) {
      return ui::View(ui::Color::clear()).frame(std::nullopt, MVTrailLayout::rowHeight);
    };
    std::vector<ui::LazySection> sections;
    for (int chapter = 0; chapter < 2; ++chapter)
      sections.push_back(
          {.cells = {.count = 10, .cell = rows},
           .header = ui::View(MVTrailBandHeader{.geo = kBandRow,
                                                .onDock = [d = docked] { ++*d; },
                                                .band = ui::View(ui::Color::black())})
                         .accessibilityIdentifier("header" + std::to_string(chapter))});
    return ui::ScrollView(
               ui::LazyVStack({.spacing = 0, .pinnedHeaders = true}, std::move(sections)))
        .modifier(ui::coordinateSpace(std::string(MVTrailBandHeader::scrollSpace)));
  }
};

TEST(BandHeaderTest, InALazyStackTheNextChaptersBandPinsAtTheTopEdge) {
  auto docked = std::make_shared<int>(0);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(TwoChapters{docked}, {.size = {320, 500}});
  h.update();
  // The first band rests on the top edge from the start; the second is far below.
  EXPECT_EQ(*docked, 1);
  EXPECT_EQ(h.count(Query::testId("band.solid")), 1u);
  // Scrolled so that the second band (68 + 820 down) reaches the top edge.
  h.scroll(Query::testId("header0"), 68 + 10 * 82);
  h.update();
  EXPECT_EQ(*docked, 2);
  EXPECT_NEAR(drawnAt(h.get(Query::testId("header1"))).y, 0, 0.5);
  EXPECT_GE(h.count(Query::testId("band.solid")), 1u);
}

}  // namespace
}  // namespace MarvaneTrail
