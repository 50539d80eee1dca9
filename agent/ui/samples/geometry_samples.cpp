/*
 * Builds ten views that make layout and drawing geometry visible: reported frames, anchors, grids,
 * hit areas, colour mixing, turns in depth, a bar under a scroll view, bitmaps and stroke
 * outlines. In two of them data flows back up from layout: FrameInSpace stores a reported frame in
 * its state and prints it, and anchoredBubble passes an anchor through a preference to a layer
 * above the rows. The scroll sample needs a second step, scrollToTheEnd, run on the host that
 * shows it. Sizes in the table at the end are matched to the contents, so a wider tile or gap may
 * need a larger entry.
 */
#include "agent/ui/samples/geometry_samples.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/canvas.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/preferences.hpp"
#include "agent/ui/projective.hpp"
#include "agent/ui/safe_area.hpp"
#include "agent/ui/stroke_outline.hpp"

namespace ui::samples {

namespace {

const Color kGeometryInk = Color::dynamic(Color::hex(0x19171F), Color::hex(0xF2F0F7));
const Color kGeometryPaper = Color::dynamic(Color::hex(0xF6F4FB), Color::hex(0x1E1C24));
const Color kGeometryAccent = Color::hex(0x6B63E0);

View geometryLabel(const std::string& s) {
  return Text(s).font(Font::system(12)).foregroundStyle(kGeometryInk);
}

// lround has no defined result for NaN or infinity, so these print as "?". Halves round away from
// zero: 2.5 gives "3".
std::string geometryNumber(double v) {
  return std::isfinite(v) ? std::to_string(static_cast<long>(std::lround(v))) : "?";
}

// A box that reports its frame in the card's space, and the card showing what it was told.
struct FrameInSpace {
  // The first build prints zeros, as the state starts as an empty Rect; the geometry callback then
  // stores the real frame for the next one. The box shares a stack with the label, so a label of a
  // new width can move it and bring another report.
  View body(Context& ctx) const {
    static constexpr StateKey<Rect> kSeen{"seen"};
    auto seen = ctx.state(kSeen, Rect{});
    const Rect r = seen.get();
    // The offset is applied outside the reporter, so the printed x shows whether a report takes in
    // those 24 points.
    View box =
        View(kGeometryAccent)
            .frame(60, 30)
            .modifier(onGeometryChange<Rect>([](const GeometryProxy& g) { return g.frame("card"); },
                                             [seen](const Rect& f) { seen.set(f); }))
            .offset(24, 0);
    // The order of modifiers fixes the origin of "card": the space is named after the inner
    // padding and before the outer, so the 16 points count in the reported numbers and the 12 do
    // not.
    return VStack({.spacing = 10},
                  {geometryLabel("in \"card\": x " + geometryNumber(r.x) + ", y " +
                                 geometryNumber(r.y) + ", " + geometryNumber(r.width) + " × " +
                                 geometryNumber(r.height)),
                   box})
        .padding(16)
        .background(View(kGeometryPaper))
        .modifier(coordinateSpace("card"))
        .padding(12);
  }
};

// Carries the anchor rather than a rectangle: the place is worked out only where it is drawn,
// against the overlay's own geometry.
struct SampleBubble {
  std::string line;
  RectAnchor spot;
  friend bool operator==(const SampleBubble&, const SampleBubble&) = default;
};
struct SampleBubbleKey {
  using Value = std::optional<SampleBubble>;
  static Value defaultValue() { return std::nullopt; }
  // The first bubble found wins. An empty value gives way to whatever comes next, so rows that
  // publish nothing cannot hide one that does; a second bubble would be ignored.
  static void reduce(Value& value, Value next) {
    if (!value) value = std::move(next);
  }
};

// Rows whose second publishes a spot; a layer over all rows draws a bubble above it.
View anchoredBubble() {
  std::vector<View> rows;
  for (int i = 0; i < 4; ++i) {
    View stone = fill(Circle(), kGeometryAccent).frame(24, 24);
    // Attached to the stone before it joins the row, so the anchor covers the 24-point disc and
    // not the row around it.
    if (i == 1)
      stone = stone.modifier(anchorPreference<SampleBubbleKey>([](RectAnchor a) {
        return SampleBubble{"Here today", a};
      }));
    // The second inset grows by 30 a row, 20, 50, 80, 110, so a bubble set over the wrong stone is
    // plain to see.
    rows.push_back(HStack({stone, geometryLabel("Stop " + std::to_string(i + 1))})
                       .padding(EdgeInsets{8, 20.0 + 30 * i, 8, 8})
                       .frame({.maxWidth = infinity, .alignment = Alignment::leading()}));
  }
  // The headroom of 40 is added before the overlay, so the layer covers it too.
  return VStack({.spacing = 0}, rows)
      .padding(EdgeInsets{40, 0, 0, 0})
      .modifier(overlayPreferenceValue<SampleBubbleKey>([](const SampleBubbleKey::Value& b) {
        return GeometryReader([b](const GeometryProxy& g) {
          // Must come before the reads below, since the value is empty when no row has published a
          // bubble.
          if (!b) return EmptyView();
          // Turns the anchor into this layer's coordinates. For the second row the stone's top is
          // 40 + 40 + 8 = 88, so the bubble's centre goes to y = 72.
          const Rect r = g[b->spot];
          return geometryLabel(b->line)
              .padding(6)
              .background(fill(RoundedRectangle(8), kGeometryPaper))
              .fixedSize()
              .modifier(position({r.midX(), r.minY() - 16}));
        });
      }))
      .background(View(Color::dynamic(Color::white(), Color::hex(0x131218))));
}

// Least heights repeat in threes, so at 30 they run 30, 42, 54, 30 and on, and cells of one row
// differ.
std::vector<View> numberedCells(int n, double height) {
  std::vector<View> cells;
  for (int i = 0; i < n; ++i)
    cells.push_back(geometryLabel(std::to_string(i + 1))
                        .frame({.maxWidth = infinity, .minHeight = height + (i % 3) * 12})
                        .background(fill(RoundedRectangle(6), kGeometryPaper)));
  return cells;
}

View equalColumnsGrid() {
  return LayoutView(EqualColumnsGrid({.columns = 3, .spacing = 8, .rowSpacing = 8}),
                    numberedCells(7, 30))
      .padding(12);
}

// Of the 276 points inside the padding, three cells of at least 70 need 226 with their gaps and
// four need 304, so there is room for three.
View adaptiveGrid() {
  return LayoutView(AdaptiveGrid({.minimum = 70, .spacing = 8, .rowSpacing = 8}),
                    numberedCells(9, 24))
      .padding(12);
}

StrokeStyle dashedReach() {
  StrokeStyle s;
  s.dash = {3, 3};
  return s;
}

// A small button whose hit area (outlined) reaches 10 points past its frame and past the
// narrow column that holds it.
View hitReach() {
  // A negative inset grows the shape: the 20-point button gets a reach of 40 by 40. The same shape
  // serves the hit test and the outline, so what is drawn stays what is tested.
  const Shape reach = Rectangle().inset(-10);
  View button = Button(fill(Circle(), kGeometryAccent).frame(20, 20), [] {})
                    .contentShape(reach)
                    .overlay(stroke(reach, kGeometryInk, dashedReach()));
  // With no spacing the reach runs 10 points into the label's frame and beyond the button's own
  // column, the two places where a hit could be lost to a neighbour or a parent.
  return HStack({.spacing = 0}, {geometryLabel("over here").frame(80, 60), VStack({button})})
      .padding(20);
}

// Swatches from one colour to another, mixed in OKLab (top) and in sRGB (bottom).
View oklabMix() {
  const Color from = Color::hex(0x2C6BF4), to = Color::hex(0xF4C02C);
  std::vector<View> perceptual, straight;
  for (int i = 0; i <= 6; ++i) {
    // Seven swatches take in both ends, f = 0 and f = 1; 6.0 keeps the steps fractional.
    const double f = i / 6.0;
    perceptual.push_back(View(mix(from, to, f)).frame(36, 36));
    const RGBA a = from.resolve(ColorScheme::light), b = to.resolve(ColorScheme::light);
    // Mixes each channel on its own. Halfway, on a scale of 255, red is 144, green 149.5 and blue
    // 144, a near grey between blue and yellow, which is what the upper row is there to be
    // compared with.
    straight.push_back(
        View(Color::rgb(a.red + (b.red - a.red) * f, a.green + (b.green - a.green) * f,
                        a.blue + (b.blue - a.blue) * f))
            .frame(36, 36));
  }
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 6},
                {geometryLabel("OKLab"), HStack({.spacing = 0}, perceptual), geometryLabel("sRGB"),
                 HStack({.spacing = 0}, straight)})
      .padding(12);
}

// Cards turned about the vertical axis by 0, 35 and 65 degrees, and one tipped back about the
// horizontal axis at its bottom edge, in perspective.
View turnsInDepth() {
  const auto card = [](const std::string& word) {
    return geometryLabel(word)
        .frame(70, 90)
        .background(fill(RoundedRectangle(10), kGeometryAccent.opacity(0.35)))
        .overlay(strokeBorder(RoundedRectangle(10), kGeometryAccent, 2));
  };
  constexpr double kDegree = 3.141592653589793 / 180;
  // By rotation3D's formula the default perspective puts the eye 90 points away, the card's longer
  // side. At 65 degrees the leading edge swings nearer and lands about 22.8 points from the
  // centre, the trailing edge only 10.9. The tipped card's 0.5 doubles that distance, for a milder
  // effect. Layout keeps each card at 70 by 90, so the turned ones leave wider gaps.
  return HStack({.spacing = 14},
                {card("flat"), card("35°").modifier(rotation3DEffect(35 * kDegree, {0, 1, 0})),
                 card("65°").modifier(rotation3DEffect(65 * kDegree, {0, 1, 0})),
                 card("tipped").modifier(
                     rotation3DEffect(40 * kDegree, {1, 0, 0}, UnitPoint::bottom(), 0, 0.5))})
      .padding(16);
}

// Rows under a bar attached to the scroll view's bottom, scrolled to their end: the last row
// stops above the bar.
View barUnderScroll() {
  std::vector<View> rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back(geometryLabel("Row " + std::to_string(i + 1))
                       .padding(12)
                       .frame({.maxWidth = infinity, .alignment = Alignment::leading()})
                       .background(View(i % 2 ? kGeometryPaper : Color::clear())));
  View bar = geometryLabel("A bar under the list")
                 .padding(14)
                 .frame({.maxWidth = infinity})
                 .background(View(kGeometryAccent.opacity(0.85)));
  // The modifier goes straight on the scroll view, which BottomInsetNode looks for to give it the
  // bar's height as extra room at the end.
  return ScrollView(VStack({.spacing = 0}, rows)).modifier(safeAreaInsetBottom(bar));
}

// 10000 is far beyond the height of twelve rows, so the list is meant to stop at its own end. That
// end includes the bar's height only once the view has been placed, as the inset is set there. The
// middle of the host lies over the rows, clear of the bar.
void scrollToTheEnd(ViewHost& host) {
  InputRouter(host).scroll({host.size().width / 2, host.size().height / 2}, 0, 10000, 0);
}

// A small bitmap drawn by a canvas three times, turned and stretched.
View canvasBitmap() {
  auto bitmap = std::make_shared<MarvaneMedia::Bitmap>();
  bitmap->width = 2;
  bitmap->height = 2;
  // Two pixels of four bytes make a row of 8, and two rows the 16 bytes below; all of these must
  // change together.
  bitmap->bytesPerRow = 8;
  bitmap->pixels = {0x6B, 0x63, 0xE0, 0xFF, 0xF4, 0xC0, 0x2C, 0xFF,
                    0x2C, 0xA6, 0xF4, 0xFF, 0xF2, 0xF0, 0xF7, 0xFF};
  MarvaneMedia::SharedBitmap shared = bitmap;
  // Captured by value, so the pixels live as long as the drawing closure, which can run after this
  // function returns.
  return Canvas([shared](GraphicsContext& ctx, Size size) {
    for (int i = 0; i < 3; ++i) {
      ctx.save();
      // Centres of three equal columns: 50, 150 and 250 in a width of 300.
      ctx.translateBy(size.width * (i + 0.5) / 3, size.height / 2);
      ctx.rotate(i * 0.35);
      // Scaling after the turn stretches the bitmap along its own height, not the screen's: 60,
      // 75, then 90 points.
      ctx.scaleBy(1, 1 + i * 0.25);
      // The rectangle is centred on the origin so that it turns about its middle. Without
      // interpolation each pixel stays a hard-edged block.
      ctx.draw(shared, {-30, -30, 60, 60}, Interpolation::none);
      ctx.restore();
    }
  });
}

// Shapes drawn as the outlines of their own strokes: a ring filled and the same ring traced,
// a dashed rounded square's dashes traced, and a zigzag's round joins and caps traced.
View strokeOutlines() {
  const auto tile = [](View shape, const std::string& word) {
    return VStack({.spacing = 6}, {shape.frame(70, 70), geometryLabel(word)});
  };
  Path zigzag;
  zigzag.addLines({{6, 60}, {24, 12}, {42, 58}, {64, 10}});
  // Moves the path to the rectangle's corner but does not scale it, so its points suit only a
  // frame of about 70 by 70, as tile() gives.
  const Shape zig = PathShape("zigzag", [zigzag](const Rect& r) {
    return zigzag.transformed(Transform::translation(r.x, r.y));
  });
  // A stroke of 14 centred on a circle of radius 35 spans radii 28 to 42, so the rings reach 7
  // points past their tiles. The spacing of 16 keeps the first two 2 points apart.
  return HStack({.spacing = 16},
                {tile(fill(StrokedShape(Circle(), {.lineWidth = 14}), kGeometryAccent), "filled"),
                 tile(stroke(StrokedShape(Circle(), {.lineWidth = 14}), kGeometryInk), "traced"),
                 tile(stroke(StrokedShape(RoundedRectangle(12), {.lineWidth = 8, .dash = {14, 8}}),
                             kGeometryAccent),
                      "dashes"),
                 tile(stroke(StrokedShape(zig, {.lineWidth = 10,
                                                .lineCap = LineCap::round,
                                                .lineJoin = LineJoin::round}),
                             kGeometryInk),
                      "joins")})
      .padding(16);
}

}  // namespace

std::vector<SampleView> geometrySamples() {
  // FrameInSpace is a struct with a body, so a lambda wraps it in a View; the other entries name
  // their builder functions. Only the bar sample has a settle step, since it must be scrolled to
  // show its point.
  return {{"frame-in-space", {280, 120}, [] { return View(FrameInSpace{}); }},
          {"anchored-bubble", {260, 240}, anchoredBubble},
          {"equal-columns-grid", {300, 200}, equalColumnsGrid},
          {"adaptive-grid", {300, 200}, adaptiveGrid},
          {"hit-reach", {200, 100}, hitReach},
          {"oklab-mix", {280, 130}, oklabMix},
          {"turn-in-depth", {360, 130}, turnsInDepth},
          {.name = "bar-under-scroll",
           .size = {240, 260},
           .make = barUnderScroll,
           .settle = scrollToTheEnd},
          {"canvas-bitmap", {300, 140}, canvasBitmap},
          {"stroke-outline", {380, 130}, strokeOutlines}};
}

}  // namespace ui::samples
