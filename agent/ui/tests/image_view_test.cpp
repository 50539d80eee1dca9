// Bitmap views, ThumbHash placeholders, the aspect-ratio modifier and position: their sizes,
// frames and what they draw.

#include "agent/ui/image_view.hpp"

#include <gtest/gtest.h>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// An opaque grey bitmap of the given size in pixels.
MarvaneMedia::SharedBitmap bitmapOf(int width, int height) {
  // Rows are packed with no padding: 40 × 20 gives 160 bytes a row and 3200 in all. A size of 0 ×
  // 0 still returns a real bitmap, with no pixels, which is a different case from a null pointer.
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = width;
  b->height = height;
  b->bytesPerRow = static_cast<std::size_t>(width) * 4;
  b->pixels.assign(b->bytesPerRow * static_cast<std::size_t>(height), 0x80);
  return b;
}

// A ThumbHash whose miniature is 32 × 23 pixels (a portrait header, shorter side 5 of 7).
platform::Bytes portraitHash() {
  // The header overwrites the first six of the 24 bytes; the rest keep the filler. The expected
  // width follows from the header's sides: 32 × 5 / 7 = 22.86, rounded to 23.
  platform::Bytes hash(24, 0x97);
  const std::uint8_t header[] = {0x9D, 0x45, 0x23, 0x5D, 0x12, 0x6A};
  std::copy(std::begin(header), std::end(header), hash.begin());
  return hash;
}

// Measures the root directly with the proposal, so the 500 × 500 window doesn't decide the answer.
// The update comes first so that the tree is built before it is measured. The size is returned by
// value, as the host and its fixture end with the call.
Size imageSizeFor(View v, ProposedSize p) {
  testkit::Fixture f;
  ViewHost host(std::move(v), f.options({500, 500}));
  host.update();
  return const_cast<Node&>(host.root()).measure(p);
}

// Twice as wide as high, so its own ratio is 2, and resizable, so it takes the size that the
// modifier under test offers it.
View wide() { return BitmapImage(bitmapOf(40, 20), {.resizable = true}); }

// An empty ratio stands for the content's own. The flag comes last with a default, so rows about
// resizable content can leave it out.
struct RatioRow {
  const char* name;
  std::optional<double> ratio;
  ContentMode mode;
  ProposedSize proposal;
  Size expected;
  bool fixedContent = false;  // a bitmap that is not resizable keeps its own 40 × 20
};

// Holds no state: each row gets a fresh fixture and host inside imageSizeFor.
class AspectRatioTable : public ::testing::TestWithParam<RatioRow> {};

TEST_P(AspectRatioTable, Sizes) {
  const RatioRow& r = GetParam();
  View content = r.fixedContent ? BitmapImage(bitmapOf(40, 20)) : wide();
  // The row's name is streamed because the instantiation gives no name generator, so gtest labels
  // the cases by index.
  EXPECT_EQ(imageSizeFor(content.modifier(aspectRatio(r.ratio, r.mode)), r.proposal), r.expected)
      << r.name;
}

const std::optional<double> own;
const auto fit = ContentMode::fit;
const auto fillMode = ContentMode::fill;

// Fit keeps the largest size inside the offer, fill the smallest that covers it: at ratio 2 in 100
// × 100, that is 100 × 50 against 200 × 100. With one side missing or infinite, the other decides:
// height 30 gives width 60. With nothing offered, the ideal 40 × 20 serves as the box, so ratio 1
// gives 20 × 20 or 40 × 40. The ratio changes what the content is offered, so a bitmap that is not
// resizable stays 40 × 20.
INSTANTIATE_TEST_SUITE_P(
    Images, AspectRatioTable,
    ::testing::Values(
        RatioRow{"own ratio fits a square", own, fit, {100.0, 100.0}, {100, 50}},
        RatioRow{"own ratio fills a square", own, fillMode, {100.0, 100.0}, {200, 100}},
        RatioRow{"a given ratio fits", 1.0, fit, {100.0, 60.0}, {60, 60}},
        RatioRow{"a given ratio fills", 1.0, fillMode, {100.0, 60.0}, {100, 100}},
        RatioRow{"a tall ratio fits", 0.5, fit, {100.0, 100.0}, {50, 100}},
        RatioRow{"height follows an offered width", own, fit, {100.0, std::nullopt}, {100, 50}},
        RatioRow{"width follows a height when the width is unlimited",
                 own,
                 fillMode,
                 {infinity, 30.0},
                 {60, 30}},
        RatioRow{"nothing offered: the ideal size", own, fit, {}, {40, 20}},
        RatioRow{"nothing offered: the ideal fitted to a ratio", 1.0, fit, {}, {20, 20}},
        RatioRow{"nothing offered: the ideal filled to a ratio", 1.0, fillMode, {}, {40, 40}},
        RatioRow{"a zero height fits to nothing", own, fit, {100.0, 0.0}, {0, 0}},
        RatioRow{"a ratio that is no number changes nothing", NAN, fit, {100.0, 70.0}, {100, 70}},
        RatioRow{"a negative ratio changes nothing", -2.0, fillMode, {100.0, 70.0}, {100, 70}},
        RatioRow{
            "content of a fixed size keeps it", 1.0, fillMode, {100.0, 100.0}, {40, 20}, true}));

// Filling 100 × 100 at ratio 2 takes 200 × 100, and centring puts the left edge at (100 - 200) / 2
// = -50.
TEST(ImageViewTest, FilledContentIsCentredAndOverflowsItsFrameUntilClipped) {
  testkit::Fixture f;
  Harness h(wide().modifier(scaledToFill()).frame(100, 100).clipped(), f.options({100, 100}));
  const Found image = h.get(Query::kind("image"));
  EXPECT_EQ(image.frame(), Rect(-50, 0, 200, 100));
  const auto drawn = image.drawn();
  ASSERT_EQ(drawn.size(), 1u);
  const auto& item = std::get<ImageItem>(drawn[0]->content);
  // The item keeps its full, overflowing rectangle; the cut is made by the group around it.
  EXPECT_EQ(item.rect, Rect(-50, 0, 200, 100));
  EXPECT_EQ(item.interpolation, Interpolation::medium);
  // The clip keeps the drawing to the frame.
  const auto& list = h.displayList();
  ASSERT_FALSE(list.empty());
  // The clip must open the list, ahead of the image, to apply to it.
  const auto* group = std::get_if<BeginGroup>(&list.front().content);
  ASSERT_NE(group, nullptr);
  ASSERT_TRUE(group->clip);
  EXPECT_EQ(group->clip->bounds(), Rect(0, 0, 100, 100));
}

TEST(ImageViewTest, ABitmapMeasuresItsPixelsOverItsScaleAndDrawsItself) {
  const auto bitmap = bitmapOf(40, 20);
  // The size is pixels over scale, so 40 × 20 at scale 2 is 20 × 10. Scales of zero or NaN can't
  // divide and are replaced by 1.
  const struct {
    const char* name;
    BitmapImageOptions options;
    ProposedSize proposal;
    Size expected;
  } cases[] = {
      {"its own size whatever is offered", {}, {300.0, 300.0}, {40, 20}},
      {"two pixels a point", {.scale = 2}, {300.0, 300.0}, {20, 10}},
      {"a scale that is no number counts as one", {.scale = NAN}, {}, {40, 20}},
      {"a zero scale counts as one", {.scale = 0}, {}, {40, 20}},
      {"resizable takes what it is offered", {.resizable = true}, {300.0, 7.0}, {300, 7}},
      {"resizable and offered nothing: its own size", {.resizable = true}, {}, {40, 20}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(imageSizeFor(BitmapImage(bitmap, c.options), c.proposal), c.expected) << c.name;

  // A bitmap that is not resizable is centred in the window: (100 - 40) / 2 = 30 across and (100 -
  // 20) / 2 = 40 down.
  testkit::Fixture f;
  Harness h(BitmapImage(bitmap, {.interpolation = Interpolation::none}), f.options({100, 100}));
  const auto drawn = h.get(Query::kind("image")).drawn();
  ASSERT_EQ(drawn.size(), 1u);
  const auto& item = std::get<ImageItem>(drawn[0]->content);
  // Compares shared pointers, so an equal copy of the pixels would fail.
  EXPECT_EQ(item.bitmap, bitmap);
  EXPECT_EQ(item.rect, Rect(30, 40, 40, 20));
  EXPECT_EQ(item.interpolation, Interpolation::none);
}

TEST(ImageViewTest, AnEmptyBitmapTakesNoSpaceAndDrawsNothing) {
  // Both kinds of empty: no bitmap at all, and one that exists but has no pixels.
  for (const auto& bitmap : {MarvaneMedia::SharedBitmap{}, bitmapOf(0, 0)}) {
    testkit::Fixture f;
    Harness h(BitmapImage(bitmap, {.resizable = false}), f.options({100, 100}));
    EXPECT_EQ(h.get(Query::kind("image")).frame().size(), Size(0, 0));
    EXPECT_TRUE(h.displayList().empty());
  }
}

// Shows the placeholder of the hash in the shared box, so a test can change it.
struct Placeholder {
  // Shared with the test, which changes the bytes in place; body reads them afresh each time it
  // runs.
  std::shared_ptr<platform::Bytes> hash;
  View body(Context&) const { return ThumbHashImage(*hash); }
};

TEST(ImageViewTest, AThumbHashIsDecodedOnceAndAgainOnlyForAnotherHash) {
  testkit::Fixture f;
  auto hash = std::make_shared<platform::Bytes>(portraitHash());
  Harness h(Placeholder{hash}, f.options({100, 100}));
  // Looks the image up again on each call, so it reports the current tree. Null means that nothing
  // is drawn.
  const auto shown = [&] {
    const auto drawn = h.get(Query::kind("image")).drawn();
    return drawn.empty() ? nullptr : std::get<ImageItem>(drawn[0]->content).bitmap;
  };
  const auto first = shown();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 23);
  EXPECT_EQ(first->height, 32);
  // Its own size is the miniature's, but it takes what it is offered; it is drawn with high
  // interpolation.
  EXPECT_EQ(imageSizeFor(ThumbHashImage(portraitHash()), {}), Size(23, 32));
  // The 23 × 32 miniature is stretched over the whole window; its ratio is not kept unless a
  // modifier asks for it.
  EXPECT_EQ(h.get(Query::kind("image")).frame(), Rect(0, 0, 100, 100));
  EXPECT_EQ(std::get<ImageItem>(h.get(Query::kind("image")).drawn()[0]->content).interpolation,
            Interpolation::high);

  h.host().setRoot(Placeholder{hash});
  // Pointer equality shows the reuse: first still holds the old bitmap, so a newly decoded one
  // could not have the same address.
  EXPECT_EQ(shown(), first);  // rebuilt, not decoded again

  (*hash)[4] = 0x92;  // landscape now
  // The hash changed in a single bit, 0x12 to 0x92 in byte 4, which is enough to need a new
  // bitmap, now with its long side across.
  h.host().setRoot(Placeholder{hash});
  const auto second = shown();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->width, 32);

  *hash = {1, 2, 3, 4};  // does not decode
  h.host().setRoot(Placeholder{hash});
  // The earlier bitmap must not linger once the hash fails to decode.
  EXPECT_EQ(shown(), nullptr);
}

// The content's corner is the point less half its size: (40 - 10, 30 - 5) = (30, 25). Right to
// left, x is first mirrored in the 200 wide space: 200 - 40 - 10 = 150. A NaN coordinate counts as
// 0 by itself, giving x = -10 while y stays 25.
TEST(PositionTest, CentresItsContentOnThePointAndTakesTheSpaceOffered) {
  const struct {
    const char* name;
    LayoutDirection direction;
    Point at;
    Rect expected;
  } cases[] = {
      {"left to right", LayoutDirection::leftToRight, {40, 30}, {30, 25, 20, 10}},
      {"measured from the right edge right to left",
       LayoutDirection::rightToLeft,
       {40, 30},
       {150, 25, 20, 10}},
      {"a point that is no number is the corner",
       LayoutDirection::leftToRight,
       {NAN, 30},
       {-10, 25, 20, 10}},
  };
  for (const auto& c : cases) {
    testkit::Fixture f;
    EnvironmentValues env;
    env.layoutDirection = c.direction;
    Harness h(
        View(Color::black()).frame(20, 10).modifier(position(c.at)).accessibilityIdentifier("at"),
        f.options({200, 100}, env));
    EXPECT_EQ(h.get(Query::kind("shape")).frame(), c.expected) << c.name;
    // The position view itself fills the window wherever its content lands, even partly outside.
    EXPECT_EQ(h.get(Query::kind("position")).frame(), Rect(0, 0, 200, 100)) << c.name;
  }
  // The content's 20 × 10 does not set the size, with or without an offer.
  EXPECT_EQ(imageSizeFor(View(Color::black()).frame(20, 10).modifier(position({5, 5})), {}),
            Size(10, 10));
  EXPECT_EQ(
      imageSizeFor(View(Color::black()).frame(20, 10).modifier(position({5, 5})), {300.0, 40.0}),
      Size(300, 40));
}

}  // namespace
