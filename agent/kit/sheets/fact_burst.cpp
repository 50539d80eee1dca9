/*
 * Turns short facts into tags and plays them out on both sides of the centre. fromMarkdown splits
 * a sentence into a value and a label, which tidyLabel cleans. body keeps one flag per fact in
 * view state, and the flag picks the pose its tag is drawn in. A task keyed on the trigger flips
 * the flags inside animations: it clears them, raises them one by one, waits and clears them
 * again. A tag's index decides its side, row and starting offset.
 */
#include "agent/kit/sheets/fact_burst.hpp"

#include <algorithm>
#include <memory>

#include "agent/kit/design/controls/inline_markdown.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/locale_case.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

bool trimmable(const std::string& ch) {
  return ch == ":" || ch == "\xEF\xBC\x9A" || ch == "\xC2\xB7" ||
         platform::text::trimmed(ch).empty();
}

// Works on whole characters, so a multi-byte one is never cut in half. Only the ends are trimmed:
// ": at 10:30 " gives "at 10:30".
std::string trimmedPiece(const std::string& piece) {
  const auto chars = platform::text::characters(piece);
  std::size_t from = 0, to = chars.size();
  while (from < to && trimmable(chars[from])) ++from;
  while (to > from && trimmable(chars[to - 1])) --to;
  std::string out;
  for (std::size_t i = from; i < to; ++i) out += chars[i];
  return out;
}

}  // namespace

// Progress outside the range is pulled to the nearest end, so 1.4 becomes 1. A missing one stays
// missing, and tag then draws no bar.
MVFact::MVFact(std::string glyph, std::string value, std::string label,
               std::optional<double> progress)
    : glyph(std::move(glyph)),
      value(std::move(value)),
      label(std::move(label)),
      progress(progress ? std::optional<double>(std::clamp(*progress, 0.0, 1.0)) : std::nullopt) {}

std::string MVFact::tidyLabel(const std::vector<std::string>& pieces, std::string_view locale) {
  std::string joined;
  for (const auto& piece : pieces) {
    const std::string t = trimmedPiece(piece);
    // A piece that trims to nothing must not add a second space between its neighbours.
    if (t.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += t;
  }
  static const std::string no = "\xE3\x81\xAE";  // の
  if (joined.rfind(no, 0) == 0) joined.erase(0, no.size());
  if (joined.empty()) return joined;
  const auto chars = platform::text::characters(joined);
  // The tail is cut by the length of the original first character, because its capital may take a
  // different number of bytes.
  return platform::text::localeUppercased(chars.front(), locale) +
         joined.substr(chars.front().size());
}

MVFact MVFact::fromMarkdown(std::string glyph, std::string_view markdown,
                            std::optional<double> progress, std::string_view locale) {
  // Strong runs are appended with nothing between them, while each other run stays a separate
  // piece for tidyLabel to trim on its own.
  std::string value;
  std::vector<std::string> pieces;
  std::string whole;
  for (const auto& run : inlineMarkdown(markdown)) {
    whole += run.text;
    if (run.strong)
      value += run.text;
    else
      pieces.push_back(run.text);
  }
  // With no strong part the full text becomes the value, and the empty label makes tag leave out
  // that row.
  if (value.empty()) return MVFact(std::move(glyph), whole, "", progress);
  return MVFact(std::move(glyph), platform::text::trimmedSpacesAndTabs(value),
                tidyLabel(pieces, locale), progress);
}

// With an artSize of 160 and a gap of 12, `inner` is 0.38 * 160 + 12 = 72.8 points.
MVFactBurst::MVFactBurst(std::vector<MVFact> all, int trigger, double artSize, double gap,
                         double tagWidth)
    : facts(std::move(all)), trigger(trigger), inner(0.38 * artSize + gap), tagWidth(tagWidth) {
  if (facts.size() > 4) facts.erase(facts.begin() + 4, facts.end());
}

// Hidden tags wait nearer the centre: the first starts 70 points right of its place and 30 below
// it, the fourth 70 left and 6 above. With reduced motion there is no offset, so a tag grows and
// fades in where it stands.
MVFactBurst::Pose MVFactBurst::pose(std::size_t i, Phase phase) {
  if (phase.shown) return {1, 0, 0, 1};
  if (phase.reduceMotion) return {0.3, 0, 0, 0};
  const bool left = i % 2 == 0;
  return {0.3, left ? 70.0 : -70.0, i < 2 ? 30.0 : -6.0, 0};
}

namespace {

const ui::Color& tagFace() { return MVColor::surface; }

ui::View factBadge(const std::string& glyph) {
  return ui::Symbol(glyph)
      .font(mvSystemFont(9.5, ui::FontWeight::bold))
      .foregroundStyle(MVColor::ink)
      .frame(22, 22)
      .background(ui::fill(ui::Circle(), MVColor::brandTint))
      .overlay(ui::strokeBorder(ui::Circle().inset(-1), tagFace(), 2))
      .accessibilityIdentifier("fact-badge");
}

ui::View factBar(double progress) {
  return ui::GeometryReader([progress](const ui::GeometryProxy& g) {
           // The fill is at least as wide as it is high: at a width of 64, a progress of 0.03
           // would be 1.92 points and is drawn as 4.
           return ui::fill(ui::Capsule(), MVColor::brand)
               .frame(std::max(progress * g.size.width, 4.0), 4)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
         })
      .frame({.minWidth = 64, .maxWidth = ui::infinity, .minHeight = 4, .maxHeight = 4})
      .background(ui::fill(ui::Capsule(), MVColor::brandTint))
      .accessibilityIdentifier("fact-bar");
}

// Even indices are left tags, and the rest mirrors on that: text aligns and growth is anchored at
// the edge nearer the centre, while the badge hangs over the outer top corner, on the side with
// the wider padding.
ui::View tag(const MVFact& fact, std::size_t i, MVFactBurst::Phase phase,
             const std::string& displayFace) {
  const bool left = i % 2 == 0;
  const ui::HorizontalAlignment innerEdge =
      left ? ui::HorizontalAlignment::trailing() : ui::HorizontalAlignment::leading();
  std::vector<ui::View> rows{ui::Text(fact.value)
                                 .font(mvFont(displayFace, 17, ui::TextStyle::headline))
                                 .foregroundStyle(MVColor::text)};
  if (!fact.label.empty())
    rows.push_back(ui::Text(fact.label)
                       .font(mvFont(MVFace::nunitoBold, 11.5, ui::TextStyle::caption))
                       .foregroundStyle(MVColor::text3));
  if (fact.progress)
    rows.push_back(factBar(*fact.progress).padding(ui::Edges::only(ui::Edge::top), 5));
  const ui::Shape shape = ui::RoundedRectangle(16);
  const MVFactBurst::Pose p = MVFactBurst::pose(i, phase);
  ui::View v =
      ui::VStack({.alignment = innerEdge, .spacing = 1}, std::move(rows))
          .multilineTextAlignment(left ? ui::TextAlignment::trailing : ui::TextAlignment::leading)
          .lineLimit(2)
          .fixedSize({.horizontal = false, .vertical = true})
          .padding({.top = 8,
                    .leading = left ? 15.0 : 11.0,
                    .bottom = 7,
                    .trailing = left ? 11.0 : 15.0})
          .background(ui::fill(shape, tagFace()))
          .overlay(ui::strokeBorder(shape, MVColor::line, 1))
          .overlay(factBadge(fact.glyph).offset(left ? -7 : 7, -7),
                   left ? ui::Alignment::topLeading() : ui::Alignment::topTrailing())
          .shadow(MVSheetColor::factShadow, 8, 0, 4)
          .scaleEffect(p.scale, p.scale,
                       left ? ui::UnitPoint::trailing() : ui::UnitPoint::leading())
          .offset(p.dx, p.dy)
          .opacity(p.opacity)
          .accessibilityIdentifier("fact-" + std::to_string(i));
  // The lower row sits 8 points further out. This shift is apart from the pose, so it holds for
  // shown and hidden tags alike.
  if (i >= 2) v = v.offset(left ? -8 : 8, 0);
  return v;
}

}  // namespace

ui::View MVFactBurst::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::vector<bool>> kShown{"shown"};
  auto shown = ctx.state(kShown, {});
  const bool still = ctx.environment().reduceMotion;
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  auto column = [&](std::size_t first, bool left) {
    std::vector<ui::View> tags;
    for (std::size_t i = first; i < facts.size(); i += 2) {
      // The flags start as an empty list, so an index beyond its end counts as hidden.
      const bool on = i < shown.get().size() && shown.get()[i];
      tags.push_back(
          tag(facts[i], i, {.shown = on, .reduceMotion = still}, display)
              .frame({.minWidth = tagWidth,
                      .maxWidth = tagWidth,
                      .alignment = left ? ui::Alignment::trailing() : ui::Alignment::leading()}));
    }
    // The column moves from the centre by half its width plus `inner`: with a width of 120 and an
    // inner of 72.8 that is 132.8 points, which leaves its near edge 72.8 from the centre.
    return ui::VStack({.alignment = left ? ui::HorizontalAlignment::trailing()
                                         : ui::HorizontalAlignment::leading(),
                       .spacing = 20},
                      std::move(tags))
        .offset(left ? -(tagWidth / 2 + inner) : tagWidth / 2 + inner, left ? -6 : 6);
  };
  const std::size_t n = facts.size();
  const int run = trigger;
  auto tx = ctx.transactions();
  // The layout direction is pinned so that leading stays on the left in right-to-left languages
  // too, matching the signs of the offsets.
  return ui::ZStack({column(0, true), column(1, false)})
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
      .frame({.maxWidth = ui::infinity})
      .allowsHitTesting(false)
      .accessibilityHidden()
      .modifier(ui::task(trigger, [shown, n, run, still, tx](ui::TaskToken t) {
        if (run <= 0 || n == 0) return;
        shown.set(std::vector<bool>(n, false));
        auto animate = [tx](ui::Animation a, const std::function<void()>& change) {
          if (tx)
            tx->withAnimation(a, change);
          else
            change();
        };
        // Each tag in turn, 0.09 s apart, then all fold back 4 s after the last.
        auto step = std::make_shared<std::function<void(std::size_t)>>();
        *step = [shown, n, still, t, animate, weak = std::weak_ptr(step)](std::size_t i) {
          // With four tags the steps run at 0.38, 0.47, 0.56 and 0.65 s; a fifth at 0.74 finds no
          // tag left and sets the fold for 4.74.
          if (i == n) {
            t.sleep(4.0, [shown, n, animate] {
              animate(ui::Animation::easeOut(0.35),
                      [&] { shown.set(std::vector<bool>(n, false)); });
            });
            return;
          }
          animate(still ? ui::Animation::easeOut(0.2) : MVMotion::pop, [&] {
            auto s = shown.get();
            if (s.size() == n) s[i] = true;
            shown.set(s);
          });
          auto next = weak.lock();
          t.sleep(0.09, [next, i] {
            if (next) (*next)(i + 1);
          });
        };
        t.onCancel([step] { *step = nullptr; });
        t.sleep(0.38, [step] {
          if (*step) (*step)(0);
        });
      }));
}

}  // namespace MarvaneDesign
