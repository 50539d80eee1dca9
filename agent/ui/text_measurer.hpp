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

// Where lines of `alignment` stand seen from the left: leading is the right side in a
// right-to-left layout.
constexpr TextAlignment visualAlignment(TextAlignment alignment, LayoutDirection direction) {
  if (direction != LayoutDirection::rightToLeft || alignment == TextAlignment::center)
    return alignment;
  return alignment == TextAlignment::leading ? TextAlignment::trailing : TextAlignment::leading;
}
enum class TextCase { uppercase, lowercase };
// Which way a numeric text's figures change (text_modifiers.hpp).
enum class NumericDirection : bool { countingUp, countingDown };

// A stretch of a text set apart from the rest: bytes [start, start + length) in another
// font or colour, underlined (in its own colour when it has one), on a background, with
// digits of one width, in a language (a BCP 47 tag, so that it shapes as that language
// writes: Serbian Cyrillic, the Chinese and Japanese forms of a character), or a link to
// an address. Runs are in order and do not overlap.
struct TextRun {
  std::size_t start = 0;
  std::size_t length = 0;
  std::optional<Font> font{};
  std::optional<RGBA> color{};
  bool underline = false;
  std::optional<RGBA> underlineColor{};
  std::optional<RGBA> background{};
  bool monospacedDigits = false;
  std::string language{};
  std::string link{};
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
  bool underline = false;  // the whole text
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

// Where a word of a line sits: bytes [start, start + length) of the line's text, from `x`
// to `x + width` points along the line (from the line's left end). A word is a stretch
// without spaces; an ellipsis that cuts a line belongs to the word it touches.
struct TextWordBox {
  std::size_t start = 0;
  std::size_t length = 0;
  double x = 0;
  double width = 0;
  friend bool operator==(const TextWordBox&, const TextWordBox&) = default;
};

// One line as it is shown: its text (cased, with an ellipsis when truncated), its width,
// the distance of its baseline from the top of the text, its runs, counted in the
// line's own text, and its words. `start` and `length` are the bytes of the request's
// text the line sets (without the spaces and the line break it ends in), so that an
// editor can find a caret's line; a cut last line reaches to the text's end.
struct TextLine {
  std::string text;
  double width = 0;
  double baseline = 0;
  std::vector<TextRun> runs{};
  std::vector<TextWordBox> words{};
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Size size;  // widest line, and the lines' total height
  double lineHeight = 0;
  bool truncated = false;
};

// A word of a laid-out text: its text as shown, its rectangle from the text's top-left
// corner (the line's height, starting a line's distance above the line's baseline), the
// line it is on and its place among all the words, both counted from 0.
struct PlacedWord {
  std::string text;
  Rect rect;
  int line = 0;
  int index = 0;
  friend bool operator==(const PlacedWord&, const PlacedWord&) = default;
};
std::vector<PlacedWord> placedWords(const TextLayout& layout);

// The words of `text` (stretches without spaces or newlines), as byte ranges
// [start, start + length), for measurers to place.
std::vector<std::pair<std::size_t, std::size_t>> wordRanges(std::string_view text);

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
  // The width of `text` set on one line as it stands, the spaces at its ends included:
  // where a caret after it goes.
  virtual double advance(std::string_view text, const Font& font,
                         const TextStyling& styling) const = 0;
  // Whether the face of `font` is present (the system face always is); a missing one is
  // set in a fallback face.
  virtual bool hasFace(const Font& font) const = 0;
  // The height of a line as the face sets it at the font's size: its horizontal header's
  // ascender, less its descender, plus its line gap. None when the face is missing.
  virtual std::optional<double> naturalLineHeight(const Font& font) const = 0;
};

}  // namespace ui
