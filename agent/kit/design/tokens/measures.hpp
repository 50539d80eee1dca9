#pragma once

// The kit's fixed measures, in points: the spacing scale, the corner radii of its kinds
// of surface, the lip depth and border width of raised controls, and the smallest side
// of a touch target.
//
//   content.padding(MVSpace::m).background(fill(RoundedRectangle(MVRadius::card), ...))

namespace MarvaneDesign {

namespace MVSpace {
inline constexpr double xxs = 4;
inline constexpr double xs = 8;
inline constexpr double s = 12;
inline constexpr double m = 16;
inline constexpr double l = 24;
inline constexpr double xl = 32;
inline constexpr double xxl = 48;
}  // namespace MVSpace

namespace MVRadius {
inline constexpr double tag = 10;
inline constexpr double tile = 14;
inline constexpr double button = 16;
inline constexpr double choice = 20;
inline constexpr double card = 24;
inline constexpr double sheet = 32;
}  // namespace MVRadius

namespace MVDepth {
inline constexpr double lip = 4;
inline constexpr double border = 2;
}  // namespace MVDepth

inline constexpr double mvMinTouch = 44;

}  // namespace MarvaneDesign
