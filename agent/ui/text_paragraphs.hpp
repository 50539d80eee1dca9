#pragma once

// A long text laid out paragraph by paragraph (a paragraph ends at a line break), each
// paragraph's lines kept for the next layout, so that an edit wraps again only the
// paragraphs it changed. The lines are those one layout of the whole text gives, as
// measurers break paragraphs apart; they follow each other a line height apart.
//
//   ui::TextParagraphs paragraphs;
//   ui::TextLayout l = paragraphs.layout(measurer, {.text = draft, .font = f, .maxWidth = 300});

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "agent/ui/text_measurer.hpp"

namespace ui {

class TextParagraphs {
 public:
  // The request's text laid out as a whole, without a line limit (the request's is not
  // read). Runs are in bytes of the whole text; a paragraph with runs is laid out afresh.
  TextLayout layout(const TextMeasurer& measurer, const TextLayoutRequest& request);
  // How many paragraphs the last layout measured, for tests and benchmarks.
  std::size_t measuredLastTime() const { return measured_; }

 private:
  struct Kept {
    std::optional<double> width;
    std::unordered_map<std::string, TextLayout> paragraphs;
  };
  Font font_{};
  TextStyling styling_{};
  const TextMeasurer* measurer_ = nullptr;
  std::vector<Kept> kept_;
  std::size_t measured_ = 0;
};

}  // namespace ui
