// Frames in named coordinate spaces and the geometry reports that run after layout.

#include "agent/ui/coordinate_spaces.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/ui/scrolling.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

std::string spaceRectText(const Rect& r) {
  auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
  return n(r.x) + "," + n(r.y) + "," + n(r.width) + "," + n(r.height);
}

// A card that reports one box's frame in a named space and shows what it was told.
struct SpaceReporter {
  std::string space;
  double shift = 0;
  View body(Context& ctx) const {
    static constexpr StateKey<Rect> kSeen{"seen"};
    auto seen = ctx.state(kSeen, Rect{});
    const std::string name = space;
    View box = View(Color::rgb(0, 0, 1))
                   .frame(40, 20)
                   .modifier(onGeometryChange<Rect>(
                       [name](const GeometryProxy& g) { return g.frame(name); },
                       [seen](const Rect& r) { seen.set(r); }))
                   .offset(shift, 0);
    return VStack({.spacing = 0}, {View(Color::rgb(1, 0, 0)).frame(100, 30), box,
                                   Text(spaceRectText(seen.get())).accessibilityIdentifier("seen")})
        .padding(10)
        .modifier(coordinateSpace("card"))
        .padding(5);
  }
};

TEST(CoordinateSpaces, FramesAreMeasuredFromTheNamedViewAndFollowOffsets) {
  struct Case {
    std::string space;
    double shift;
    Rect expected;
  } cases[] = {
      // The box sits below the 30-high bar, centred in the 100-wide column, inside padding 10.
      {"card", 0, {40, 40, 40, 20}},
      // The window's space adds the outer padding of 5.
      {"", 0, {45, 45, 40, 20}},
      // A name no view opened falls back to the window's.
      {"elsewhere", 0, {45, 45, 40, 20}},
      // An offset outside the report moves the frame as it moves the drawing.
      {"card", 7, {47, 40, 40, 20}},
  };
  for (const auto& c : cases) {
    testkit::ViewFixture f;
    Harness h = f.show(SpaceReporter{c.space, c.shift}, {.size = {200, 200}});
    EXPECT_EQ(h.get(Query::testId("seen")).linesShown().at(0), spaceRectText(c.expected))
        << "space '" << c.space << "' shift " << c.shift;
  }
}

TEST(CoordinateSpaces, AReportSeesTheScrolledPlaceInTheScrollViewsSpace) {
  struct Rows {
    View body(Context& ctx) const {
      static constexpr StateKey<double> kTop{"top"};
      auto top = ctx.state(kTop, -1.0);
      View target = View(Color::rgb(0, 1, 0))
                        .frame(50, 40)
                        .modifier(onGeometryChange<double>(
                            [](const GeometryProxy& g) { return g.frame("list").y; },
                            [top](const double& y) { top.set(y); }));
      View list =
          ScrollView(VStack({.spacing = 0}, {View(Color::rgb(1, 0, 0)).frame(50, 300), target,
                                             View(Color::rgb(1, 0, 0)).frame(50, 300)})
                         .accessibilityIdentifier("rows"))
              .modifier(coordinateSpace("list"))
              .frame(50, 200);
      return VStack(
          {.spacing = 0},
          {Text(std::to_string(static_cast<int>(top.get()))).accessibilityIdentifier("top"), list});
    }
  };
  testkit::ViewFixture f;
  Harness h = f.show(Rows{}, {.size = {100, 400}});
  EXPECT_EQ(h.get(Query::testId("top")).linesShown().at(0), "300");
  h.scroll(Query::testId("rows"), 120);
  EXPECT_EQ(h.get(Query::testId("top")).linesShown().at(0), "180");
}

TEST(CoordinateSpaces, AReportRunsOnceAValueSettlesAndStopsWhenItNeverDoes) {
  // A report whose action widens the view it measures never settles; one that writes what
  // it saw settles after one more pass. Either way an update ends.
  struct Growing {
    std::shared_ptr<int> calls;
    bool settles;
    View body(Context& ctx) const {
      static constexpr StateKey<double> kWidth{"width"};
      auto width = ctx.state(kWidth, 10.0);
      auto counter = calls;
      const bool settle = settles;
      return View(Color::rgb(0, 0, 1))
          .frame(width.get(), 10)
          .modifier(onGeometryChange<double>([](const GeometryProxy& g) { return g.size.width; },
                                             [width, counter, settle](const double& w) {
                                               ++*counter;
                                               width.set(settle ? w : w + 1);
                                             }));
    }
  };
  for (bool settles : {true, false}) {
    testkit::Fixture f;
    auto calls = std::make_shared<int>(0);
    ViewHost host(Growing{calls, settles}, f.options({300, 100}));
    host.update();
    if (settles) {
      EXPECT_EQ(*calls, 1);
      EXPECT_FALSE(host.needsUpdate());
    } else {
      // One frame gives up after a few passes; the next frame carries on from there.
      EXPECT_GE(*calls, 2);
      EXPECT_LE(*calls, 8);
      EXPECT_TRUE(host.needsUpdate());
    }
  }
}

}  // namespace
