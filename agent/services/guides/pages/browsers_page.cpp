/*
 * Builds the browsers page from values handed to it and changes none of them. `BrowsersPage` puts
 * the scrolling page and an optional toast in layers; `BrowsersPageContent` assembles the sections
 * through a short-lived `Parts`, laid out by the page width from the environment. Taps leave as
 * `BrowsersPageAction` values through `perform`, which may be empty and is tested before each
 * call. The closures copy `perform` and the values they need, because `Parts` is gone by the time
 * a tap arrives. `browsersLayerState` stands apart and turns a board mark into a health layer's
 * state.
 */
#include "agent/services/guides/pages/browsers_page.hpp"

#include <algorithm>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_page_title.hpp"
#include "agent/kit/wide/wide_row_icons.hpp"
#include "agent/kit/wide/wide_toast.hpp"
#include "agent/screens/settings/footnote.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneGuides {

using namespace MarvaneDesign;
using MarvaneSettings::MVFootnote;
using Board = MarvaneBrowsers::BrowsersBoard;
using Mark = MacBrowsers::BoardMark;
using PKind = Board::Protection::Kind;

namespace {

ui::View styled(std::string text, MVTextStyle style, ui::Color ink) {
  return mvTextStyle(ui::Text(std::move(text)), style).foregroundStyle(ink);
}

// Wraps to as many lines as it needs, leading-aligned in the width it has.
ui::View wrapping(ui::View view) {
  return view.fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// Carries the header trait so that assistive technology can treat the card titles as headings,
// which their text style alone wouldn't tell it.
ui::View header(std::string text) {
  return styled(std::move(text), MVTextStyle::subtitle, MVColor::text)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// Checking and none share the neutral hue, so only the pill's word can tell them apart.
MVPill::Hue markHue(Mark mark) {
  switch (mark) {
    case Mark::on:
      return MVPill::Hue::leaf;
    case Mark::setUp:
      return MVPill::Hue::brand;
    case Mark::needsLook:
      return MVPill::Hue::sun;
    case Mark::off:
      return MVPill::Hue::coral;
    case Mark::checking:
    case Mark::none:
      return MVPill::Hue::neutral;
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // point out a mark added later.
  return MVPill::Hue::neutral;
}

// The mark's pill; nothing for a mark without a word.
std::optional<ui::View> markPill(Mark mark, const BrowsersWords& words) {
  // The words decide whether there is a pill at all; the hue is looked up only once there is a
  // word.
  const auto word = words.markWord(mark);
  if (!word) return std::nullopt;
  return ui::View(MVPill{.text = *word, .hue = markHue(mark)});
}

// No padding of its own: `cardRow` and `rowsCard` each bring different insets, which would
// otherwise add to the card's.
ui::View flatCard(ui::View content) {
  return ui::View(MVCard{
      .look = MVCard::Look::flat, .radius = 24, .padding = 0, .content = std::move(content)});
}

// A card's inside: tile, text column, control; its content at the top of the card's height.
ui::View cardRow(ui::View tile, ui::View column, std::optional<ui::View> control) {
  // The column takes all the width left over, which pushes the control to the trailing edge.
  std::vector<ui::View> parts{
      std::move(tile),
      column.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()})};
  if (control) parts.push_back(std::move(*control));
  // The unlimited height lets two cards side by side grow to the same height, and the top-leading
  // alignment keeps the content of the shorter one at its top.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 16}, std::move(parts))
      .padding({.top = 16, .leading = 20, .bottom = 16, .trailing = 20})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View column(std::vector<ui::View> items) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                    std::move(items));
}

// The protection card's button: its action and whether it is the primary one.
std::optional<std::pair<Board::CardAction, bool>> cardButton(const Board::Protection& p) {
  // No action means no button, and the caller then leaves the control out.
  const auto action = p.action();
  if (!action) return std::nullopt;
  // An update is offered beside the card's words; setting up and putting back lead.
  return std::pair{*action, *action != Board::CardAction::installUpdate};
}

// Gives a null bitmap for an identifier without an icon; the rows pass it on to `MVWideAppIcon`
// together with the browser's name.
MarvaneMedia::SharedBitmap iconFor(const BrowserIcons& icons, std::string_view id) {
  const auto it = icons.find(id);
  return it == icons.end() ? nullptr : it->second;
}

// Compares whole actions, so another action for the same browser is not a match. `actionButton`
// relies on this to tell its own work from its neighbour's.
bool contains(const std::vector<Board::Action>& busy, const Board::Action& action) {
  return std::find(busy.begin(), busy.end(), action) != busy.end();
}

}  // namespace

namespace {

// Holds a reference to the page content, so it must not outlive the `body` call that makes it. A
// closure that captured `this` would be left dangling; each method copies what its closures need
// first.
struct Parts {
  const BrowsersPageContent& page;
  MVPageWidth width;

  ui::View intro() const {
    // The inner frame caps the line length at 720, and the outer one fills the page so that the
    // capped text stays at the leading edge.
    return styled(page.words.everyBrowserIntro(), MVTextStyle::body, MVColor::text2)
        .fixedSize({.horizontal = false, .vertical = true})
        .frame({.maxWidth = 720, .alignment = ui::Alignment::leading()})
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  }

  ui::View lockCard() const {
    const bool required = page.board.requireMarvane.value_or(false);
    // The hold counts only while the requirement is on. With the requirement off, a `doorHeld`
    // text is not shown and the switch stays usable, so the requirement can still be turned on.
    const bool held = required && page.doorHeld.has_value();
    std::vector<ui::View> texts{
        header(page.words.everyBrowser()),
        wrapping(styled(page.words.everyBrowserDoor(), MVTextStyle::caption, MVColor::text2))};
    if (held)
      texts.push_back(mvTextStyle(ui::HStack({.spacing = 4},
                                             {ui::Symbol("lock.fill"), ui::Text(*page.doorHeld)}),
                                  MVTextStyle::caption)
                          .foregroundStyle(MVColor::ink)
                          .padding({.top = 4}));
    const auto perform = page.perform;
    // The getter returns the value captured when the card was built, and the setter only sends an
    // action. The switch therefore takes its new position from a board with a changed
    // `requireMarvane`, not from the tap itself.
    ui::View toggle = MVSwitch(page.words.everyBrowser(),
                               ui::Binding<bool>([required] { return required; },
                                                 [perform](bool on) {
                                                   if (perform)
                                                     perform(BrowsersPageAction::doorSwitch(on));
                                                 }))
                          .disabled(held)
                          .fixedSize();
    return flatCard(cardRow(ui::View(MVIconTile{.systemName = "puzzlepiece.extension.fill",
                                                .hue = MVIconTile::Hue::brand,
                                                .look = MVIconTile::Look::tint}),
                            column(std::move(texts)), std::move(toggle)));
  }

  ui::View protectionPill(const Board::Protection& p) const {
    // Tested before the mark, because this kind has wording of its own. Any other kind goes by its
    // mark, and a mark without a word leaves an empty view beside the title.
    if (p.kind == PKind::notInEdition)
      return ui::View(
          MVPill{.text = page.words.text("Not in this edition"), .hue = MVPill::Hue::neutral});
    return markPill(p.mark(), page.words).value_or(ui::View());
  }

  // `narrow` puts the button under the text instead of at the trailing edge. It is about the
  // card's width, not the page's: on a wide page it is also true when two cards share a row.
  ui::View protectionCard(bool narrow) const {
    const Board::Protection& p = page.board.protection;
    std::vector<ui::View> texts{
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                   {header(page.words.browserProtection()), protectionPill(p)}),
        wrapping(styled(page.words.protectionText(p, page.board.privateWindowsOff),
                        MVTextStyle::caption, MVColor::text2))};
    if (const auto note = page.words.protectionNote(p))
      texts.push_back(wrapping(styled(*note, MVTextStyle::caption, MVColor::text3)));
    std::optional<ui::View> button;
    if (const auto b = cardButton(p)) {
      const auto perform = page.perform;
      const Board::CardAction action = b->first;
      button =
          ui::Button(page.words.cardActionTitle(action),
                     [perform, action] {
                       if (perform) perform(BrowsersPageAction::cardAction(action));
                     })
              .buttonStyle(mv(b->second ? MVButtonVariant::primary : MVButtonVariant::secondary,
                              MVButtonStyle::Size::small, false))
              .fixedSize();
    }
    // The button moves into the text column, and the reset keeps `cardRow` from placing it a
    // second time as the control.
    if (narrow && button) {
      texts.push_back(button->padding({.top = 4}));
      button.reset();
    }
    // Coral marks protection that is gone in part or in whole; each other kind keeps the brand
    // hue, whatever its pill says.
    const MVIconTile::Hue hue = p.kind == PKind::partlyRemoved || p.kind == PKind::removed
                                    ? MVIconTile::Hue::coral
                                    : MVIconTile::Hue::brand;
    return flatCard(cardRow(
        ui::View(MVIconTile{
            .systemName = "checkmark.shield.fill", .hue = hue, .look = MVIconTile::Look::tint}),
        column(std::move(texts)), std::move(button)));
  }

  void statusCards(std::vector<ui::View>& sections) const {
    // An unset requirement differs from one that is off: unset drops the lock card altogether,
    // while false shows it with its switch off. The protection card then has the full width, and
    // only a compact page makes it narrow.
    if (!page.board.requireMarvane) {
      sections.push_back(protectionCard(width == MVPageWidth::compact));
      return;
    }
    if (width == MVPageWidth::compact) {
      sections.push_back(lockCard());
      sections.push_back(protectionCard(true));
      return;
    }
    // Both cards accept unlimited height, so the row is fixed to its own height. They then match
    // the taller of the two instead of stretching over the page.
    sections.push_back(ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 16},
                                  {lockCard(), protectionCard(true)})
                           .fixedSize({.horizontal = false, .vertical = true}));
  }

  ui::View safariRow() const {
    std::vector<ui::View> trailing;
    if (auto pill = markPill(page.board.safari.mark, page.words)) trailing.push_back(*pill);
    trailing.push_back(MVChevron());
    const auto perform = page.perform;
    // One closure serves both the tap on the row and the context menu, so the two can't drift
    // apart.
    const auto open = [perform] {
      if (perform) perform(BrowsersPageAction::openSafari());
    };
    // Worked out here from the Safari steps and handed to the wording along with the Safari state.
    const bool privateSeen =
        page.board.safari.isDone(MacBrowsers::SafariSteps::Step::privateWindows);
    ui::View row(
        MVRow{.title = "Safari",
              .subtitle = page.words.safariRowLine(page.board.safari, privateSeen),
              .lead = ui::View(MVWideAppIcon(iconFor(page.icons, BrowsersPageIcons::safari),
                                             "Safari", 36, MVWideAppIcon::Letter::quiet)),
              .trailing = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                                     std::move(trailing))});
    // The whole row is the button, so the chevron is only a sign and needs no action of its own.
    return mvWideHover(ui::Button(std::move(row), open).buttonStyle(MVRowButtonStyle{}), 14, 10,
                       MVWideHoverWash::quiet)
        .modifier(ui::contextMenu({{.title = page.words.safariTitle(), .action = open}}))
        .accessibilityHint(page.words.safariTitle());
  }

  ui::View actionButton(const Board::Action& action, bool primary) const {
    // `busy` is about this very action and `otherBusy` about another action of the same browser.
    // While chrome's reopen runs, its reopen button shows the busy label, chrome's other button is
    // dimmed, and edge's buttons stay as they are.
    const bool busy = contains(page.busy, action);
    const bool otherBusy = std::any_of(page.busy.begin(), page.busy.end(), [&](const auto& b) {
      return b.browser == action.browser && !(b == action);
    });
    const auto perform = page.perform;
    // Only a leading reopen gets the strongest look. Any other leading action is secondary, and an
    // action that doesn't lead is a ghost button whatever its kind.
    const MVButtonVariant variant = !primary ? MVButtonVariant::ghost
                                    : action.kind == Board::Action::Kind::reopen
                                        ? MVButtonVariant::primary
                                        : MVButtonVariant::secondary;
    ui::View button = ui::Button(MVBusyLabel(busy, ui::Text(page.words.actionTitle(action))),
                                 [perform, action, busy] {
                                   // Uses the busy state captured when the button was built, so a
                                   // tap on a button showing its busy label sends nothing.
                                   if (!busy && perform)
                                     perform(BrowsersPageAction::rowAction(action));
                                 })
                          .buttonStyle(mv(variant, MVButtonStyle::Size::small, false))
                          .fixedSize();
    return mvDimmed(std::move(button), otherBusy);
  }

  ui::View browserRow(const Board::Row& r) const {
    const std::string name = BrowsersWords::name(r.browser);
    const auto note = page.notes.find(r.browser);
    // Kept in the order primary, secondary, which becomes the order of the context menu.
    std::vector<Board::Action> actions;
    if (r.primary) actions.push_back(*r.primary);
    if (r.secondary) actions.push_back(*r.secondary);
    ui::View trailing;
    // The mark's pill appears only when there is nothing to press; with actions, the buttons take
    // its place.
    if (actions.empty())
      if (auto pill = markPill(r.mark, page.words)) trailing = *pill;
    // A note for this browser replaces the usual line rather than being added to it.
    ui::View row(MVRow{
        .title = name,
        .subtitle =
            note != page.notes.end()
                ? note->second
                : page.words.rowLine(r.line, r.browser, page.board.requireMarvane.value_or(false)),
        .lead = ui::View(MVWideAppIcon(iconFor(page.icons, MacBrowsers::bundleID(r.browser)), name,
                                       36, MVWideAppIcon::Letter::quiet)),
        .trailing = trailing});
    // A row without actions ends here, since an empty button row and an empty menu would serve
    // nothing.
    if (actions.empty()) return row;
    std::vector<ui::View> buttons;
    // The reverse of the menu's order: the secondary button comes first, so the primary one ends
    // up at the trailing edge.
    if (r.secondary) buttons.push_back(actionButton(*r.secondary, false));
    if (r.primary) buttons.push_back(actionButton(*r.primary, true));
    ui::View buttonRow =
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, std::move(buttons))
            .fixedSize();
    std::vector<ui::MenuItem> menu;
    const auto perform = page.perform;
    for (const auto& a : actions)
      menu.push_back({.title = page.words.actionTitle(a), .action = [perform, a] {
                        if (perform) perform(BrowsersPageAction::rowAction(a));
                      }});
    // A compact page has no room for the buttons beside the text, so they go below it, indented
    // from the row's leading edge.
    ui::View out = width == MVPageWidth::compact
                       ? ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                    {row, buttonRow.padding({.leading = 48, .bottom = 12})})
                       : ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                    {row, buttonRow});
    return out.modifier(ui::contextMenu(std::move(menu)));
  }

  ui::View rowsCard() const {
    // Safari's row comes first and doesn't depend on `board.rows`, so the card is not empty even
    // before the browsers are read.
    std::vector<ui::View> rows{safariRow()};
    for (const auto& r : page.board.rows) {
      // A divider goes before each further row, not after it. Two browsers give Safari, divider,
      // row, divider, row, with no line at either end of the card.
      rows.push_back(MVRowDivider());
      rows.push_back(browserRow(r));
    }
    // An empty list alone isn't enough: until `browsersRead` is set it may only mean that the
    // browsers haven't been looked at, and the page mustn't say there are none.
    if (page.board.rows.empty() && page.board.browsersRead) {
      rows.push_back(MVRowDivider());
      rows.push_back(styled(page.words.noOtherBrowsers(), MVTextStyle::caption, MVColor::text3)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                         .padding(ui::Edges::vertical(), 12));
    }
    return flatCard(
        ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(rows))
            .padding({.top = 6, .leading = 20, .bottom = 6, .trailing = 20}));
  }

  ui::View footnotes() const {
    std::vector<ui::View> notes;
    // Shown only when the words have something to say about the other browsers; the note on Safari
    // profiles below is added in every case.
    if (const auto other = page.words.otherBrowsersText(page.board.otherBrowsers))
      notes.push_back(ui::View(MVFootnote{.text = *other, .systemImage = "network.slash"}));
    notes.push_back(
        ui::View(MVFootnote{.text = page.words.safariProfilesNote(), .systemImage = "person.2"}));
    return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                      std::move(notes));
  }
};

}  // namespace

ui::View BrowsersPageContent::body(ui::Context& ctx) const {
  // Built anew for each call, so it sees the current content and page width.
  const Parts parts{*this, ctx.environment().get<mvPageWidth>()};
  std::vector<ui::View> sections{parts.intro()};
  parts.statusCards(sections);
  sections.push_back(parts.rowsCard());
  sections.push_back(parts.footnotes());
  // The animation is tied to `board`, so changes that arrive only in the notes, icons or busy list
  // are not what sets it off.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    std::move(sections))
      .animation(MVMotion::quickSpring, board);
}

ui::View BrowsersPage::body(ui::Context&) const {
  // The inner braces fill the content's members by position, so they must follow the order in
  // which `BrowsersPageContent` declares them. Moving a member there means moving it here.
  ui::View page(MVWidePageScroll{.title = words.browsersTitle(),
                                 .maxWidth = 840,
                                 .fillsHeight = false,
                                 .content = ui::View(BrowsersPageContent{
                                     board, icons, busy, notes, doorHeld, perform, words})});
  std::vector<ui::View> layers{std::move(page)};
  // The toast is the second layer, so it lies over the page at its bottom edge and takes no room
  // from the content.
  if (adopted) {
    // Copied to a local so that the toast's closure doesn't hold this view.
    const auto perform = this->perform;
    layers.push_back(
        ui::View(MVWideToast{.text = words.adoptedText(*adopted),
                             .action = words.show(),
                             .onAction =
                                 [perform] {
                                   if (perform) perform(BrowsersPageAction::showAdopted());
                                 },
                             .onHover = [](bool) {}})
            .padding({.bottom = 24})
            .transition(
                ui::Transition::move(ui::Edge::bottom).combined(ui::Transition::opacity())));
  }
  // Tied to whether there is a value, not to the value: the toast's coming and going is animated,
  // while one adopted value replacing another is not.
  return ui::ZStack(ui::Alignment::bottom(), std::move(layers))
      .animation(MVMotion::quickSpring, adopted.has_value());
}

// Unlike `markHue`, this keeps checking and none apart: checking is unknown for now, while none
// says the layer isn't in this edition. Set-up, needs-look and off also carry the name "browsers".
MacHealth::LayerState browsersLayerState(MacBrowsers::BoardMark mark) {
  using MacHealth::LayerState;
  switch (mark) {
    case Mark::checking:
      return LayerState::unknown();
    case Mark::on:
      return LayerState::on();
    case Mark::setUp:
      return LayerState::settingUp("browsers");
    case Mark::needsLook:
      return LayerState::degraded("browsers");
    case Mark::off:
      return LayerState::lost("browsers");
    case Mark::none:
      return LayerState::unavailable(MacHealth::Unavailability::notInEdition);
  }
  // A value outside the enumerators is reported as unknown, the same as checking, rather than as
  // on or lost.
  return LayerState::unknown();
}

}  // namespace MarvaneGuides
