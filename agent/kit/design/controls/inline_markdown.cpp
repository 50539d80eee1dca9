#include "agent/kit/design/controls/inline_markdown.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>

namespace MarvaneDesign {

namespace {

bool isPunct(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }
// Bytes of other scripts count as letters, as their characters are.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A piece of the text: plain characters, or a run of one delimiter character that may
// open or close emphasis.
struct MarkdownToken {
  std::string text;
  char delimiter = 0;  // '*' or '_' for a delimiter run, else 0
  int count = 0;       // delimiter characters left unmatched
  int original = 0;
  bool canOpen = false;
  bool canClose = false;
  bool code = false;
  int link = 0;  // +1 where a link's words start, -1 after them
};

// Marks over ranges of tokens, kept as differences so that a match costs the same
// whatever it spans; a prefix sum gives each token's depth.
struct MarkdownSpans {
  std::vector<int> strong, emphasis;
  explicit MarkdownSpans(std::size_t n) : strong(n + 1, 0), emphasis(n + 1, 0) {}
  void add(std::vector<int>& v, std::size_t from, std::size_t to) {  // [from, to)
    if (from >= to) return;
    ++v[from];
    --v[to];
  }
};

class MarkdownReader {
 public:
  explicit MarkdownReader(std::string_view text) : text_(text) {}

  std::vector<MarkdownRun> read() {
    tokenize();
    matchEmphasis();
    return runs();
  }

 private:
  void plain(std::string_view piece) {
    if (tokens_.empty() || tokens_.back().delimiter != 0 || tokens_.back().code ||
        tokens_.back().link != 0)
      tokens_.emplace_back();
    tokens_.back().text += piece;
  }

  // The length of the run of `c` that starts at i.
  std::size_t runLength(std::size_t i, char c) const {
    std::size_t j = i;
    while (j < text_.size() && text_[j] == c) ++j;
    return j - i;
  }

  // For each length of backtick run, the starts of the runs of that length, in order;
  // a code span opened by a run closes at the next run of the same length.
  void indexBackticks() {
    for (std::size_t i = 0; i < text_.size();) {
      if (text_[i] != '`') {
        ++i;
        continue;
      }
      const std::size_t n = runLength(i, '`');
      if (backticks_.size() <= n) backticks_.resize(n + 1);
      backticks_[n].push_back(i);
      i += n;
    }
    nextBacktick_.assign(backticks_.size(), 0);
  }

  // The start of the next backtick run of length n after `from`, or npos; each list is
  // walked forwards only, so all the look-ups together cost one pass.
  std::size_t closingBackticks(std::size_t n, std::size_t from) {
    if (n >= backticks_.size()) return std::string_view::npos;
    auto& at = nextBacktick_[n];
    const auto& runs = backticks_[n];
    while (at < runs.size() && runs[at] <= from) ++at;
    return at < runs.size() ? runs[at] : std::string_view::npos;
  }

  void tokenize() {
    indexBackticks();
    // The next ')' at or after each position, for links.
    nextClose_.assign(text_.size() + 1, std::string_view::npos);
    nextSpace_.assign(text_.size() + 1, std::string_view::npos);
    for (std::size_t i = text_.size(); i-- > 0;) {
      nextClose_[i] = text_[i] == ')' ? i : nextClose_[i + 1];
      nextSpace_[i] = isSpace(text_[i]) ? i : nextSpace_[i + 1];
    }
    std::vector<std::size_t> brackets;  // tokens of '[' not yet closed

    for (std::size_t i = 0; i < text_.size();) {
      const char c = text_[i];
      if (c == '\\' && i + 1 < text_.size() && isPunct(text_[i + 1])) {
        plain(text_.substr(i + 1, 1));
        i += 2;
      } else if (c == '`') {
        const std::size_t n = runLength(i, '`');
        const std::size_t end = closingBackticks(n, i);
        if (end == std::string_view::npos) {
          plain(text_.substr(i, n));
        } else {
          MarkdownToken t;
          t.text = std::string(text_.substr(i + n, end - i - n));
          t.code = true;
          tokens_.push_back(std::move(t));
          i = end;
        }
        i += n;
      } else if (c == '*' || c == '_') {
        delimiterRun(i, c);
        i += runLength(i, c);
      } else if (c == '[') {
        brackets.push_back(tokens_.size());
        MarkdownToken open;
        open.text = "[";
        open.link = 1;
        tokens_.push_back(std::move(open));
        ++i;
      } else if (c == ']' && !brackets.empty() && i + 1 < text_.size() && text_[i + 1] == '(' &&
                 nextClose_[i + 2] != std::string_view::npos &&
                 addressAt(i + 2, nextClose_[i + 2])) {
        // The words between the brackets form the link; the brackets and address go.
        tokens_[brackets.back()].text.clear();
        brackets.pop_back();
        MarkdownToken close;
        close.link = -1;
        tokens_.push_back(std::move(close));
        i = nextClose_[i + 2] + 1;
      } else {
        plain(text_.substr(i, 1));
        ++i;
      }
    }
    // An unclosed bracket is a plain one.
    for (std::size_t b : brackets) tokens_[b].link = 0;
  }

  // An address holds no white space.
  bool addressAt(std::size_t from, std::size_t to) const {
    return nextSpace_[from] == std::string_view::npos || nextSpace_[from] > to;
  }

  void delimiterRun(std::size_t i, char c) {
    const std::size_t n = runLength(i, c);
    const char before = i == 0 ? ' ' : text_[i - 1];
    const char after = i + n >= text_.size() ? ' ' : text_[i + n];
    const bool leftFlanking =
        !isSpace(after) && (!isPunct(after) || isSpace(before) || isPunct(before));
    const bool rightFlanking =
        !isSpace(before) && (!isPunct(before) || isSpace(after) || isPunct(after));
    MarkdownToken t;
    t.text = std::string(n, c);
    t.delimiter = c;
    t.count = t.original = static_cast<int>(n);
    if (c == '*') {
      t.canOpen = leftFlanking;
      t.canClose = rightFlanking;
    } else {
      t.canOpen = leftFlanking && (!rightFlanking || isPunct(before));
      t.canClose = rightFlanking && (!leftFlanking || isPunct(after));
    }
    tokens_.push_back(std::move(t));
  }

  // The emphasis rules over the stack of delimiter runs: each closer looks back for the
  // nearest opener of its kind; where a search failed, the next search for the same kind
  // stops at the same place, so the stack is walked a bounded number of times.
  void matchEmphasis() {
    spans_ = MarkdownSpans(tokens_.size());
    std::vector<std::size_t> stack;  // delimiter tokens still open, oldest first
    // Where a failed search for (character, closer length mod 3, closer can open) stopped.
    std::array<std::size_t, 12> bottom{};
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      MarkdownToken& closer = tokens_[k];
      if (closer.delimiter == 0) continue;
      while (closer.canClose && closer.count > 0) {
        const std::size_t slot = (closer.delimiter == '*' ? 0 : 6) +
                                 static_cast<std::size_t>(closer.original % 3) * 2 +
                                 (closer.canOpen ? 1 : 0);
        std::size_t s = stack.size();
        bool found = false;
        while (s > bottom[slot]) {
          const MarkdownToken& opener = tokens_[stack[s - 1]];
          if (opener.delimiter == closer.delimiter && opener.canOpen && opener.count > 0 &&
              !oddMatch(opener, closer)) {
            found = true;
            break;
          }
          --s;
        }
        if (!found) {
          bottom[slot] = stack.size();
          break;
        }
        MarkdownToken& opener = tokens_[stack[s - 1]];
        const int used = opener.count >= 2 && closer.count >= 2 ? 2 : 1;
        opener.count -= used;
        closer.count -= used;
        spans_.add(used == 2 ? spans_.strong : spans_.emphasis, stack[s - 1] + 1, k);
        // Runs between the two can no longer match; those with no characters left go too.
        stack.resize(opener.count > 0 ? s : s - 1);
        for (auto& b : bottom) b = std::min(b, stack.size());
      }
      if (closer.canOpen && closer.count > 0) stack.push_back(k);
    }
  }

  // The rule of three: a run that can both open and close does not pair with one whose
  // lengths add up to a multiple of three, unless both are.
  static bool oddMatch(const MarkdownToken& opener, const MarkdownToken& closer) {
    if (!(opener.canClose || closer.canOpen)) return false;
    return (opener.original + closer.original) % 3 == 0 &&
           !(opener.original % 3 == 0 && closer.original % 3 == 0);
  }

  std::vector<MarkdownRun> runs() {
    std::vector<MarkdownRun> out;
    int strong = 0, emphasis = 0, link = 0;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      const MarkdownToken& t = tokens_[k];
      strong += spans_.strong[k];
      emphasis += spans_.emphasis[k];
      if (t.link > 0 && t.text.empty()) ++link;
      if (t.link < 0) link = link > 0 ? link - 1 : 0;
      // A delimiter run shows what it did not match, its characters outside its marks.
      const std::string shown =
          t.delimiter != 0 ? std::string(static_cast<std::size_t>(t.count), t.delimiter) : t.text;
      if (shown.empty()) continue;
      MarkdownRun run{shown, strong > 0, emphasis > 0, t.code, link > 0};
      if (!out.empty() && out.back().strong == run.strong && out.back().emphasis == run.emphasis &&
          out.back().code == run.code && out.back().link == run.link)
        out.back().text += run.text;
      else
        out.push_back(std::move(run));
    }
    return out;
  }

  std::string_view text_;
  std::vector<MarkdownToken> tokens_;
  std::vector<std::vector<std::size_t>> backticks_;
  std::vector<std::size_t> nextBacktick_;
  std::vector<std::size_t> nextClose_;
  std::vector<std::size_t> nextSpace_;
  MarkdownSpans spans_{0};
};

}  // namespace

std::vector<MarkdownRun> inlineMarkdown(std::string_view text) {
  return MarkdownReader(text).read();
}

}  // namespace MarvaneDesign
