#pragma once

// A caption followed by the platforms an app runs on, each a small line glyph and its name:
//
//   ui::View(MVPlatformMarks{.caption = "Also on",
//                            .platforms = {MVPlatformMarks::Platform::android,
//                                          MVPlatformMarks::Platform::iphone}})
//   MVPlatformMarks::platform("mac")     // Platform::mac; "Mac" gives none
//
// Android, Windows and Chrome are drawn as strokes on a 24-unit grid, iPhone and Mac as the
// system's symbols. Read as one element: the caption, a colon and the names.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPlatformMarks {
  enum class Platform { android, iphone, mac, windows, chrome };
  static constexpr std::array<Platform, 5> allCases{
      Platform::android, Platform::iphone, Platform::mac, Platform::windows, Platform::chrome};
  static std::string_view rawValue(Platform p);
  static std::string_view name(Platform p);
  // An exact, case-sensitive match of a raw value.
  static std::optional<Platform> platform(std::string_view raw);

  std::string caption;
  std::vector<Platform> platforms;

  // What assistive technologies read.
  std::string spoken() const;
  ui::View body(ui::Context& ctx) const;
};

// The shapes of the drawn glyphs, each in the largest square of the rectangle it is given.
ui::Path androidHeadPath(const ui::Rect& r);
ui::Path windowsPanesPath(const ui::Rect& r);
ui::Path chromeMarkPath(const ui::Rect& r);

// The stroke of a glyph drawn in a square of `side`: two grid units wide, round.
ui::StrokeStyle glyphStroke(double side);

// One platform's glyph, filling the space it is given, in the current foreground style.
struct MVPlatformGlyph {
  MVPlatformMarks::Platform platform;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
