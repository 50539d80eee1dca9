/*
 * Lets the user choose the app's language from a searchable list or go back to the phone's own,
 * and presents that choice as a sheet. MVLanguagePicker filters the languages by the typed query,
 * builds a row for each match and reports a tap through onPick, where an empty tag means the
 * phone's language. The sheet wrapper does not apply a pick at once: it stores the pick, closes
 * the sheet, and leaves a separate callback to hand it to the caller's apply. Closing without a
 * pick therefore changes nothing.
 */
#include "agent/kit/inbox/language_picker.hpp"

#include <map>
#include <utility>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/close_button.hpp"
#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_field.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/locale_case.hpp"

namespace MarvaneDesign {

namespace {

// The word with its first "%@" (or "%lld") standing for `argument`.
std::string filledWord(std::string word, std::string_view marker, std::string_view argument) {
  // A word without the marker comes back unchanged, so a translation that leaves it out still
  // shows. Filling "Search %lld" with "12" gives "Search 12".
  if (const auto at = word.find(marker); at != std::string::npos)
    word.replace(at, marker.size(), argument);
  return word;
}

// The mark is hidden from accessibility because the row itself carries the selected trait.
ui::View languageMark(bool selected) {
  if (!selected)
    return ui::strokeBorder(ui::Circle(), MVColor::line, 2).frame(24, 24).accessibilityHidden();
  return ui::Symbol("checkmark")
      .font(mvSystemFont(13, ui::FontWeight::black))
      .foregroundStyle(MVColor::onBrand)
      .frame(26, 26)
      .background(ui::fill(ui::Circle(), MVColor::brand))
      .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity()))
      .accessibilityHidden();
}

}  // namespace

// One row, used both for a listed language and for the phone's language. The whole rectangle takes
// the tap, including the gaps around the text. The feedback's condition returns the new value
// alone, so it fires when the row becomes selected and stays quiet when it loses the selection.
ui::View MVLanguageRow::body(ui::Context&) const {
  std::vector<ui::View> names{ui::Text(name)
                                  .font(mvFont(MVFace::nunitoExtraBold, 17, ui::TextStyle::body))
                                  .foregroundStyle(MVColor::text)};
  if (sub)
    names.push_back(
        mvTextStyle(ui::Text(*sub), MVTextStyle::caption).foregroundStyle(MVColor::text3));
  // A row that is not last gets 10 points below instead of 8; the extra 2 make room for the
  // 2-point divider, which is an overlay and takes no space of its own.
  ui::View label =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                 {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                             std::move(names))
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  languageMark(selected)})
          .padding({.top = 8, .leading = 2, .bottom = last ? 8.0 : 10.0, .trailing = 2})
          .frame({.minHeight = 58});
  if (!last)
    label = label.overlay(ui::fill(ui::Rectangle(), MVColor::divider).frame(std::nullopt, 2),
                          ui::Alignment::bottom());
  // The selected trait is given whether chosen or not, so the row keeps one shape and its
  // feedback sees the change.
  return ui::Button(label.contentShape(ui::Rectangle()), action)
      .buttonStyle(plainPress)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(
          ui::AccessibilityTrait::button |
          (selected ? ui::AccessibilityTrait::selected : ui::AccessibilityTrait::none))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                    [](const bool&, const bool& now) { return now; }));
}

ui::View MVSearchField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  // The focus state is bound both ways: the text field writes it when focus moves, which recolours
  // the edge, and a tap anywhere in the box sets it to put the cursor in the field.
  auto focused = ctx.state(kFocused, false);
  const ui::Shape shape = ui::RoundedRectangle(16);
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {ui::Symbol("magnifyingglass")
                         .font(mvSystemFont(17, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::text2)
                         .accessibilityHidden(),
                     ui::TextField(placeholder, text)
                         .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
                         .modifier(ui::focused(focused.binding()))
                         .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
                         .foregroundStyle(MVColor::text)
                         .accessibilityLabel(label)})
      .padding(ui::Edges::horizontal(), 16)
      .frame({.minHeight = 52})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, focused.get() ? MVColor::brand : MVColor::line, 2)
                   .accessibilityIdentifier("search.edge"))
      .contentShape(shape)
      .onTapGesture([focused] { focused.set(true); });
}

std::vector<MVLanguagePicker::Language> MVLanguagePicker::shown(
    const std::vector<Language>& languages, std::string_view query, std::string_view locale) {
  const std::string wanted = platform::text::trimmedSpacesAndTabs(query);
  // A query of nothing but spaces and tabs counts as no query and shows the full list.
  if (wanted.empty()) return languages;
  // Case is compared by the rules of the given locale, which matter for letters such as the
  // Turkish dotted and dotless i. The picker passes the app's current language, not the language
  // of the name being tested.
  const auto holds = [&](std::string_view name) {
    return platform::text::localeContainsIgnoringCase(name, wanted, locale);
  };
  std::vector<Language> out;
  // Either name is enough, so "ger" finds an entry with native "Deutsch" and English "German". A
  // language without an English name is matched by its native one alone. Matches keep the caller's
  // order.
  for (const Language& l : languages)
    if (holds(l.native) || (l.english && holds(*l.english))) out.push_back(l);
  return out;
}

ui::View MVLanguagePicker::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::string> kQuery{"query"};
  auto query = ctx.state(kQuery, std::string());
  const std::string language = ctx.environment().get<appLanguage>();
  const auto words = ctx.environment().get<mvWords>();
  const auto word = [&words](std::string_view key) { return kitWord(words, key); };
  const std::vector<Language> visible = shown(languages, query.get(), language);
  // Rows are known by their tag, so a row keeps its state while the query moves it; a tag the
  // caller repeats is told apart by how often it came before, so no two rows share one.
  std::map<std::string_view, int> seen;
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const Language& l = visible[i];
    // The count is read before it is raised, so the first "en" gets the id "en#0" and a second one
    // "en#1".
    const int repeat = seen[l.tag]++;
    // The row and its action own copies of the strings, since the action runs long after this loop
    // has ended. Being last is judged among the visible rows, so the divider is dropped correctly
    // while a query shortens the list.
    rows.push_back(ui::View(MVLanguageRow{.name = std::string(l.native),
                                          .sub = l.english ? std::optional(std::string(*l.english))
                                                           : std::nullopt,
                                          .selected = current && *current == l.tag,
                                          .last = i + 1 == visible.size(),
                                          .action =
                                              [pick = onPick, tag = std::string(l.tag)] {
                                                if (pick) pick(tag);
                                              }})
                       .id(std::string(l.tag) + "#" + std::to_string(repeat)));
  }
  // The section label stays when nothing matches; the card is left out then, so no empty box is
  // drawn.
  std::vector<ui::View> list{MVSectionLabel(word(MVLanguageWords::orPickOne))};
  if (!rows.empty())
    list.push_back(
        MVCard{.radius = 24,
               .padding = 0,
               .content = ui::VStack({.spacing = 0}, std::move(rows))
                              .padding({.top = 2, .leading = 16, .bottom = 2, .trailing = 16})});
  const ui::View header = ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = 10},
      {ui::Text(word(MVLanguageWords::title))
           .font(mvFont(MVFonts::display(language), 24, ui::TextStyle::title2))
           .foregroundStyle(MVColor::text)
           .accessibilityAddTraits(ui::AccessibilityTrait::header),
       ui::Spacer(0), MVCloseButton{.label = word(MVLanguageWords::close), .action = onClose}});
  // No current tag means the app follows the phone, so this row is the selected one exactly when
  // current is empty. Tapping it reports an empty tag. It stands outside the filtered list, so no
  // query can hide it.
  const ui::View phoneRow =
      MVCard{.radius = 24,
             .padding = 0,
             .content = ui::View(MVLanguageRow{.name = word(MVLanguageWords::sameAsPhone),
                                               .sub = phone,
                                               .selected = !current,
                                               .last = true,
                                               .action =
                                                   [pick = onPick] {
                                                     if (pick) pick(std::nullopt);
                                                   }})
                            .padding({.top = 2, .leading = 16, .bottom = 2, .trailing = 16})};
  // Only the language list scrolls; the header, the phone row and the search field stay in place
  // above it. The prompt counts all languages rather than the visible ones, so its number does not
  // change while the user types.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
             {header,
              mvTextStyle(
                  ui::Text(filledWord(word(MVLanguageWords::lead), "%@", MVLanguageWords::product)),
                  MVTextStyle::body)
                  .foregroundStyle(MVColor::text2)
                  .fixedSize({.horizontal = false, .vertical = true}),
              phoneRow,
              MVSearchField{.placeholder = filledWord(word(MVLanguageWords::searchPrompt), "%lld",
                                                      std::to_string(languages.size())),
                            .text = query.binding(),
                            .label = word(MVLanguageWords::searchLabel)},
              ui::ScrollView(
                  ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                             std::move(list))
                      .padding(ui::Edges::only(ui::Edge::bottom), 16))
                  .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))})
      .padding({.top = 16, .leading = 20, .trailing = 20});
}

namespace {

struct LanguageSheetBody {
  ui::View presenter;
  MVLanguageSheet sheet;

  ui::View body(ui::Context& ctx) const {
    // Absent until a row is picked; a pick of none is the phone's language.
    static constexpr ui::StateKey<std::optional<std::optional<std::string>>> kPicked{"picked"};
    // The two optional layers mean different things: the outer one says whether a row was picked,
    // the inner one which language. Picking "de" stores a tag, picking the phone row stores an
    // empty inner value, and no pick leaves the outer one empty.
    auto picked = ctx.state(kPicked, std::optional<std::optional<std::string>>());
    const ui::Binding<bool> shown = sheet.isPresented;
    const ui::View picker = MVLanguagePicker{.languages = sheet.languages,
                                             .phone = sheet.phone,
                                             .current = sheet.current,
                                             .onPick =
                                                 [picked, shown](std::optional<std::string> tag) {
                                                   // The pick is stored before the sheet is told to
                                                   // close, because the applied callback reads it and
                                                   // would do nothing if it found none.
                                                   picked.set(std::move(tag));
                                                   shown.set(false);
                                                 },
                                             .onClose = [shown] { shown.set(false); }};
    const auto applied = [picked, apply = sheet.apply] {
      const auto pick = picked.get();
      // The close button leaves picked untouched, so closing that way ends here without calling
      // apply.
      if (!pick) return;
      // The state is cleared before apply runs, so one pick is applied once and a later close
      // without a pick does not repeat it. The local copy still holds the value for the call
      // below.
      picked.set(std::nullopt);
      if (apply) apply(*pick);
    };
    // A caller may supply framed to wrap the picker in its own surroundings; without it the picker
    // is the sheet's content as it is.
    return presenter.modifier(
        ui::sheet(shown, applied, sheet.framed ? sheet.framed(picker) : picker));
  }
};

}  // namespace

// Wraps the presenter in a view of its own, which gives the pending pick a place to live as state
// between the tap and the callback.
ui::View mvLanguageSheet(ui::View presenter, MVLanguageSheet sheet) {
  return ui::View(LanguageSheetBody{std::move(presenter), std::move(sheet)});
}

}  // namespace MarvaneDesign
