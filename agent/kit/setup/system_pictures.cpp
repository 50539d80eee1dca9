/*
 * Draws two small imitations of system windows for a guide to point at: an alert with one of its
 * buttons ringed, and a settings list with the own row marked. Both bodies read mvWideScale from
 * the environment and pass it to the helpers, so the pictures grow with the page that shows them.
 * Nothing in them reacts to input, as buttons and switches are plain shapes and text, and each
 * picture is read as one combined accessibility element.
 */
#include "agent/kit/setup/system_pictures.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

using setup_internal::kWraps;

namespace {

// Takes a size already multiplied by the scale and ties it to the body text style, as do the
// callers' other texts.
ui::Font face(MVFace name, double size) { return mvFont(name, size, ui::TextStyle::body); }

ui::View alertButton(const std::string& title, bool pressed, double s) {
  const auto shape = ui::RoundedRectangle(7 * s);
  // The unlimited width lets the buttons of a row share it between them. The ring is drawn inside
  // the shape's edge as an overlay, so a pressed button takes no more room for its border than a
  // plain one.
  return ui::Text(title)
      .font(face(pressed ? MVFace::nunitoBlack : MVFace::nunitoBold, 13 * s))
      .foregroundStyle(MVColor::text)
      .lineLimit(2)
      .modifier(ui::minimumScaleFactor(0.8))
      .padding(ui::Edges::horizontal(), 4 * s)
      .frame({.maxWidth = ui::infinity, .minHeight = 28 * s})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(pressed ? ui::strokeBorder(shape, MVColor::brand, 3)
                       : ui::strokeBorder(shape, MVColor::line, 1));
}

// An off switch: a capsule with its knob at the leading end.
ui::View offSwitch(double s) {
  // A knob of 16 in a track 20 high leaves 2 above and below, which the leading padding repeats at
  // the side.
  return ui::fill(ui::Capsule(), MVColor::line)
      .frame(34 * s, 20 * s)
      .overlay(ui::fill(ui::Circle(), ui::Color::white())
                   .frame(16 * s, 16 * s)
                   .padding(ui::Edges::only(ui::Edge::leading), 2 * s),
               ui::Alignment::leading())
      .accessibilityHidden();
}

// Builds one row of the list. isMarvane alone decides its look: the own row gets the brand tile,
// the strong text, the pointer and the border, while the others are greyed and leave the pointer
// out. The switch is drawn off in both.
ui::View settingsRow(const MVWideSettingsPicture::Row& row, const std::string& pointer, double s) {
  const bool own = row.isMarvane;
  std::vector<ui::View> parts{
      ui::fill(ui::RoundedRectangle(6 * s), own ? MVColor::brand : MVColor::sunk)
          .frame(22 * s, 22 * s)
          .accessibilityHidden(),
      ui::Text(row.name)
          .font(face(own ? MVFace::nunitoBlack : MVFace::nunitoBold, 14 * s))
          .foregroundStyle(own ? MVColor::text : MVColor::text3)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      offSwitch(s)};
  // The pointer keeps its full width, so in a narrow row it is the name, which takes the remaining
  // space, that gives way.
  if (own)
    parts.push_back(ui::Text(pointer)
                        .font(face(MVFace::nunitoBlack, 13 * s))
                        .foregroundStyle(MVColor::ink)
                        .fixedSize());
  ui::View v =
      ui::HStack({.spacing = 10 * s}, std::move(parts))
          .padding({.top = 10 * s, .leading = 12 * s, .bottom = 10 * s, .trailing = 12 * s});
  // Applied after the padding, so wash and border enclose the whole row and not just its contents.
  if (own)
    v = v.background(MVColor::wash).overlay(ui::strokeBorder(ui::Rectangle(), MVColor::brand, 2));
  return v;
}

// Three names A, B and C become "A › B › C"; a single name gets no sign, and an empty trail gives
// an empty string.
std::string joinTrail(const std::vector<std::string>& trail) {
  std::string out;
  for (std::size_t i = 0; i < trail.size(); ++i) {
    if (i > 0) out += " \u203A ";
    out += trail[i];
  }
  return out;
}

}  // namespace

ui::View MVWideMacQuestion::body(ui::Context& ctx) const {
  const double s = ctx.environment().get<mvWideScale>();
  const int count = static_cast<int>(buttons.size());
  std::vector<ui::View> row;
  // A press that matches no position rings none of the buttons. The position is also the identity,
  // so titles may repeat.
  for (int i = 0; i < count; ++i)
    row.push_back(alertButton(buttons[static_cast<std::size_t>(i)], i == press, s).id(i));
  const auto card = ui::RoundedRectangle(14 * s);
  // The pointer line below the buttons leans to one end only: trailing for the last button,
  // leading for one before it. With three buttons, press = 1 gives 1 < 2 and so leading. It is
  // hidden from accessibility, which leaves the title, message and button titles to be read.
  return ui::VStack({.spacing = 8 * s},
                    {ui::fill(ui::RoundedRectangle(10 * s), MVColor::brand)
                         .frame(44 * s, 44 * s)
                         .overlay(ui::Symbol("flame.fill")
                                      .font(mvSystemFont(20 * s, ui::FontWeight::bold))
                                      .foregroundStyle(MVColor::onBrand))
                         .accessibilityHidden(),
                     ui::Text(title)
                         .font(face(MVFace::nunitoBlack, 14 * s))
                         .foregroundStyle(MVColor::text)
                         .fixedSize(kWraps),
                     ui::Text(message)
                         .font(face(MVFace::nunitoBold, 12 * s))
                         .foregroundStyle(MVColor::text2)
                         .fixedSize(kWraps),
                     ui::HStack({.spacing = 8 * s}, std::move(row))
                         .padding(ui::Edges::only(ui::Edge::top), 4 * s),
                     ui::Text(pointer)
                         .font(face(MVFace::nunitoBlack, 12 * s))
                         .foregroundStyle(MVColor::ink)
                         .frame({.maxWidth = ui::infinity,
                                 .alignment = press < count - 1 ? ui::Alignment::leading()
                                                                : ui::Alignment::trailing()})
                         .accessibilityHidden()})
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize(kWraps)
      .padding(18 * s)
      .frame(300 * s, std::nullopt)
      .background(ui::fill(card, MVColor::sunk))
      .overlay(ui::strokeBorder(card, MVColor::line, 1))
      .shadow(ui::Color::black().opacity(0.12), 14 * s, 0, 8 * s)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideSettingsPicture::body(ui::Context& ctx) const {
  const double s = ctx.environment().get<mvWideScale>();
  std::vector<ui::View> list;
  // Each hairline belongs to the row beneath it, so n rows get n − 1 lines and none lies above the
  // first. Row and line share one identity, taken from the position.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<ui::View> entry;
    if (i > 0) entry.push_back(ui::View(MVColor::lineSoft).frame(std::nullopt, 1));
    entry.push_back(settingsRow(rows[i], pointer, s));
    list.push_back(ui::VStack({.spacing = 0}, std::move(entry)).id(i));
  }
  // These two radii stay fixed, while the fonts and the padding around the list follow the scale.
  const auto inner = ui::RoundedRectangle(10);
  const auto outer = ui::RoundedRectangle(16);
  // The list is clipped because the own row has a square background and border, which would stick
  // out at the rounded corners when it comes first or last. The outline is laid on after the clip,
  // so it runs unbroken over the rows.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    {ui::Text(joinTrail(trail))
                         .font(face(MVFace::nunitoExtraBold, 13 * s))
                         .foregroundStyle(MVColor::text3)
                         .fixedSize(kWraps),
                     ui::VStack({.spacing = 0}, std::move(list))
                         .background(ui::fill(inner, MVColor::surface))
                         .clipShape(inner)
                         .overlay(ui::strokeBorder(inner, MVColor::lineSoft, 1))})
      .padding(14 * s)
      .background(ui::fill(outer, MVColor::page))
      .overlay(ui::strokeBorder(outer, MVColor::line, 1))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
