#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/font.hpp"
#include "agent/ui/geometry.hpp"

namespace ui {

enum class TruncationMode { head, middle, tail };
enum class TextAlignment { leading, center, trailing };

struct TextLayoutRequest {
  std::string_view text;
  Font font;
  std::optional<double> maxWidth;  // absent: lines break only at newlines; never infinite
  std::optional<int> maxLines;     // absent: as many as the text needs
  TruncationMode truncation = TruncationMode::tail;
};

// One line as it is shown: its text (with an ellipsis when truncated), its width and the
// distance of its baseline from the top of the text.
struct TextLine {
  std::string text;
  double width = 0;
  double baseline = 0;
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
