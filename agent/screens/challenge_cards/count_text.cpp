/*
 * Prepares the sentence's text and number ranges, then picks one of three layouts: a text in a
 * line box, a text with the face's own line, or a column with a row per clause. All three colour
 * their text through the same run builder, which pairs ranges with the caller's numbers by
 * position, so both lists must keep the same length and order.
 */
#include "agent/screens/challenge_cards/count_text.hpp"

#include <algorithm>

#include "agent/screens/challenge_cards/count_text_rules.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

// Must equal the number scale in count_text_rules.cpp, from which the pad is worked out; at size
// 13 a number is set at 15.34.
constexpr double kCountNumberGrowth = 1.18;
constexpr ui::TextStyle kCountStyle = ui::TextStyle::subheadline;

// The bytes [from, to) of the prepared sentence, its numbers in their colours and face.
ui::AttributedText countRuns(const MVCountText& t, const CountTextRules::Prepared& p,
                             std::size_t from, std::size_t to) {
  ui::AttributedText out;
  std::size_t at = from;
  // Adds the text up to `end` in the base colour, or nothing when two numbers touch.
  const auto plain = [&](std::size_t end) {
    if (end > at) out.append(p.text.substr(at, end - at), {.color = t.base});
    at = std::max(at, end);
  };
  for (std::size_t i = 0; i < p.matches.size(); ++i) {
    const auto& m = p.matches[i];
    // A number that was not found, or is not wholly inside this range, gets no run of its own;
    // this is how a stacked row picks out its own numbers.
    if (!m || m->start < from || m->start + m->length > to) continue;
    plain(m->start);
    out.append(p.text.substr(m->start, m->length),
               {.font = mvWeighted(MVWeight::black, kCountNumberGrowth * t.size, kCountStyle),
                .color = t.numbers[i].second});
    at = m->start + m->length;
  }
  plain(to);
  return out;
}

ui::View countSingle(const MVCountText& t, const CountTextRules::Prepared& p,
                     std::optional<double> line) {
  ui::View text =
      ui::Text(countRuns(t, p, 0, p.text.size())).truncationMode(ui::TruncationMode::tail);
  text = text.lineLimit(t.lines);
  return mvLineBox(text, MVLineBox::weighted(t.weight, t.size, line, kCountStyle));
}

// A row of the stacked form, in a frame the line's height: a frame lower than the face's own
// line lets the letters stand out, and the column's pad gives the outer rows that room back.
ui::View countRow(const MVCountText& t, ui::AttributedText row, double line, double scale) {
  return ui::Text(std::move(row))
      .font(mvWeighted(t.weight, t.size, kCountStyle))
      .lineLimit(1)
      .truncationMode(ui::TruncationMode::tail)
      .frame(std::nullopt, t.size * line * scale);
}

ui::View countStacked(const MVCountText& t, const CountTextRules::Prepared& p, double line,
                      double scale) {
  std::vector<ui::View> rows;
  // Zero or a negative limit gives no rows, and clauses past the limit are left out whole.
  const std::size_t most = t.lines ? static_cast<std::size_t>(std::max(0, *t.lines)) : SIZE_MAX;
  std::size_t start = 0;
  for (std::size_t k = 0; rows.size() < most; ++k) {
    // For "12 in · 3 seeds today" the rows are bytes [0, 5) and [6, 19), the line break between
    // them skipped. Empty text still gives one empty row.
    const std::size_t end = std::min(p.text.find('\n', start), p.text.size());
    rows.push_back(countRow(t, countRuns(t, p, start, end), line, scale).id(k));
    if (end == p.text.size()) break;
    start = end + 1;
  }
  const double pad = CountTextRules::pad(line, scale * t.size, !t.numbers.empty());
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows))
      .padding(ui::Edges::vertical(), pad);
}

}  // namespace

ui::View MVCountText::body(ui::Context& ctx) const {
  std::vector<std::string> wanted;
  wanted.reserve(numbers.size());
  for (const auto& n : numbers) wanted.push_back(n.first);
  const auto prepared = CountTextRules::prepare(
      text, wanted, stack ? CountTextRules::Stack::yes : CountTextRules::Stack::no);
  if (!line) return countSingle(*this, prepared, std::nullopt);
  const double scale = ctx.environment().textScale;
  if (stack) return countStacked(*this, prepared, *line, scale);
  // A positive pad means the wanted line is lower than the face needs, so the text keeps the
  // face's own line and no line box is used.
  if (CountTextRules::pad(*line, scale * size, !numbers.empty()) > 0)
    return ui::Text(countRuns(*this, prepared, 0, prepared.text.size()))
        .font(mvWeighted(weight, size, kCountStyle))
        .lineLimit(lines)
        .truncationMode(ui::TruncationMode::tail);
  return countSingle(*this, prepared, line);
}

}  // namespace MarvaneChallengeCards
