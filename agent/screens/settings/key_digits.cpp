#include "agent/screens/settings/key_digits.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

std::vector<std::string> characters(const MVKeyCode& code) {
  if (!code) return {};
  return keyCharacters(code->textView());
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += between;
    out += parts[i];
  }
  return out;
}

std::size_t countOf(const MVKeyCode& code) { return characters(code).size(); }

std::string word(const ui::EnvironmentValues& env, std::string_view key) {
  const auto& words = env.get<mvWords>();
  return words ? words(key) : std::string(key);
}

}  // namespace

std::vector<std::string> keyCharacters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    n = std::min(n, text.size() - i);
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

MVKeyCode makeKeyCode(std::string_view code) {
  return std::make_shared<const platform::crypto::SecretBytes>(
      platform::crypto::SecretBytes::fromText(code));
}

MVKeyDigits::Metrics MVKeyDigits::metrics(Size size) {
  if (size == Size::large) return {58, 72, 40, 16, 10};
  return {40, 50, 26, 12, 7};
}

MVKeyDigits::MVKeyDigits(MVKeyCode code, Size size, bool hidden)
    : code_(hidden ? nullptr : code), count_(countOf(code)), size_(size), hidden_(hidden) {}

ui::View MVKeyDigits::body(ui::Context&) const {
  const Metrics m = metrics(size_);
  const ui::Shape box = ui::RoundedRectangle(m.radius);
  const std::vector<std::string> shown =
      hidden_ ? std::vector<std::string>(count_, "\u2022") : characters(code_);
  std::vector<std::pair<std::size_t, ui::View>> boxes;
  for (std::size_t i = 0; i < shown.size(); ++i)
    boxes.emplace_back(
        i, ui::ZStack({ui::fill(box, MVColor::wash),
                       ui::Text(shown[i])
                           .font(mvFont(MVFace::fredokaSemiBold, m.font, ui::TextStyle::largeTitle))
                           .monospacedDigit()
                           .foregroundStyle(hidden_ ? MVColor::text3 : MVColor::text),
                       ui::strokeBorder(box, MVColor::brandTint, 1)})
               .frame(m.width, m.height));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = m.spacing},
                    {ui::ForEachErased(std::move(boxes))})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(hidden_ ? "Sealed" : joined(shown, ", "));
}

ui::View MVKeyLiveGlyph::body(ui::Context&) const {
  return ui::Symbol("key.fill")
      .font(ui::Font::system(0.8 * size, ui::FontWeight::bold))
      .foregroundStyle(MVColor::brand)
      .frame(size, size)
      .accessibilityHidden();
}

ui::View MVKeyLiveDigits::body(ui::Context&) const {
  const std::vector<std::string> shown = characters(code);
  return ui::Text(joined(shown, ""))
      .font(ui::Font::system(size, ui::FontWeight::bold))
      .monospacedDigit()
      .tracking(0.18 * size)
      .foregroundStyle(MVColor::moon)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.7))
      .accessibilityLabel(joined(shown, " "));
}

MVKeyLiveBanner::MVKeyLiveBanner(const MarvaneCore::KeyLiveState& state, bool hidden)
    : code_(hidden ? nullptr : makeKeyCode(state.code)), hidden_(hidden) {}

ui::View MVKeyLiveBanner::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  std::vector<ui::View> row{
      MVKeyLiveGlyph{26},
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                 {ui::Text(word(env, "Your new passcode"))
                      .font(ui::Font::system(15, ui::FontWeight::semibold))
                      .foregroundStyle(ui::Color::white()),
                  ui::Text(word(env, hidden_ ? "Sealed now. Duvaz is keeping it."
                                             : "Type it twice in Screen Time Passcode."))
                      .font(ui::Font::system(13, ui::FontWeight::medium))
                      .foregroundStyle(ui::Color::white())
                      .opacity(0.72)
                      .lineLimit(2)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  if (!hidden_) row.push_back(MVKeyLiveDigits{code_, 30});
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14}, std::move(row))
      .padding(16);
}

}  // namespace MarvaneDesign
