/*
 * Reads filled shapes and symbols back from what a harness has drawn. The fill helpers start from
 * one view, found by its test id and position, while the symbol helpers search the whole window.
 * Both colour lookups take the first match and return an empty string when there is none.
 */
#include "agent/screens/urge/tests/urge_fixture.hpp"

#include <variant>

namespace MarvaneUrge::urge_testing {

std::vector<Filled> fills(ui::Harness& h, const std::string& id, std::size_t n) {
  std::vector<Filled> out;
  for (const ui::DisplayItem* item : h.get(ui::Query::testId(id, n)).drawn())
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) {
      // A paint that is not one solid colour still yields an entry with its bounds, but with an
      // empty hex.
      const auto colour = ui::solidColor(fill->paint);
      out.push_back({fill->path.transformed(item->transform).bounds(),
                     colour ? colour->hex() : std::string()});
    }
  return out;
}

std::string fillHex(ui::Harness& h, const std::string& id, std::size_t n) {
  const auto all = fills(h, id, n);
  return all.empty() ? std::string() : all.front().hex;
}

std::vector<ui::SymbolItem> symbols(ui::Harness& h) {
  std::vector<ui::SymbolItem> out;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* symbol = std::get_if<ui::SymbolItem>(&item.content)) out.push_back(*symbol);
  return out;
}

std::string symbolHex(ui::Harness& h, const std::string& name) {
  for (const ui::SymbolItem& symbol : symbols(h))
    if (symbol.name == name) return symbol.color.hex();
  return "";
}

}  // namespace MarvaneUrge::urge_testing
