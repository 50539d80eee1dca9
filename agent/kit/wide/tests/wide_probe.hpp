#pragma once

// What a wide control's frame draws, read for its tests, and the harness they show it in.

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign::probe {

// The view in a window of `window`, given all of it and laid out from its top-leading corner,
// after one update.
inline std::unique_ptr<ui::Harness> showTopLeading(ui::testkit::Fixture& f, ui::View v,
                                                   ui::Size window,
                                                   ui::EnvironmentValues env = {}) {
  auto h = std::make_unique<ui::Harness>(v.frame({.maxWidth = ui::infinity,
                                                  .maxHeight = ui::infinity,
                                                  .alignment = ui::Alignment::topLeading()}),
                                         f.options(window, env));
  h->update();
  return h;
}

// Each fill drawn, with the opacity of the groups around it.
inline std::vector<std::pair<ui::Rect, double>> fills(ui::Harness& h) {
  std::vector<std::pair<ui::Rect, double>> out;
  std::vector<double> alpha{1};
  for (const auto& item : h.displayList()) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      alpha.push_back(alpha.back() * g->opacity);
    if (std::holds_alternative<ui::EndGroup>(item.content)) alpha.pop_back();
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      out.emplace_back(f->path.bounds(), alpha.back() * ui::solidColor(f->paint)->alpha);
  }
  return out;
}

inline const ui::TextItem* firstText(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content)) return t;
  return nullptr;
}

// Whether the symbol `name` is drawn outside any transparent group.
inline bool symbolShown(ui::Harness& h, const std::string& name) {
  std::vector<double> alpha{1};
  for (const auto& item : h.displayList()) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      alpha.push_back(alpha.back() * g->opacity);
    if (std::holds_alternative<ui::EndGroup>(item.content)) alpha.pop_back();
    if (const auto* s = std::get_if<ui::SymbolItem>(&item.content); s && s->name == name)
      return alpha.back() > 0.5;
  }
  return false;
}

}  // namespace MarvaneDesign::probe
