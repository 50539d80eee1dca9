/*
 * Builds one timeline row from two halves: a rail of fixed width and a card that stacks the
 * header, then the trigger, then the notes. The body keeps one hover flag and hands it down twice:
 * the header reads it to reveal the icons, and the wide wrapper writes it when the pointer enters
 * or leaves. Both helpers return early for the phone look, so there the flag keeps its first
 * value, false, and the card gets no border, click or menu.
 */
#include "agent/screens/urge/slip_entry.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/urge/internal/slip_rail.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kSlipCardRadius = 18;
constexpr double kSlipIcon = 36;
constexpr double kSlipDot = 12;
constexpr double kSlipTopSegment = 22;
constexpr double kSlipActionRadius = 10;

// The wide look's icon button: a soft wash under the pointer, a deeper one while pressed.
struct SlipActionFace {
  ui::View label;
  bool pressed = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHover{"hovering"};
    auto hovering = ctx.state(kHover, false);
    // Pressed is tested first, so a button held down under the pointer gets 0.1 and not 0.06. At
    // rest the wash is still in place, at opacity 0.
    const double wash = pressed ? 0.1 : hovering.get() ? 0.06 : 0;
    return label
        .background(ui::fill(ui::RoundedRectangle(kSlipActionRadius), MVColor::text.opacity(wash))
                        .accessibilityIdentifier("slip.action.wash"))
        .contentShape(ui::Rectangle())
        .onHover([hovering](bool in) { hovering.set(in); });
  }
};

// A style function is given the configuration but no context, so it hands over to a view, whose
// body can keep the hover flag.
ui::View slipActionStyle(const ui::ButtonConfiguration& c) {
  return SlipActionFace{.label = c.label, .pressed = c.isPressed};
}

// An unwanted segment is drawn clear instead of being left out, which holds the dot in place: 22
// of segment plus half of the 12 dot puts its centre 28 below the top of the row. The lower
// segment has no height of its own and fills what is left of the row.
ui::View slipRail(const MVSlipEntry& e) {
  const ui::Color clear = ui::Color::clear();
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                    {ui::View(e.above ? internal::slipRailInk() : clear)
                         .frame(internal::kSlipRailLine, kSlipTopSegment),
                     ui::fill(ui::Circle(), MVColor::slipSeed)
                         .frame(kSlipDot, kSlipDot)
                         .accessibilityIdentifier("slip.dot"),
                     ui::View(e.below ? internal::slipRailInk() : clear)
                         .frame({.maxWidth = internal::kSlipRailLine, .maxHeight = ui::infinity})
                         .frame(internal::kSlipRailLine, std::nullopt)})
      .frame(internal::kSlipRailWidth, std::nullopt)
      .accessibilityHidden();
}

ui::View slipActions(const MVSlipEntry& e, bool hovering) {
  auto icon = [](const char* symbol, const std::string& label, const std::function<void()>& f) {
    return ui::Button(ui::Symbol(symbol).frame(kSlipIcon, kSlipIcon),
                      [f] {
                        // Calling an empty std::function throws, so without a handler the press
                        // does nothing.
                        if (f) f();
                      })
        .accessibilityLabel(label);
  };
  ui::View edit = icon("pencil", e.editLabel, e.onEdit);
  ui::View remove = icon("trash", e.deleteLabel, e.onDelete);
  if (e.look.kind == MVSlipEntry::Look::Kind::phone) return ui::HStack({edit, remove});
  // Hidden icons stay in the layout, so the header doesn't shift when they appear. Opacity alone
  // would leave them open to clicks and screen readers, so hit testing and accessibility follow
  // the same flag.
  const bool shown = hovering || e.look.picked;
  return ui::HStack(
             {edit.modifier(ui::help(e.editLabel)), remove.modifier(ui::help(e.deleteLabel))})
      .buttonStyle(slipActionStyle)
      .opacity(shown ? 1 : 0)
      .allowsHitTesting(shown)
      .accessibilityHidden(!shown)
      .accessibilityIdentifier("slip.actions");
}

ui::View slipHeader(const MVSlipEntry& e, const std::string& display, bool hovering) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top()},
             {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                         {ui::Text(e.date).font(mvFont(display, 18, ui::TextStyle::headline)),
                          mvTextStyle(ui::Text(e.time), MVTextStyle::caption)
                              .foregroundStyle(MVColor::text2)}),
              ui::Spacer(), slipActions(e, hovering)})
      .font(mvSystemFont(15, ui::FontWeight::bold))
      .foregroundStyle(MVColor::text);
}

void addBlock(std::vector<ui::View>& out, const std::optional<MVSlipEntry::Block>& block,
              const ui::Color& heading) {
  // An absent block adds no rows, so the stack's spacing leaves no gap for it. A present one adds
  // two rows even when its text is empty.
  if (!block) return;
  out.push_back(mvTextStyle(ui::Text(block->label), MVTextStyle::overline)
                    .textCase(ui::TextCase::uppercase)
                    .foregroundStyle(heading));
  out.push_back(
      mvTextStyle(ui::Text(block->text), MVTextStyle::body).foregroundStyle(MVColor::text));
}

ui::View wideCard(const MVSlipEntry& e, ui::View card, const ui::State<bool>& hovering) {
  if (e.look.kind == MVSlipEntry::Look::Kind::phone) return card;
  const bool picked = e.look.picked;
  const ui::Shape shape = ui::RoundedRectangle(kSlipCardRadius);
  // The border lies over the card but ignores hits, so it can't take a click meant for the card or
  // its icons. The pick handler is copied into the closure, which therefore doesn't depend on the
  // entry staying alive.
  ui::View wide =
      card.overlay(
              ui::strokeBorder(shape, picked ? MVColor::brand : MVColor::lineSoft, picked ? 2 : 1)
                  .accessibilityIdentifier("slip.border")
                  .allowsHitTesting(false))
          .shadow(picked ? MVPalette::brand600.opacity(0.12) : ui::Color::clear(), 9, 0, 6)
          .contentShape(shape)
          .onTapGesture([onPick = e.onPick] {
            if (onPick) onPick();
          })
          .onHover([hovering](bool in) { hovering.set(in); })
          .modifier(
              ui::contextMenu({{.title = e.editLabel, .action = e.onEdit, .systemImage = "pencil"},
                               {.title = e.deleteLabel,
                                .action = e.onDelete,
                                .systemImage = "trash",
                                .startsGroup = true}}))
          .accessibilityElement(ui::AccessibilityChildBehavior::contain)
          .accessibilityAction(e.editLabel, e.onEdit)
          .accessibilityAction(e.deleteLabel, e.onDelete);
  if (picked) wide = wide.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // Each animation is tied to one value, so a change of hover or of pick animates and other
  // updates to the row don't.
  return wide.animation(MVMotion::quick, hovering.get()).animation(MVMotion::quick, picked);
}

}  // namespace

ui::View MVSlipEntry::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> rows{slipHeader(*this, display, hovering.get())};
  addBlock(rows, trigger, MVColor::sunInk);
  addBlock(rows, notes, MVColor::ink);
  const ui::View card =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6}, std::move(rows))
          .padding(14)
          .background(ui::fill(ui::RoundedRectangle(kSlipCardRadius), MVColor::surface)
                          .accessibilityIdentifier("slip.card"));
  // The fixed vertical size holds the row to its ideal height; without it the endless lower
  // segment could stretch to all the height offered. The padding of 6 lies outside the card's
  // border and click area, while the rail beside it runs the full height of the row.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 14},
             {slipRail(*this), wideCard(*this, card, hovering).padding(ui::Edges::vertical(), 6)})
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneUrge
