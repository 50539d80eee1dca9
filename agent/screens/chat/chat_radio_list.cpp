/*
 * Turns the options into a stack of button rows and marks those whose value equals the bound
 * selection. The view keeps no state: a press writes the row's value through the binding, and the
 * mark moves when the body is built again from the new value.
 */
#include "agent/screens/chat/chat_radio_list.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kRadioRowHeight = 48;

// The dot stays in the tree when unmarked, shrunk to 0.01 and transparent, so both states have the
// same structure and the 0.12-second animation has something to grow.
ui::View radioMark(bool marked) {
  return ui::ZStack(
             ui::Alignment::center(),
             {ui::strokeBorder(ui::Circle(), marked ? MVChatColor::ink : MVChatColor::text2, 2)
                  .frame(20, 20),
              ui::fill(ui::Circle(), MVChatColor::ink)
                  .frame(12, 12)
                  .scaleEffect(marked ? 1 : 0.01, marked ? 1 : 0.01)
                  .opacity(marked ? 1 : 0)})
      .frame(24, 24)
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12), marked);
}

}  // namespace

ui::View MVChatRadioList::body(ui::Context&) const {
  std::vector<ui::View> rows;
  const auto chosen = selection.get();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const auto& option = options[i];
    // An empty selection marks no row.
    const bool marked = chosen && *chosen == option.value;
    const auto pick = selection;
    // The press runs after this body has returned, so it owns a copy instead of the reference into
    // `options`. The row's id is its index, which stays unique when two options share a value.
    const std::string value = option.value;
    ui::View row = ui::Button(ui::HStack({.spacing = 12},
                                         {radioMark(marked),
                                          ui::Text(option.label)
                                              .font(MVChatType::font(MVChatType::Weight::regular,
                                                                     ui::TextStyle::callout, 15))
                                              .foregroundStyle(MVChatColor::text),
                                          ui::Spacer(0)})
                                  .frame(std::nullopt, kRadioRowHeight)
                                  .modifier(internal::wholePress()),
                              [pick, value] { pick.set(value); })
                       .buttonStyle(MVChatPlainTap{})
                       .accessibilityLabel(option.label)
                       .id(i);
    if (marked) row = row.accessibilityAddTraits(ui::AccessibilityTrait::selected);
    rows.push_back(std::move(row));
  }
  return ui::VStack({.spacing = 0}, std::move(rows));
}

}  // namespace MarvaneChat
