#include "agent/kit/wide/wide_line_box.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

double MVLineBox::naturalFactor(const std::string& face) {
  const bool fredoka =
      face == faceName(MVFace::fredokaSemiBold) || face == faceName(MVFace::fredokaBold);
  return fredoka ? 1.21 : 1.364;
}

namespace {

struct LineBoxed {
  ui::View text;
  MVLineBox box;

  ui::View body(ui::Context& ctx) const {
    const ui::Font font = mvFont(box.face, box.size, box.relativeTo);
    ui::View v = text.font(font);
    if (!box.line) return v;
    // The text size setting scales the extra room as it scales the face.
    const double scale = ctx.environment().textScale;
    const double natural = box.natural.value_or(MVLineBox::naturalFactor(box.face));
    const double extra = std::max(0.0, (*box.line - natural) * box.size * scale);
    return v.lineSpacing(extra).padding(ui::Edges::vertical(), extra / 2);
  }
};

}  // namespace

ui::View mvLineBox(ui::View text, const MVLineBox& box) {
  return ui::View(LineBoxed{std::move(text), box});
}

}  // namespace MarvaneDesign
