/*
 * Lays out and measures text with Pango. A layout request first sets the base direction on the one
 * shared context, then has its text and runs cased, and is shaped without a width; only text found
 * too wide is given one and wraps. Each line kept is copied out as a string of its own and shaped
 * again for its width and word places, and the last is shortened behind an ellipsis when lines are
 * dropped. Run offsets count bytes of the string they go with, so casing, cutting and slicing must
 * move text and runs together.
 */
#include "agent/ui/backends/pango_text_measurer.hpp"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agent/ui/backends/face_name.hpp"
#include "agent/ui/backends/internal/pango_direction.hpp"
#include "platform/text/unicode.hpp"

namespace ui::backends {

namespace {

const std::string kEllipsis = "\u2026";

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Pango counts in 1024ths of a point here, so 1536 units come out as 1.5.
double points(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

// The text as shown in its case, with its runs moved to match: casing may change a
// character's length ("ß" becomes "SS"), so each stretch between run edges is cased alone.
std::pair<std::string, std::vector<TextRun>> cased(const std::string& text,
                                                   const TextStyling& styling) {
  if (!styling.textCase) return {text, styling.runs};
  // The text's own ends are edges too, so the pieces cover it even with no runs. Where casing
  // turns "ı" (two bytes) into "I" (one), "ıa" with a run on the "a" has the edges 0, 2, 3, which
  // land at 0, 1, 2, and the run moves from byte 2 to byte 1.
  std::vector<std::size_t> edges{0, text.size()};
  for (const auto& r : styling.runs) {
    edges.push_back(std::min(r.start, text.size()));
    edges.push_back(std::min(r.start + r.length, text.size()));
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::string out;
  std::vector<std::size_t> moved;  // where each edge lands in `out`
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // Noted before the piece is added, so the last edge lands at the full length of `out` and
    // `moved` stays parallel to `edges`.
    moved.push_back(out.size());
    if (i + 1 == edges.size()) break;
    const std::string_view piece(text.data() + edges[i], edges[i + 1] - edges[i]);
    out += *styling.textCase == TextCase::uppercase ? platform::text::uppercased(piece)
                                                    : platform::text::lowercased(piece);
  }
  // Only good for the edges of runs: these were put in `edges` with the same clamping, so the
  // search finds an exact match and never runs off the end.
  auto at = [&](std::size_t byte) {
    return moved[static_cast<std::size_t>(
        std::lower_bound(edges.begin(), edges.end(), std::min(byte, text.size())) - edges.begin())];
  };
  std::vector<TextRun> runs;
  for (auto r : styling.runs) {
    const std::size_t from = at(r.start), to = at(r.start + r.length);
    r.start = from;
    r.length = to - from;
    // A run wholly past the end of the text is clamped to nothing and left out.
    if (r.length > 0) runs.push_back(std::move(r));
  }
  return {std::move(out), std::move(runs)};
}

// A layout of `text` in one font and styling, without width or line limits.
LayoutPtr makeLayout(PangoContext* context, const FontLibrary& fonts, const Font& font,
                     const TextStyling& styling, const std::vector<TextRun>& runs,
                     const std::string& text) {
  LayoutPtr layout(pango_layout_new(context));
  auto description = fonts.describe(font);
  pango_layout_set_font_description(layout.get(), description.get());
  // With automatic direction off, paragraphs take the base direction of the context, which callers
  // must therefore set before they come here.
  pango_layout_set_auto_dir(layout.get(), FALSE);
  pango_layout_set_spacing(layout.get(),
                           static_cast<int>(std::lround(styling.lineSpacing * PANGO_SCALE)));
  PangoAttrList* attrs = attributesFor({context, fonts, font, styling, runs, text});
  pango_layout_set_attributes(layout.get(), attrs);
  // The layout holds its own reference to the list, so this gives up only ours.
  pango_attr_list_unref(attrs);
  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
  return layout;
}

// The logical width, not the ink: for several lines that of the widest, in points.
double widthOf(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return points(logical.width);
}

// Drops the spaces a line ends in and the newlines it starts with; returns how many
// bytes went from the front.
std::size_t trimSpaces(std::string& s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
  // Spaces at the front stay, as they may be indentation: "\n  a \n" becomes "  a" and 1 is
  // returned, by which the caller moves the line's start.
  std::size_t lead = 0;
  while (lead < s.size() && s[lead] == '\n') ++lead;
  s.erase(0, lead);
  return lead;
}

// Byte offsets where the text may be cut without splitting a character cluster.
std::vector<std::size_t> cutPoints(PangoLayout* layout, const std::string& text) {
  // Pango keeps one entry per character and one more for the end of the text, so the loop may read
  // the entry at `text.size()` before it stops. `text` must be the very string the layout was
  // given, since characters and bytes are walked side by side.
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

// Binds what stays the same through one layout request. It holds references, so it must not
// outlive the request or the measurer.
struct Measure {
  PangoContext* context;
  const FontLibrary& fonts;
  const Font& font;
  const TextStyling& styling;
  LayoutPtr layout(const std::string& s, const std::vector<TextRun>& runs) const {
    return makeLayout(context, fonts, font, styling, runs, s);
  }
  double width(const TextLine& line) const { return widthOf(layout(line.text, line.runs).get()); }
  // The line's width and where its words sit along it.
  void place(TextLine& line) const {
    auto l = layout(line.text, line.runs);
    line.width = widthOf(l.get());
    line.words.clear();
    for (auto [start, length] : wordRanges(line.text)) {
      // Pango is asked for the place of a character by its first byte, so step back from the
      // word's end to where its last character begins.
      const auto last = static_cast<std::size_t>(
          g_utf8_find_prev_char(line.text.c_str(), line.text.c_str() + start + length) -
          line.text.c_str());
      PangoRectangle first, end;
      pango_layout_index_to_pos(l.get(), static_cast<int>(start), &first);
      pango_layout_index_to_pos(l.get(), static_cast<int>(last), &end);
      // A right-to-left character has a negative width, so either side of either character may be
      // the outer one. With the first at 3072 and the last at 1024, both -1024 wide, the word
      // spans 0 to 3072, which is 3 points.
      const int from = std::min({first.x, first.x + first.width, end.x, end.x + end.width});
      const int to = std::max({first.x, first.x + first.width, end.x, end.x + end.width});
      line.words.push_back({start, length, points(from), points(to - from)});
    }
  }
};

// The longest cut of `rest` (kept from its head, tail or both ends) that fits `room`
// with the ellipsis; found by halving, since width grows with what is kept.
TextLine ellipsized(const Measure& m, const std::string& rest, const std::vector<TextRun>& runs,
                    double room, TruncationMode mode) {
  auto layout = m.layout(rest, runs);
  const std::vector<std::size_t> cuts = cutPoints(layout.get(), rest);
  auto shown = [&](std::size_t keep) {
    // Cuts bound the clusters on both sides, so there is one more cut than clusters and `keep` may
    // run from 0 to n.
    const std::size_t n = cuts.size() - 1;  // clusters in `rest`
    std::size_t headEnd = 0, tailStart = rest.size();
    if (mode == TruncationMode::tail) {
      headEnd = cuts[keep];
    } else if (mode == TruncationMode::head) {
      tailStart = cuts[n - keep];
    } else {
      // The head gets the odd cluster: keeping 5 of 10 leaves three in front (cuts[3]) and two
      // behind (cuts[8]).
      headEnd = cuts[(keep + 1) / 2];
      tailStart = cuts[n - keep / 2];
    }
    while (headEnd > 0 && rest[headEnd - 1] == ' ') --headEnd;
    while (tailStart < rest.size() && rest[tailStart] == ' ') ++tailStart;
    TextLine line;
    // Spaces next to the cut are gone by now, so the ellipsis touches the words on either side.
    line.text = rest.substr(0, headEnd) + kEllipsis + rest.substr(tailStart);
    line.runs = slicedRuns(runs, 0, headEnd);
    // The tail's runs are set behind the head and the ellipsis: with 4 bytes of head and the 3
    // bytes of "…", they start from byte 7.
    auto tail = slicedRuns(runs, tailStart, rest.size(), headEnd + kEllipsis.size());
    line.runs.insert(line.runs.end(), tail.begin(), tail.end());
    return line;
  };
  // Keeping nothing is taken to fit without a test, so room too narrow even for the ellipsis still
  // yields the ellipsis alone.
  std::size_t lo = 0, hi = cuts.size() - 1;
  while (lo < hi) {
    // Rounded up so that the search ends: with lo 2 and hi 3, rounding down would try 2 again and
    // again.
    std::size_t mid = (lo + hi + 1) / 2;
    // The small allowance keeps a line that fits exactly from being cut by floating-point
    // rounding.
    if (m.width(shown(mid)) <= room + 1e-6)
      lo = mid;
    else
      hi = mid - 1;
  }
  return shown(lo);
}

}  // namespace

namespace {

// Widths of the ten digits in a font, in Pango units.
std::array<int, 10> digitWidths(PangoContext* context, const PangoFontDescription* font) {
  // Digits are measured one at a time without attributes, so neither tracking nor kerning enters
  // the widths.
  std::array<int, 10> widths{};
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  for (int d = 0; d < 10; ++d) {
    const char digit = static_cast<char>('0' + d);
    pango_layout_set_text(layout, &digit, 1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    widths[static_cast<std::size_t>(d)] = logical.width;
  }
  g_object_unref(layout);
  return widths;
}

// Digits of one width: the face's tabular figures where it has them, and for faces
// without (the fetched subsets carry none) each digit padded to the widest one.
void monospaceDigits(PangoAttrList* attrs, PangoContext* context, const PangoFontDescription* font,
                     int tracking, std::string_view text, std::size_t from = 0,
                     std::size_t to = std::string_view::npos) {
  to = std::min(to, text.size());
  PangoAttribute* features = pango_attr_font_features_new("tnum 1");
  features->start_index = static_cast<guint>(from);
  // A range that reaches the end of the text is left open, as Pango's own end mark.
  features->end_index = to == text.size() ? PANGO_ATTR_INDEX_TO_TEXT_END : static_cast<guint>(to);
  pango_attr_list_insert(attrs, features);
  const auto widths = digitWidths(context, font);
  const int widest = *std::max_element(widths.begin(), widths.end());
  for (std::size_t i = from; i < to; ++i) {
    // Testing bytes is enough, since no byte of a longer UTF-8 character falls among the ASCII
    // digits.
    if (text[i] < '0' || text[i] > '9') continue;
    // With a widest digit of 600 units, a "1" of 400 gets 200, or 400 when it is the first or last
    // byte of the text.
    int pad = widest - widths[static_cast<std::size_t>(text[i] - '0')];
    if (pad == 0) continue;
    // Letter spacing falls half on each side of a character, and Pango drops the outer
    // half at a line's ends; a digit there takes twice the pad on its inner side.
    if (i == 0 || i + 1 == text.size()) pad *= 2;
    // Letter spacing on a character replaces the text-wide one instead of adding to it, so the
    // tracking is counted in again.
    PangoAttribute* a = pango_attr_letter_spacing_new(tracking + pad);
    a->start_index = static_cast<guint>(i);
    a->end_index = static_cast<guint>(i + 1);
    pango_attr_list_insert(attrs, a);
  }
}

}  // namespace

// Attributes of the whole text go in before those of the runs, because the later of two
// overlapping attributes of one kind wins. Offsets are bytes of `t.text`, which must be the string
// the layout is given.
PangoAttrList* attributesFor(const StyledText& t) {
  PangoAttrList* attrs = pango_attr_list_new();
  const int tracking = static_cast<int>(std::lround(t.styling.tracking * PANGO_SCALE));
  if (tracking != 0) pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(tracking));
  if (t.styling.monospacedDigits) {
    auto font = t.fonts.describe(t.font);
    monospaceDigits(attrs, t.context, font.get(), tracking, t.text);
  }
  auto span = [](PangoAttribute* a, const TextRun& r) {
    a->start_index = static_cast<guint>(r.start);
    a->end_index = static_cast<guint>(r.start + r.length);
    return a;
  };
  // Pango takes colour channels in 16 bits: 0.5 becomes 32768, and values outside 0 to 1 are
  // clamped first so that they cannot wrap around.
  auto channel = [](double v) {
    return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535));
  };
  if (t.styling.underline)
    pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  for (const auto& r : t.runs) {
    if (r.underline)
      pango_attr_list_insert(attrs, span(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), r));
    if (r.font)
      pango_attr_list_insert(attrs,
                             span(pango_attr_font_desc_new(t.fonts.describe(*r.font).get()), r));
    // Pango's foreground attribute carries no opacity, so alpha needs an attribute of its own over
    // the same range; the background below is split the same way.
    if (r.color) {
      pango_attr_list_insert(
          attrs, span(pango_attr_foreground_new(channel(r.color->red), channel(r.color->green),
                                                channel(r.color->blue)),
                      r));
      pango_attr_list_insert(attrs,
                             span(pango_attr_foreground_alpha_new(channel(r.color->alpha)), r));
    }
    if (r.underlineColor)
      pango_attr_list_insert(attrs,
                             span(pango_attr_underline_color_new(channel(r.underlineColor->red),
                                                                 channel(r.underlineColor->green),
                                                                 channel(r.underlineColor->blue)),
                                  r));
    if (r.background) {
      pango_attr_list_insert(attrs, span(pango_attr_background_new(channel(r.background->red),
                                                                   channel(r.background->green),
                                                                   channel(r.background->blue)),
                                         r));
      pango_attr_list_insert(
          attrs, span(pango_attr_background_alpha_new(channel(r.background->alpha)), r));
    }
    if (!r.language.empty())
      pango_attr_list_insert(
          attrs, span(pango_attr_language_new(pango_language_from_string(r.language.c_str())), r));
    // Skipped when the whole text is already padded. The digits are measured in the run's own font
    // if it has one, as the pads would be wrong for any other face.
    if (r.monospacedDigits && !t.styling.monospacedDigits) {
      auto font = t.fonts.describe(r.font.value_or(t.font));
      monospaceDigits(attrs, t.context, font.get(), tracking, t.text, r.start, r.start + r.length);
    }
  }
  return attrs;
}

// Keeps a reference to the library, which must outlive the measurer, and owns the context made
// here until the destructor releases it.
PangoTextMeasurer::PangoTextMeasurer(const FontLibrary& fonts)
    : fonts_(fonts), context_(fonts.newContext()) {}

PangoTextMeasurer::~PangoTextMeasurer() { g_object_unref(context_); }

TextLayout PangoTextMeasurer::layout(const TextLayoutRequest& rq) const {
  const TextStyling& styling = rq.styling;
  // Set anew for each request, before any layout is made, since the context still has the
  // direction of the last text measured.
  pango_context_set_base_dir(context_, internal::baseDirectionOf(rq.text, styling.direction));
  const auto [text, runs] = cased(std::string(rq.text), styling);
  const Measure measure{context_, fonts_, rq.font, styling};
  auto full = measure.layout(text, runs);
  // A missing or infinite width means no wrapping, and an ellipsis is then added without cutting
  // to fit.
  const bool hasWidth = rq.maxWidth && std::isfinite(*rq.maxWidth);
  // Lines that all fit as they stand are not broken again: Pango counts the whole letter
  // spacing of a line's last character while it breaks lines and drops its outer half after,
  // so a text with padded digits, laid out in its own ideal width, would otherwise wrap.
  if (hasWidth && widthOf(full.get()) > *rq.maxWidth) {
    // Letter spacing also follows a line's last letter, where it takes no room: the width a
    // line was measured at is room for it again.
    const int slack = static_cast<int>(std::lround(std::abs(styling.tracking) * PANGO_SCALE));
    // A negative width would tell Pango not to wrap at all, hence the floor at zero. For 100.3
    // points and a tracking of 0.5 this gives 102707 + 512 units.
    pango_layout_set_width(
        full.get(),
        static_cast<int>(std::floor(std::max(0.0, *rq.maxWidth) * PANGO_SCALE)) + slack);
    pango_layout_set_wrap(full.get(), PANGO_WRAP_WORD_CHAR);
  }

  TextLayout out;
  const int total = pango_layout_get_line_count(full.get());
  int keep = total;
  // At least one line is shown: a limit of 0 on five lines keeps one and marks the text truncated.
  if (rq.maxLines && std::max(1, *rq.maxLines) < total) {
    keep = std::max(1, *rq.maxLines);
    out.truncated = true;
  }
  PangoLayoutIter* iter = pango_layout_get_iter(full.get());
  double bottom = 0;
  for (int i = 0; i < keep; ++i) {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const double baseline = points(pango_layout_iter_get_baseline(iter));
    // Overwritten line by line, so the height ends at the bottom of the last line kept and dropped
    // lines add nothing.
    bottom = points(logical.y + logical.height);
    const auto from = static_cast<std::size_t>(line->start_index);
    TextLine shown;
    if (out.truncated && i + 1 == keep) {
      std::string rest = text.substr(from);
      // One byte replaces one byte, so run offsets still hold. With no newlines left, the trimming
      // below takes nothing from the front either, and its result can be ignored.
      std::replace(rest.begin(), rest.end(), '\n', ' ');
      trimSpaces(rest);
      auto restRuns = slicedRuns(runs, from, text.size());
      if (hasWidth) {
        shown = ellipsized(measure, rest, restRuns, *rq.maxWidth, rq.truncation);
      } else {
        shown = {rest + kEllipsis, 0, 0, slicedRuns(restRuns, 0, rest.size())};
      }
      // The range covers all the text the line stands for, the part hidden behind the ellipsis
      // included.
      shown.start = from;
      shown.length = text.size() - from;
    } else {
      shown.text = text.substr(from, static_cast<std::size_t>(line->length));
      const std::size_t lead = trimSpaces(shown.text);
      // For a line at byte 10 reading "\nab ", one byte goes from the front: the text is "ab", its
      // runs come from bytes 11 to 13 and its start is 11.
      shown.runs = slicedRuns(runs, from + lead, from + lead + shown.text.size());
      shown.start = from + lead;
      shown.length = shown.text.size();
    }
    // Needs the final text and runs, and must run before the width is read below. Measuring after
    // the trim keeps trailing spaces out of the width.
    measure.place(shown);
    shown.baseline = baseline;
    out.lines.push_back(std::move(shown));
    out.size.width = std::max(out.size.width, out.lines.back().width);
    if (i == 0) out.lineHeight = points(logical.height) + styling.lineSpacing;
    pango_layout_iter_next_line(iter);
  }
  pango_layout_iter_free(iter);
  out.size.height = bottom;
  return out;
}

double PangoTextMeasurer::advance(std::string_view text, const Font& font,
                                  const TextStyling& styling) const {
  pango_context_set_base_dir(context_, internal::baseDirectionOf(text, styling.direction));
  const auto [shown, runs] = cased(std::string(text), styling);
  // The temporary layout lives until the end of this statement, long enough to be measured.
  return widthOf(makeLayout(context_, fonts_, font, styling, runs, shown).get());
}

// Only the family is looked up; weight and italic do not count.
bool PangoTextMeasurer::hasFace(const Font& font) const {
  return fonts_.hasFamily(faceQuery(font).family);
}

std::optional<double> PangoTextMeasurer::naturalLineHeight(const Font& font) const {
  const FaceQuery face = faceQuery(font);
  const auto key = std::make_tuple(face.family, face.weight, font.italic, font.size);
  // A stored empty answer counts as a hit too, so a face without metrics is not loaded again.
  if (auto kept = lineHeights_.find(key); kept != lineHeights_.end()) return kept->second;
  std::optional<double> height;
  if (fonts_.hasFamily(face.family)) {
    auto description = fonts_.describe(font);
    PangoFont* loaded = pango_font_map_load_font(fonts_.fontMap(), context_, description.get());
    if (loaded != nullptr) {
      // In the face's own units, so that the answer does not hang on Pango's scaling.
      hb_font_t* unscaled = hb_font_create(hb_font_get_face(pango_font_get_hb_font(loaded)));
      // The line gap is optional and stays 0 when the face has none; without ascender or descender
      // no height is given.
      hb_position_t ascender = 0, descender = 0, gap = 0;
      const bool known =
          hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascender) &&
          hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descender);
      hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &gap);
      const unsigned perEm = hb_face_get_upem(hb_font_get_face(unscaled));
      // The descender lies below the baseline and is negative, so subtracting it adds its depth:
      // 950, -250 and no gap on 1000 units per em give 24 at size 20.
      if (known && perEm > 0)
        height = static_cast<double>(ascender - descender + gap) / perEm * font.size;
      hb_font_destroy(unscaled);
      g_object_unref(loaded);
    }
  }
  lineHeights_.emplace(key, height);
  return height;
}

Size PangoTextMeasurer::symbolSize(std::string_view, const Font& font) const {
  // Symbols are drawn in an em square of the text beside them.
  return {font.size, font.size};
}

}  // namespace ui::backends
