/*
 * Gathers the drawings of the symbol families into one table, built on first use and kept from
 * then on. The lookup and the name list both read that table, so the pointers and views they hand
 * out stay valid while the program runs. The stroke scales and the placeholder do not depend on
 * it.
 */
#include "agent/ui/backends/symbols.hpp"

#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "agent/ui/backends/symbols_shapes.hpp"

namespace ui::backends {

namespace {

using SymbolTable = std::map<std::string, SymbolDrawing, std::less<>>;

// A name drawn twice, in one family or across two, throws instead of quietly keeping the first
// drawing.
SymbolTable buildSymbolTable() {
  namespace sd = symbol_drawing;
  SymbolTable table;
  for (const auto& family : {sd::arrowSymbols(), sd::markSymbols(), sd::deviceSymbols(),
                             sd::objectSymbols(), sd::livingSymbols()})
    for (const auto& entry : family)
      if (!table.emplace(std::string(entry.name), entry.draw()).second)
        throw std::logic_error("two drawings for the symbol " + std::string(entry.name));
  return table;
}

const SymbolTable& symbolTable() {
  static const SymbolTable table = buildSymbolTable();
  return table;
}

}  // namespace

const SymbolDrawing* findSymbol(std::string_view name) {
  const auto& table = symbolTable();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string_view> symbolNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, drawing] : symbolTable()) names.push_back(name);
  return names;
}

double symbolStrokeScale(FontWeight weight) {
  // From ultra-light to black, in the order of FontWeight.
  constexpr double kScales[] = {0.5, 0.62, 0.8, 1, 1.1, 1.22, 1.36, 1.5, 1.64};
  // The scales are indexed by the enum's value, so a weight added before black needs an entry
  // here.
  static_assert(std::size(kScales) == static_cast<std::size_t>(FontWeight::black) + 1);
  return kScales[static_cast<std::size_t>(weight)];
}

SymbolDrawing placeholderSymbol() {
  namespace sd = symbol_drawing;
  Path box;
  box.addRect({0.1, 0.1, 0.8, 0.8});
  return {{sd::stroke(box, 0.08), sd::stroke(sd::crossPath(), 0.06)}};
}

}  // namespace ui::backends
