#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/geometry.hpp"

namespace ui {

enum class TruncationMode { head, middle, tail };
enum class TextAlignment { leading, center, trailing };
enum class LayoutDirection { leftToRight, rightToLeft };
enum class TextCase { uppercase, lowercase };

// A stretch of a text set apart from the rest: bytes [start, start + length) in another
// font or colour. Runs are in order and do not overlap.
struct TextRun {
  std::size_t start = 0;
  std::size_t length = 0;
  std::optional<Font> font{};
  std::optional<RGBA> color{};
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// How a text is set beyond its font: extra space between characters and between lines
// (points), a case, digits of one width (so counters do not jitter), the paragraph
// direction, and runs in other fonts or colours.
struct TextStyling {
  double tracking = 0;
  double lineSpacing = 0;
  std::optional<TextCase> textCase{};
  bool monospacedDigits = false;
  LayoutDirection direction = LayoutDirection::leftToRight;
  std::vector<TextRun> runs{};
  friend bool operator==(const TextStyling&, const TextStyling&) = default;
};

// The runs of `runs` that fall in bytes [from, to), moved to start at `at`.
std::vector<TextRun> slicedRuns(const std::vector<TextRun>& runs, std::size_t from, std::size_t to,
                                std::size_t at = 0);

struct TextLayoutRequest {
  std::string_view text;
  Font font;
  std::optional<double> maxWidth;  // absent: lines break only at newlines; never infinite
  std::optional<int> maxLines;     // absent: as many as the text needs
  TruncationMode truncation = TruncationMode::tail;
  TextStyling styling{};
};

// One line as it is shown: its text (cased, with an ellipsis when truncated), its width,
// the distance of its baseline from the top of the text, and its runs, counted in the
// line's own text.
struct TextLine {
  std::string text;
  double width = 0;
  double baseline = 0;
  std::vector<TextRun> runs{};
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Size size;  // widest line, and the lines' total height
  double lineHeight = 0;
  bool truncated = false;
};

// Breaks and measures text. The real one shapes with the desktop's text stack; tests use
// a fixed-metrics one so that frames are the same on every machine. A measurer is
// called only from the thread that lays out, and must give equal answers to equal
// requests.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextLayout layout(const TextLayoutRequest& request) const = 0;
  // The size a named symbol takes when drawn in a font (symbols scale with the text
  // beside them).
  virtual Size symbolSize(std::string_view name, const Font& font) const = 0;
};

}  // namespace ui
