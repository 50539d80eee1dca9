#include "agent/screens/settings/morning_lines.hpp"

#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneDesign {

namespace {

ui::View morningDivider() {
  return ui::fill(ui::RoundedRectangle(1), MVColor::dawnLine)
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, 2);
}

ui::View roundMark(ui::View symbol, double side, ui::Color fill) {
  return symbol.frame(side, side).background(ui::fill(ui::Circle(), fill));
}

ui::View checkMark(double size, double side) {
  return roundMark(ui::Symbol("checkmark")
                       .font(ui::Font::system(size, ui::FontWeight::black))
                       .foregroundStyle(ui::Color::white()),
                   side, MVColor::leaf);
}

std::string joinedWords(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) out += ' ';
    out += words[i];
  }
  return out;
}

}  // namespace

ui::View MVMorningLines::body(ui::Context& ctx) const {
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  const bool numbered = lines.size() >= 2;
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) rows.push_back(morningDivider());
    const int index = static_cast<int>(i);
    std::vector<ui::View> parts;
    if (numbered)
      parts.push_back(roundMark(ui::Text(std::to_string(index + 1))
                                    .font(ui::Font::custom(face, 14, ui::TextStyle::headline))
                                    .foregroundStyle(MVColor::text2),
                                28, MVColor::sunk)
                          .accessibilityHidden());
    parts.push_back(ui::Text("\u201C" + lines[i] + "\u201D")
                        .font(ui::Font::custom(face, numbered ? 20 : 25, ui::TextStyle::title2))
                        .foregroundStyle(MVColor::text)
                        .multilineTextAlignment(ui::TextAlignment::leading)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
    parts.push_back((said ? checkMark(13, 26)
                          : ui::Symbol("pencil")
                                .font(ui::Font::system(20, ui::FontWeight::semibold))
                                .foregroundStyle(MVColor::text2))
                        .accessibilityHidden());
    rows.push_back(
        ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                              std::move(parts))
                       .padding(ui::Edges::vertical(), 14)
                       .contentShape(ui::Rectangle()),
                   [said = said, edit = onEdit, index] {
                     if (!said && edit) edit(index);
                   })
            .buttonStyle(sheets::plainPress)
            .accessibilityLabel(lines[i])
            .accessibilityHint(said || !editLabel ? "" : editLabel(index)));
  }
  if (addLabel) {
    if (!lines.empty()) rows.push_back(morningDivider());
    rows.push_back(
        ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                              {roundMark(ui::Symbol("plus")
                                             .font(ui::Font::system(17, ui::FontWeight::heavy))
                                             .foregroundStyle(MVColor::ink),
                                         36, MVColor::brandTint),
                               ui::Text(*addLabel)
                                   .font(ui::Font::custom(face, 19, ui::TextStyle::headline))
                                   .foregroundStyle(MVColor::ink),
                               ui::Spacer()})
                       .padding(ui::Edges::vertical(), 12)
                       .contentShape(ui::Rectangle()),
                   [add = onAdd] {
                     if (add) add();
                   })
            .buttonStyle(sheets::plainPress));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0}, std::move(rows))
      .padding({.top = 8, .leading = 20, .bottom = 8, .trailing = 20})
      .background(ui::fill(ui::RoundedRectangle(24), MVColor::surface));
}

ui::View MVSpokenLine::body(ui::Context& ctx) const {
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> parts;
  if (lines >= 2) {
    std::vector<std::pair<std::size_t, ui::View>> dots;
    for (int i = 0; i < lines; ++i) {
      const ui::Color fill = i == line  ? MVColor::brand
                             : i < line ? MVColor::leaf
                                        : MVColor::dawnLine;
      dots.emplace_back(static_cast<std::size_t>(i),
                        ui::fill(ui::Capsule(), fill).frame(i == line ? 26 : 12, 12));
    }
    parts.push_back(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                               {ui::ForEachErased(std::move(dots))})
                        .accessibilityHidden());
  }
  ui::AttributedText text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) text.append("\u2002");
    const MVWordState state = i < states.size() ? states[i] : MVWordState::waiting;
    ui::TextAttributes a;
    switch (state) {
      case MVWordState::waiting:
        a.color = MVColor::text;
        break;
      case MVWordState::heard:
        a.color = MVColor::leafInk;
        break;
      // The layer underlines in the word's own colour: the warm ink of a missed word.
      case MVWordState::missing:
        a.color = MVColor::sunInk;
        a.underline = true;
        break;
      case MVWordState::dim:
        a.color = MVColor::disabled;
        break;
    }
    text.append(words[i], a);
  }
  parts.push_back(ui::Text(std::move(text))
                      .font(ui::Font::custom(face, 32, ui::TextStyle::largeTitle))
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .lineSpacing(6)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .frame({.maxWidth = ui::infinity})
                      .animation(MVMotion::quick, states));

  const ui::Color edge = passed ? MVColor::leaf : MVColor::dawnLine;
  const ui::Shape card = ui::RoundedRectangle(28);
  ui::View v =
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 14}, std::move(parts))
          .padding({.top = 22, .leading = 20, .bottom = 22, .trailing = 20})
          .frame({.maxWidth = ui::infinity})
          .background(ui::fill(card, MVColor::surface))
          .overlay(ui::strokeBorder(card, edge, 2))
          .background(ui::fill(card, edge).offset(0, 4), ui::Alignment::top())
          .padding(ui::Edges::only(ui::Edge::bottom), 4);
  ui::View badge;
  if (passed)
    badge = checkMark(15, 34).offset(6, -10).transition(
        ui::Transition::scaled(0.00001).combined(ui::Transition::opacity()));
  return v.overlay(badge, ui::Alignment::topTrailing())
      .animation(MVMotion::pop, passed)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(joinedWords(words));
}

}  // namespace MarvaneDesign
