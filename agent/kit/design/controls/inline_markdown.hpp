#pragma once

// Reads inline markdown, as callers write it in a sentence, into runs of text that each
// carry the marks around them: strong (** or __), emphasis (* or _), code (`…`) and links
// ([words](address), whose words stay). Spaces and line breaks stay as written; nothing is
// read as a block. A mark without its partner stays as written, and a backslash before
// punctuation makes that character plain.
//
//   inlineMarkdown("Tap **Allow** now")  // {"Tap "}, {"Allow", strong}, {" now"}
//
// The text may come from anywhere, so the reader takes time and memory in proportion to its
// length whatever the text holds: one pass over the characters, the emphasis matched
// through a stack of delimiter runs, and no recursion on how deeply marks nest.

#include <string>
#include <string_view>
#include <vector>

namespace MarvaneDesign {

struct MarkdownRun {
  std::string text;
  bool strong = false;
  bool emphasis = false;
  bool code = false;
  bool link = false;
  friend bool operator==(const MarkdownRun&, const MarkdownRun&) = default;
};

// The runs of `text`, neighbours with the same marks joined; none for an empty text.
std::vector<MarkdownRun> inlineMarkdown(std::string_view text);

}  // namespace MarvaneDesign
