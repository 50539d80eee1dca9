/*
 * Finds rule words inside the labels of a host name. Each input word is parsed into a rule in one
 * of two lists, matches or exceptions, and each list is compiled into an automaton whose outputs
 * are indices into that list, so the two must stay in step. A lookup walks the labels from the
 * left, passes over most with a cheap scan, and prepares the rest without hyphens but with their
 * word boundaries. The lowest-numbered match in a label that no exception covers wins, and the
 * first label with such a match ends the search.
 */
#include "netext/rules/host_keywords.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/text/unicode.hpp"

namespace netext::rules {
namespace {

// Marks a transition the trie does not have yet; the breadth-first pass replaces every one with a
// real state.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The column of a byte in a transition row: '7' gives 7, 'c' gives 12, 'z' gives 35. Uppercase
// letters have none, so text must be lowercased first.
constexpr int symbolOf(std::uint8_t byte) noexcept {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte >= 'a' && byte <= 'z') return byte - 'a' + 10;
  return -1;
}

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

std::string lowered(std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii) return platform::text::lowercased(text);
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// One label prepared for matching: its core (the bytes without hyphens) and the word
// boundaries in it. Labels of a valid host name (at most 63 bytes) live on the stack.
class PreparedLabel {
 public:
  explicit PreparedLabel(std::string_view label) {
    // Boundaries lie between bytes and at both ends, so there is one more of them than bytes: a
    // label of 63 fills the 64 inline entries exactly.
    if (label.size() + 1 > kInline) {
      heapCore_ = std::make_unique<char[]>(label.size());
      heapBoundary_ = std::make_unique<bool[]>(label.size() + 1);
      core_ = heapCore_.get();
      boundary_ = heapBoundary_.get();
    }
    std::fill_n(boundary_, label.size() + 1, false);
    for (const char c : label) {
      if (c == '-') {
        // The boundary goes to the position the next kept byte will take. "my-cat7" becomes
        // "mycat7" with boundaries at 0, 2, 5 and 6: the start, the hyphen, the change to a digit
        // and the end.
        boundary_[length_] = true;
        continue;
      }
      core_[length_++] = c;
    }
    boundary_[0] = true;
    boundary_[length_] = true;
    for (std::size_t p = 1; p < length_; ++p) {
      if (isDigit(core_[p - 1]) != isDigit(core_[p])) boundary_[p] = true;
    }
  }

  std::size_t size() const noexcept { return length_; }
  std::uint8_t byte(std::size_t i) const noexcept { return static_cast<std::uint8_t>(core_[i]); }
  bool boundary(std::size_t p) const noexcept { return boundary_[p]; }

  // `start` is the position of the first byte and `end` the one after the last, both counted in
  // the core without hyphens.
  bool anchored(HostKeywords::Anchor anchor, std::size_t start, std::size_t end) const noexcept {
    switch (anchor) {
      case HostKeywords::Anchor::anywhere:
        return true;
      case HostKeywords::Anchor::wordStart:
        return boundary(start);
      case HostKeywords::Anchor::wholeWord:
        return boundary(start) && boundary(end);
    }
    return false;
  }

 private:
  static constexpr std::size_t kInline = 64;
  std::array<char, kInline> inlineCore_{};
  std::array<bool, kInline> inlineBoundary_{};
  std::unique_ptr<char[]> heapCore_;
  std::unique_ptr<bool[]> heapBoundary_;
  char* core_ = inlineCore_.data();
  bool* boundary_ = inlineBoundary_.data();
  std::size_t length_ = 0;
};

// Calls visit(ruleIndex, start, end) for every occurrence of every rule's word in the label
// that its anchor allows, in order of end position.
template <typename Visit>
void forEachOccurrence(const HostKeywords::Automaton& automaton,
                       const std::vector<HostKeywords::Rule>& rules, const PreparedLabel& label,
                       Visit&& visit) {
  std::uint32_t state = automaton.start();
  for (std::size_t i = 0; i < label.size(); ++i) {
    state = automaton.step(state, label.byte(i));
    for (const std::uint32_t index : automaton.output(state)) {
      const auto& rule = rules[index];
      const std::size_t end = i + 1;
      // Cannot go below zero: a state that reports a word is reached only after all of that word's
      // bytes. "cat" ending at i = 4 spans 2 to 5.
      const std::size_t start = end - rule.word.size();
      if (label.anchored(rule.anchor, start, end)) {
        // A visitor that returns false ends the scan of the whole label, not just of this state's
        // rules.
        if (!visit(index, start, end)) return;
      }
    }
  }
}

}  // namespace

// The "!" of an exception is not restored, because a rule does not record which list it is in.
std::string HostKeywords::Rule::text() const {
  switch (anchor) {
    case Anchor::wordStart:
      return "^" + word;
    case Anchor::wholeWord:
      return "=" + word;
    case Anchor::anywhere:
      break;
  }
  return word;
}

HostKeywords::HostKeywords(std::span<const std::string> words) {
  std::vector<std::string_view> views(words.begin(), words.end());
  build(views);
}

HostKeywords::HostKeywords(std::initializer_list<std::string_view> words) {
  std::vector<std::string_view> views(words.begin(), words.end());
  build(views);
}

// The prefixes are read in a fixed order, "!" and then one anchor: "!^My-Cat" becomes the
// exception "mycat" at a word start, while "^!cat" keeps its "!" in the word and is dropped. The
// order of the input is kept, and it decides which rule wins in a label.
void HostKeywords::build(std::span<const std::string_view> words) {
  for (const auto& input : words) {
    std::string text = lowered(input);
    std::string_view rest = text;
    const bool exception = rest.starts_with('!');
    if (exception) rest.remove_prefix(1);
    Anchor anchor = Anchor::anywhere;
    if (rest.starts_with('^')) {
      anchor = Anchor::wordStart;
      rest.remove_prefix(1);
    } else if (rest.starts_with('=')) {
      anchor = Anchor::wholeWord;
      rest.remove_prefix(1);
    }
    std::string word;
    for (const char c : rest) {
      if (c != '-') word.push_back(c);
    }
    const bool valid = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
      return symbolOf(static_cast<std::uint8_t>(c)) >= 0;
    });
    if (!valid) continue;
    (exception ? exceptions_ : matches_).push_back(Rule{std::move(word), anchor});
  }
  // Compiled only once both lists are final, since the automata store positions in them.
  matchWords_ = Automaton(matches_);
  exceptionWords_ = Automaton(exceptions_);
}

// For "www2.my-cat.example.com" the labels tried are "my-cat" and then "example". A match in an
// earlier label wins even when a later label holds a rule with a lower index. A host without a dot
// has only a top-level label and never matches.
std::optional<HostKeywords::Rule> HostKeywords::match(std::string_view host) const {
  if (matches_.empty()) return std::nullopt;
  const auto lastDot = host.rfind('.');
  if (lastDot == std::string_view::npos) return std::nullopt;
  std::string_view rest = host.substr(0, lastDot);  // without the top-level label
  bool first = true;
  while (true) {
    const auto dot = rest.find('.');
    const std::string_view label = rest.substr(0, dot);
    // "www" and "www2" are passed over, but "wwwcat" and "www-2" are searched, as is a "www" that
    // is not the first label.
    const bool numberedWww =
        first && label.starts_with("www") &&
        std::all_of(label.begin() + 3, label.end(), [](char c) { return isDigit(c); });
    first = false;
    if (!numberedWww && !label.starts_with("xn--")) {
      if (const auto index = matchLabel(label)) return matches_[*index];
    }
    if (dot == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(dot + 1);
  }
}

std::optional<std::size_t> HostKeywords::matchLabel(std::string_view label) const {
  if (!matchWords_.mayMatch(label)) return std::nullopt;  // the usual case: no word at all
  const PreparedLabel prepared(label);
  // For each position p, the furthest end of an exception occurrence starting at or before p;
  // worked out once per label, and only when some match occurrence needs it.
  std::array<int, 64> inlineReach{};
  std::vector<int> heapReach;
  int* reach = nullptr;
  // Needs at least one exception, because an automaton built from no rules has no table to step
  // through.
  auto exceptionReach = [&]() -> const int* {
    if (reach != nullptr) return reach;
    reach = inlineReach.data();
    if (prepared.size() + 1 > inlineReach.size()) {
      heapReach.resize(prepared.size() + 1);
      reach = heapReach.data();
    }
    std::fill_n(reach, prepared.size() + 1, -1);
    forEachOccurrence(exceptionWords_, exceptions_, prepared,
                      [&](std::size_t, std::size_t start, std::size_t end) {
                        reach[start] = std::max(reach[start], static_cast<int>(end));
                        return true;
                      });
    // The running maximum carries each exception forward to later starts. With one exception at 2
    // to 8, reach[3] is 8, so a match at 3 to 6 is covered and one at 5 to 9 is not.
    for (std::size_t p = 1; p <= prepared.size(); ++p) reach[p] = std::max(reach[p], reach[p - 1]);
    return reach;
  };

  std::optional<std::size_t> best;
  forEachOccurrence(
      matchWords_, matches_, prepared, [&](std::size_t index, std::size_t start, std::size_t end) {
        // Tested before the exceptions, so a label whose occurrences cannot improve on the best
        // never pays for more exception work.
        if (best && index >= *best) return true;
        // One exception must cover the whole match; two that only cover it between them do not
        // count.
        if (!exceptions_.empty() && exceptionReach()[start] >= static_cast<int>(end)) {
          return true;  // lies wholly inside an exception's occurrence
        }
        best = index;
        return index != 0;  // nothing can beat the first rule
      });
  return best;
}

// With no rules the tables stay empty, and then stepping or asking for output is not allowed;
// callers check their rule list first.
HostKeywords::Automaton::Automaton(const std::vector<Rule>& rules) {
  if (rules.empty()) return;
  // The trie of the words, with the rules that end at each state.
  std::vector<std::uint32_t> trie(kSymbols, kNone);
  // One entry per state, so its size is also the number of the next state to add; the trie grows
  // by one row alongside it.
  std::vector<std::vector<std::uint32_t>> ends(1);
  for (std::uint32_t index = 0; index < rules.size(); ++index) {
    std::uint32_t state = 0;
    for (const char c : rules[index].word) {
      const std::size_t at = std::size_t{state} * kSymbols +
                             static_cast<std::size_t>(symbolOf(static_cast<std::uint8_t>(c)));
      if (trie[at] == kNone) {
        // Grow first: the new state's row may move the table, so no reference is held over it.
        const auto added = static_cast<std::uint32_t>(ends.size());
        ends.emplace_back();
        trie.resize(trie.size() + kSymbols, kNone);
        trie[at] = added;
      }
      state = trie[at];
    }
    ends[state].push_back(index);
  }

  // Breadth first: every missing transition follows the failure link, and every state also
  // reports the rules of the states its failure chain passes through.
  std::vector<std::uint32_t> fail(ends.size(), 0);
  std::vector<std::uint32_t> order = {0};
  order.reserve(ends.size());
  // The start state has no failure link to follow, so its missing transitions lead back to itself.
  // Its children keep the failure link 0 set above.
  for (std::size_t s = 0; s < kSymbols; ++s) {
    if (trie[s] == kNone) {
      trie[s] = 0;
    } else {
      order.push_back(trie[s]);
    }
  }
  for (std::size_t next = 1; next < order.size(); ++next) {
    const std::uint32_t state = order[next];
    auto& own = ends[state];
    // The failure state is shallower and so was finished earlier; its list already holds
    // everything its own chain reports. Sorting the merged list afterwards keeps the lowest index
    // first.
    const auto& inherited = ends[fail[state]];
    own.insert(own.end(), inherited.begin(), inherited.end());
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (std::size_t s = 0; s < kSymbols; ++s) {
      const std::size_t at = std::size_t{state} * kSymbols + s;
      // With the words "abc" and "bcd", the state for "abc" fails to the one for "bc". Its missing
      // 'd' therefore leads straight to "bcd", and the text "abcd" yields both words without
      // backing up.
      const std::uint32_t viaFail = trie[std::size_t{fail[state]} * kSymbols + s];
      if (trie[at] == kNone) {
        trie[at] = viaFail;
      } else {
        fail[trie[at]] = viaFail;
        order.push_back(trie[at]);
      }
    }
  }

  // Renumber in breadth-first order and mark the targets that end words.
  std::vector<std::uint32_t> renamed(ends.size());
  // The start state is first in the order and so keeps the number 0, which the scans rely on.
  for (std::uint32_t id = 0; id < order.size(); ++id) renamed[order[id]] = id;
  next_.resize(trie.size());
  outputStart_.reserve(order.size() + 1);
  for (std::uint32_t id = 0; id < order.size(); ++id) {
    const std::uint32_t old = order[id];
    for (std::size_t s = 0; s < kSymbols; ++s) {
      const std::uint32_t target = trie[std::size_t{old} * kSymbols + s];
      // The mark shares the entry with the state number, so numbers must stay below 2^31. It also
      // covers words inherited through failure links, because the lists were merged before this.
      next_[std::size_t{id} * kSymbols + s] =
          renamed[target] | (ends[target].empty() ? 0u : kHasOutput);
    }
    outputStart_.push_back(static_cast<std::uint32_t>(outputs_.size()));
    outputs_.insert(outputs_.end(), ends[old].begin(), ends[old].end());
  }
  // A closing entry, so that the last state's range has an end as well.
  outputStart_.push_back(static_cast<std::uint32_t>(outputs_.size()));
}

std::uint32_t HostKeywords::Automaton::step(std::uint32_t state, std::uint8_t byte) const noexcept {
  const int symbol = symbolOf(byte);
  if (symbol < 0) return 0;  // no word holds this byte: back to the start
  // The mark is stripped because the result is used as a row number and as an index for the
  // outputs.
  return next_[std::size_t{state} * kSymbols + static_cast<std::size_t>(symbol)] & ~kHasOutput;
}

std::span<const std::uint32_t> HostKeywords::Automaton::output(std::uint32_t state) const noexcept {
  return {outputs_.data() + outputStart_[state], outputs_.data() + outputStart_[state + 1]};
}

// Must skip hyphens and reset on other bytes just as the full reading does, or a label such as
// "c-at" would be passed over although "cat" occurs in it.
bool HostKeywords::Automaton::mayMatch(std::string_view text) const noexcept {
  std::uint32_t state = 0;
  for (const char c : text) {
    if (c == '-') continue;
    const int symbol = symbolOf(static_cast<std::uint8_t>(c));
    if (symbol < 0) {
      state = 0;
      continue;
    }
    const std::uint32_t next =
        next_[std::size_t{state} * kSymbols + static_cast<std::size_t>(symbol)];
    if (next & kHasOutput) return true;
    // Needs no masking: a marked entry has already returned.
    state = next;
  }
  return false;
}

}  // namespace netext::rules
