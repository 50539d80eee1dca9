/*
 * Checks the plant from its day rules up to its views: the stage table and its JSON form, frame
 * heights, the art's operations, the pot, the views and the shared pictures. Art tests either read
 * the operation tables directly or run a renderer in a canvas through Drawn and inspect the
 * display list it leaves. Expected positions are worked out from the plant's foot, which is (134,
 * 60) in the art and lies rise + 96 units below the top of a plant frame.
 */
#include "agent/kit/garden/plant.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "agent/kit/garden/plant_pictures.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/json/json.hpp"

namespace MarvaneDesign {
namespace {

TEST(PlantStage, ADayCountReachesAStageExactlyOnItsFirstDay) {
  struct Case {
    std::int64_t days;
    MVPlantStage stage;
  };
  // Each later stage is tried on its first day and on the day before it, where an off-by-one
  // comparison would show. Negative counts, down to the lowest 64-bit value, stay at the seed.
  const Case cases[] = {
      {-5, MVPlantStage::seed},
      {0, MVPlantStage::seed},
      {1, MVPlantStage::sprout},
      {6, MVPlantStage::sprout},
      {7, MVPlantStage::leafy},
      {13, MVPlantStage::leafy},
      {14, MVPlantStage::bud},
      {29, MVPlantStage::bud},
      {30, MVPlantStage::bloom},
      {59, MVPlantStage::bloom},
      {60, MVPlantStage::double_},
      {89, MVPlantStage::double_},
      {90, MVPlantStage::tree},
      {179, MVPlantStage::tree},
      {180, MVPlantStage::fruit},
      {364, MVPlantStage::fruit},
      {365, MVPlantStage::star},
      {100000, MVPlantStage::star},
      {std::numeric_limits<std::int64_t>::min(), MVPlantStage::seed},
  };
  for (const Case& c : cases) EXPECT_EQ(plantStage(c.days), c.stage) << c.days;
}

TEST(PlantStage, TheNextStageIsNoneOnceTheStarTreeStands) {
  struct Case {
    std::int64_t days;
    std::optional<MVPlantStage> next;
  };
  // The answer changes on the same days as plantStage's: 6 days still looks ahead to leafy, 7
  // already to bud. Before day 0 the seed itself is still ahead.
  const Case cases[] = {
      {-1, MVPlantStage::seed},    {0, MVPlantStage::sprout},  {1, MVPlantStage::leafy},
      {6, MVPlantStage::leafy},    {7, MVPlantStage::bud},     {13, MVPlantStage::bud},
      {14, MVPlantStage::bloom},   {29, MVPlantStage::bloom},  {30, MVPlantStage::double_},
      {59, MVPlantStage::double_}, {60, MVPlantStage::tree},   {89, MVPlantStage::tree},
      {90, MVPlantStage::fruit},   {179, MVPlantStage::fruit}, {180, MVPlantStage::star},
      {364, MVPlantStage::star},   {365, std::nullopt},        {9999, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(nextPlantStage(c.days), c.next) << c.days;
}

TEST(PlantStage, EachStageHasItsFirstDayRiseTipAndRawValue) {
  struct Row {
    MVPlantStage stage;
    int raw, firstDay;
    double rise, tip;
  };
  // Written out as plain numbers so that a slip in the stage table cannot hide behind the same
  // formula here. The tips follow rise + 46, as in 64 + 46 = 110 for the star, except the seed's
  // 20.
  const Row rows[] = {
      {MVPlantStage::seed, 0, 0, 0, 20},     {MVPlantStage::sprout, 1, 1, 0, 46},
      {MVPlantStage::leafy, 2, 7, 18, 64},   {MVPlantStage::bud, 3, 14, 26, 72},
      {MVPlantStage::bloom, 4, 30, 34, 80},  {MVPlantStage::double_, 5, 60, 40, 86},
      {MVPlantStage::tree, 6, 90, 52, 98},   {MVPlantStage::fruit, 7, 180, 56, 102},
      {MVPlantStage::star, 8, 365, 64, 110},
  };
  // The loop indexes `rows` by position, so a stage added without a row has to stop the test here.
  ASSERT_EQ(std::size(rows), kPlantStages.size());
  for (std::size_t i = 0; i < kPlantStages.size(); ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(kPlantStages[i], r.stage);
    EXPECT_EQ(rawValue(r.stage), r.raw);
    EXPECT_EQ(plantStageFromRaw(r.raw), r.stage);
    EXPECT_EQ(firstDay(r.stage), r.firstDay);
    // Together with the raw value check above, this takes the stage out to a number and back in
    // both of its forms.
    EXPECT_EQ(plantStage(r.firstDay), r.stage);
    EXPECT_EQ(rise(r.stage), r.rise);
    EXPECT_EQ(tip(r.stage), r.tip);
  }
  // 255 and 256 guard against narrowing before the range check: in the stage's eight bits 256
  // would become 0 and pass for a seed.
  for (const std::int64_t raw : {-1LL, 9LL, 255LL, 256LL}) {
    EXPECT_EQ(plantStageFromRaw(raw), std::nullopt) << raw;
  }
}

TEST(PlantStage, TravelsAsItsRawIntegerAndRefusesAnyOther) {
  for (const MVPlantStage stage : kPlantStages) {
    // The plain assignment goes through to_json, and get below goes through from_json.
    const platform::json::Json coded = stage;
    EXPECT_EQ(coded, rawValue(stage));
    EXPECT_EQ(coded.get<MVPlantStage>(), stage);
  }
  // Each text is valid JSON, so the error has to come from the decoding. 9 and -1 are integers
  // outside the range; the other three are no integers, and 2.5 must not be cut down to 2.
  for (const char* text : {"9", "-1", "2.5", "\"bloom\"", "null"}) {
    EXPECT_THROW(platform::json::Json::parse(text).get<MVPlantStage>(), platform::json::DecodeError)
        << text;
  }
}

TEST(PlantHeight, RoundsToWholePointsAndRefusesWidthsThatAreNoSize) {
  struct Case {
    MVPlantStage stage;
    double width;
    bool pot;
    double height;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Worked through: a star at 34 is 34 × 164 ÷ 120 = 46.47, so 46; a potted leafy plant at 70 is
  // 70 × 158 ÷ 120 = 92.17, so 92. The largest double is a positive width, but 164 ÷ 120 times it
  // overflows to infinity, and that must give 0 as well.
  const Case cases[] = {
      {MVPlantStage::seed, 120, false, 100},
      {MVPlantStage::seed, 120, true, 140},
      {MVPlantStage::star, 120, true, 204},
      {MVPlantStage::seed, 34, false, 28},
      {MVPlantStage::star, 34, false, 46},
      {MVPlantStage::seed, 3, false, 3},  // 2.5 up
      {MVPlantStage::leafy, 70, true, 92},
      {MVPlantStage::seed, 0, true, 0},
      {MVPlantStage::star, -120, true, 0},
      {MVPlantStage::star, inf, true, 0},
      {MVPlantStage::star, std::nan(""), false, 0},
      {MVPlantStage::star, std::numeric_limits<double>::max(), false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MVPlant::height(c.stage, c.width, c.pot), c.height)
        << rawValue(c.stage) << " at " << c.width;
  }
}

// The box of what a stage draws, in art units, from the centre lines of its outlines.
ui::Rect artBounds(std::span<const int> ids) {
  // The box starts inside out so that the first point sets all four sides. With no points it would
  // stay that way and have a negative size, so the lists passed in must draw something.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const int id : ids) {
    // Flattening turns curves into short lines within 0.01 of them, so the box follows the curve
    // itself and not its control points, which may lie outside it.
    for (const auto& line : MVPlantShapes::plantParsedPaths().at(id).flattened(0.01)) {
      for (const ui::Point p : line) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(PlantArt, TheTableHoldsEveryOperationOnceAndEachParses) {
  const auto& ops = MVPlantShapes::plantArtOps();
  const auto& paths = MVPlantShapes::plantParsedPaths();
  ASSERT_EQ(ops.size(), 138U);
  ASSERT_EQ(paths.size(), 138U);
  // 322 to 459 is 138 ids. With the sizes checked above, finding each of them leaves no room for a
  // stray id in the table.
  for (int id = 322; id <= 459; ++id) {
    ASSERT_TRUE(ops.contains(id)) << id;
    const auto& op = ops.at(id);
    EXPECT_FALSE(paths.at(id).empty()) << id;
    EXPECT_TRUE(op.fill || op.stroke) << id;
    // A stroke and a positive width come together: a width without a stroke would be dead data,
    // and a stroke without a width would not show.
    EXPECT_EQ(op.stroke.has_value(), op.width > 0) << id;
    // Every stroke but the pot's rim line has round caps; no entry joins round.
    EXPECT_EQ(op.round, op.stroke.has_value() && id != 459) << id;
    EXPECT_FALSE(op.join) << id;
  }
  for (const MVPlantStage stage : kPlantStages) {
    for (const int id : MVPlantShapes::stageOpIds(stage)) EXPECT_TRUE(ops.contains(id)) << id;
  }
}

TEST(PlantArt, EachStageKeepsWithinItsArtExtents) {
  struct Extent {
    MVPlantStage stage;
    std::optional<double> left, right, top, bottom;
  };
  // A side left empty is not checked. With y pointing down, the star's top of -60 is 120 units
  // above the foot, and its sides lie 58 units from x 134. Both fit the box of MVPlantPictures,
  // which reaches 124 up and 62 to either side; art that outgrows these extents needs that box
  // looked at too.
  const Extent extents[] = {
      {MVPlantStage::seed, 125, 148, 42, 64},  {MVPlantStage::sprout, 108, 162, {}, 60},
      {MVPlantStage::leafy, 108, 162, {}, 60}, {MVPlantStage::bud, {}, {}, -20, 60},
      {MVPlantStage::bloom, {}, {}, -34, 60},  {MVPlantStage::double_, {}, 175, -40, 60},
      {MVPlantStage::tree, 90, 179, -38, 60},  {MVPlantStage::fruit, 90, 179, -38, 60},
      {MVPlantStage::star, 76, 192, -60, 60},
  };
  // The quoted outlines are exact; the authored ones come within half a unit.
  constexpr double kSlack = 0.5;
  for (const Extent& e : extents) {
    const ui::Rect box = artBounds(MVPlantShapes::stageOpIds(e.stage));
    SCOPED_TRACE(rawValue(e.stage));
    if (e.left) {
      EXPECT_NEAR(box.x, *e.left, kSlack);
    }
    if (e.right) {
      EXPECT_NEAR(box.x + box.width, *e.right, kSlack);
    }
    if (e.top) {
      EXPECT_NEAR(box.y, *e.top, kSlack);
    }
    if (e.bottom) {
      EXPECT_NEAR(box.y + box.height, *e.bottom, kSlack);
    }
  }
  // The pot is 56 units wide, centred on the foot's x of 134. Its bottom at 101 is 41 below the
  // foot, within the 44 that a potted frame leaves there (140 − 96).
  const std::vector<int> pot{457, 458, 459};
  const ui::Rect potBox = artBounds(pot);
  EXPECT_NEAR(potBox.x, 106, 1e-6);
  EXPECT_NEAR(potBox.x + potBox.width, 162, 1e-6);
  EXPECT_NEAR(potBox.y, 56, 1e-6);
  EXPECT_NEAR(potBox.y + potBox.height, 101, 0.1);  // the bottom curve's lowest point
}

TEST(PlantArt, LaterStagesReuseTheirEarlierOperations) {
  // Looks for the ids as one unbroken run in this order, since the order decides which shape
  // covers which; mere membership would not be enough.
  const auto has = [](MVPlantStage stage, std::vector<int> ids) {
    const auto list = MVPlantShapes::stageOpIds(stage);
    return std::search(list.begin(), list.end(), ids.begin(), ids.end()) != list.end();
  };
  EXPECT_TRUE(has(MVPlantStage::double_, {362, 363, 333, 334, 364}));
  EXPECT_TRUE(has(MVPlantStage::fruit, {388, 389, 390, 391}));
  EXPECT_TRUE(has(MVPlantStage::star, {431, 432, 388, 389, 390, 433}));
  EXPECT_EQ(MVPlantShapes::stageOpIds(MVPlantStage::tree).size(), 31U);  // the largest
}

// What a canvas of `size` drew with `renderer`.
struct Drawn {
  // The harness ends with the constructor, so the items are kept here for the test to read
  // afterwards.
  ui::testkit::Fixture fixture;
  std::vector<ui::DisplayItem> items;

  Drawn(ui::Size size, std::function<void(ui::GraphicsContext&, ui::Size)> renderer) {
    ui::Harness h(ui::Canvas(std::move(renderer)).frame(size.width, size.height),
                  fixture.options(size));
    items = h.displayList();
  }
  // The items of one kind, in draw order. The pointers lead into `items`, so they are good only
  // while this Drawn lives.
  template <class T>
  std::vector<const T*> all() const {
    std::vector<const T*> found;
    for (const auto& item : items) {
      if (const auto* x = std::get_if<T>(&item.content)) found.push_back(x);
    }
    return found;
  }
};

// Throws for a paint that is not a flat colour, which fails the calling test.
std::string paintHex(const ui::Paint& paint) { return std::get<ui::RGBA>(paint).hex(); }

TEST(PlantArt, AStageDrawsItsOperationsInOrderAndLeavesTheContextAsItWas) {
  ui::Transform after;
  Drawn d({120, 100}, [&](ui::GraphicsContext& g, ui::Size) {
    g.translateBy(60, 96);
    MVPlantShapes::plantStageOps(MVPlantStage::seed, g, 1);
    // Read inside the renderer, right after the call: the outer translation alone must remain,
    // with the stage's own scale and shift undone.
    after = g.transform();
  });
  EXPECT_EQ(after, ui::Transform::translation(60, 96));
  // The hull and shine fill, the shoot strokes, the leaf fills, the vein strokes.
  const auto fills = d.all<ui::FillItem>();
  const auto strokes = d.all<ui::StrokeItem>();
  // Asserted, not just expected, because the lines below index into both lists.
  ASSERT_EQ(fills.size(), 3U);
  ASSERT_EQ(strokes.size(), 2U);
  EXPECT_EQ(paintHex(fills[0]->paint), "#B98A57");
  EXPECT_EQ(paintHex(fills[2]->paint), "#7BD34E");
  EXPECT_EQ(strokes[0]->style.lineWidth, 4);
  EXPECT_EQ(strokes[0]->style.lineCap, ui::LineCap::round);
  // The seed's centre (134, 58) lands 2 units above the foot.
  const ui::Rect hull = fills[0]->path.transformed(d.items[0].transform).bounds();
  EXPECT_NEAR(hull.x + hull.width / 2, 60, 1e-9);
  EXPECT_NEAR(hull.y + hull.height / 2, 94, 1e-9);
}

TEST(PlantArt, AnOperationsAlphaThinsItsPaint) {
  Drawn d({120, 180}, [](ui::GraphicsContext& g, ui::Size) {
    g.translateBy(60, 160);
    MVPlantShapes::plantStageOps(MVPlantStage::star, g, 1);
  });
  const auto fills = d.all<ui::FillItem>();
  ASSERT_FALSE(fills.empty());
  // The context is at full opacity here, so 0.55 comes from the operation alone.
  EXPECT_NEAR(std::get<ui::RGBA>(fills[0]->paint).alpha, 0.55, 1e-9);  // the outer glow
}

TEST(PlantArt, AScaleThatIsNoSizeDrawsNothing) {
  // NaN fails every ordered comparison, so a test for scale <= 0 would let it by, and infinity is
  // positive. Both need to be refused along with 0 and -1, by the plant and by the pot.
  for (const double scale : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    Drawn d({120, 100}, [scale](ui::GraphicsContext& g, ui::Size) {
      MVPlantShapes::plantStageOps(MVPlantStage::tree, g, scale);
      MVPlantArt::gardenPotArt(g, MVPlantPot::gold, "7", scale, 1);
    });
    EXPECT_TRUE(d.items.empty()) << scale;
  }
}

TEST(PlantPot, ColoursItsBodyRimAndLineByFinish) {
  struct Case {
    MVPlantPot pot;
    const char *body, *rim, *line;
  };
  const Case cases[] = {{MVPlantPot::clay, "#E0855A", "#F09A6C", "#C86E45"},
                        {MVPlantPot::gold, "#F5B82E", "#FFD25E", "#D99A16"}};
  for (const Case& c : cases) {
    Drawn d({120, 140}, [&](ui::GraphicsContext& g, ui::Size) {
      // The origin stays in the canvas's corner, since this test reads colours and line styles and
      // no positions.
      MVPlantArt::gardenPotArt(g, c.pot, std::nullopt, 1, 1);
    });
    const auto fills = d.all<ui::FillItem>();
    const auto strokes = d.all<ui::StrokeItem>();
    ASSERT_EQ(fills.size(), 2U);
    ASSERT_EQ(strokes.size(), 1U);
    EXPECT_EQ(paintHex(fills[0]->paint), c.body);
    EXPECT_EQ(paintHex(fills[1]->paint), c.rim);
    EXPECT_EQ(paintHex(strokes[0]->paint), c.line);
    EXPECT_EQ(strokes[0]->style.lineCap, ui::LineCap::butt);
    EXPECT_EQ(strokes[0]->style.lineWidth, 2);
  }
  Drawn none({120, 140}, [](ui::GraphicsContext& g, ui::Size) {
    // A label is passed on purpose: without a pot there must be no plate and no text either.
    MVPlantArt::gardenPotArt(g, MVPlantPot::none, "7", 1, 1);
  });
  EXPECT_TRUE(none.items.empty());
}

TEST(PlantPot, ALabelSitsOnItsPlateAtASizeByItsLength) {
  struct Case {
    std::string label;
    double size;  // at scale 2
  };
  // The size is 15 units for up to two characters and 12.5 from three on, doubled by the scale of
  // 2: 30 and 25. An empty label counts as short.
  const Case cases[] = {{"7", 30}, {"30", 30}, {"180", 25}, {"1000", 25}, {"", 30}};
  for (const Case& c : cases) {
    Drawn d({240, 280}, [&](ui::GraphicsContext& g, ui::Size) {
      g.translateBy(120, 100);
      MVPlantArt::gardenPotArt(g, MVPlantPot::clay, c.label, 2, 1);
    });
    SCOPED_TRACE(c.label);
    const auto fills = d.all<ui::FillItem>();
    ASSERT_EQ(fills.size(), 3U);  // body, rim, plate: an empty label still has its plate
    EXPECT_EQ(paintHex(fills[2]->paint), "#FFF4E0");
    const auto texts = d.all<ui::TextItem>();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0]->font.size, c.size);
    EXPECT_FALSE(texts[0]->font.relativeTo.has_value());
    EXPECT_EQ(texts[0]->color.hex(), "#7A4A12");
  }
}

TEST(PlantView, TakesItsFrameAndSaysNothing) {
  struct Case {
    MVPlantStage stage;
    double width;
    MVPlantPot pot;
    ui::Size frame;
  };
  // The width is kept as given, while the height comes out as MVPlant::height rounds it. A NaN
  // width must empty both sides of the frame, not just the height.
  const Case cases[] = {{MVPlantStage::seed, 120, MVPlantPot::none, {120, 100}},
                        {MVPlantStage::star, 120, MVPlantPot::gold, {120, 204}},
                        {MVPlantStage::star, 34, MVPlantPot::none, {34, 46}},
                        {MVPlantStage::tree, std::nan(""), MVPlantPot::clay, {0, 0}}};
  for (const Case& c : cases) {
    ui::testkit::Fixture f;
    ui::Harness h(ui::View(MVPlant{.stage = c.stage, .width = c.width, .pot = c.pot})
                      .accessibilityIdentifier("plant"),
                  f.options({300, 300}));
    EXPECT_EQ(h.get(ui::Query::testId("plant")).frame().size(), c.frame);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(PlantView, DrawsThePotOverThePlantsFoot) {
  ui::testkit::Fixture f;
  // A potted bloom at width 120 is 140 + 34 = 174 tall, the same as the window, so the view's
  // origin is the window's and the positions below need no offset.
  ui::Harness h(MVPlant{.stage = MVPlantStage::bloom, .width = 120, .pot = MVPlantPot::gold},
                f.options({120, 174}));
  const auto& items = h.displayList();
  ASSERT_GE(items.size(), 3U);
  // The rim line is the last of the pot's three operations. Finding it at the end of the list
  // shows that the pot was drawn after the plant.
  const auto* rimLine = std::get_if<ui::StrokeItem>(&items.back().content);
  ASSERT_NE(rimLine, nullptr);
  EXPECT_EQ(paintHex(rimLine->paint), "#D99A16");
  // The foot stands at (60, 34 + 96): the rim line (y 69) lies 9 units below it.
  const ui::Rect line = rimLine->path.transformed(items.back().transform).bounds();
  EXPECT_NEAR(line.y, 130 + 9, 1e-9);
  EXPECT_NEAR(line.x, 60 - 22, 1e-9);
}

TEST(PotStill, IsALeafyPlantInAClayPotAtItsHeight) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVGardenPotStill{.height = 79}).accessibilityIdentifier("still"),
                f.options({200, 200}));
  // The picture keeps its shape of 120 by 158, the frame of a potted leafy plant (140 + 18). Half
  // of that height gives 79 × 120 ÷ 158 = 60 wide.
  EXPECT_EQ(h.get(ui::Query::testId("still")).frame().size(), ui::Size(60, 79));
  // The body colours of the two finishes are enough to tell which pot was drawn: clay's must be
  // there and gold's must not.
  std::set<std::string> colours;
  for (const auto& item : h.displayList()) {
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      colours.insert(paintHex(fill->paint));
  }
  EXPECT_TRUE(colours.contains("#E0855A"));
  EXPECT_FALSE(colours.contains("#F5B82E"));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneDesign

namespace MarvaneDesign {
namespace {

TEST(PlantPictures, DrawsEachStageOnceAndStampsItAtTheFoot) {
  // Declared outside the loop, as a view's state would hold it, while the fixture and the harness
  // are new for each frame.
  MVPlantPictures pictures;
  std::vector<ui::DisplayItem> items;
  for (int frame = 0; frame < 2; ++frame) {
    ui::testkit::Fixture f;
    ui::Harness h(ui::Canvas([&pictures](ui::GraphicsContext& g, ui::Size) {
                    g.translateBy(50, 80);
                    g.scaleBy(0.5, 0.5);
                    pictures.stamp(g, MVPlantStage::tree);
                    pictures.stamp(g, MVPlantStage::seed);
                  }).frame(100, 100),
                  f.options({100, 100}));
    // The copied items share ownership of their pictures, so the pointers can still be compared
    // once the harness is gone.
    for (const auto& item : h.displayList()) items.push_back(item);
  }
  // Two frames with two stamps each, and one item a stamp, however many operations the stage has.
  ASSERT_EQ(items.size(), 4U);
  const auto& first = std::get<ui::SpriteItem>(items[0].content);
  ASSERT_EQ(first.pictures->size(), kPlantStages.size());
  EXPECT_EQ(first.sprites->at(0).picture, static_cast<std::uint32_t>(MVPlantStage::tree));
  // At scale 1 with the foot at the origin, the sprite's left edge is kLeft itself; -62 is exact
  // as a float, so no tolerance is needed.
  EXPECT_EQ(first.sprites->at(0).x, MVPlantPictures::kLeft);
  EXPECT_EQ(std::get<ui::SpriteItem>(items[1].content).sprites->at(0).picture, 0U);
  // The next frame shows the very same pictures, so their pixels can be kept.
  EXPECT_EQ(std::get<ui::SpriteItem>(items[2].content).pictures.get(), first.pictures.get());
  // The foot's place and the scale of 0.5 are in the item's transform, not in the sprite, so the
  // same sprite serves wherever the plant stands.
  EXPECT_EQ(items[0].transform, ui::Transform(0.5, 0, 0, 0.5, 50, 80));
  // The tree's picture holds its 31 operations, moved so that the foot lies in its box.
  EXPECT_FALSE((*first.pictures)[6].items->empty());
}

}  // namespace
}  // namespace MarvaneDesign
