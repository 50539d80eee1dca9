/*
 * Draws the face, dividers, labels, marks and tappable rows of the thread lists. A row lays out
 * its mark and words as a label, gives it a frame that takes taps all over, and hands it to
 * rowButton for the action and the common press style. Radio and link rows run the caller's
 * action; the two check rows flip a bound value and present themselves to assistive technologies
 * as a toggle. The rows do not store the choice themselves: it arrives as a field or a binding,
 * and the marks only draw it.
 */
#include "agent/kit/threads/thread_list.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneDesign {

namespace {

namespace M = MVThreadMetrics;

ui::View fullWidth(ui::View view, ui::Alignment alignment = ui::Alignment::leading()) {
  return view.frame({.maxWidth = ui::infinity, .alignment = alignment});
}

// Words that wrap onto as many lines as they need and are never cut.
ui::View wrapping(ui::View text) { return text.fixedSize({.horizontal = false, .vertical = true}); }

// An empty line counts as none here, unlike in the thread heads, where it keeps its place.
bool hasWords(const std::optional<std::string>& line) { return line && !line->empty(); }

// The tappable frame every row shares: padded, at least `minHeight` tall, the whole rectangle
// taking taps.
ui::View rowFrame(ui::View label, double vertical, double minHeight) {
  // The padding counts towards the minimum height: a short label is stretched to `minHeight`,
  // while a wrapped one grows past it and keeps its vertical padding. The content shape comes last
  // so that it also covers the space the frame adds.
  return label.padding(ui::Edges::horizontal(), M::rowSide)
      .padding(ui::Edges::vertical(), vertical)
      .frame(
          {.maxWidth = ui::infinity, .minHeight = minHeight, .alignment = ui::Alignment::leading()})
      .contentShape(ui::Rectangle());
}

ui::View rowButton(ui::View label, std::function<void()> action) {
  return ui::Button(std::move(label), std::move(action))
      .buttonStyle(MVRowButtonStyle{.ticks = true});
}

// A button that flips the caller's value.
ui::View flipButton(ui::View label, const ui::Binding<bool>& isOn) {
  // The value is read at the tap, not when the row is built, so the flip starts from the current
  // state. The binding is captured by copy because the parameter is only a reference.
  return rowButton(std::move(label), [isOn] { isOn.set(!isOn.get()); });
}

}  // namespace

// The order matters: the clip rounds the square background together with the rows' corners, and
// the border goes on afterwards so that it is not clipped. It refuses hits, leaving taps to the
// rows underneath.
ui::View MVThreadList::body(ui::Context&) const {
  const ui::Shape rounded = ui::RoundedRectangle(M::listRadius);
  return fullWidth(ui::VStack({.spacing = 0}, {content}), ui::Alignment::center())
      .background(ui::fill(ui::Rectangle(), face == Face::page ? MVColor::page : MVColor::surface))
      .clipShape(rounded)
      .overlay(ui::strokeBorder(rounded, MVColor::line, M::hairline).allowsHitTesting(false));
}

// A filled shape has no height of its own, so both minimum and maximum are set to hold it to a
// hairline.
ui::View MVThreadDivider::body(ui::Context&) const {
  return ui::fill(ui::Rectangle(), MVColor::line)
      .frame({.maxWidth = ui::infinity, .minHeight = M::hairline, .maxHeight = M::hairline})
      .accessibilityHidden();
}

ui::View MVThreadSectionLabel::body(ui::Context&) const {
  return fullWidth(
             wrapping(
                 threadType(ui::Text(text), MVThreadType::label).foregroundStyle(MVColor::text3)))
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// `compact` changes the title's type only; the line looks the same in both forms.
ui::View MVThreadRowWords::body(ui::Context&) const {
  std::vector<ui::View> words{
      wrapping(threadType(ui::Text(title), compact ? MVThreadType::option : MVThreadType::rowTitle)
                   .foregroundStyle(MVColor::text))};
  if (hasWords(line))
    words.push_back(
        wrapping(threadType(ui::Text(*line), MVThreadType::meta).foregroundStyle(MVColor::text3)));
  return fullWidth(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(words))
          .multilineTextAlignment(ui::TextAlignment::leading));
}

// strokeBorder draws inside the circle's edge, so the change of line width between on and off
// leaves the outer size alone. The mark is hidden from assistive technologies; the radio row
// conveys the choice with its selected trait.
ui::View MVThreadRadioMark::body(ui::Context&) const {
  return ui::strokeBorder(ui::Circle(), on ? MVColor::ink : MVColor::text3,
                          on ? M::radioOnLine : M::radioOffLine)
      .frame(M::radioMark, M::radioMark)
      .animation(MVMotion::snapSpring, on)
      .accessibilityHidden();
}

// The fill and the border are present in both states and change only in colour, with a clear fill
// when off, so the box can animate between them.
ui::View MVThreadCheckMark::body(ui::Context&) const {
  const ui::Shape box = ui::RoundedRectangle(M::checkRadius);
  std::vector<ui::View> layers{
      ui::fill(box, on ? MVColor::brand : ui::Color::clear()),
      ui::strokeBorder(box, on ? MVColor::brand : MVColor::text3, M::checkLine)};
  // The tick is a layer that comes and goes, so it needs a transition; the animation tied to `on`
  // below drives it.
  if (on)
    layers.push_back(
        ui::View(
            MVThreadGlyph{MVThreadIcon::check, M::checkTick, M::checkTickStroke, MVColor::onBrand})
            .transition(
                ui::Transition::scaled(M::checkTickFrom).combined(ui::Transition::opacity())));
  return ui::ZStack(std::move(layers))
      .frame(M::checkMark, M::checkMark)
      .animation(MVMotion::popSpring, on)
      .accessibilityHidden();
}

// The note replaces the line only while the row is chosen. A chosen row without a note still shows
// its line, and an unchosen one never shows the note.
std::optional<std::string> MVThreadRadioRow::shownLine() const {
  return selected && note ? note : line;
}

ui::View MVThreadRadioRow::body(ui::Context&) const {
  const std::optional<std::string> shown = shownLine();
  // With a line the ring stands level with the title's first line; alone, centred on it.
  const bool lined = shown.has_value();
  // The extra point above the ring goes with top alignment only; in a centred row it would push
  // the ring off the middle.
  const auto label = ui::HStack(
      {.alignment = lined ? ui::VerticalAlignment::top() : ui::VerticalAlignment::center(),
       .spacing = M::rowSpacing},
      {ui::View(MVThreadRadioMark{selected}).padding(ui::Edges::only(ui::Edge::top), lined ? 1 : 0),
       ui::View(MVThreadRowWords{title, shown, compact})});
  auto row = rowButton(rowFrame(label, compact ? M::compactTopBottom : M::rowTopBottom,
                                compact ? M::compactRowHeight : M::rowHeight),
                       action);
  // The trait is always applied (none when not chosen): a modifier that comes and goes would
  // change the view's structure, and the state of what is inside (a bounce, a mark's
  // animation) would start afresh.
  row = row.accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                            : ui::AccessibilityTrait::none);
  return row;
}

// A title "Replies" with the line "Daily" is spoken as "Replies, Daily"; without words in the
// line, the title stands alone.
std::string MVThreadCheckRow::spokenLabel() const {
  return hasWords(line) ? title + ", " + *line : title;
}

ui::View MVThreadCheckRow::body(ui::Context&) const {
  const auto label = ui::HStack(
      {.spacing = M::rowSpacing},
      {ui::View(MVThreadCheckMark{isOn.get()}), ui::View(MVThreadRowWords{title, line, false})});
  return flipButton(rowFrame(label, M::rowTopBottom, M::rowHeight), isOn)
      .accessibilityRepresentation(ui::Toggle(spokenLabel(), isOn));
}

// Unlike the other rows, this one does without rowFrame: it has its own side padding and no
// vertical padding, so its height is compactRowHeight until the title outgrows it. The spacer
// takes up the remaining width and keeps box and title at the leading side.
ui::View MVCheckRow::body(ui::Context&) const {
  const auto label = ui::HStack({.spacing = M::rowSpacing},
                                {ui::View(MVThreadCheckMark{isOn.get()}),
                                 threadType(ui::Text(title), MVThreadType::rowTitle)
                                     .foregroundStyle(MVColor::text)
                                     .multilineTextAlignment(ui::TextAlignment::leading),
                                 ui::Spacer(0)});
  return flipButton(label.padding(ui::Edges::horizontal(), M::plainCheckSide)
                        .frame({.maxWidth = ui::infinity,
                                .minHeight = M::compactRowHeight,
                                .alignment = ui::Alignment::leading()})
                        .contentShape(ui::Rectangle()),
                    isOn)
      .accessibilityRepresentation(ui::Toggle(title, isOn));
}

// The words fill the free width, which sets the chevron at the trailing edge. MVThreadGlyph
// mirrors it in a right-to-left layout, so it needs no handling here.
ui::View MVThreadLinkRow::body(ui::Context&) const {
  const auto label =
      ui::HStack({.spacing = M::rowSpacing},
                 {ui::View(MVThreadRowWords{title, line, false}),
                  ui::View(MVThreadGlyph{MVThreadIcon::chevronForward, M::linkChevron,
                                         M::glyphStroke, MVColor::text3})});
  return rowButton(rowFrame(label, M::rowTopBottom, M::rowHeight), action);
}

}  // namespace MarvaneDesign
