/*
 * Encodes a text with libqrencode into a grid of dark and light modules and paints that grid as
 * squares on a white rounded plate. An MVQRCode made from text runs make() in its constructor, so
 * body() only draws a grid it already holds. The Canvas closure keeps its own copy of that grid
 * and asks qrPlacement() where it lands.
 */
#include "agent/kit/setup/qr_code.hpp"

#include <qrencode.h>

#include <cmath>
#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/setup_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

struct QRcodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::optional<MVQRModules> MVQRModules::make(std::string_view text) {
  // Raw bytes (8-bit mode), so the code carries the text's UTF-8 exactly; version 0 lets the
  // encoder pick the smallest symbol that holds it.
  std::unique_ptr<QRcode, QRcodeFree> code(
      QRcode_encodeData(static_cast<int>(text.size()),
                        reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M));
  if (!code || code->width < 1) return std::nullopt;
  const int symbol = code->width;
  MVQRModules grid;
  // The light margin goes on both sides: a 21-module symbol gives 21 + 2 * 2 = 25.
  grid.count = symbol + 2 * kMargin;
  grid.bits.assign(static_cast<std::size_t>(grid.count) * static_cast<std::size_t>(grid.count),
                   false);
  // Bit 0 of each libqrencode byte is the module's colour; the other bits describe its role and
  // are masked off.
  for (int r = 0; r < symbol; ++r)
    for (int c = 0; c < symbol; ++c)
      if (code->data[r * symbol + c] & 1)
        grid.bits[static_cast<std::size_t>((r + kMargin) * grid.count + c + kMargin)] = true;
  return grid;
}

MVQRPlacement qrPlacement(double side, int count) {
  // Side 108 and count 33 give floor(100 / 33) = 3, then (108 - 99) / 2 = 4.5, rounded to 5.
  const double cell = std::max(1.0, std::floor((side - 8) / count));
  return {cell, std::round((side - count * cell) / 2)};  // halves away from zero
}

ui::View MVQRCode::body(ui::Context&) const {
  const auto plate = ui::RoundedRectangle(10);
  ui::View drawing = ui::Canvas([grid = modules](ui::GraphicsContext& ctx, ui::Size area) {
    // Without a grid the plate stays blank but keeps its label.
    if (!grid) return;
    const MVQRPlacement at = qrPlacement(area.width, grid->count);
    const double y0 = std::round((area.height - grid->count * at.cell) / 2);
    ui::Path path;
    for (int r = 0; r < grid->count; ++r)
      for (int c = 0; c < grid->count; ++c)
        if (grid->dark(r, c))
          path.addRect({at.origin + c * at.cell, y0 + r * at.cell, at.cell, at.cell});
    ctx.fill(path, MVSetupColor::qrInk);  // one path, one fill
  });
  return drawing.frame(size, size)
      .background(ui::fill(plate, ui::Color::white()))
      .overlay(ui::strokeBorder(plate, MVColor::line, 1))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::image);
}

}  // namespace MarvaneDesign
