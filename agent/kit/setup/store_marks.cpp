/*
 * Holds the vector art of the store marks and paints it on a canvas. MVStoreMark::body() fetches
 * the platform's pieces and fills them one after another, scaled from their 24-unit box, each in
 * its own colour or all in one ink. The art is built once and shared by reference, so redrawing
 * does not parse the paths again.
 */
#include "agent/kit/setup/store_marks.hpp"

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/setup_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace MVStoreMarkArt {

namespace {

// A play triangle pointing right, in four facets.
std::vector<Piece> android() {
  // The list order is the painting order and shows where pieces overlap: yellow reaches over green
  // at (14.6, 8.5), and red over yellow at (14.6, 15.5).
  return {
      {svgPath("M1.9 0.9C1.5 1.3 1.2 1.9 1.2 2.7V21.3C1.2 22.1 1.5 22.7 1.9 23.1L12.5 12Z"),
       MVSetupColor::androidBlue},
      {svgPath("M2.5 0.3C3.1 -0.1 3.9 -0.1 4.8 0.4L16.8 7.3L12.5 11.1L2.5 0.3Z"),
       MVSetupColor::androidGreen},
      {svgPath("M14.6 8.5L16.8 7.3L20.9 9.7C22.4 10.6 22.4 13.4 20.9 14.3L16.8 16.7L14.6 15.5L17.8 "
               "12Z"),
       MVSetupColor::androidYellow},
      {svgPath("M2.5 23.7L12.5 13.1L16.8 16.9L4.8 23.6C3.9 24.1 3.1 24.1 2.5 23.7Z"),
       MVSetupColor::androidRed},
  };
}

// A letter A of bars with rounded ends: the crossing legs, the crossbar and the left leg's
// foot below it.
std::vector<Piece> iPhone() {
  return {
      {svgPath("M8.43 3.28L18.73 21.08A1.35 1.35 0 0 0 21.07 19.72L10.77 1.92A1.35 1.35 0 0 0 8.43 "
               "3.28Z M13.23 1.92L7.43 11.92A1.35 1.35 0 0 0 9.77 13.28L15.57 3.28A1.35 1.35 0 0 0 "
               "13.23 1.92Z M1.35 17.55L22.65 17.55A1.35 1.35 0 0 0 22.65 14.85L1.35 14.85A1.35 "
               "1.35 0 0 0 1.35 17.55Z M5.13 18.62L3.33 21.72A1.35 1.35 0 0 0 5.67 23.08L7.47 "
               "19.98A1.35 1.35 0 0 0 5.13 18.62Z"),
       MVSetupColor::iPhoneStore}};
}

std::vector<Piece> windows() {
  // Four squares of 9 with a gap of 1 (2.5 + 9 = 11.5, the next starts at 12.5), which leaves a
  // margin of 2.5 all round.
  return {{svgPath("M2.5 2.5h9v9h-9z M12.5 2.5h9v9h-9z M2.5 12.5h9v9h-9z M12.5 12.5h9v9h-9z"),
           MVSetupColor::windowsStore}};
}

}  // namespace

const std::vector<Piece>& pieces(MVStoreMark::Platform platform) {
  // Function-local statics: made once, safely even when first uses race.
  switch (platform) {
    case MVStoreMark::Platform::android: {
      static const std::vector<Piece> art = android();
      return art;
    }
    case MVStoreMark::Platform::iPhone: {
      static const std::vector<Piece> art = iPhone();
      return art;
    }
    // Leaves the switch instead of returning inside it, so every path returns something; a value
    // outside the enum gets this art too.
    case MVStoreMark::Platform::windows:
      break;
  }
  static const std::vector<Piece> art = windows();
  return art;
}

}  // namespace MVStoreMarkArt

ui::View MVStoreMark::body(ui::Context&) const {
  return ui::Canvas([platform = platform, live = live](ui::GraphicsContext& ctx, ui::Size area) {
           // The width alone sets the scale because the frame below is square; at size 19 it is 19
           // / 24 ≈ 0.79.
           const double s = area.width / 24;
           const ui::ShapeStyle ink =
               ctx.environment().foregroundStyle.value_or(ui::EnvironmentValues::primaryLabel());
           for (const auto& piece : MVStoreMarkArt::pieces(platform))
             ctx.fill(piece.path.transformed(ui::Transform::scale(s, s)),
                      live ? ui::Shading(piece.colour) : ui::Shading(ink));
         })
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
