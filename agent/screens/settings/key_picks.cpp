/*
 * Lays the codes out as buttons, two to a row, in the order given. For each code body asks `pick`
 * for a verdict, `face` turns that into colours, and a tap hands the code to `onPick`. No answer
 * is kept here: to colour a button the caller changes what `pick` returns and has the view drawn
 * again. Either callback may be empty, which leaves the codes idle or the taps without effect.
 */
#include "agent/screens/settings/key_picks.hpp"

#include <functional>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/spoken_code.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

ui::View face(const std::string& code, MVKeyPick verdict) {
  const ui::Shape box = ui::RoundedRectangle(16);
  ui::Color ink = MVColor::onBrand;
  ui::Color fill = verdict == MVKeyPick::right ? MVColor::leaf : MVColor::coral;
  if (verdict == MVKeyPick::idle) {
    ink = MVColor::text;
    fill = MVColor::surface;
  }
  ui::View v = ui::Text(code)
                   .font(mvFont(MVFace::fredokaSemiBold, 24, ui::TextStyle::largeTitle))
                   .monospacedDigit()
                   .tracking(4)
                   .foregroundStyle(ink)
                   .frame({.maxWidth = ui::infinity, .minHeight = 60})
                   .background(ui::fill(box, fill));
  // The idle fill is the plain surface colour, so a border marks the button's edge; the coloured
  // verdicts go without.
  if (verdict == MVKeyPick::idle) v = v.overlay(ui::strokeBorder(box, MVColor::line, 1));
  return v;
}

// A button's identity: its place in the offer and its code together.
std::size_t identity(std::size_t index, const std::string& code) {
  // The line break keeps the two parts distinct: without it place 1 with "14" and place 11 with
  // "4" would both hash "114".
  return std::hash<std::string>{}(std::to_string(index) + '\n' + code);
}

}  // namespace

ui::View MVKeyPicks::body(ui::Context&) const {
  std::vector<std::pair<std::size_t, ui::View>> rows;
  // Three options make two rows: r = 0 takes places 0 and 1, r = 1 takes place 2 and a filler. No
  // options make no rows.
  for (std::size_t r = 0; r * 2 < options.size(); ++r) {
    std::vector<ui::View> cells;
    for (std::size_t i = r * 2; i < r * 2 + 2; ++i) {
      if (i >= options.size()) {
        // The filler claims the same share of the width as a button, so a lone last button keeps
        // its column; at height 0 it cannot make the row taller.
        cells.push_back(ui::View(ui::Color::clear())
                            .frame({.minWidth = 10, .maxWidth = ui::infinity})
                            .frame(std::nullopt, 0));
        continue;
      }
      const std::string code = options[i];
      const MVKeyPick verdict = pick ? pick(code) : MVKeyPick::idle;
      cells.push_back(ui::Button(face(code, verdict),
                                 [on = onPick, code] {
                                   if (on) on(code);
                                 })
                          .buttonStyle(sheets::plainPress)
                          .accessibilityLabel(spokenCode(code))
                          .frame({.minWidth = 10, .maxWidth = ui::infinity})
                          .id(identity(i, code)));
    }
    rows.emplace_back(r, ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                                    std::move(cells)));
  }
  // The tick follows `options`, so it comes with a new offer and not with a changed verdict.
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 10},
                    {ui::ForEachErased(std::move(rows))})
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, options));
}

}  // namespace MarvaneSettings
