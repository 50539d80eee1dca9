/*
 * Reads colours, opacities and outlines back out of a harness's display list, so tests can check
 * what was drawn without comparing pixels. Each function walks the list in drawing order and looks
 * only at items with a plain colour; other paints are passed over. Painted and strokeBoxes stay at
 * the top level of the list, while fillOpacities also looks inside the pictures that sprites
 * stamp.
 */
#include "agent/screens/garden/tests/painted.hpp"

#include <variant>

namespace MarvaneGarden::testkit {

namespace {

const ui::RGBA* plainPaint(const ui::Paint& paint) { return std::get_if<ui::RGBA>(&paint); }

// A prefix match, so "#RRGGBB" still matches when hex() adds alpha digits; a null colour never
// matches.
bool isColour(const ui::RGBA* c, std::string_view hex) { return c && c->hex().starts_with(hex); }

}  // namespace

Painted::Painted(ui::Harness& h) {
  for (const auto& item : h.displayList()) {
    if (const auto* f = std::get_if<ui::FillItem>(&item.content)) {
      if (const auto* c = plainPaint(f->paint)) fills.insert(c->hex().substr(0, 7));
    } else if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) {
      if (const auto* c = plainPaint(s->paint)) strokes.insert(c->hex().substr(0, 7));
    }
  }
}

std::vector<double> fillOpacities(ui::Harness& h, std::string_view hex) {
  std::vector<double> found;
  // The bottom 1 stands for no group and keeps back() valid. Each entry is already a product: a
  // 0.5 group inside another 0.5 group pushes 0.25.
  std::vector<double> groups{1};
  for (const auto& item : h.displayList()) {
    if (const auto* open = std::get_if<ui::BeginGroup>(&item.content)) {
      groups.push_back(groups.back() * open->opacity);
    } else if (std::holds_alternative<ui::EndGroup>(item.content)) {
      groups.pop_back();
    } else if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const auto* c = plainPaint(fill->paint);
      if (isColour(c, hex)) found.push_back(groups.back() * c->alpha);
    } else if (const auto* stamps = std::get_if<ui::SpriteItem>(&item.content)) {
      for (const ui::Sprite& s : *stamps->sprites) {
        for (const auto& drawn : *(*stamps->pictures)[s.picture].items) {
          const auto* inPicture = std::get_if<ui::FillItem>(&drawn.content);
          const auto* c = inPicture ? plainPaint(inPicture->paint) : nullptr;
          if (isColour(c, hex)) found.push_back(groups.back() * s.opacity * c->alpha);
        }
      }
    }
  }
  return found;
}

std::vector<ui::Rect> strokeBoxes(ui::Harness& h, std::string_view hex) {
  std::vector<ui::Rect> boxes;
  for (const auto& item : h.displayList()) {
    const auto* s = std::get_if<ui::StrokeItem>(&item.content);
    if (s && isColour(plainPaint(s->paint), hex)) {
      // These are the bounds of the path itself; the line's width is not added.
      boxes.push_back(s->path.transformed(item.transform).bounds());
    }
  }
  return boxes;
}

}  // namespace MarvaneGarden::testkit
