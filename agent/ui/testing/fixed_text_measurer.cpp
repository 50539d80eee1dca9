/*
 * Lays out text as if every character were equally wide, so line breaks and sizes follow from
 * simple arithmetic instead of a real font. The text is cased, split into characters by UTF-8 lead
 * bytes, broken greedily into ranges of character indexes, then turned into lines with their runs,
 * word boxes and byte ranges. Widths count characters while offsets into text count bytes, and the
 * character table converts between the two; mixing them up breaks text that is not ASCII.
 */
#include "agent/ui/testing/fixed_text_measurer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace ui::testkit {

namespace {

// One character wide but several bytes long: widths add 1 for it, run offsets add its size().
const std::string kEllipsis = "\u2026";

// A character's bytes in the text.
struct Char {
  std::size_t at;
  std::size_t len;
};

std::vector<Char> characters(std::string_view s) {
  std::vector<Char> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 shifted by 5 is 6, so two bytes. A stray
    // byte counts as one character, which keeps the loop advancing, and a sequence cut off by the
    // end of the text is clipped below.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    n = std::min(n, s.size() - i);
    out.push_back({i, n});
    i += n;
  }
  return out;
}

struct Range {
  std::size_t from, to;  // characters [from, to)
};

// Greedy lines: words (runs without spaces) are kept whole unless one alone is too wide.
std::vector<Range> breakLines(std::string_view text, const std::vector<Char>& cs,
                              std::optional<std::size_t> fit) {
  std::vector<Range> lines;
  auto isSpace = [&](std::size_t i) { return text[cs[i].at] == ' '; };
  auto isBreak = [&](std::size_t i) { return text[cs[i].at] == '\n'; };
  // At least 1, or splitting a long word with a fit of 0 would never advance.
  const std::size_t step = fit ? std::max<std::size_t>(1, *fit) : 0;
  std::size_t i = 0;
  while (true) {
    bool started = false;
    std::size_t start = 0, end = 0;
    while (i < cs.size() && !isBreak(i)) {
      if (isSpace(i)) {
        ++i;
        continue;
      }
      std::size_t ws = i;
      while (i < cs.size() && !isSpace(i) && !isBreak(i)) ++i;
      if (!started) {
        started = true;
        start = end = ws;
      }
      // The length runs from the line's start to this word's end, inner spaces included. With a
      // fit of 5, "aa bb cc" reaches 8 at "cc", so [0, 5) is closed and the next line starts at 6;
      // the space between belongs to neither.
      if (fit && i - start > *fit && end > start) {
        lines.push_back({start, end});
        start = ws;
      }
      // A word too wide for a line is cut into full pieces: 7 characters with a fit of 3 give 3, 3
      // and 1. The remainder stays open for the words after it.
      while (fit && i - start > step) {
        lines.push_back({start, start + step});
        start += step;
      }
      end = i;
    }
    // An empty line sits where its line break is.
    if (!started) start = end = i;
    lines.push_back({start, end});
    // Checked after the push, so empty text still gives one line, and a final newline gives an
    // empty line after it.
    if (i >= cs.size()) break;
    ++i;  // past the newline
  }
  return lines;
}

std::string slice(std::string_view text, const std::vector<Char>& cs, std::size_t from,
                  std::size_t to) {
  if (from >= to) return {};
  std::string s(text.substr(cs[from].at, cs[to - 1].at + cs[to - 1].len - cs[from].at));
  // A truncated last line can run across line breaks, which must not show as breaks within it.
  // Swapping one byte for another keeps offsets valid.
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

// The runs of characters [from, to), counted from `at` bytes into a line.
std::vector<TextRun> runsOf(const TextStyling& st, const std::vector<Char>& cs, std::size_t from,
                            std::size_t to, std::size_t at) {
  if (from >= to) return {};
  return slicedRuns(st.runs, cs[from].at, cs[to - 1].at + cs[to - 1].len, at);
}

// Cases ASCII letters only: fixed metrics need no more.
std::string cased(std::string_view text, std::optional<TextCase> c) {
  std::string s(text);
  if (!c) return s;
  for (char& ch : s)
    ch =
        static_cast<char>(*c == TextCase::uppercase ? std::toupper(static_cast<unsigned char>(ch))
                                                    : std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// The words of a line, every character `advance` points wide.
std::vector<TextWordBox> wordsOf(const std::string& line, double advance) {
  std::vector<TextWordBox> out;
  // Word ranges are in bytes, so the characters before and inside each word are counted to place
  // its box.
  for (auto [start, length] : wordRanges(line)) {
    const auto before = static_cast<double>(characters(line.substr(0, start)).size());
    const auto count = static_cast<double>(characters(line.substr(start, length)).size());
    out.push_back({start, length, before * advance, count * advance});
  }
  return out;
}

}  // namespace

TextLayout FixedTextMeasurer::layout(const TextLayoutRequest& request) const {
  const std::string casedText = cased(request.text, request.styling.textCase);
  TextLayoutRequest rq = request;
  // Casing works byte for byte, so the byte offsets of the styling's runs still fit.
  rq.text = casedText;
  const TextStyling& st = rq.styling;
  const double adv = m_.advance * rq.font.size + st.tracking;
  const double lh = m_.lineHeight * rq.font.size + st.lineSpacing;
  std::optional<std::size_t> fit;
  // Without a finite width only newlines break lines. The small addition saves a character when
  // division lands just short: 0.3 / 0.1 comes out slightly under 3 and would floor to 2.
  if (rq.maxWidth && std::isfinite(*rq.maxWidth))
    fit = static_cast<std::size_t>(std::floor(std::max(0.0, *rq.maxWidth) / adv + 1e-9));

  const std::vector<Char> cs = characters(rq.text);
  std::vector<Range> lines = breakLines(rq.text, cs, fit);

  TextLayout out;
  out.lineHeight = lh;
  std::size_t keep = lines.size();
  if (rq.maxLines && static_cast<std::size_t>(std::max(1, *rq.maxLines)) < keep) {
    keep = static_cast<std::size_t>(std::max(1, *rq.maxLines));
    out.truncated = true;
  }
  out.lines.reserve(keep);
  for (std::size_t i = 0; i < keep; ++i) {
    Range r = lines[i];
    std::string text;
    std::vector<TextRun> runs;
    std::size_t count = r.to - r.from;
    if (out.truncated && i + 1 == keep) {
      // The last line shown carries on with the rest of the text, cut behind an ellipsis.
      std::size_t last = lines.back().to;
      std::size_t all = last - r.from;
      // The ellipsis takes one place of the fit. With no fit the whole rest is kept, and with a
      // fit of 0 or 1 only the ellipsis remains.
      std::size_t room = std::min(all, fit ? (*fit > 0 ? *fit - 1 : 0) : all);
      if (rq.truncation == TruncationMode::head) {
        text = kEllipsis + slice(rq.text, cs, last - room, last);
        runs = runsOf(st, cs, last - room, last, kEllipsis.size());
      } else if (rq.truncation == TruncationMode::middle) {
        // An odd room favours the head: 5 characters split into 3 before the ellipsis and 2 after.
        std::string head = slice(rq.text, cs, r.from, r.from + (room + 1) / 2);
        runs = runsOf(st, cs, r.from, r.from + (room + 1) / 2, 0);
        auto tail = runsOf(st, cs, last - room / 2, last, head.size() + kEllipsis.size());
        runs.insert(runs.end(), tail.begin(), tail.end());
        text = head + kEllipsis + slice(rq.text, cs, last - room / 2, last);
      } else {
        while (room > 0 && rq.text[cs[r.from + room - 1].at] == ' ') --room;
        text = slice(rq.text, cs, r.from, r.from + room) + kEllipsis;
        runs = runsOf(st, cs, r.from, r.from + room, 0);
      }
      count = room + 1;
    } else {
      text = slice(rq.text, cs, r.from, r.to);
      runs = runsOf(st, cs, r.from, r.to, 0);
    }
    auto words = wordsOf(text, adv);
    // A truncated line's byte range reaches the end of the last line, so it covers the text the
    // ellipsis hides as well.
    const std::size_t lineEnd = out.truncated && i + 1 == keep ? lines.back().to : r.to;
    // An empty line at the very end has no character to look up, so it sits at the text's size
    // with length 0.
    const std::size_t from = r.from < cs.size() ? cs[r.from].at : rq.text.size();
    const std::size_t to = lineEnd > r.from ? cs[lineEnd - 1].at + cs[lineEnd - 1].len : from;
    out.lines.push_back({std::move(text), static_cast<double>(count) * adv,
                         static_cast<double>(i) * lh + m_.ascent * rq.font.size, std::move(runs),
                         std::move(words), from, to - from});
    out.size.width = std::max(out.size.width, out.lines.back().width);
  }
  // Line spacing is part of the line height, so it is counted below the last line too.
  out.size.height = static_cast<double>(keep) * lh;
  return out;
}

Size FixedTextMeasurer::symbolSize(std::string_view, const Font& font) const {
  return {font.size, font.size};
}

double FixedTextMeasurer::advance(std::string_view text, const Font& font,
                                  const TextStyling& styling) const {
  // Nothing wraps here: a newline counts as one more character, and tracking is added after the
  // last one as well.
  return static_cast<double>(characters(text).size()) * (m_.advance * font.size + styling.tracking);
}

}  // namespace ui::testkit
