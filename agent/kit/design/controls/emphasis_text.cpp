#include "agent/kit/design/controls/emphasis_text.hpp"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {

bool isPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }

// Inline markdown to runs of plain and strong text. A mark without its closing partner
// stays as written.
class InlineReader {
 public:
  explicit InlineReader(std::string_view text) : text_(text) {}

  std::vector<std::pair<std::string, bool>> runs() {
    read(0, text_.size(), false);
    flush();
    return std::move(runs_);
  }

 private:
  void read(std::size_t from, std::size_t to, bool strong) {
    std::size_t i = from;
    while (i < to) {
      const char c = text_[i];
      if (c == '\\' && i + 1 < to && isPunctuation(text_[i + 1])) {
        append(text_.substr(i + 1, 1), strong);
        i += 2;
      } else if (c == '*' && text_.substr(i, 2) == "**" && closes(i + 2, to, "**")) {
        const std::size_t end = text_.find("**", i + 2);
        read(i + 2, end, true);
        i = end + 2;
      } else if ((c == '*' || c == '_' || c == '`') && closes(i + 1, to, std::string(1, c))) {
        const std::size_t end = text_.find(c, i + 1);
        read(i + 1, end, strong);  // emphasis and code keep the style's look
        i = end + 1;
      } else if (c == '[' && link(i, to, strong)) {
        i = after_;
      } else {
        append(text_.substr(i, 1), strong);
        ++i;
      }
    }
  }

  // Whether a non-empty span closed by `mark` starts at `from` and ends before `to`.
  bool closes(std::size_t from, std::size_t to, const std::string& mark) const {
    const std::size_t end = text_.find(mark, from);
    return end != std::string_view::npos && end + mark.size() <= to && end > from;
  }

  // "[text](address)" shows its text.
  bool link(std::size_t at, std::size_t to, bool strong) {
    const std::size_t close = text_.find(']', at + 1);
    if (close == std::string_view::npos || close + 1 >= to || text_[close + 1] != '(') return false;
    const std::size_t end = text_.find(')', close + 2);
    if (end == std::string_view::npos || end >= to) return false;
    read(at + 1, close, strong);
    after_ = end + 1;
    return true;
  }

  void append(std::string_view piece, bool strong) {
    if (!current_.empty() && currentStrong_ != strong) flush();
    currentStrong_ = strong;
    current_ += piece;
  }

  void flush() {
    if (!current_.empty()) runs_.emplace_back(std::move(current_), currentStrong_);
    current_.clear();
  }

  std::string_view text_;
  std::vector<std::pair<std::string, bool>> runs_;
  std::string current_;
  bool currentStrong_ = false;
  std::size_t after_ = 0;
};

}  // namespace

ui::AttributedText emphasisAttributed(std::string_view markdown, MVTextStyle style,
                                      std::string_view languageTag) {
  const MVTextStyleSpec spec = textStyleSpec(style, languageTag);
  const ui::Font strongFont = mvFont(MVFace::nunitoBlack, spec.size, spec.relativeTo);
  ui::AttributedText text;
  for (auto& [run, strong] : InlineReader(markdown).runs()) {
    if (strong)
      text.append(std::move(run), {.font = strongFont, .color = MVColor::text});
    else
      text.append(std::move(run));
  }
  return text;
}

ui::View MVEmphasisText::body(ui::Context& ctx) const {
  const auto language = ctx.environment().get<appLanguage>();
  return mvTextStyle(ui::Text(emphasisAttributed(markdown, style, language)), style)
      .foregroundStyle(ink);
}

}  // namespace MarvaneDesign
