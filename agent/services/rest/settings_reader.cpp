#include "agent/services/rest/settings_reader.hpp"

#include <vector>

namespace MarvaneRest::SettingsReader {

namespace {

using platform::a11y::Element;
using platform::a11y::Role;

// A text an element shows: its text value, else its name.
std::string shownText(const Element& element) {
  const auto value = element->value();
  if (const auto* text = std::get_if<std::string>(&value); text && !text->empty()) return *text;
  return element->name();
}

class Walk {
 public:
  void sidebar(const Element& element, bool selected) {
    if (budget_ <= 0) return;
    --budget_;
    const bool counts = selected || element->selected();
    const auto role = element->role();
    if (role == Role::textField) {
      const auto value = element->value();
      if (const auto* text = std::get_if<std::string>(&value); text && !text->empty())
        out.searching = true;
    }
    if (role == Role::staticText) {
      // Rows are named by their identifier, or by their label where the program gives none.
      auto row = element->identifier();
      if (row.empty()) row = shownText(element);
      if (!row.empty()) {
        out.sidebar.insert(row);
        if (counts && !out.reading.pane) out.reading.pane = row;
      }
    }
    for (const auto& child : element->children()) sidebar(child, counts);
  }

  void page(const Element& element) {
    if (budget_ <= 0) return;
    --budget_;
    if (const auto id = element->identifier(); !id.empty()) {
      out.reading.ids.insert(id);
      const auto value = element->value();
      if (const auto* number = std::get_if<double>(&value); number && *number == 0)
        out.reading.off.insert(id);
    }
    if (element->role() == Role::staticText)
      if (const auto text = shownText(element); !text.empty()) out.reading.texts.insert(text);
    for (const auto& child : element->children()) page(child);
  }

  Read out;

 private:
  int budget_ = walkBudget;
};

}  // namespace

Element find(const Element& element, Role role, int depth) {
  if (!element) return nullptr;
  if (element->role() == role) return element;
  if (depth <= 0) return nullptr;
  for (const auto& child : element->children())
    if (auto found = find(child, role, depth - 1)) return found;
  return nullptr;
}

std::optional<ui::Rect> frame(const Element& element) {
  const auto rect = element ? element->frame() : std::nullopt;
  if (!rect || !(rect->width > 0) || !(rect->height > 0)) return std::nullopt;
  return ui::Rect(rect->x, rect->y, rect->width, rect->height);
}

std::optional<Read> read(const Element& window) {
  const auto split = find(window, Role::splitGroup, splitDepth);
  if (!split) return std::nullopt;
  const auto children = split->children();
  std::size_t splitter = 0;
  while (splitter < children.size() && children[splitter]->role() != Role::splitter) ++splitter;
  // A toolkit's split pane may show no divider of its own: its first pane is then the sidebar.
  std::size_t pageStart = splitter + 1;
  if (splitter == children.size()) {
    if (children.size() < 2) return std::nullopt;
    splitter = 1;
    pageStart = 1;
  }

  Walk walk;
  for (std::size_t i = 0; i < splitter; ++i) walk.sidebar(children[i], false);
  for (std::size_t i = pageStart; i < children.size(); ++i) walk.page(children[i]);
  for (const auto& child : window->children())
    if (child->role() == Role::dialog) walk.page(child);  // sheets over the window

  if (pageStart < children.size()) {
    const auto pageRect = frame(children.back());
    const auto sideRect = frame(children.front());
    if (pageRect && sideRect && sideRect->width > 0 && sideRect->maxX() > pageRect->minX() &&
        sideRect->maxX() < pageRect->maxX() - 100) {
      walk.out.pageFrame = ui::Rect(sideRect->maxX(), pageRect->minY(),
                                    pageRect->maxX() - sideRect->maxX(), pageRect->height);
    } else {
      walk.out.pageFrame = pageRect;
    }
  }
  return std::move(walk.out);
}

}  // namespace MarvaneRest::SettingsReader
