// Frames drawn over the frame before, where their display lists changed: what changed is
// found from the two lists, and a frame drawn so must be pixel for pixel the frame drawn whole.

#include "agent/ui/backends/cairo_frames.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/cairo_damage.hpp"
#include "agent/ui/backends/tests/image_difference.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

const RGBA kFrameRed{1, 0, 0, 1};
const RGBA kFrameBlue{0, 0, 1, 1};
// Translucent, unlike the red and the blue: what lies beneath shows through, so redrawing a part
// of it means redrawing what is under it as well.
const RGBA kFrameGreen{0, 0.6, 0.2, 0.8};

DisplayItem frameItem(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

Path frameRect(double x, double y, double w, double h) {
  Path p;
  p.addRect({x, y, w, h});
  return p;
}

// Every property is at its no-effect value, so a case that sets one of them tests that one alone.
BeginGroup plainGroup() { return BeginGroup{.opacity = 1, .clip = std::nullopt, .shadow = {}}; }

// One area holding the point is enough. An empty list covers nothing, so it passes every check of
// `outside` and fails every check of `inside`.
bool covered(const std::vector<Rect>& areas, Point p) {
  for (const Rect& r : areas)
    if (r.contains(p)) return true;
  return false;
}

// ---- Where two lists differ ----

struct ChangeCase {
  std::string name;
  DisplayList before, after;
  // Left empty, this demands that no area at all comes back, not merely that no point is checked.
  std::vector<Point> inside;   // must be drawn again
  // Left empty where the whole canvas may be drawn again.
  std::vector<Point> outside;  // may be kept
};

std::vector<ChangeCase> changeCases() {
  // Spans 150 to 170 by 100 to 120, hence the point (160, 110) in the cases. It stands last in its
  // lists, so an item added or removed before it shifts its index, and it must still be recognised
  // as unchanged.
  const DisplayItem still = frameItem(FillItem{frameRect(150, 100, 20, 20), kFrameBlue});
  // For a fill ending at y = 20 the offset puts the shadow's edge at 26. The case wants (15, 32)
  // covered, which is 6 past that edge and so further than the radius of 4, while (15, 45), 19
  // past it, must stay out.
  const Shadow shadow{.color = {0, 0, 0, 0.5}, .radius = 4, .x = 0, .y = 6};
  BeginGroup shadowed = plainGroup();
  shadowed.shadow = shadow;
  // The fill in this case is 100 points wide and changes colour all over, but only the 50 by 50
  // corner can show it: (60, 60) and (25, 80) lie in the fill and outside the clip.
  BeginGroup clipped = plainGroup();
  clipped.clip = frameRect(0, 0, 50, 50);
  BeginGroup faded = plainGroup();
  faded.opacity = 0.5;
  // Destination-in also clears whatever is outside the group's ink, so moving that ink by 2 points
  // can alter pixels anywhere on the canvas, even at (100, 5), where neither list has a fill.
  BeginGroup keepsInk = plainGroup();
  keepsInk.blendMode = BlendMode::destinationIn;
  const auto fill = [](double x, double y) {
    return frameItem(FillItem{frameRect(x, y, 10, 10), kFrameRed});
  };
  // The points avoid asking for more than is needed. The moved fill covers 10 to 20 and then 60 to
  // 70, and no point between the two at that height is listed, so one area spanning both places
  // passes as well as two separate ones.
  return {
      {"alike lists", {fill(10, 10), still}, {fill(10, 10), still}, {}, {{15, 15}, {160, 110}}},
      {"a fill moved: where it was and where it is",
       {fill(10, 10), still},
       {fill(60, 10), still},
       {{15, 15}, {65, 15}},
       {{160, 110}, {40, 80}}},
      {"a fill in a shadowed group: its shadow with it",
       {frameItem(shadowed), fill(10, 10), frameItem(EndGroup{}), still},
       {frameItem(shadowed), fill(12, 10), frameItem(EndGroup{}), still},
       {{15, 15}, {15, 32}},
       {{160, 110}, {15, 45}}},
      {"a change inside a clip: cut by it",
       {frameItem(clipped), frameItem(FillItem{frameRect(0, 0, 100, 100), kFrameRed}),
        frameItem(EndGroup{})},
       {frameItem(clipped), frameItem(FillItem{frameRect(0, 0, 100, 100), kFrameBlue}),
        frameItem(EndGroup{})},
       {{25, 25}},
       {{60, 60}, {25, 80}}},
      {"a group faded: all it holds",
       {frameItem(plainGroup()), fill(10, 10), fill(30, 60), frameItem(EndGroup{}), still},
       {frameItem(faded), fill(10, 10), fill(30, 60), frameItem(EndGroup{}), still},
       {{15, 15}, {35, 65}},
       {{160, 110}}},
      {"an item come: only its own ink",
       {fill(10, 10), still},
       {fill(10, 10), fill(80, 80), still},
       {{85, 85}},
       {{15, 15}, {160, 110}}},
      {"an item gone",
       {fill(10, 10), fill(80, 80), still},
       {fill(10, 10), still},
       {{85, 85}},
       {{15, 15}, {160, 110}}},
      {"a change off the canvas draws nothing again",
       {fill(10, 10), fill(500, 10)},
       {fill(10, 10), fill(520, 10)},
       {},
       {{15, 15}, {100, 50}}},
      {"a group keeping only its ink changes everything",
       {frameItem(keepsInk), fill(10, 10), frameItem(EndGroup{}), still},
       {frameItem(keepsInk), fill(12, 10), frameItem(EndGroup{}), still},
       {{15, 15}, {160, 110}, {100, 5}},
       {}},
  };
}

TEST(ChangedAreasTest, CoverWhatChangedAndLeaveTheRest) {
  const Size canvas{200, 150};
  for (const ChangeCase& c : changeCases()) {
    const auto areas = changedAreas(c.before, c.after, canvas);
    // The loop over `inside` would pass without checking anything here, so the empty result is
    // asserted by itself.
    if (c.inside.empty()) {
      EXPECT_TRUE(areas.empty()) << c.name;
    }
    for (const Point p : c.inside)
      EXPECT_TRUE(covered(areas, p)) << c.name << ": (" << p.x << ", " << p.y << ")";
    for (const Point p : c.outside)
      EXPECT_FALSE(covered(areas, p)) << c.name << ": (" << p.x << ", " << p.y << ")";
    for (const Rect& r : areas) {
      EXPECT_GE(r.x, 0) << c.name;
      EXPECT_LE(r.maxX(), canvas.width) << c.name;
    }
  }
}

// The squares are 4 wide and step by 15 and 11, which leaves gaps of 11 and 7 between neighbours:
// no two changes overlap, and the last, at (165, 121), is still on the canvas.
TEST(ChangedAreasTest, ManyScatteredChangesStayFewAndApart) {
  DisplayList before, after;
  for (int i = 0; i < 12; ++i) {
    const double x = 15.0 * i, y = 11.0 * i;
    before.push_back(frameItem(FillItem{frameRect(x, y, 4, 4), kFrameRed}));
    after.push_back(frameItem(FillItem{frameRect(x, y, 4, 4), kFrameBlue}));
  }
  const auto areas = changedAreas(before, after, {200, 150});
  ASSERT_FALSE(areas.empty());
  EXPECT_LE(areas.size(), kMostChangedAreas);
  // Each pair is tested once for a shared interior. The comparisons are strict, so areas that only
  // touch along an edge count as apart.
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(areas[i].x < areas[j].maxX() && areas[j].x < areas[i].maxX() &&
                   areas[i].y < areas[j].maxY() && areas[j].y < areas[i].maxY());
  // Keeping the number of areas down must not drop a change: the centre of each square is looked
  // for, from (2, 2) to (167, 123).
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(covered(areas, {15.0 * i + 2, 11.0 * i + 2})) << i;
}

// ---- Frames drawn over the last ----

// A picture of 10 points: a red square with a blue corner.
std::shared_ptr<const std::vector<Picture>> framePictures() {
  auto items = std::make_shared<DisplayList>();
  // Order matters: the blue corner is painted over the red. Being off centre, it also shows where
  // a stamp lies and how far it was scaled.
  items->push_back(frameItem(FillItem{frameRect(0, 0, 10, 10), kFrameRed}));
  items->push_back(frameItem(FillItem{frameRect(0, 0, 4, 4), kFrameBlue}));
  return std::make_shared<const std::vector<Picture>>(std::vector<Picture>{{items, {10, 10}}});
}

// A screen of a few kinds of drawing at frame `n`: a kept layer of stamps under a lens that
// moves (a clipped, shadowed group of larger stamps), a card whose shadow and opacity change,
// text that changes, a shadow of what stays over a change, a fill that comes and goes and one
// turned.
DisplayList screenAt(int n, const std::shared_ptr<const std::vector<Picture>>& pictures,
                     const std::shared_ptr<const std::vector<Sprite>>& field) {
  DisplayList list;
  list.push_back(frameItem(FillItem{frameRect(0, 0, 400, 300), RGBA{0.95, 0.95, 0.9, 1}}));
  BeginGroup kept = plainGroup();
  kept.keepsPixels = true;
  list.push_back(frameItem(kept));
  // The caller passes the same pictures and sprites for every frame, so this group stays alike
  // while the lens passes over it and uncovers parts of it again.
  list.push_back(frameItem(SpriteItem{pictures, field, Rect{0, 0, 200, 100}}));
  list.push_back(frameItem(EndGroup{}));
  // The step is not a whole number, so the lens lands at part pixels (33.3 at frame 1). Being 40
  // wide, it overlaps its previous place by 26.7.
  const double lensX = 20 + 13.3 * n;
  BeginGroup lens = plainGroup();
  Path circle;
  circle.addEllipse({lensX, 30, 40, 40});
  lens.clip = circle;
  lens.shadow = Shadow{.color = {0, 0, 0, 0.4}, .radius = 5, .x = 0, .y = 3};
  list.push_back(frameItem(lens));
  list.push_back(frameItem(FillItem{frameRect(lensX, 30, 40, 40), RGBA{1, 1, 1, 1}}));
  for (int i = 0; i < 3; ++i) {
    // A new vector is made on each call, so two lists for the same `n` hold different pointers to
    // equal sprites. They must still compare as alike for the repeated last frame to draw nothing.
    // The stamps overlap by 6.25, and the third ends at lensX + 44, past the lens, where the clip
    // cuts it.
    auto big = std::make_shared<const std::vector<Sprite>>(
        1, Sprite{static_cast<float>(lensX + 4 + 11.25 * i), 40.5F, 17.5F, 17.5F, 0, 1});
    list.push_back(frameItem(SpriteItem{pictures, big, Rect{lensX, 30, 40, 40}}));
  }
  list.push_back(frameItem(EndGroup{}));
  BeginGroup card = plainGroup();
  // Opaque at frames 0, 3 and 6, otherwise 0.7. From 1 to 2 the opacity stays and only the text
  // changes; from 2 to 3 both change at once.
  card.opacity = n % 3 == 0 ? 1 : 0.7;
  card.shadow = Shadow{.color = {0, 0, 0, 0.3}, .radius = 3, .x = 1, .y = 2};
  list.push_back(frameItem(card));
  list.push_back(frameItem(FillItem{frameRect(280, 240, 60, 25), kFrameGreen}));
  TextItem text;
  text.font = Font::system(11);
  text.color = RGBA{0, 0, 0, 1};
  text.origin = {284, 244};
  text.lines = {TextLine{.text = "Frame " + std::to_string(n % 2), .width = 40, .baseline = 11}};
  text.width = 50;
  list.push_back(frameItem(text));
  list.push_back(frameItem(EndGroup{}));
  // A shadow cast by a fill that stays, reaching into where its neighbour changes.
  BeginGroup cast = plainGroup();
  cast.shadow = Shadow{.color = {0, 0, 0, 0.9}, .radius = 10, .x = 0, .y = 0};
  list.push_back(frameItem(cast));
  list.push_back(frameItem(FillItem{frameRect(20, 180, 20, 8), RGBA{0.2, 0.2, 0.2, 1}}));
  // Only the colour changes, 32 points to the right of the fill that stays. The shadow belongs to
  // the whole group, so redrawing just the items inside the changed area would lose what the still
  // fill casts into it.
  list.push_back(frameItem(FillItem{frameRect(72, 180, 10, 8), n % 2 ? kFrameRed : kFrameBlue}));
  list.push_back(frameItem(EndGroup{}));
  // Present on odd frames only, which shifts the index of the turned fill after it each time.
  if (n % 2 == 1) list.push_back(frameItem(FillItem{frameRect(5, 260, 30, 20), kFrameBlue}));
  list.push_back(
      frameItem(FillItem{frameRect(0, 0, 12, 12), kFrameRed},
                Transform::rotation(0.1 * n).concatenating(Transform::translation(370, 20))));
  return list;
}

class CairoFramesTest : public ::testing::Test {
 protected:
  // One library serves every renderer in the suite, and each test's renderers are gone before it
  // is released.
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }
  platform::Logger log() const {
    return platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render");
  }
  static inline std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(CairoFramesTest, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
  const auto pictures = framePictures();
  std::vector<Sprite> field;
  // 25 columns by 6 rows. Stamps of 9.5 at steps of 7.3 and 6.1 overlap their neighbours, so the
  // order they are painted in shows. The last ends near (184.7, 60), inside the bounds given to
  // the sprite item.
  for (int i = 0; i < 150; ++i)
    field.push_back({static_cast<float>(7.3 * (i % 25)), static_cast<float>(6.1 * (i / 25) + 20),
                     9.5F, 9.5F, 0, 1});
  const auto sprites = std::make_shared<const std::vector<Sprite>>(field);
  // At scale 1.5 an odd whole point falls between pixels, so the edges of a redrawn area must be
  // handled where they cut through one.
  for (const RenderOptions options :
       {RenderOptions{.size = {400, 300}, .scale = 1},
        RenderOptions{.size = {400, 300}, .scale = 2, .background = RGBA{1, 1, 1, 1}},
        RenderOptions{.size = {400, 300}, .scale = 1.5, .background = RGBA{0, 0, 0, 0.5}}}) {
    // Two renderers, so that the reference image cannot draw on anything the tested one has kept
    // from earlier frames.
    CairoRenderer overRenderer(*fonts_, log()), wholeRenderer(*fonts_, log());
    // Made once for each set of options: the eight frames build on one another, and an error left
    // by one would carry into the next.
    CairoFrames frames(overRenderer);
    for (int n = 0; n < 8; ++n) {
      const DisplayList list = screenAt(n, pictures, sprites);
      const RenderedImage& over = frames.draw(list, options);
      // The first frame has nothing to be drawn over, so the limit on the redrawn area applies
      // from the second on.
      if (n > 0) {
        // Drawn again in parts, not whole.
        double redrawn = 0;
        // The areas are in points, so the limit of 60000, half the canvas, holds at every scale.
        for (const Rect& r : frames.redrawn()) redrawn += r.width * r.height;
        EXPECT_GT(redrawn, 0) << n;
        EXPECT_LT(redrawn, 0.5 * 400 * 300) << n;
      }
      const RenderedImage whole = wholeRenderer.render(list, options);
      EXPECT_TRUE(pixeltest::samePixels(over.surface(), whole.surface()))
          << "frame " << n << " at scale " << options.scale;
    }
    // The same list again draws nothing.
    frames.draw(screenAt(7, pictures, sprites), options);
    EXPECT_TRUE(frames.redrawn().empty());
  }
}

TEST_F(CairoFramesTest, NewOptionsDrawTheWholeFrame) {
  CairoRenderer renderer(*fonts_, log());
  CairoFrames frames(renderer);
  // The list is the same for both draws, so comparing lists would find nothing to do; the new
  // options alone must force a whole frame.
  const DisplayList list{frameItem(FillItem{frameRect(10, 10, 20, 20), kFrameRed})};
  frames.draw(list, {.size = {100, 80}, .scale = 1});
  const RenderedImage& larger = frames.draw(list, {.size = {120, 80}, .scale = 2});
  EXPECT_EQ(larger.width(), 240);
  ASSERT_EQ(frames.redrawn().size(), 1U);
  EXPECT_EQ(frames.redrawn()[0], (Rect{0, 0, 120, 80}));
  // At scale 2 this pixel is the point (15, 15), inside the fill. At the old scale the fill would
  // end just before pixel 30, so a stale image would fail here.
  EXPECT_EQ(larger.pixel(30, 30).hex(), "#FF0000");
}

TEST_F(CairoFramesTest, AnImageOfAnotherSizeIsRefusedAndKept) {
  CairoRenderer renderer(*fonts_, log());
  const DisplayList list{frameItem(FillItem{frameRect(0, 0, 50, 50), kFrameRed})};
  RenderedImage image = renderer.render(list, {.size = {50, 50}, .scale = 1});
  try {
    // The options call for 60 pixels across where the image has 50. The empty list would leave the
    // area blank if it were drawn.
    renderer.renderAreas(image, {}, {.size = {60, 50}, .scale = 1}, {Rect{0, 0, 10, 10}});
    ADD_FAILURE() << "no error";
  } catch (const RenderError& e) {
    EXPECT_EQ(e.kind(), RenderError::Kind::surface);
  }
  // This pixel lies inside the requested area, so its red shows that the refusal came before
  // anything was touched.
  EXPECT_EQ(image.pixel(5, 5).hex(), "#FF0000");
}

// Areas that are no numbers or lie off the canvas draw nothing; the rest is drawn inside them
// only.
TEST_F(CairoFramesTest, OnlyTheAreasAreDrawnAgain) {
  CairoRenderer renderer(*fonts_, log());
  RenderedImage image = renderer.render({frameItem(FillItem{frameRect(0, 0, 100, 100), kFrameRed})},
                                        {.size = {100, 100}, .scale = 1});
  const DisplayList blue{frameItem(FillItem{frameRect(0, 0, 100, 100), kFrameBlue})};
  // The third area is finite but huge, and it ends exactly at x = 0: it touches the canvas without
  // covering any of it.
  renderer.renderAreas(
      image, blue, {.size = {100, 100}, .scale = 1},
      {Rect{std::nan(""), 0, 10, 10}, Rect{500, 500, 10, 10}, Rect{-1e300, 0, 1e300, 1e300}});
  EXPECT_EQ(image.pixel(50, 50).hex(), "#FF0000");
  // Spans 10.5 to 30.5 across and 10 to 30 down, so it takes in pixel columns 10 to 30 and rows 10
  // to 29. Columns 9 and 31 are the first ones outside.
  renderer.renderAreas(image, blue, {.size = {100, 100}, .scale = 1}, {Rect{10.5, 10, 20, 20}});
  EXPECT_EQ(image.pixel(10, 15).hex(), "#0000FF");  // a part pixel counts whole
  EXPECT_EQ(image.pixel(29, 29).hex(), "#0000FF");
  EXPECT_EQ(image.pixel(31, 15).hex(), "#FF0000");
  EXPECT_EQ(image.pixel(9, 15).hex(), "#FF0000");
}

// Stamps at whole pixels go straight onto the image, and must still keep to a clip of whole
// pixels, as to one between pixels.
TEST_F(CairoFramesTest, StampsKeepToTheirClip) {
  CairoRenderer renderer(*fonts_, log());
  const auto pictures = framePictures();
  // The picture's 10 points are stretched to 20, so its blue corner of 4 becomes 8 wide.
  const auto stamp = std::make_shared<const std::vector<Sprite>>(
      1, Sprite{10, 10, 20, 20, 0, 1});  // red, blue from 10 to 18
  for (const double clipRight : {20.0, 20.5}) {
    BeginGroup clipped = plainGroup();
    clipped.clip = frameRect(0, 0, clipRight, 100);
    const auto image = renderer.render(
        {frameItem(clipped), frameItem(SpriteItem{pictures, stamp, {10, 10, 20, 20}}),
         frameItem(EndGroup{})},
        {.size = {40, 40}, .scale = 2});
    // Pixels are twice the points here: (24, 30) is the point (12, 15), in the blue corner.
    EXPECT_EQ(image.pixel(24, 30).hex(), "#0000FF") << clipRight;
    EXPECT_EQ(image.pixel(38, 50).hex(), "#FF0000") << clipRight;
    // The point (21, 25) is inside the stamp, which runs to 30, but past both clips, which end at
    // pixels 40 and 41. Only the clip can keep it clear.
    EXPECT_EQ(image.pixel(42, 50).alpha, 0) << clipRight;
  }
}

}  // namespace
}  // namespace ui::backends
