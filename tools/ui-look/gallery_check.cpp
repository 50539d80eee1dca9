/*
 * Finds what is wrong with a drawn sample and tells it as sentences; an empty list means no fault
 * was found. The sample is first drawn into a display list, which is walked in order with a stack
 * of groups, so that each text is judged under the clips and opacity around it. Lines of text are
 * checked against their own text frame and, where they show, against the sample's frame. A list
 * that paints something is then rendered, and the picture must hold some ink.
 */
#include "tools/ui-look/gallery_check.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>

#include "tools/ui-look/sample_drawing.hpp"

namespace ui_look {

namespace {

// Half a point either way is rounding, not overflow.
constexpr double kSlack = 0.5;

// The smallest upright rectangle holding `r` once `t` maps it.
ui::Rect boundsAfter(const ui::Transform& t, const ui::Rect& r) {
  // All four corners are mapped because a rotation can make any of them the outermost: a 10 by 4
  // box turned a quarter becomes 4 by 10.
  const ui::Point corners[] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
                               t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()})};
  // Starting from a mapped corner keeps the origin from stretching the result when the box lies
  // elsewhere.
  ui::Rect out(corners[0], {0, 0});
  for (const ui::Point& p : corners) out = out.unionWith(ui::Rect(p, {0, 0}));
  return out;
}

std::optional<ui::Rect> overlap(const ui::Rect& a, const ui::Rect& b) {
  const double x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
  const double y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
  // Boxes that only touch share nothing: spans 0 to 10 and 10 to 20 give x0 = x1 = 10.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return ui::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Where one group's content may show: cut by the clips around it, faded by their opacity.
struct Visible {
  std::optional<ui::Rect> clip;  // absent: no clip so far
  double opacity = 1;
  // Needs its own flag, since an absent clip means unbounded and cannot stand for nothing left.
  bool empty = false;  // a clip that leaves nothing
};

bool paintsNothing(const ui::DisplayList& list) {
  // An empty list passes this test too, so it counts as painting nothing.
  return std::all_of(list.begin(), list.end(), [](const ui::DisplayItem& item) {
    return std::holds_alternative<ui::BeginGroup>(item.content) ||
           std::holds_alternative<ui::EndGroup>(item.content);
  });
}

std::string quoted(const std::string& words) { return "\"" + words + "\""; }

// The line's box in the item's own points: its alignment inside the text's frame, from the top
// of the text to the line's baseline.
ui::Rect lineBox(const ui::TextItem& text, const ui::TextLine& line) {
  // Leading text keeps this x. In a frame 100 wide, a line of 60 starts 20 further in when centred
  // and 40 when trailing; a centred line of 120 starts 10 before the frame.
  double x = text.origin.x;
  if (text.alignment == ui::TextAlignment::center) x += (text.width - line.width) / 2;
  if (text.alignment == ui::TextAlignment::trailing) x += text.width - line.width;
  return {x, text.origin.y, line.width, line.baseline};
}

void checkWords(const ui::TextItem& text, const ui::DisplayItem& item, const Visible& visible,
                const ui::Size& frame, std::vector<std::string>& faults) {
  for (const ui::TextLine& line : text.lines) {
    // Both widths are in the item's own points, so neither transform nor clip matters here. In a
    // frame 100 wide, 100.5 passes and 100.6 is a fault.
    if (line.width > text.width + kSlack) {
      std::ostringstream out;
      out << "words " << quoted(line.text) << " are drawn " << line.width
          << " points wide in a frame " << text.width << " wide";
      faults.push_back(out.str());
    }
    const ui::Rect drawn = boundsAfter(item.transform, lineBox(text, line));
    const auto shown = visible.clip ? overlap(drawn, *visible.clip) : std::optional(drawn);
    // A line wholly clipped away cannot spill out of the sample. For one partly clipped, only the
    // part left is measured.
    if (!shown) continue;
    if (shown->minX() < -kSlack || shown->minY() < -kSlack ||
        shown->maxX() > frame.width + kSlack || shown->maxY() > frame.height + kSlack) {
      std::ostringstream out;
      out << "words " << quoted(line.text) << " are drawn at (" << shown->minX() << ", "
          << shown->minY() << ")-(" << shown->maxX() << ", " << shown->maxY()
          << "), outside the sample's frame " << frame.width << "x" << frame.height;
      faults.push_back(out.str());
    }
  }
}

}  // namespace

std::vector<std::string> drawingFaults(const ui::samples::SampleView& sample,
                                       const ui::DisplayList& list) {
  std::vector<std::string> faults;
  if (paintsNothing(list)) {
    faults.push_back("the drawing holds nothing to paint");
    return faults;
  }
  // Such a sample skips both word checks, yet must still paint something.
  if (sample.wordsMayOverflow) return faults;
  // The bottom entry stands for the sample itself, unclipped and opaque, so there is a current
  // group even for items outside any group.
  std::vector<Visible> groups{Visible{}};
  for (const ui::DisplayItem& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content)) {
      // Starts as a copy of the enclosing group, so clips and fading add up with depth: 0.5 inside
      // 0.5 leaves 0.25.
      Visible inner = groups.back();
      inner.opacity *= begin->opacity;
      if (begin->clip) {
        // A clip counts as the upright box around its mapped bounds, whatever its shape.
        const ui::Rect clip = boundsAfter(item.transform, begin->clip->bounds());
        const auto cut = inner.clip ? overlap(*inner.clip, clip) : std::optional(clip);
        // Once empty, a group and those nested in it stay empty, even though the clip keeps its
        // last value.
        inner.empty = inner.empty || !cut;
        if (cut) inner.clip = cut;
      }
      groups.push_back(inner);
    } else if (std::holds_alternative<ui::EndGroup>(item.content)) {
      // The bottom entry is never popped, so a stray end leaves the stack usable.
      if (groups.size() > 1) groups.pop_back();
    } else if (const auto* text = std::get_if<ui::TextItem>(&item.content)) {
      const Visible& visible = groups.back();
      if (visible.empty || visible.opacity <= 0 || text->color.alpha <= 0) continue;
      checkWords(*text, item, visible, sample.size, faults);
    }
  }
  return faults;
}

std::vector<std::string> imageFaults(const ui::backends::RenderedImage& image) {
  // Stops at the first pixel with any alpha; an image without pixels falls through to the fault.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y).alpha > 0) return {};
  return {"the rendered picture has no visible pixel"};
}

std::vector<std::string> sampleFaults(const ui::samples::SampleView& sample, ui::ColorScheme scheme,
                                      const GalleryTools& tools) {
  ui::EnvironmentValues environment;
  environment.colorScheme = scheme;
  try {
    const ui::DisplayList list =
        drawSample(sample, {.size = sample.size, .environment = environment, .text = &tools.text});
    std::vector<std::string> faults = drawingFaults(sample, list);
    // A drawing with nothing to paint has been refused already; its picture adds nothing.
    if (paintsNothing(list)) return faults;
    // One pixel a point is enough to see ink, and keeps the big pages cheap.
    for (std::string& fault :
         imageFaults(tools.renderer.render(list, {.size = sample.size, .scale = 1})))
      faults.push_back(std::move(fault));
    return faults;
  } catch (const std::exception& e) {
    // A throw while drawing or rendering becomes the sample's single fault, replacing any word
    // faults gathered before it.
    return {std::string("throws: ") + e.what()};
  }
}

}  // namespace ui_look
