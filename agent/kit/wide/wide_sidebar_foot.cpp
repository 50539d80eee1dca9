/*
 * Draws two button rows that share one frame builder, footRow, which lays out the content, paints
 * the ground it is given and reports the pointer through a hover state. The state belongs to the
 * body that calls it: body reads the flag to choose the ground, footRow's callback writes it, and
 * the change leads to a new ground. The account row also follows the selection and the window's
 * activity, while the apps row reduces its stores to distinct ones before drawing and speaking
 * them.
 */
#include "agent/kit/wide/wide_sidebar_foot.hpp"

#include <algorithm>

#include "agent/kit/design/art/platform_mark.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// The frame both rows share: 52 high, 8 at the sides, on a rounded ground that takes clicks.
ui::View footRow(std::vector<ui::View> content, const ui::Color& ground,
                 std::function<void()> action, ui::State<bool> hovering) {
  // One shape serves both the ground and the hit area, so the row takes clicks across its whole
  // width even when the ground is clear.
  const auto shape = ui::RoundedRectangle(12);
  ui::View row = ui::HStack({.spacing = 10}, std::move(content))
                     .padding(ui::Edges::horizontal(), 8)
                     .frame(std::nullopt, 52)
                     .background(ui::fill(shape, ground))
                     .contentShape(shape);
  // The style hands back the label unchanged, so pressing adds no look of its own. The state
  // handle is captured by value because the callback runs after this function has returned.
  return ui::Button(row, std::move(action))
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .onHover([hovering](bool inside) { hovering.set(inside); });
}

// The store's mark: the platform's logo.
ui::View storeMark(MVWideSidebarAppsRow::Store::Platform platform) {
  using P = MVWideSidebarAppsRow::Store::Platform;
  // Whatever is neither android nor iPhone takes the windows mark, so a new platform needs its own
  // case here.
  const char* key = platform == P::android ? "android" : platform == P::iPhone ? "ios" : "windows";
  return ui::View(MVPlatformMark{.key = key, .size = 13});
}

}  // namespace

// Being picked wins over hovering: a picked row looks the same under the pointer. In an inactive
// window it swaps the brand tint for the neutral line colour.
ui::Color MVWideSidebarAccount::fill(Look look) {
  if (look.picked) return look.windowActive ? MVColor::brandTint : MVColor::line;
  return look.hovering ? MVColor::text.opacity(0.06) : ui::Color::clear();
}

ui::View MVWideSidebarAccount::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const bool active = ctx.environment().get<mvWindowActive>();
  // The title takes the brand ink just when the row is picked in an active window, matching the
  // tinted fill. The second line below follows the selection alone.
  std::vector<ui::View> texts{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::body))
                                  .foregroundStyle(picked && active ? MVColor::ink : MVColor::text)
                                  .lineLimit(1)};
  if (line)
    texts.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption))
                        .foregroundStyle(picked ? MVColor::text2 : MVColor::text3)
                        .lineLimit(1));
  // The closing spacer stretches the row, keeping the face and texts at the leading side and
  // letting the ground span the sidebar.
  ui::View row =
      footRow({face.frame(32, 32).accessibilityHidden(),
               ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                          std::move(texts)),
               ui::Spacer(0)},
              fill({.picked = picked, .windowActive = active, .hovering = hovering.get()}), action,
              hovering);
  // The animation is tied to picked, so a change of selection springs while this modifier leaves a
  // mere hover unanimated.
  row = row.animation(MVMotion::snapSpring, picked)
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityAddTraits(ui::AccessibilityTrait::button);
  return picked ? row.accessibilityAddTraits(ui::AccessibilityTrait::selected) : row;
}

// The separator is added once something has been written, so the text never starts with a comma;
// no stores give an empty string.
std::string MVWideSidebarAppsRow::spokenStores(const std::vector<Store>& stores) {
  std::string out;
  for (const auto& s : stores) out += (out.empty() ? "" : ", ") + s.name;
  return out;
}

ui::View MVWideSidebarAppsRow::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  // Each store once: a store is its own identity in the row.
  std::vector<Store> shown;
  // Equality compares platform and name together, so two android stores with different names both
  // stay, and an exact repeat is dropped. The first occurrence sets the order.
  for (const auto& s : stores)
    if (std::find(shown.begin(), shown.end(), s) == shown.end()) shown.push_back(s);
  std::vector<ui::View> named, bare;
  for (const auto& s : shown) {
    named.push_back(ui::HStack(
        {.spacing = 4}, {storeMark(s.platform),
                         ui::Text(s.name)
                             .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption))
                             .foregroundStyle(MVColor::text3)
                             .lineLimit(1)
                             .fixedSize()}));
    bare.push_back(storeMark(s.platform));
  }
  // The first candidate that fits the width is taken, so the named row must come before the bare
  // marks. The names have a fixed size, so they are not squeezed to make the longer row fit.
  ui::View marks = ui::ViewThatFits(
      {ui::HStack({.spacing = 9}, std::move(named)), ui::HStack({.spacing = 6}, std::move(bare))},
      {.horizontal = true, .vertical = false});
  ui::View tile = ui::Symbol("iphone")
                      .font(mvSystemFont(16, ui::FontWeight::semibold))
                      .foregroundStyle(MVColor::text2)
                      .frame(32, 32)
                      .background(ui::fill(ui::RoundedRectangle(9), MVColor::hairline))
                      .accessibilityHidden();
  ui::View texts = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                              {ui::Text(title)
                                   .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::body))
                                   .foregroundStyle(MVColor::text)
                                   .lineLimit(1)
                                   .modifier(ui::minimumScaleFactor(0.85)),
                               marks});
  // An open row and a hovered one share the same ground.
  const bool lit = open || hovering.get();
  // The children are ignored for accessibility, so label and value must be given here. The value
  // comes from the same distinct list that is drawn, and it speaks the names even when bare marks
  // are showing.
  return footRow({tile, texts, ui::Spacer(0)},
                 lit ? MVColor::text.opacity(0.06) : ui::Color::clear(), action, hovering)
      .animation(MVMotion::snapSpring, hovering.get())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(title)
      .accessibilityValue(spokenStores(shown))
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneDesign
