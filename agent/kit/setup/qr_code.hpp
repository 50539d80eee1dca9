#pragma once

// A text shown as a scannable QR code on a white plate: the grid of modules is made once,
// when the view value is made, and drawn as whole-point squares.
//
//   ui::View(MVQRCode("https://example.com/get", "Scan to get the app", 108))
//   auto grid = MVQRModules::make("https://example.com/get");   // none when it cannot be made
//
// The plate stays white and the modules #19171F in both appearances.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVQRModules {
  int count = 0;           // modules per side, at least 1
  std::vector<bool> bits;  // count × count, row-major from the top left; true is dark

  // The UTF-8 bytes of `text` at error correction level M, with a light margin of
  // kMargin modules; none when the text cannot be encoded (too long for any version).
  static std::optional<MVQRModules> make(std::string_view text);

  static constexpr int kMargin = 2;
  bool dark(int row, int column) const {
    return bits[static_cast<std::size_t>(row) * static_cast<std::size_t>(count) +
                static_cast<std::size_t>(column)];
  }
  friend bool operator==(const MVQRModules&, const MVQRModules&) = default;
};

// Where the grid lands in a square of side `side`: the module side (whole points, at least
// 1) and the origin on both axes, so at least 4 points of plate show on each side.
struct MVQRPlacement {
  double cell = 1;
  double origin = 0;
};
MVQRPlacement qrPlacement(double side, int count);

struct MVQRCode {
  double size = 108;
  std::string label;
  std::optional<MVQRModules> modules;

  MVQRCode(std::string_view text, std::string label, double size)
      : size(size), label(std::move(label)), modules(MVQRModules::make(text)) {}
  MVQRCode(std::optional<MVQRModules> modules, std::string label, double size)
      : size(size), label(std::move(label)), modules(std::move(modules)) {}

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
