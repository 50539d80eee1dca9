// The course path: the wave, the solid road rule, the lanes and face centres the stones
// publish in each family, the road drawn from them (right to left too), the rows' actions
// and their context menus.

#include "agent/screens/learn/course_path.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/learn/path_road.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using MarvaneDesign::MVLayout;
using MarvaneDesign::MVPageWidth;
using ui::Query;
using State = MVLessonStone::State;

// Eight indices cover two full swings, which checks the repeat after four as well as the order.
TEST(PathWave, SwingsMiddleFarMiddleNear) {
  const double fractions[] = {0.5, 1, 0.5, 0, 0.5, 1, 0.5, 0};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(MVPathWave::fraction(i), fractions[i]) << i;
  // The offset is the fraction times the amplitude: index 1 gives 1 * 48, and index 6 falls on the
  // same place as index 2, so 0.5 * 84 = 42.
  EXPECT_EQ(MVPathWave::offset(1, 48), 48);
  EXPECT_EQ(MVPathWave::offset(6, 84), 42);
}

// There is one flag per stone, and flag i speaks for the stretch from stone i to the one after it.
// The last flag is therefore false in each case, even after a read lesson. Read to upcoming is not
// solid, and neither is next to read, because the stretch has to start at a read lesson.
TEST(PathRoadRule, SolidOnlyFromAReadLessonToAReadOrNextOne) {
  struct Case {
    std::vector<State> states;
    std::vector<bool> solid;
  } cases[] = {
      {{}, {}},
      {{State::read}, {false}},
      {{State::read, State::read, State::next, State::upcoming, State::upcoming},
       {true, true, false, false, false}},
      {{State::read, State::upcoming, State::read}, {false, false, false}},
      {{State::next, State::read}, {false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(MVPathRoad::solidFor(c.states), c.solid);
}

// The id is copied, not moved, because the description is built from it afterwards. Tests find a
// row by that "Open " label, so ids must differ within one path.
MVPathItem item(std::string id, State state, std::string title = "Lesson") {
  return {.id = id,
          .number = 1,
          .state = state,
          .title = std::move(title),
          .meta = "5 min",
          .description = "Open " + id};
}

// The path's callbacks write into these two lists through this, so a test can compare which ids
// were opened, in order, and by which way. A path must not be used after its fixture is gone.
struct CoursePathTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> opened;
  std::vector<std::string> windows;

  // The card is a clear block with a fixed height of 120, so its own text cannot affect the row
  // heights under test. Without withWindows the openInWindow callback stays unset, which is what
  // turns the context menus off.
  MVCoursePath path(std::vector<MVPathItem> items, bool withWindows = false) {
    MVCoursePath p{.items = std::move(items),
                   .onOpen = [this](const std::string& id) { opened.push_back(id); },
                   .next = [](const MVPathItem&) -> ui::View {
                     return ui::View(ui::Color::clear())
                         .frame(std::nullopt, 120)
                         .accessibilityIdentifier("next-card");
                   }};
    if (withWindows) p.openInWindow = [this](const std::string& id) { windows.push_back(id); };
    return p;
  }
  // Both layout values are set on each call, so no test depends on a default environment. The
  // width of 400 is relied on by the right to left check, which measures from the far edge.
  ui::Harness show(const MVCoursePath& p, MVLayout layout = MVLayout::phone,
                   MVPageWidth width = MVPageWidth::regular,
                   ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(layout);
    env.set<MarvaneDesign::mvPageWidth>(width);
    return f.show(p, {.size = {400, 1200}, .direction = direction, .environment = env});
  }
  // The stones in row order.
  static std::vector<ui::Rect> stones(ui::Harness& h) {
    std::vector<ui::Rect> out;
    for (std::size_t i = 0; i < h.count(Query::testId("path-stone")); ++i)
      out.push_back(h.get(Query::testId("path-stone", i)).frame());
    return out;
  }
};

// Mixes 48 and 58 stones, because centring each in the same 58 slot is what keeps the wave even. A
// lane positioned by the stones' left edges would fail here.
TEST_F(CoursePathTest, PhoneLanesPutEveryFaceCentreOnTheWaveWhateverTheStonesSide) {
  ui::Harness h = show(path({item("a", State::upcoming), item("b", State::next),
                             item("c", State::upcoming), item("d", State::upcoming)}));
  const auto s = stones(h);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].x, 29);  // 24 of swing and 5 to centre a 48 stone in the 58 slot
  EXPECT_EQ(s[0].midX(), 53);
  EXPECT_EQ(s[1].x, 48);  // the next stone fills its slot at the far side
  EXPECT_EQ(s[1].width, 58);
  // Index 2 is back in the middle at 24 + 29 = 53, and index 3 is at the near side with no swing,
  // so its centre is 0 + 29.
  EXPECT_EQ(s[2].midX(), 53);
  EXPECT_EQ(s[3].midX(), 29);
}

TEST_F(CoursePathTest, TheNextStoneAloneAtTheTopIsDroppedToItsRowsMiddle) {
  ui::Harness h = show(path({item("a", State::next)}));
  const ui::Rect s = stones(h)[0];
  EXPECT_EQ(s.x, 24);
  EXPECT_EQ(s.midX(), 53);
  EXPECT_EQ(s.y, 20.5);  // 52 − (58 + 5) / 2
  // The lane is 48 of swing plus the 58 slot, 106 in all, and the card starts 16 after it. With a
  // single stone there is nothing to join, so neither kind of road is drawn.
  EXPECT_EQ(h.get(Query::testId("next-card")).frame().x, 106 + 16);
  EXPECT_EQ(h.count(Query::testId("road-solid")) + h.count(Query::testId("road-dotted")), 0u);
}

// Both paths use the wide layout and differ only in page width, which changes the swing from 84 to
// 104. The second stone is at the far side, so its centre is the full swing plus half of a 70
// slot; the 60 stone leaves 5 on each side.
TEST_F(CoursePathTest, AWidePageWidensTheLane) {
  ui::Harness h = show(path({item("a", State::read), item("b", State::read)}), MVLayout::wide,
                       MVPageWidth::wide);
  const auto s = stones(h);
  EXPECT_EQ(s[1].midX(), 139);  // 104 + 35
  EXPECT_EQ(s[1].width, 60);
  ui::Harness regular = show(path({item("a", State::read), item("b", State::read)}), MVLayout::wide,
                             MVPageWidth::regular);
  EXPECT_EQ(stones(regular)[1].midX(), 84 + 35);
}

// The states give one solid stretch, a to b, and one dotted, b to c. The 120 character title makes
// the first row taller than the others, so the road can only meet the stones by following their
// real positions.
TEST_F(CoursePathTest, TheRoadRunsFromFaceCentreToFaceCentreSolidThenDotted) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    SCOPED_TRACE(static_cast<int>(direction));
    ui::Harness h =
        show(path({item("a", State::read), item("b", State::read, std::string(120, 'x')),
                   item("c", State::upcoming)}),
             MVLayout::phone, MVPageWidth::regular, direction);
    const auto s = stones(h);
    ASSERT_EQ(h.count(Query::testId("road-solid")), 1u);
    ASSERT_EQ(h.count(Query::testId("road-dotted")), 1u);
    const auto solid = h.get(Query::testId("road-solid"));
    const auto solidStroke = solid.stroke();
    ASSERT_TRUE(solidStroke);
    const auto& elements = solidStroke->path.elements();
    // One move to the start and one cubic curve: p[0] and p[1] of the curve are its control points
    // and p[2] its end.
    ASSERT_EQ(elements.size(), 2u);
    // The face centre of a 48 stone with a rim of 4: 24 down its 52.
    const ui::Point from = elements[0].p[0];
    const ui::Point to = elements[1].p[2];
    // Path points are relative to the road's own frame, so the frame's origin is added before they
    // are compared with the stones.
    const ui::Rect root = solid.frame();
    EXPECT_DOUBLE_EQ(root.x + from.x, s[0].midX());
    EXPECT_DOUBLE_EQ(root.y + from.y, s[0].y + 24);
    EXPECT_DOUBLE_EQ(root.x + to.x, s[1].midX());
    EXPECT_DOUBLE_EQ(root.y + to.y, s[1].y + 24);
    // The curve leaves and enters upright.
    EXPECT_EQ(elements[1].p[0].x, from.x);
    // A control point straight above or below its end makes the curve vertical there, so stretches
    // join without a kink at a stone.
    EXPECT_EQ(elements[1].p[1].x, to.x);
    EXPECT_EQ(solid.stroke()->style.lineWidth, 4);
    EXPECT_EQ(ui::solidColor(solid.stroke()->paint)->hex(),
              MVColor::brand.resolve(ui::ColorScheme::light).hex());
    const auto dotted = h.get(Query::testId("road-dotted")).stroke();
    EXPECT_EQ(dotted->style.dash, (std::vector<double>{0.1, 11.2}));
    if (direction == ui::LayoutDirection::rightToLeft) {
      // Mirrored, the first stone is as far from the right edge as it was from the left: its right
      // side is at 400 - 29 = 371.
      EXPECT_EQ(s[0].maxX(), 400 - 29);
    }
  }
}

// The same items are shown at both text sizes. The first check proves that the row really moved;
// without it the second could pass on an unchanged layout.
TEST_F(CoursePathTest, AtLargeTextTheRowsGrowAndTheRoadStillMeetsTheStones) {
  const auto items = std::vector<MVPathItem>{item("a", State::read, std::string(60, 'x')),
                                             item("b", State::read), item("c", State::upcoming)};
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvLayout>(MVLayout::phone);
  ui::Harness normal = f.show(path(items), {.size = {400, 1200}, .environment = env});
  ui::Harness large =
      f.show(path(items), {.size = {400, 1200}, .textScale = 1.5, .environment = env});
  const auto s = stones(large);
  EXPECT_GT(s[1].y, stones(normal)[1].y);  // the wrapped title pushed the next row down
  const auto road = large.get(Query::testId("road-solid"));
  const auto drawn = road.stroke();
  ASSERT_TRUE(drawn);
  const auto& e = drawn->path.elements();
  // The end of the curve must follow the second stone to its new place, still 24 below the stone's
  // top at the centre of a 48 face.
  EXPECT_DOUBLE_EQ(road.frame().y + e[1].p[2].y, s[1].y + 24);
}

// Both lessons are opened by their spoken label, which for the next row is on the stone, while its
// card has an action of its own. The empty children list shows that the title and meta of a plain
// row are not read as separate elements.
TEST_F(CoursePathTest, RowsOpenTheirLessonAndTheNextRowOnlyByItsStone) {
  ui::Harness h = show(path({item("a", State::read), item("b", State::next)}));
  EXPECT_TRUE(h.tap(Query::label("Open a")));
  EXPECT_TRUE(h.tap(Query::label("Open b")));
  EXPECT_EQ(opened, (std::vector<std::string>{"a", "b"}));
  const auto row = h.get(Query::label("Open a")).element();
  EXPECT_TRUE(ui::has(row.traits, ui::AccessibilityTrait::button));
  EXPECT_TRUE(row.children.empty());
}

TEST_F(CoursePathTest, ContextMenusOpenInANewWindowOnlyWhenAsked) {
  for (const bool withWindows : {false, true}) {
    // Both rounds share the fixture, so ids recorded in an earlier round must not count in this
    // one.
    windows.clear();
    ui::Harness h = show(path({item("a", State::read), item("b", State::next)}, withWindows));
    for (const std::string id : {"a", "b"}) {
      const ui::Rect at = h.get(Query::label("Open " + id)).frame();
      h.input().pointerDown({at.midX(), at.midY()}, 0, ui::PointerButton::secondary);
      h.input().pointerUp({at.midX(), at.midY()}, 0.05);
      auto menus = h.input().takeMenus();
      // This has to be an ASSERT, since the lines below index menus[0]. Without windows there is
      // no menu to look into and the round moves on to the next row.
      ASSERT_EQ(menus.size(), withWindows ? 1u : 0u);
      if (!withWindows) continue;
      ASSERT_EQ(menus[0].items.size(), 1u);
      EXPECT_EQ(menus[0].items[0].title, "Open in New Window");
      EXPECT_EQ(menus[0].items[0].systemImage, "macwindow.badge.plus");
      // Choosing the item runs its action, which records the id; the comparison after the loop
      // then shows that each menu belongs to its own row.
      ui::InputRouter::choose(menus[0].items[0]);
    }
    const std::vector<std::string> expected =
        withWindows ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{};
    EXPECT_EQ(windows, expected);
  }
}

// An empty list is valid input: no stones are published, so there are no centres to draw a road
// between.
TEST_F(CoursePathTest, NoItemsIsAnEmptyColumnWithoutARoad) {
  ui::Harness h = show(path({}));
  EXPECT_EQ(h.count(Query::testId("path-stone")), 0u);
  EXPECT_EQ(h.count(Query::testId("road-dotted")), 0u);
}

}  // namespace
}  // namespace MarvaneLearn
