// Numbers that cannot be drawn (no number, infinities, negative lengths) given to the layer's
// entry points: the views still lay out, the list they draw holds finite geometry, and the
// Cairo renderer draws the rest of the frame without fault.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

// NaN and the two infinities fail std::isfinite, but -5 passes it. A guard that only asks for
// finite numbers therefore lets -5 through, and the negative value is what tests the clamping of
// lengths.
const double kUnusable[] = {NAN, infinity, -infinity, -5};
const Color kBlue = Color::rgb(0, 0, 1);

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }
// A negative width or height still counts as finite here. The check is for numbers that can be
// computed with, not for a sensible rectangle.
bool finite(const Rect& r) {
  return finite(r.origin()) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Whether an item's geometry and placement are finite numbers.
bool finiteItem(const DisplayItem& item) {
  // The six numbers of the transform go through the Point check two at a time. A single NaN or
  // infinity among them rejects the item, whatever its content is.
  const Transform& t = item.transform;
  if (!finite(Point{t.a, t.b}) || !finite(Point{t.c, t.d}) || !finite(Point{t.tx, t.ty}))
    return false;
  if (const auto* f = std::get_if<FillItem>(&item.content)) return finite(f->path.bounds());
  if (const auto* s = std::get_if<StrokeItem>(&item.content))
    return finite(s->path.bounds()) && std::isfinite(s->style.lineWidth);
  if (const auto* i = std::get_if<ImageItem>(&item.content)) return finite(i->rect);
  // Clip and shadow are optional, and an absent one passes. The shadow's three numbers are checked
  // by their sum: a NaN or an infinity in one of them carries into it, and infinity plus -infinity
  // gives NaN, so nothing cancels out.
  if (const auto* g = std::get_if<BeginGroup>(&item.content))
    return std::isfinite(g->opacity) && (!g->clip || finite(g->clip->bounds())) &&
           (!g->shadow || std::isfinite(g->shadow->radius + g->shadow->x + g->shadow->y));
  // Any other content, such as text or the end of a group, is judged by its transform alone.
  return true;
}

// One way for a number to enter the layer. `make` builds the view from the unusable value, and
// `name` serves both the failure messages and, with its punctuation replaced, the test's name.
struct EntryRow {
  const char* name;
  std::function<View(double)> make;
  // Asked for each value in turn: true means that nothing but the red mark may show, false that
  // the frame's other checks are enough.
  bool (*drawsNothing)(double);
};

bool always(double) { return true; }
bool never(double) { return false; }
// With NaN or an infinity the view has to vanish, so the canvas is checked for blankness. With -5
// it may be drawn mirrored, and that check is skipped.
bool unlessFinite(double v) { return !std::isfinite(v); }  // a negative scale mirrors

// A bitmap of 4 by 4 pixels, four bytes each: 4 * 4 = 16 bytes a row without padding, and 16
// pixels make the 64 bytes that height times bytesPerRow asks for.
MarvaneMedia::SharedBitmap blueBitmap() {
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = b->height = 4;
  b->bytesPerRow = 16;
  for (int i = 0; i < 16; ++i) b->pixels.insert(b->pixels.end(), {0, 0, 255, 255});
  return b;
}

View square() { return View(kBlue).frame(20, 20); }

// The last column is the promise made for each entry. `never` does not say that the view must be
// visible, only that its pixels are not checked: a square with an unusable padding, say, may still
// be drawn.
const EntryRow kEntries[] = {
    {"fixed frame", [](double v) { return View(kBlue).frame(v, v); }, always},
    {"flexible frame",
     [](double v) {
       // Only the widths take the value. The heights stay at 20, so a failure here comes from the
       // horizontal limits.
       return View(kBlue).frame(
           {.minWidth = v, .idealWidth = v, .maxWidth = v, .minHeight = 20, .maxHeight = 20});
     },
     never},
    {"padding", [](double v) { return square().padding(v); }, never},
    {"padding by edge", [](double v) { return square().padding(Edges::horizontal(), v); }, never},
    {"offset", [](double v) { return square().offset(v, v); }, never},
    {"corner radius", [](double v) { return fill(RoundedRectangle(v), kBlue).frame(40, 40); },
     never},
    {"corner radii",
     [](double v) {
       return fill(UnevenRoundedRectangle(CornerRadii::all(v)), kBlue).frame(40, 40);
     },
     never},
    {"stroke width",
     [](double v) {
       StrokeStyle s;
       s.lineWidth = v;
       return stroke(Circle(), kBlue, s).frame(40, 40);
     },
     always},
    {"border width", [](double v) { return strokeBorder(Circle(), kBlue, v).frame(40, 40); },
     always},
    {"dash and miter",
     [](double v) {
       StrokeStyle s;
       // A usable width, so that the stroke is not dropped for its width before the dash pattern,
       // phase and miter limit come into play.
       s.lineWidth = 2;
       s.dash = {v, 3};
       s.dashPhase = v;
       s.miterLimit = v;
       return stroke(Rectangle(), kBlue, s).frame(40, 40);
     },
     never},
    {"shadow", [](double v) { return square().shadow(Color::black(), v, v, v); }, never},
    {"scale", [](double v) { return square().scaleEffect(v, v); }, unlessFinite},
    {"scale to nothing", [](double) { return square().scaleEffect(0, 0); }, always},
    {"faded and clipped, scaled to nothing",
     [](double) {
       // The value is ignored: what is tried is a group with opacity, clip and shadow under a
       // scale of zero, a transform that has no inverse.
       return square().opacity(0.5).clipShape(Circle()).shadow(Color::black(), 4).scaleEffect(0, 0);
     },
     always},
    {"rotation", [](double v) { return square().rotationEffect(v); }, never},
    {"named image size",
     [](double v) {
       return Image("photo", {v, v});
     },
     always},
    {"bitmap scale", [](double v) { return BitmapImage(blueBitmap(), {.scale = v}); }, never},
    {"aspect ratio",
     [](double v) {
       return BitmapImage(blueBitmap(), {.resizable = true})
           .modifier(aspectRatio(v, ContentMode::fill))
           .frame(30, 30);
     },
     never},
    {"position",
     [](double v) {
       return square().modifier(position({v, v}));
     },
     never},
};

// Runs once for each row of kEntries. The font library is shared by all the rows: it is made
// before the first of them and released after the last, while renderer and measurer are made anew
// for each row.
class UnusableNumbersTest : public ::testing::TestWithParam<EntryRow> {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }
  static std::unique_ptr<FontLibrary> fonts_;
};
std::unique_ptr<FontLibrary> UnusableNumbersTest::fonts_;

TEST_P(UnusableNumbersTest, AreClampedWhereTheyEnter) {
  const EntryRow& row = GetParam();
  auto sink = std::make_shared<platform::MemorySink>();
  // One renderer draws the frames of all four values, so an error state left behind by one value
  // would show in the next value's frame.
  CairoRenderer renderer(*fonts_, platform::Logger(sink, "test", "render"));
  PangoTextMeasurer measurer(*fonts_);
  for (const double v : kUnusable) {
    // The subject, and a red mark drawn after it that must survive whatever it did.
    ViewHost host(ZStack(Alignment::topLeading(),
                         {row.make(v).frame({.maxWidth = infinity, .maxHeight = infinity}),
                          View(Color::rgb(1, 0, 0)).frame(10, 10)}),
                  {.size = {100, 100}, .text = &measurer});
    host.update();
    for (const auto& item : host.displayList())
      EXPECT_TRUE(finiteItem(item)) << row.name << " " << v;
    const auto image = renderer.render(host.displayList(), {.size = {100, 100}, .scale = 1});
    // The mark covers the top-left 10 by 10 points, which are as many pixels at scale 1, so (5, 5)
    // lies inside it. It comes last in the stack and would be lost if the subject stopped the
    // drawing.
    EXPECT_EQ(image.pixel(5, 5).hex(), "#FF0000") << row.name << " " << v;
    if (!row.drawsNothing(v)) continue;
    // Columns 0 to 9 are left out over the whole height, as the mark stands in them. The assertion
    // ends the row's test at the first stray pixel instead of reporting thousands, so the values
    // after it are not tried.
    for (int y = 0; y < 100; ++y)
      for (int x = 10; x < 100; ++x)
        ASSERT_EQ(image.pixel(x, y).alpha, 0) << row.name << " " << v << " at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, UnusableNumbersTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and no two may be equal: "padding by edge" becomes "padding_by_edge".
                           // The cast is needed because isalnum is undefined for a negative char.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Each maker puts the value into one parameter, or into all four control points of the timing
// curve, and keeps the rest usable. Zero joins the values here, as a duration or response of
// nothing must also give a finite animation.
TEST(UnusableAnimationsTest, RunAtOnceAndEnd) {
  const std::function<Animation(double)> makes[] = {
      [](double v) { return Animation::easeInOut(v); },
      [](double v) { return Animation::linear(1).delayed(v); },
      [](double v) { return Animation::spring(v, 0.8); },
      [](double v) { return Animation::spring(0.5, v); },
      [](double v) { return Animation::spring(0.5, 1.5, v); },
      [](double v) { return Animation::timingCurve(v, v, v, v, 1); },
  };
  for (const auto& make : makes)
    for (const double v : {std::nan(""), infinity, -infinity, -5.0, 0.0}) {
      const Animation a = make(v);
      const double duration = animationDuration(a);
      EXPECT_TRUE(std::isfinite(duration)) << v;
      EXPECT_GE(duration, 0) << v;
      for (const double t : {0.0, 0.05, 1.0, 10.0})
        EXPECT_TRUE(std::isfinite(animationProgress(a, t))) << v << " at " << t;
      // A second after its end the animation must have arrived. The tolerance leaves room for a
      // spring, which by its formula nears the target without quite reaching it.
      EXPECT_NEAR(animationProgress(a, duration + 1), 1, 1e-3) << v;
    }
}

TEST(UnusableCanvasTest, ACanvasOfNoSizeOrScaleIsOnePixel) {
  FontLibrary fonts;
  auto sink = std::make_shared<platform::MemorySink>();
  CairoRenderer renderer(fonts, platform::Logger(sink, "test", "render"));
  for (const double v : kUnusable) {
    // The value is both width and scale. For -5 the bare product would be 25 pixels, so a width of
    // 1 shows that the two are not simply multiplied. The height of 10 is usable, and only its
    // scale is not, hence an upper bound instead of one exact number.
    const auto image = renderer.render({}, {.size = {v, 10}, .scale = v});
    EXPECT_EQ(image.width(), 1) << v;
    EXPECT_LE(image.height(), 10) << v;
  }
}

}  // namespace
}  // namespace ui::backends
