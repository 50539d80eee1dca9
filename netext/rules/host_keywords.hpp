#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace netext::rules {

// Adult words inside host names, matched word-aware and with exceptions. A match never spans
// two labels; the top-level label, a leading "www" (or "www" and digits) label and labels in
// their "xn--" form are never searched. Hyphens are removed before matching and leave a word
// boundary where they were; a change between digit and non-digit is a boundary too.
class HostKeywords {
 public:
  enum class Anchor : std::uint8_t { anywhere, wordStart, wholeWord };

  struct Rule {
    std::string word;  // bytes 0-9 and a-z only, never empty
    Anchor anchor = Anchor::anywhere;

    // The rule in its input syntax: "^word" for wordStart, "=word" for wholeWord.
    std::string text() const;
    friend bool operator==(const Rule&, const Rule&) = default;
  };

  HostKeywords() = default;
  // Rules in the input syntax: an optional "!" (an exception), then an optional "^" or "=",
  // then the word; hyphens are removed; words with other characters, or empty, are dropped.
  explicit HostKeywords(std::span<const std::string> words);
  explicit HostKeywords(std::initializer_list<std::string_view> words);

  // The first rule that matches a normalised host, or none. The search allocates nothing for
  // the labels of a valid host name; most labels are passed over by one scan of the automaton.
  std::optional<Rule> match(std::string_view host) const;

  const std::vector<Rule>& matches() const noexcept { return matches_; }
  const std::vector<Rule>& exceptions() const noexcept { return exceptions_; }

  friend bool operator==(const HostKeywords& a, const HostKeywords& b) {
    return a.matches_ == b.matches_ && a.exceptions_ == b.exceptions_;
  }

  // A multi-word automaton over the words of a list of rules (Aho-Corasick), so one pass over
  // a label finds every occurrence of every word whatever the number of rules. States are
  // numbered breadth first, so the shallow states a scan mostly visits sit together.
  class Automaton {
   public:
    static constexpr int kSymbols = 36;  // 0-9, a-z
    Automaton() = default;
    explicit Automaton(const std::vector<Rule>& rules);

    bool empty() const noexcept { return next_.empty(); }
    std::uint32_t start() const noexcept { return 0; }
    // The state after reading one byte; any byte outside 0-9 and a-z returns to the start.
    std::uint32_t step(std::uint32_t state, std::uint8_t byte) const noexcept;
    // The rules (indices into the list) whose word ends at this state, lowest index first.
    std::span<const std::uint32_t> output(std::uint32_t state) const noexcept;
    // Whether any word occurs in the text once hyphens are removed, ignoring anchors and
    // exceptions: the cheap test that lets most labels skip the full reading.
    bool mayMatch(std::string_view text) const noexcept;

   private:
    static constexpr std::uint32_t kHasOutput = 0x80000000u;  // set on targets that end words

    std::vector<std::uint32_t> next_;  // kSymbols entries per state
    std::vector<std::uint32_t> outputStart_;
    std::vector<std::uint32_t> outputs_;
  };

 private:
  void build(std::span<const std::string_view> words);
  std::optional<std::size_t> matchLabel(std::string_view label) const;

  std::vector<Rule> matches_;
  std::vector<Rule> exceptions_;
  Automaton matchWords_;
  Automaton exceptionWords_;
};

}  // namespace netext::rules
