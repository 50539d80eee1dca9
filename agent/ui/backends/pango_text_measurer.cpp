#include "agent/ui/backends/pango_text_measurer.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/face_name.hpp"
#include "platform/text/unicode.hpp"

namespace ui::backends {

namespace {

const std::string kEllipsis = "\u2026";

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

double points(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

// A layout of `text` in one font and styling, without width or line limits.
LayoutPtr makeLayout(PangoContext* context, const FontLibrary& fonts, const Font& font,
                     const TextStyling& styling, const std::string& text) {
  LayoutPtr layout(pango_layout_new(context));
  auto description = fonts.describe(font, styling.textScale);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_auto_dir(layout.get(), FALSE);
  pango_layout_set_spacing(layout.get(),
                           static_cast<int>(std::lround(styling.lineSpacing * PANGO_SCALE)));
  if (styling.tracking != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(
                                      std::lround(styling.tracking * PANGO_SCALE))));
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
  return layout;
}

double widthOf(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return points(logical.width);
}

void trimSpaces(std::string& s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
  std::size_t lead = 0;
  while (lead < s.size() && s[lead] == '\n') ++lead;
  s.erase(0, lead);
}

// Byte offsets where the text may be cut without splitting a character cluster.
std::vector<std::size_t> cutPoints(PangoLayout* layout, const std::string& text) {
  const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, nullptr);
  std::vector<std::size_t> cuts;
  std::size_t ch = 0;
  for (std::size_t at = 0;; ++ch) {
    if (attrs[ch].is_cursor_position) cuts.push_back(at);
    if (at >= text.size()) break;
    at = static_cast<std::size_t>(g_utf8_next_char(text.c_str() + at) - text.c_str());
  }
  return cuts;
}

struct Measure {
  PangoContext* context;
  const FontLibrary& fonts;
  const Font& font;
  const TextStyling& styling;
  double width(const std::string& s) const {
    return widthOf(makeLayout(context, fonts, font, styling, s).get());
  }
};

// The longest cut of `rest` (kept from its head, tail or both ends) that fits `room`
// with the ellipsis; found by halving, since width grows with what is kept.
std::string ellipsized(const Measure& m, const std::string& rest, double room,
                       TruncationMode mode) {
  auto layout = makeLayout(m.context, m.fonts, m.font, m.styling, rest);
  const std::vector<std::size_t> cuts = cutPoints(layout.get(), rest);
  auto shown = [&](std::size_t keep) {
    const std::size_t n = cuts.size() - 1;  // clusters in `rest`
    std::string head, tail;
    if (mode == TruncationMode::tail) {
      head = rest.substr(0, cuts[keep]);
    } else if (mode == TruncationMode::head) {
      tail = rest.substr(cuts[n - keep]);
    } else {
      head = rest.substr(0, cuts[(keep + 1) / 2]);
      tail = rest.substr(cuts[n - keep / 2]);
    }
    while (!head.empty() && head.back() == ' ') head.pop_back();
    while (!tail.empty() && tail.front() == ' ') tail.erase(0, 1);
    return head + kEllipsis + tail;
  };
  std::size_t lo = 0, hi = cuts.size() - 1;
  while (lo < hi) {
    std::size_t mid = (lo + hi + 1) / 2;
    if (m.width(shown(mid)) <= room + 1e-6)
      lo = mid;
    else
      hi = mid - 1;
  }
  return shown(lo);
}

}  // namespace

PangoTextMeasurer::PangoTextMeasurer(const FontLibrary& fonts, TextStyling styling)
    : fonts_(fonts), styling_(styling), context_(fonts.newContext()) {}

PangoTextMeasurer::~PangoTextMeasurer() { g_object_unref(context_); }

TextLayout PangoTextMeasurer::layout(const TextLayoutRequest& request) const {
  return layout(request, styling_);
}

TextLayout PangoTextMeasurer::layout(const TextLayoutRequest& rq,
                                     const TextStyling& styling) const {
  pango_context_set_base_dir(context_, styling.direction == LayoutDirection::rightToLeft
                                           ? PANGO_DIRECTION_RTL
                                           : PANGO_DIRECTION_LTR);
  const std::string text =
      styling.uppercase ? platform::text::uppercased(rq.text) : std::string(rq.text);
  auto full = makeLayout(context_, fonts_, rq.font, styling, text);
  const bool hasWidth = rq.maxWidth && std::isfinite(*rq.maxWidth);
  if (hasWidth) {
    pango_layout_set_width(full.get(),
                           static_cast<int>(std::floor(std::max(0.0, *rq.maxWidth) * PANGO_SCALE)));
    pango_layout_set_wrap(full.get(), PANGO_WRAP_WORD_CHAR);
  }

  TextLayout out;
  const int total = pango_layout_get_line_count(full.get());
  int keep = total;
  if (rq.maxLines && std::max(1, *rq.maxLines) < total) {
    keep = std::max(1, *rq.maxLines);
    out.truncated = true;
  }
  const Measure measure{context_, fonts_, rq.font, styling};
  PangoLayoutIter* iter = pango_layout_get_iter(full.get());
  double bottom = 0;
  for (int i = 0; i < keep; ++i) {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const double baseline = points(pango_layout_iter_get_baseline(iter));
    bottom = points(logical.y + logical.height);
    const auto from = static_cast<std::size_t>(line->start_index);
    std::string shown;
    if (out.truncated && i + 1 == keep) {
      std::string rest = text.substr(from);
      std::replace(rest.begin(), rest.end(), '\n', ' ');
      trimSpaces(rest);
      shown = hasWidth ? ellipsized(measure, rest, *rq.maxWidth, rq.truncation) : rest + kEllipsis;
    } else {
      shown = text.substr(from, static_cast<std::size_t>(line->length));
      trimSpaces(shown);
    }
    out.lines.push_back({shown, measure.width(shown), baseline});
    out.size.width = std::max(out.size.width, out.lines.back().width);
    if (i == 0) out.lineHeight = points(logical.height) + styling.lineSpacing;
    pango_layout_iter_next_line(iter);
  }
  pango_layout_iter_free(iter);
  out.size.height = bottom;
  return out;
}

Size PangoTextMeasurer::symbolSize(std::string_view, const Font& font) const {
  // Symbols are drawn in an em square that scales with the text beside them.
  const double side = scaledSize(font, styling_.textScale);
  return {side, side};
}

}  // namespace ui::backends
