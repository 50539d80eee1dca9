// Runs of styled text: cut to a line and counted from the line's start.

#include <algorithm>

#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"

namespace ui {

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

std::string AttributedText::plain() const {
  std::string out;
  for (const auto& p : parts) out += p.text;
  return out;
}

}  // namespace ui
