/*
 * Builds the panel that points to the apps on other devices: heading, optional QR block, app rows
 * and a foot link, in that order. Whether an app has a link decides its row's whole form: with one
 * it is a button, without one it is a dimmed row ending in the `soon` word. Rows and foot both
 * send the address they hold to the same `open` callback, which may be unset. The hover flags of
 * the rows and the foot are the only state.
 */
#include "agent/kit/setup/get_apps.hpp"

#include "agent/kit/design/art/platform_mark.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"
#include "agent/kit/setup/qr_code.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

using setup_internal::wrapping;

using setup_internal::kWraps;

namespace {

using App = MVWideGetApps::App;

// Sets no line limit or wrapping, so callers add `lineLimit` or `wrapping` where the text may run
// long.
ui::View styled(const std::string& text, MVFace face, double size, ui::TextStyle style,
                ui::Color color) {
  return ui::Text(text).font(mvFont(face, size, style)).foregroundStyle(color);
}

ui::View plainLabel(const ui::ButtonConfiguration& c) { return c.label; }

// Tries the three kinds of lead in turn; once the first two are ruled out, the `std::get` can only
// meet a PlatformKey.
ui::View leadView(const App::Lead& lead, bool live) {
  const auto symbol = [](const std::string& name) {
    // No colour is set here: the row's tile applies one to whatever this function returns, so a
    // symbol dims along with an unavailable app.
    return ui::Symbol(name).font(mvSystemFont(16, ui::FontWeight::semibold)).accessibilityHidden();
  };
  if (const auto* store = std::get_if<MVStoreMark::Platform>(&lead))
    return MVStoreMark{.platform = *store,
                       .size = *store == MVStoreMark::Platform::windows ? 17.0 : 19.0,
                       .live = live};
  if (const auto* named = std::get_if<App::Symbol>(&lead)) return symbol(named->name);
  const auto& platform = std::get<App::PlatformKey>(lead);
  // The key is translated before the art is asked for it: "iphone" must be looked up as "ios". A
  // key the art lacks falls back to the caller's symbol instead of an empty tile.
  const std::string key = platformArtKey(platform.key);
  if (!MVPlatformMark::has(key)) return symbol(platform.symbol);
  // The cut colour repeats the tile's fill, surface for a live app and sunk for one that isn't, so
  // the two must be changed together.
  return MVPlatformMark{.key = key, .size = 19, .cut = live ? MVColor::surface : MVColor::sunk};
}

struct MVWideGetAppsRow {
  App app;
  std::string soon;
  std::string opens;
  std::function<void(const std::string&)> open;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    // The presence of a link is the one test of availability; the tile, text colours, row end and
    // button below all follow it.
    const bool live = app.link.has_value();
    const auto tileShape = ui::RoundedRectangle(10);
    ui::View tile =
        leadView(app.lead, live)
            .foregroundStyle(live ? MVColor::text2 : MVColor::disabled)
            .frame(36, 36)
            .background(ui::fill(tileShape, live ? MVColor::surface : MVColor::sunk))
            .overlay(ui::strokeBorder(tileShape, live ? MVColor::line : ui::Color::clear(), 1));
    std::vector<ui::View> texts{styled(app.name, MVFace::nunitoBlack, 15, ui::TextStyle::body,
                                       live ? MVColor::text : MVColor::text2)
                                    .lineLimit(1)};
    // An empty place adds no second text, which would otherwise bring the stack's spacing with it
    // and push the name off centre.
    if (!app.place.empty())
      texts.push_back(
          styled(app.place, MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption, MVColor::text3)
              .lineLimit(1));
    // Only the `soon` word carries meaning for a screen reader, so the arrow symbol is hidden; the
    // live row says the same through its hint and link trait.
    ui::View end =
        live ? ui::Symbol("arrow.up.right.square")
                   .font(mvSystemFont(15, ui::FontWeight::semibold))
                   .foregroundStyle(MVColor::ink)
                   .padding(ui::Edges::only(ui::Edge::trailing), 4)
                   .accessibilityHidden()
             : styled(soon, MVFace::nunitoExtraBold, 12, ui::TextStyle::caption, MVColor::text2)
                   .padding({.top = 5, .leading = 9, .bottom = 5, .trailing = 9})
                   .background(ui::fill(ui::Capsule(), MVColor::sunk));
    // The 36 point tile with 7 above and below makes 50, so the minimum of 52 sets the height of a
    // row with short text. The hover fill checks `live` too, because a row can lose its link while
    // the flag is still set.
    ui::View content =
        ui::HStack({.spacing = 12},
                   {tile,
                    ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                               std::move(texts)),
                    ui::Spacer(8), end})
            .padding({.top = 7, .leading = 8, .bottom = 7, .trailing = 8})
            .frame({.minHeight = 52})
            .background(ui::fill(ui::RoundedRectangle(12), live && hovering.get()
                                                               ? MVColor::text.opacity(0.06)
                                                               : ui::Color::clear()))
            .contentShape(ui::Rectangle())
            .animation(MVMotion::snapSpring, hovering.get());
    // Must come before the button: past this point the link is known to exist, which the
    // `*app.link` in the capture relies on. The plain row is read as one element made of its name,
    // place and `soon` word.
    if (!live) return content.accessibilityElement(ui::AccessibilityChildBehavior::combine);
    return ui::Button(content,
                      [open = open, link = *app.link] {
                        // The closure holds its own copies of the callback and the link, so it
                        // stays usable after this row value is gone.
                        if (open) open(link);
                      })
        .buttonStyle(plainLabel)
        .onHover([hovering](bool in) { hovering.set(in); })
        .modifier(ui::help(opens))
        .accessibilityHint(opens)
        .accessibilityAddTraits(ui::AccessibilityTrait::link);
  }
};

struct MVWideGetAppsFoot {
  std::string title;
  std::string opens;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    // The title is rebuilt with or without its underline as the hover flag changes; that underline
    // is the foot's only hover effect.
    ui::View label =
        ui::HStack({.spacing = 8},
                   {ui::Text(ui::AttributedText().append(title, {.underline = hovering.get()}))
                        .lineLimit(2),
                    ui::Spacer(0),
                    ui::Symbol("arrow.up.right.square")
                        .font(mvSystemFont(14, ui::FontWeight::semibold))
                        .accessibilityHidden()})
            .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::callout))
            .foregroundStyle(MVColor::ink)
            .padding({.top = 12, .leading = 10, .bottom = 12, .trailing = 10})
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
            .overlay(ui::View(MVColor::lineSoft).frame(std::nullopt, 1), ui::Alignment::top())
            .contentShape(ui::Rectangle());
    // The action is passed on as given; the panel's body wraps it so that it copes with an unset
    // `open`.
    return ui::Button(label, action)
        .buttonStyle(plainLabel)
        .onHover([hovering](bool in) { hovering.set(in); })
        .modifier(ui::help(opens))
        .accessibilityLabel(title)
        .accessibilityHint(opens)
        .accessibilityAddTraits(ui::AccessibilityTrait::link);
  }
};

}  // namespace

// Other keys pass through unchanged, whether or not the art has a mark for them, so a caller still
// has to ask MVPlatformMark::has.
std::string platformArtKey(const std::string& key) { return key == "iphone" ? "ios" : key; }

ui::View MVWideGetApps::body(ui::Context&) const {
  const auto leading = ui::HorizontalAlignment::leading();
  // Title and line are combined into one accessibility element with the header trait, so they are
  // read together as the panel's heading.
  std::vector<ui::View> parts{ui::VStack({.alignment = leading, .spacing = 5},
                                         {styled(words.title, MVFace::nunitoBlack, 19,
                                                 ui::TextStyle::title3, MVColor::text),
                                          wrapping(styled(words.line, MVFace::nunitoBold, 13,
                                                          ui::TextStyle::callout, MVColor::text3))})
                                  .padding({.top = 10, .leading = 10, .bottom = 8, .trailing = 10})
                                  .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // Without a code the whole block is left out, and `scanTitle`, `scanLine` and `codeLabel` go
  // unused.
  if (code)
    parts.push_back(
        ui::HStack({.spacing = 14},
                   {ui::View(MVQRCode(*code, words.codeLabel, 108)),
                    ui::VStack({.alignment = leading, .spacing = 4},
                               {styled(words.scanTitle, MVFace::nunitoBlack, 15,
                                       ui::TextStyle::body, MVColor::text),
                                wrapping(styled(words.scanLine, MVFace::nunitoBold, 12.5,
                                                ui::TextStyle::caption, MVColor::text3))}),
                    ui::Spacer(0)})
            .padding(12)
            .background(ui::fill(ui::RoundedRectangle(14), MVColor::page))
            .padding({.top = 4, .leading = 4, .bottom = 6, .trailing = 4}));
  // Keyed by the app's id, so ids must be unique in the list and a row's hover flag follows its
  // app if the order changes.
  for (const auto& app : apps)
    parts.push_back(ui::View(MVWideGetAppsRow{app, words.soon, words.opens, open}).id(app.id));
  // Added even when `apps` is empty, so the panel still leads somewhere. The closure adapts the
  // foot's action, which takes no argument, to `open` by supplying the `every` address.
  parts.push_back(ui::View(MVWideGetAppsFoot{words.every, words.opens,
                                             [open = open, every = every] {
                                               if (open) open(every);
                                             }})
                      .padding(ui::Edges::only(ui::Edge::top), 4));
  // The padding lies inside the fixed width, so the parts get 352 - 2 × 8 = 336 points.
  return ui::VStack({.alignment = leading, .spacing = 0}, std::move(parts))
      .padding(8)
      .frame(width, std::nullopt);
}

}  // namespace MarvaneDesign
