/*
 * Builds four views for looking at compositing: erasing inside a canvas layer, masking, gradients,
 * and pixel effects with clipping. compositingSamples only lists a name, a size and a builder
 * function for each, so a view is made when its builder is called, and the builders share no
 * state. Two of the views lie on stripes(), which makes clear and half-clear pixels visible. The
 * other two repeat one small local builder, so that their tiles differ only in the gradient or
 * effect shown.
 */
#include "agent/ui/samples/compositing_samples.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "agent/ui/canvas.hpp"
#include "agent/ui/compositing.hpp"

namespace ui::samples {

namespace {

constexpr double kPi = std::numbers::pi;

// Diagonal stripes behind a sample, so that what is erased or masked shows through.
View stripes() {
  return Canvas([](GraphicsContext& ctx, Size size) {
    // Each band moves right by the full height on its way down, so the first starts one height
    // left of the edge: at a height of 320 the band from x = -320 meets the bottom at 0. Starting
    // at 0 would leave the lower left corner bare.
    for (double x = -size.height; x < size.width; x += 16) {
      Path band;
      band.addLines(
          {{x, 0}, {x + 8, 0}, {x + 8 + size.height, size.height}, {x + size.height, size.height}});
      band.close();
      ctx.fill(band, Color::dynamic(Color::hex(0xE4E1EE), Color::hex(0x2E2C36)));
    }
  });
}

// A disc with a ring, three spokes and a centre gap erased out of it, and a spray of 180
// small pieces, each turned and faded: all of it one canvas.
View erasingCut() {
  return Canvas(
             [](GraphicsContext& ctx, Size size) {
               const double r = std::min(size.width, size.height) * 0.3;
               const Point c{size.width / 2, size.height / 2};
               // destinationOut takes away whatever its target already holds, so the disc and its
               // cuts get a layer of their own; drawn straight on the canvas, the cuts could reach
               // beyond the disc.
               ctx.drawLayer([&](GraphicsContext& layer) {
                 Path disc;
                 disc.addEllipse({c.x - r, c.y - r, 2 * r, 2 * r});
                 layer.fill(disc, Color::hex(0x2CA6F4));
                 layer.setBlendMode(BlendMode::destinationOut);
                 Path gap;
                 gap.addEllipse({c.x - r * 0.47, c.y - r * 0.47, r * 0.94, r * 0.94});
                 // Under destinationOut only the source's opacity counts, so black stands for
                 // "erase fully" and never shows.
                 layer.fill(gap, Color::black());
                 StrokeStyle line;
                 line.lineWidth = r * 0.13;
                 for (int i = 0; i < 3; ++i) {
                   // With y down, -pi/2 points up, so the spokes start at the top and follow at 30
                   // and 150 degrees.
                   const double a = -kPi / 2 + i * 2 * kPi / 3;
                   Path spoke;
                   spoke.moveTo({c.x + r * 0.47 * std::cos(a), c.y + r * 0.47 * std::sin(a)});
                   // Ending at 1.1 r carries the cut through the rim, and the extra 0.5 radians
                   // slants it.
                   spoke.lineTo(
                       {c.x + r * 1.1 * std::cos(a + 0.5), c.y + r * 1.1 * std::sin(a + 0.5)});
                   layer.stroke(spoke, Color::black(), line);
                 }
                 // Without going back to normal the centre would erase too. Its radius of 0.35 r
                 // inside the gap's 0.47 r leaves a clear ring 0.12 r wide, about 11.5 points at r
                 // = 96.
                 layer.setBlendMode(BlendMode::normal);
                 Path centre;
                 centre.addEllipse({c.x - r * 0.35, c.y - r * 0.35, r * 0.7, r * 0.7});
                 layer.fill(centre, Color::hex(0x2CA6F4));
               });
               const Color tones[] = {Color::hex(0x9C74F2), Color::hex(0xFFC53D),
                                      Color::hex(0xFF5A5F), Color::hex(0x7DB82F)};
               for (int i = 0; i < 180; ++i) {
                 const double a = i * 2.399963, d = 20 + 1.1 * i;  // a sunflower's spiral
                 // Transforms and opacity add up, so each piece saves and restores them. Moving
                 // comes first, then turning and scaling, which keeps both about the piece's own
                 // centre, the origin of its path.
                 ctx.save();
                 ctx.translateBy(c.x + d * std::cos(a), c.y + d * std::sin(a));
                 ctx.rotate(a * 3);
                 // Narrowing by a cosine looks like a piece turning in the air; a negative value,
                 // as at i = 4 (-0.94), mirrors it.
                 ctx.scaleBy(std::cos(i * 0.7), 1);
                 // 240.0 keeps the division fractional: opacity falls from 1 to about 0.25 at i =
                 // 179, where whole numbers would give 1 throughout.
                 ctx.setOpacity(1 - i / 240.0);
                 const Path piece = roundedRectPath({-5, -3, 10, 6}, CornerRadii::all(1.5),
                                                    RoundedCornerStyle::continuous);
                 ctx.fill(piece, tones[i % 4]);
                 ctx.restore();
               }
               // A symbol view at the centre and a caption, drawn by the same canvas.
               ctx.drawSymbol(0, c);
               const ResolvedText caption =
                   ctx.resolve("one canvas, 180 pieces", Font::system(13, FontWeight::semibold),
                               Color::dynamic(Color::hex(0x19171F), Color::hex(0xEDEBF2)));
               // The anchor puts the bottom middle of the text on the point, so the words stand 16
               // points clear of the lower edge.
               ctx.draw(caption, {c.x, size.height - 16}, UnitPoint::bottom());
             },
             {Symbol("star.fill").font(Font::system(28)).foregroundStyle(Color::white())})
      .background(stripes());
}

// A gradient shown only through a row of discs and a bar along the bottom.
View masked() {
  const View art =
      fill(Rectangle(),
           LinearGradient::of({Color::hex(0xFF5A5F), Color::hex(0x9C74F2), Color::hex(0x2CA6F4)},
                              UnitPoint::leading(), UnitPoint::trailing()));
  // The discs differ only in opacity, 1, 0.6 and 0.3, to show how strongly the art comes through a
  // partly clear mask.
  const View holes = HStack({.spacing = 12}, {fill(Circle(), Color::black()),
                                              fill(Circle(), Color::black().opacity(0.6)),
                                              fill(Circle(), Color::black().opacity(0.3))})
                         .padding(16);
  // The spacer takes the height the bar leaves, 54 of the 60 points given below, and so holds the
  // bar at the bottom.
  const View band =
      VStack({.spacing = 0}, {Spacer(), View(Color::black()).frame(std::nullopt, 6.0)});
  return VStack({.spacing = 16}, {art.modifier(mask(holes)).frame(std::nullopt, 120.0),
                                  art.modifier(mask(band)).frame(std::nullopt, 60.0)})
      .padding(20)
      .background(stripes());
}

View swatch(ShapeStyle style, std::string caption) {
  return VStack({.spacing = 6}, {fill(RoundedRectangle(14), std::move(style)).frame(120.0, 90.0),
                                 Text(std::move(caption)).font(Font::system(11))});
}

View gradients() {
  const std::vector<GradientStop> sunset{
      {Color::hex(0xFFC53D), 0}, {Color::hex(0xFF5A5F), 0.5}, {Color::hex(0x9C74F2), 1}};
  const Color brand = Color::hex(0xA08CF3);
  // The radial end of 60 is half the swatch's width, reached at its sides but passed in its
  // corners. The glow ends in its own hue at opacity 0, so it fades without a change of colour.
  // The angular turn runs a full circle from the top, where its last stop meets its first.
  return VStack({.spacing = 16},
                {HStack({.spacing = 16},
                        {swatch(LinearGradient{sunset, UnitPoint::top(), UnitPoint::bottom()},
                                "linear"),
                         swatch(RadialGradient{sunset, UnitPoint::center(), 0, 60}, "radial")}),
                 HStack({.spacing = 16},
                        {swatch(
                             EllipticalGradient{
                                 {{brand, 0}, {brand.opacity(0), 1}}, UnitPoint{0.5, 0.88}, 0, 0.5},
                             "elliptical glow"),
                         swatch(AngularGradient{sunset, UnitPoint::center(), -kPi / 2, 3 * kPi / 2},
                                "angular")})})
      .padding(20);
}

// The same little card plain, grey, darker, blurred, and clipped to a circle with hard and
// soft edges.
View effects() {
  const auto card = [] {
    return ZStack({fill(RoundedRectangle(12), Color::hex(0x2CA6F4)),
                   Text("Aa")
                       .font(Font::system(28, FontWeight::bold))
                       .foregroundStyle(Color::white())})
        .frame(80.0, 80.0);
  };
  const auto labelled = [](View v, std::string caption) {
    return VStack({.spacing = 6}, {std::move(v), Text(std::move(caption)).font(Font::system(11))});
  };
  return VStack({.spacing = 16},
                {HStack({.spacing = 16},
                        {labelled(card(), "plain"),
                         labelled(card().modifier(saturation(0)), "saturation 0"),
                         labelled(card().modifier(saturation(0.6)).modifier(brightness(-0.08)),
                                  "0.6, -0.08")}),
                 HStack({.spacing = 16},
                        {labelled(card().modifier(blur(1.2)), "blur 1.2"),
                         labelled(card().modifier(clipShape(Circle(), false)), "hard clip"),
                         labelled(card().clipShape(Circle()), "soft clip")})})
      .padding(20);
}

}  // namespace

// The header's comment repeats these names; change both together.
std::vector<SampleView> compositingSamples() {
  return {
      {"canvas-erasing-cut", {320, 320}, erasingCut},
      {"mask", {320, 260}, masked},
      {"gradients", {320, 290}, gradients},
      {"effects", {340, 290}, effects},
  };
}

}  // namespace ui::samples
