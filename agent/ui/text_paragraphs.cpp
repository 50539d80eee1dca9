/*
 * Lays out a text one paragraph at a time and joins the results into one layout. Finished
 * paragraphs are kept per width, keyed by their text, so those found again skip the measurer. A
 * change of measurer, font or styling empties everything kept, and each call replaces its width's
 * entry with the paragraphs it has just set.
 */
#include "agent/ui/text_paragraphs.hpp"

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

// The widths a frame asks an editor for; an older width goes when a new one comes.
constexpr std::size_t kKeptWidths = 4;

}  // namespace

TextLayout TextParagraphs::layout(const TextMeasurer& measurer, const TextLayoutRequest& rq) {
  // Runs stay out of the comparison because only paragraphs without runs are kept, so a moved run
  // need not discard the others.
  TextStyling plain = rq.styling;
  plain.runs.clear();
  if (&measurer != measurer_ || rq.font != font_ || plain != styling_) {
    kept_.clear();
    measurer_ = &measurer;
    font_ = rq.font;
    styling_ = plain;
  }
  auto kept = std::find_if(kept_.begin(), kept_.end(),
                           [&](const Kept& k) { return k.width == rq.maxWidth; });
  if (kept == kept_.end()) {
    // Entries leave in the order they were added; `kept` is taken again after the push, which
    // invalidates iterators.
    if (kept_.size() >= kKeptWidths) kept_.erase(kept_.begin());
    kept_.push_back({rq.maxWidth, {}});
    kept = kept_.end() - 1;
  }
  std::unordered_map<std::string, TextLayout> used;
  measured_ = 0;

  TextLayout out;
  const std::string_view text = rq.text;
  std::size_t start = 0;
  double lines = 0;
  while (true) {
    const std::size_t br = text.find('\n', start);
    const std::size_t end = br == std::string_view::npos ? text.size() : br;
    const std::string paragraph(text.substr(start, end - start));
    std::vector<TextRun> runs = slicedRuns(rq.styling.runs, start, end);
    const bool styled = !runs.empty();
    TextLayout laid;
    if (auto found = kept->paragraphs.find(paragraph); !styled && found != kept->paragraphs.end()) {
      laid = found->second;
    } else {
      TextStyling styling = plain;
      styling.runs = std::move(runs);
      laid = measurer.layout({.text = paragraph,
                              .font = rq.font,
                              .maxWidth = rq.maxWidth,
                              .maxLines = std::nullopt,
                              .truncation = rq.truncation,
                              .styling = std::move(styling)});
      ++measured_;
    }
    if (out.lineHeight == 0) out.lineHeight = laid.lineHeight;
    const double top = lines * out.lineHeight;
    for (const TextLine& line : laid.lines) {
      out.lines.push_back(line);
      // The measurer counted from the paragraph's own start, so bytes shift by `start` and
      // baselines by the lines above: after three lines of 20 points, 60.
      out.lines.back().start += start;
      out.lines.back().baseline += top;
    }
    lines += static_cast<double>(laid.lines.size());
    out.size.width = std::max(out.size.width, laid.size.width);
    if (!styled) used.emplace(paragraph, std::move(laid));
    // A text ending in a line break still gets a last, empty paragraph: for "a\n" the next start
    // is 2, the text's size.
    if (br == std::string_view::npos) break;
    start = br + 1;
  }
  out.size.height = lines * out.lineHeight;
  kept->paragraphs = std::move(used);
  return out;
}

}  // namespace ui
