// Runs of styled text: cut to a line and counted from the line's start.

#include <algorithm>
#include <utility>

#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Both ranges are half-open, so a run that only touches an edge, or is empty, is dropped. A run at
// 3 of length 5, cut to [5, 12), becomes start 0, length 3; `at` is then added to the start.
std::vector<TextRun> slicedRuns(const std::vector<TextRun>& runs, std::size_t from, std::size_t to,
                                std::size_t at) {
  std::vector<TextRun> out;
  for (const auto& r : runs) {
    const std::size_t begin = std::max(r.start, from), end = std::min(r.start + r.length, to);
    if (begin >= end) continue;
    TextRun cut = r;
    cut.start = begin - from + at;
    cut.length = end - begin;
    out.push_back(std::move(cut));
  }
  return out;
}

// Only spaces and newlines separate words, so a tab belongs to its word. " ab c" gives (1, 2) and
// (4, 1).
std::vector<std::pair<std::size_t, std::size_t>> wordRanges(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t i = 0;
  auto blank = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\n'; };
  while (i < text.size()) {
    while (i < text.size() && blank(i)) ++i;
    const std::size_t start = i;
    while (i < text.size() && !blank(i)) ++i;
    // Blanks at the end leave `start` at the text's size with nothing after it, which must not
    // count as a word.
    if (i > start) out.emplace_back(start, i - start);
  }
  return out;
}

std::vector<PlacedWord> placedWords(const TextLayout& layout) {
  std::vector<PlacedWord> out;
  const double firstBaseline = layout.lines.empty() ? 0 : layout.lines.front().baseline;
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    const TextLine& line = layout.lines[l];
    // Tops are measured from the first baseline: baselines of 12 and 32 give tops of 0 and 20.
    const double top = line.baseline - firstBaseline;
    for (const auto& w : line.words)
      out.push_back({line.text.substr(w.start, w.length),
                     {w.x, top, w.width, layout.lineHeight},
                     static_cast<int>(l),
                     static_cast<int>(out.size())});
  }
  return out;
}

// Parts are joined with nothing between them, so a part begins at the summed byte lengths of those
// before it.
std::string AttributedText::plain() const {
  std::string out;
  for (const auto& p : parts) out += p.text;
  return out;
}

}  // namespace ui
