#pragma once

#include <optional>
#include <string>

namespace ui {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The framework's text styles; a custom font names one to scale with it.
enum class TextStyle {
  largeTitle,
  title,
  title2,
  title3,
  headline,
  subheadline,
  body,
  callout,
  footnote,
  caption,
  caption2
};

// The system face's designs: the standard one, or its rounded cut (set in the kit's
// rounded face on this desktop).
enum class FontDesign { standard, rounded };

// The point size of a text style at the standard text size of a desktop.
double pointSize(TextStyle style);

// A font as views ask for it: the system face or a named face, a size and weight, and
// the text style it scales with. Resolved faces are looked up by a TextMeasurer.
struct Font {
  std::string face;  // empty: the system face
  double size = 13;
  FontWeight weight = FontWeight::regular;
  std::optional<TextStyle> relativeTo;
  bool italic = false;                       // the face's italic, or the upright face slanted
  FontDesign design = FontDesign::standard;  // of the system face; a named face has its own
  friend bool operator==(const Font&, const Font&) = default;

  static Font system(double size, FontWeight weight = FontWeight::regular) {
    return {"", size, weight, std::nullopt, false};
  }
  static Font system(double size, FontWeight weight, FontDesign design) {
    return {"", size, weight, std::nullopt, false, design};
  }
  static Font style(TextStyle s);
  static Font custom(std::string face, double size,
                     std::optional<TextStyle> relativeTo = TextStyle::body) {
    return {std::move(face), size, FontWeight::regular, relativeTo, false};
  }
  Font withWeight(FontWeight w) const {
    Font f = *this;
    f.weight = w;
    return f;
  }
  // The font at the reader's text size (a factor, 1 the standard size): one that follows
  // a text style grows and shrinks with it, a fixed-size one keeps its size.
  Font scaled(double textScale) const {
    Font f = *this;
    if (relativeTo) f.size *= textScale;
    return f;
  }
  bool isSystem() const { return face.empty(); }
  Font italicized(bool on = true) const {
    Font f = *this;
    f.italic = on;
    return f;
  }
  // The font at `factor` of its size, as a text shrunk to fit is set.
  Font shrunk(double factor) const {
    Font f = *this;
    f.size *= factor;
    return f;
  }
};

}  // namespace ui
