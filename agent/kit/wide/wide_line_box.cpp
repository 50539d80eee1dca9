/*
 * Converts a line height given as a factor of the font size into line spacing and end padding. The
 * public functions wrap text in small views, because the text scale and the language come from the
 * environment and are known only when body runs. The faced form picks its face there and then
 * passes through the plain form, so both use the same arithmetic in room.
 */
#include "agent/kit/wide/wide_line_box.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

std::string weightFace(MVWeight weight) {
  switch (weight) {
    case MVWeight::bold:
      return faceName(MVFace::nunitoBold);
    case MVWeight::extraBold:
      return faceName(MVFace::nunitoExtraBold);
    case MVWeight::black:
      break;
  }
  return faceName(MVFace::nunitoBlack);
}

// Matches the exact names of two Fredoka cuts; any other face, an unknown one included, gets
// 1.364.
double MVLineBox::naturalFactor(const std::string& face) {
  const bool fredoka =
      face == faceName(MVFace::fredokaSemiBold) || face == faceName(MVFace::fredokaBold);
  return fredoka ? 1.21 : 1.364;
}

MVLineBox MVLineBox::weighted(MVWeight weight, double size, std::optional<double> line,
                              ui::TextStyle relativeTo) {
  return {.face = weightFace(weight),
          .size = size,
          .relativeTo = relativeTo,
          .line = line,
          .natural = 1.364};
}

MVLineBox::Room MVLineBox::room(double scale) const {
  if (!line) return {};
  const double own = natural.value_or(naturalFactor(face));
  const double extra = (*line - own) * size * scale;
  // A line, size or scale that is no number asks for no room rather than a NaN frame.
  if (!std::isfinite(extra)) return {};
  return {.lineSpacing = std::max(0.0, extra), .endPadding = extra / 2};
}

namespace {

struct LineBoxed {
  ui::View text;
  MVLineBox box;

  ui::View body(ui::Context& ctx) const {
    ui::View v = text.font(mvFont(box.face, box.size, box.relativeTo));
    // Without a line only the font is applied, with no spacing or padding.
    if (!box.line) return v;
    // The text size setting scales the room as it scales the face.
    const MVLineBox::Room room = box.room(ctx.environment().textScale);
    return v.lineSpacing(room.lineSpacing).padding(ui::Edges::vertical(), room.endPadding);
  }
};

struct FacedLineBoxed {
  ui::View text;
  MVFacedLine box;

  ui::View body(ui::Context& ctx) const {
    // The natural factor stays unset, so room derives it from whichever face the language yields.
    return mvLineBox(text, {.face = MVFonts::display(ctx.environment().get<appLanguage>()),
                            .size = box.size,
                            .relativeTo = box.relativeTo,
                            .line = box.line});
  }
};

}  // namespace

ui::View mvLineBox(ui::View text, const MVLineBox& box) {
  return ui::View(LineBoxed{std::move(text), box});
}

ui::View mvLineBoxFaced(ui::View text, const MVFacedLine& box) {
  return ui::View(FacedLineBoxed{std::move(text), box});
}

ui::Font mvWeighted(MVWeight weight, double size, ui::TextStyle relativeTo) {
  return mvFont(weightFace(weight), size, relativeTo);
}

ui::Font mvDisplay(std::string_view language, double size, ui::TextStyle relativeTo) {
  return mvFont(MVFonts::display(language), size, relativeTo);
}

ui::View mvTrimBottom(ui::View view, double amount) {
  return view.padding(ui::Edges::only(ui::Edge::bottom), -amount);
}

}  // namespace MarvaneDesign
