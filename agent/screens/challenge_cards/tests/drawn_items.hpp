#pragma once

// What a test of the room reads from a frame's display list: each fill and stroke with its
// colour (a gradient's first stop) and its bounds in window points, and each text.

#include <string>
#include <variant>
#include <vector>

#include "agent/screens/ember/ember_environment.hpp"
#include "agent/ui/testing/harness.hpp"

namespace MarvaneChallengeCards::testing {

struct DrawnShape {
  std::string hex;  // the solid colour, or a gradient's first stop
  ui::Rect bounds;
};

inline std::string paintHex(const ui::Paint& p) {
  if (const auto c = ui::solidColor(p)) return c->hex();
  if (const auto* l = std::get_if<ui::ResolvedLinear>(&p)) return l->stops.at(0).color.hex();
  if (const auto* r = std::get_if<ui::ResolvedRadial>(&p)) return r->stops.at(0).color.hex();
  if (const auto* e = std::get_if<ui::ResolvedElliptical>(&p)) return e->stops.at(0).color.hex();
  return "gradient";
}

inline std::vector<DrawnShape> drawnFills(ui::Harness& h) {
  std::vector<DrawnShape> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      out.push_back({paintHex(fill->paint), fill->path.transformed(item.transform).bounds()});
  return out;
}

inline std::vector<DrawnShape> drawnStrokes(ui::Harness& h) {
  std::vector<DrawnShape> out;
  for (const auto& item : h.displayList())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
      out.push_back({paintHex(stroke->paint), stroke->path.transformed(item.transform).bounds()});
  return out;
}

inline std::size_t countHex(const std::vector<DrawnShape>& shapes, const std::string& hex) {
  std::size_t n = 0;
  for (const DrawnShape& s : shapes) n += s.hex == hex ? 1 : 0;
  return n;
}

// An environment whose mascot stills are 3 × 2 bitmaps (wider than tall, as the real ones), noting
// each still's name as it is asked for, so a test sees which stage a view shows.
struct EmberStills {
  std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>();
  ui::EnvironmentValues environment() const {
    ui::EnvironmentValues env;
    auto bitmap = std::make_shared<MarvaneMedia::Bitmap>();
    bitmap->width = 3;
    bitmap->height = 2;
    bitmap->bytesPerRow = 12;
    bitmap->pixels.assign(24, 255);
    env.set<MarvaneEmber::emberPictures>(
        [asked = asked, bitmap](const std::string& name) -> MarvaneMedia::SharedBitmap {
          asked->push_back(name);
          return bitmap;
        });
    return env;
  }
};

inline std::size_t imageCount(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList()) n += std::holds_alternative<ui::ImageItem>(item.content);
  return n;
}

}  // namespace MarvaneChallengeCards::testing
