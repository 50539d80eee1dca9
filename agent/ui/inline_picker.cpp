#include "agent/ui/inline_picker.hpp"

#include <memory>

namespace ui {

namespace {

const Color kPickerCheck = Color::dynamic(Color::hex(0x007AFF), Color::hex(0x0A84FF));
const Color kPickerSubtitle = Color::dynamic(Color::hex(0x3C3C43, 0.6), Color::hex(0xEBEBF5, 0.6));

View pickerRow(const PickerOption& o, bool checked) {
  std::vector<View> words{Text(o.title).font(Font::style(TextStyle::body))};
  if (!o.subtitle.empty())
    words.push_back(
        Text(o.subtitle).font(Font::style(TextStyle::footnote)).foregroundStyle(kPickerSubtitle));
  std::vector<View> row;
  if (!o.systemImage.empty())
    row.push_back(Symbol(o.systemImage).frame(20, 20).accessibilityHidden(true));
  row.push_back(
      VStack({.alignment = HorizontalAlignment::leading(), .spacing = 2}, std::move(words)));
  row.push_back(Spacer());
  if (checked)
    row.push_back(Symbol("checkmark").foregroundStyle(kPickerCheck).accessibilityHidden(true));
  return HStack({.spacing = 10}, std::move(row))
      .padding(EdgeInsets::symmetric(12, 8))
      .contentShape(Rectangle());
}

}  // namespace

View InlinePicker(std::vector<PickerOption> options, std::optional<std::string> selected,
                  std::function<void(const std::string&)> onPick) {
  auto pick = std::make_shared<const std::function<void(const std::string&)>>(std::move(onPick));
  std::vector<View> rows;
  for (const PickerOption& o : options) {
    const bool checked = selected == o.id;
    View row = Button(pickerRow(o, checked), [pick, id = o.id] {
                 if (*pick) (*pick)(id);
               }).buttonStyle([](const ButtonConfiguration& c) { return c.label; });
    if (checked) row = row.accessibilityAddTraits(AccessibilityTrait::selected);
    rows.push_back(std::move(row));
  }
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 0}, std::move(rows));
}

}  // namespace ui
