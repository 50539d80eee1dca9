#include "agent/ui/backends/samples/symbol_samples.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "agent/ui/backends/symbols.hpp"

namespace ui::backends {

namespace {

// Every symbol we draw, six to a row: each at 28 points, then at 13 in regular and bold
// weight, over its name, in cells of one size so that the sheet's height follows from the
// count.
constexpr double kSymbolCell = 60, kSymbolRowGap = 8;
ui::View symbolSheet() {
  const auto names = symbolNames();
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < names.size(); i += 6) {
    std::vector<ui::View> row;
    for (std::size_t j = i; j < std::min(i + 6, names.size()); ++j) {
      const std::string name(names[j]);
      const auto symbol = [&name](double size, ui::FontWeight weight = ui::FontWeight::regular) {
        return ui::Symbol(name).font(ui::Font::system(size, weight));
      };
      row.push_back(ui::VStack({.spacing = 4},
                               {ui::HStack({.spacing = 6}, {symbol(28), symbol(13),
                                                            symbol(13, ui::FontWeight::bold)}),
                                ui::Text(name).font(ui::Font::system(7))})
                        .frame(80.0, kSymbolCell, ui::Alignment::top()));
    }
    rows.push_back(ui::HStack({.spacing = 8}, std::move(row)));
  }
  return ui::VStack({.spacing = kSymbolRowGap}, std::move(rows)).padding(12);
}

ui::Size symbolSheetSize() {
  const double rows = std::ceil(static_cast<double>(symbolNames().size()) / 6);
  return {540, 24 + rows * kSymbolCell + (rows - 1) * kSymbolRowGap};
}

}  // namespace

std::vector<samples::SampleView> symbolSamples() {
  return {{"symbols", symbolSheetSize(), symbolSheet}};
}

}  // namespace ui::backends
