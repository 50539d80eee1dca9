/*
 * Draws a small settings window: a title bar with three dots, a sidebar, and a pane that lists
 * apps with switches and rings the target's row. body() takes one Palette, hands it to the helpers
 * that draw rows, switches and sign boxes, then stacks the parts and clips them to a rounded
 * frame. It is a picture only: nothing in it has an action, and it is hidden from assistive
 * technologies, so the content around it has to say what it shows.
 */
#include "agent/kit/setup/settings_window.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/setup_colors.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

using Palette = MVWideSettingsWindow::Palette;
using ui::Color;

ui::View label(const std::string& text, double size, ui::FontWeight weight, Color color) {
  return ui::Text(text).font(mvSystemFont(size, weight)).foregroundStyle(color).lineLimit(1);
}

// Only the height is fixed; the width comes from the container.
ui::View rule(Color color) { return ui::View(color).frame(std::nullopt, 1); }

// Alignment alone moves the knob. In the 28-point track the 12-point knob spans 2 to 14 when off
// and 14 to 26 when on; the height leaves the same 2 points above and below.
ui::View settingsSwitch(bool on, const Palette& p) {
  return ui::fill(ui::Capsule(), on ? p.switchOn : p.switchOff)
      .frame(28, 16)
      .overlay(ui::fill(ui::Circle(), on ? MVSetupColor::windowKnobOn : p.knob)
                   .frame(12, 12)
                   .padding(ui::Edges::horizontal(), 2),
               on ? ui::Alignment::trailing() : ui::Alignment::leading());
}

// The picture is forced to 18 by 18 whatever its own size, and the spacer pushes the switch to the
// trailing edge while keeping at least 4 points free.
ui::View listRow(ui::View picture, ui::View text, bool on, const Palette& p) {
  return ui::HStack({.spacing = 7},
                    {picture.frame(18, 18), text, ui::Spacer(4), settingsSwitch(on, p)})
      .padding(ui::Edges::horizontal(), 8)
      .frame(std::nullopt, 36);
}

ui::View signBox(const char* sign, const Palette& p) {
  const auto box = ui::RoundedRectangle(4);
  return label(sign, 11, ui::FontWeight::medium, p.text2)
      .frame(18, 16)
      .background(ui::fill(box, p.list))
      .overlay(ui::strokeBorder(box, p.line, 1));
}

}  // namespace

Palette Palette::standard() {
  namespace C = MVSetupColor;
  return {.window = C::window,
          .sidebar = C::windowSidebar,
          .picked = C::windowPicked,
          .list = C::windowList,
          .line = C::windowLine,
          .blank = C::windowBlank,
          .text = C::windowText,
          .text2 = C::windowText2,
          .switchOn = C::windowSwitchOn,
          .switchOff = C::windowSwitchOff,
          .knob = C::windowKnob};
}

Color MVWideSettingsWindow::ringColor(MVWideSettingsRing ring) {
  switch (ring) {
    case MVWideSettingsRing::wrong:
      return MVColor::sun;
    case MVWideSettingsRing::done:
      return MVColor::leaf;
    case MVWideSettingsRing::todo:
      break;
  }
  return MVColor::brand;
}

ui::View MVWideSettingsWindow::body(ui::Context&) const {
  const Palette p = Palette::standard();
  const auto dot = [](const Color& c) { return ui::fill(ui::Circle(), c).frame(9, 9); };
  ui::View titleBar =
      ui::HStack({.spacing = 6}, {dot(MVSetupColor::windowClose), dot(MVSetupColor::windowMinimise),
                                  dot(MVSetupColor::windowZoom),
                                  label(window, 10.5, ui::FontWeight::semibold, p.text)
                                      .padding(ui::Edges::only(ui::Edge::leading), 6),
                                  ui::Spacer(0)})
          .padding(ui::Edges::horizontal(), 10)
          .frame(std::nullopt, 26)
          .background(p.sidebar)
          .overlay(rule(p.line), ui::Alignment::bottom());

  std::vector<ui::View> items;
  for (std::size_t i = 0; i < sidebar.size(); ++i) {
    // A picked value outside the list, such as -1, matches no entry, so no row is highlighted.
    const bool isPicked = static_cast<int>(i) == picked;
    ui::View item = label(sidebar[i], 10, isPicked ? ui::FontWeight::bold : ui::FontWeight::medium,
                          isPicked ? p.text : p.text2)
                        .modifier(ui::minimumScaleFactor(0.75))
                        .padding({.top = 5, .leading = 6, .bottom = 5, .trailing = 6})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
    if (isPicked) item = item.background(ui::fill(ui::RoundedRectangle(6), p.picked));
    // The id is the position, so two entries with the same text stay distinct.
    items.push_back(item.id(i));
  }
  // Takes up the spare height, keeping the entries at the top.
  items.push_back(ui::Spacer(0));
  ui::View side =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(items))
          .padding(ui::Edges::vertical(), 8)
          .padding(ui::Edges::horizontal(), 6)
          .frame(118, std::nullopt);
  // The sidebar's colour and trailing rule run the body's full height, behind its column.
  ui::View sideGround =
      ui::View(p.sidebar)
          .frame(118, std::nullopt)
          .overlay(ui::View(p.line).frame(1, std::nullopt), ui::Alignment::trailing());

  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < others.size(); ++i) {
    rows.push_back(listRow(ui::fill(ui::RoundedRectangle(5), p.blank),
                           label(others[i], 10.5, ui::FontWeight::medium, p.text2), false, p)
                       .id(i));
    // Rules take ids after the rows' own: with two others, the rows are 0 and 1 and the rules 2
    // and 3, so none collide.
    rows.push_back(rule(p.line).id(i + others.size()));
  }
  // The target comes last, so no rule follows it, and its ring has the same radius of 8 as the
  // list box.
  rows.push_back(listRow(icon, label(target, 10.5, ui::FontWeight::bold, p.text), on, p)
                     .overlay(ui::strokeBorder(ui::RoundedRectangle(8), ringColor(ring), 2)));
  const auto listBox = ui::RoundedRectangle(8);

  // The line of text keeps its full height and wraps instead of being cut short. The list gets its
  // ground and border before its top padding, so the 10-point gap stays outside the box.
  ui::View paneView =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {label("\u2039 " + pane, 12, ui::FontWeight::bold, p.text),
                  ui::Text(line)
                      .font(mvSystemFont(9.5, ui::FontWeight::medium))
                      .foregroundStyle(p.text2)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .padding(ui::Edges::only(ui::Edge::top), 5),
                  ui::VStack({.spacing = 0}, std::move(rows))
                      .background(ui::fill(listBox, p.list))
                      .overlay(ui::strokeBorder(listBox, p.line, 1))
                      .padding(ui::Edges::only(ui::Edge::top), 10),
                  ui::HStack({.spacing = 2}, {signBox("+", p), signBox("\u2212", p)})
                      .padding(ui::Edges::only(ui::Edge::top), 7),
                  ui::Spacer(0)})
          .padding({.top = 10, .leading = 12, .bottom = 10, .trailing = 12})
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()});

  const auto frame = ui::RoundedRectangle(12);
  // The border is laid on after the clip, so it is drawn whole over the clipped edge.
  return ui::VStack({.spacing = 0},
                    {titleBar, ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 0},
                                          {side, paneView})
                                   .background(sideGround, ui::Alignment::leading())})
      .background(p.window)
      .clipShape(frame)
      .overlay(ui::strokeBorder(frame, p.line, 1))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
