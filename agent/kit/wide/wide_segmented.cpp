/*
 * Draws a segmented control in a quiet or a stage look and reports the index of a pressed segment.
 * The body gets a face for each option from the helper of the chosen look, wraps it in a focusable
 * button and lines the buttons up in a bar of that look's height. Options, counts and glyphs are
 * parallel lists read by the same index. The control does not change selected itself: it calls
 * onSelect and shows whatever value it is given next.
 */
#include "agent/kit/wide/wide_segmented.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// Null stands for a missing list, a negative index and a list shorter than the options, so callers
// just leave that part out: with two counts, index 2 gives null. The pointer leads into the
// caller's list and is valid only while that list stays unchanged.
const std::string* entry(const std::optional<std::vector<std::string>>& list, int index) {
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(index)];
}

// Unlike counts, options is indexed without a check, so index must lie within it; the loop in body
// guarantees that.
ui::View quietSegment(const MVWideSegmented& c, int index) {
  const bool chosen = c.isChosen(index);
  std::vector<ui::View> parts{
      mvLineBox(ui::Text(c.options[static_cast<std::size_t>(index)]),
                {.face = faceName(chosen ? MVFace::nunitoBlack : MVFace::nunitoExtraBold),
                 .size = 13.5,
                 .relativeTo = ui::TextStyle::subheadline})
          .foregroundStyle(chosen ? MVColor::text : MVColor::text3)};
  if (const std::string* count = entry(c.counts, index))
    parts.push_back(mvLineBox(ui::Text(*count), {.face = faceName(MVFace::nunitoBlack),
                                                 .size = 12,
                                                 .relativeTo = ui::TextStyle::footnote})
                        .foregroundStyle(MVColor::text3)
                        .monospacedDigit());
  const ui::Shape capsule = ui::Capsule();
  // With fill the unlimited width lets segments spread across the bar; without it no maximum is
  // set. A label that is too wide may shrink to 0.75 of its size, from 13.5 to about 10.1 points.
  ui::View face =
      ui::HStack({.spacing = 7}, std::move(parts))
          .lineLimit(1)
          .modifier(ui::minimumScaleFactor(0.75))
          .padding({.leading = 14, .trailing = 14})
          .frame({.maxWidth = c.fill ? std::optional<double>(ui::infinity) : std::nullopt,
                  .minHeight = 28,
                  .maxHeight = 28})
          .background(chosen ? ui::fill(capsule, MVColor::surface)
                                   .overlay(ui::strokeBorder(capsule, MVColor::hairline, 1))
                                   .shadow(ui::Color::black().opacity(0.18), 1, 0, 1)
                             : ui::View())
          .contentShape(capsule);
  return face;
}

// Reads glyphs but not counts, the reverse of the quiet look; index must again lie within options.
ui::View stageSegment(const MVWideSegmented& c, int index) {
  const bool chosen = c.isChosen(index);
  std::vector<ui::View> parts;
  if (const std::string* glyph = entry(c.glyphs, index))
    parts.push_back(ui::Symbol(*glyph).font(mvSystemFont(14, ui::FontWeight::bold)));
  parts.push_back(mvLineBox(ui::Text(c.options[static_cast<std::size_t>(index)]),
                            {.face = faceName(MVFace::nunitoBlack),
                             .size = 15,
                             .relativeTo = ui::TextStyle::subheadline})
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.75)));
  const ui::Shape key = ui::RoundedRectangle(10);
  // The colour is set on the stack, so the glyph and the text take it together.
  return ui::HStack({.spacing = 7}, std::move(parts))
      .foregroundStyle(chosen ? MVColor::onBrand : MVColor::text3)
      .frame({.maxWidth = ui::infinity, .minHeight = 38, .maxHeight = 38})
      .background(chosen ? ui::fill(key, MVColor::brand).shadow(MVColor::brandLip, 0, 0, 2)
                         : ui::View())
      .contentShape(key);
}

}  // namespace

// A selected value that matches no position, such as -1, leaves every segment unchosen.
bool MVWideSegmented::isChosen(int index) const { return index == selected; }

ui::View MVWideSegmented::body(ui::Context&) const {
  const bool quiet = look == Look::quiet;
  std::vector<ui::View> segments;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const bool chosen = isChosen(i);
    // The action takes a copy of the callback, so it does not depend on this value still existing
    // when the button is pressed.
    const auto select = onSelect;
    ui::View face = quiet ? quietSegment(*this, i) : stageSegment(*this, i);
    // Each segment takes keyboard focus; Return or space presses it.
    ui::View button = ui::Button(face.modifier(ui::focusable()), [select, chosen, i] {
                        // Pressing the segment that is already chosen reports nothing, so onSelect
                        // hears only of a different index.
                        if (!chosen && select) select(i);
                      }).buttonStyle(mvWidePlain);
    if (chosen) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
    // The identity is the position, so a segment keeps it while the selection moves around.
    segments.push_back(button.id(i));
  }
  ui::View bar;
  if (quiet) {
    bar = ui::HStack({.spacing = 2}, std::move(segments))
              .padding(3)
              .frame(std::nullopt, MVWideSegmentedMetrics::quietHeight)
              .background(ui::fill(ui::Capsule(), MVColor::sunken));
    // Without fill the bar shrinks to the width of its segments, while its height stays with the
    // frame above. The stage look does not read fill, as its segments always stretch.
    if (!fill) bar = bar.fixedSize({.horizontal = true, .vertical = false});
  } else {
    const ui::Shape frame = ui::RoundedRectangle(14);
    bar = ui::HStack({.spacing = 4}, std::move(segments))
              .padding(4)
              .frame(std::nullopt, MVWideSegmentedMetrics::stageHeight)
              .background(ui::fill(frame, MVColor::surface)
                              .overlay(ui::strokeBorder(frame, MVColor::hairline, 1)));
  }
  // Keyed to selected, so the change of segment springs; the segments stay separate elements
  // inside the labelled group.
  return bar.animation(MVMotion::snapSpring, selected)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneDesign
