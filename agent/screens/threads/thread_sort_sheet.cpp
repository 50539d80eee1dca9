/*
 * Lays out the sorting and language choices as a column of optional sections between a head and a
 * done button. The current choices are read from the caller's values at each render, and the rows
 * hand a pick back through callbacks without storing it. Sections with nothing to show are left
 * out together with their labels.
 */
#include "agent/screens/threads/thread_sort_sheet.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

ui::View sectionLabel(const std::string& text, double top) {
  return ui::View(MVThreadSectionLabel{text})
      .padding(ui::Edges::horizontal(), 4)
      .padding(ui::Edges::only(ui::Edge::bottom), 8)
      .padding(ui::Edges::only(ui::Edge::top), top);
}

ui::View sortList(const MVThreadSortSheet& s) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < s.sorts.size(); ++i) {
    const auto& option = s.sorts[i];
    // The callback and the id are copied into the row's action, so a later press does not depend
    // on the sheet value or the loop's reference still being alive.
    const auto onSort = s.onSort;
    const std::string id = option.id;
    // The mark follows the caller's current id; if that matches no option, no row is marked. A
    // press with no callback set does nothing.
    rows.push_back(ui::View(MVThreadRadioRow{.title = option.title,
                                             .line = option.line,
                                             .selected = option.id == s.sort,
                                             .action =
                                                 [onSort, id] {
                                                   if (onSort) onSort(id);
                                                 }})
                       .id(option.id));
    // Dividers go between rows, not after the last: three options give two dividers.
    if (i + 1 < s.sorts.size()) rows.push_back(ui::View(MVThreadDivider{}));
  }
  return ui::View(
             MVThreadList{MVThreadList::Face::surface, ui::VStack({.spacing = 0}, std::move(rows))})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View languageList(const MVThreadSortSheet& s) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < s.languages.size(); ++i) {
    const auto& option = s.languages[i];
    const bool on = s.shown.contains(option.id);
    const auto onLanguage = s.onLanguage;
    const std::string id = option.id;
    // The getter returns the state captured at this render and the setter just reports the new
    // one. The binding therefore keeps its old value after a tap until the caller changes `shown`
    // and renders again.
    const ui::Binding<bool> isOn([on] { return on; },
                                 [onLanguage, id](bool value) {
                                   if (onLanguage) onLanguage(id, value);
                                 });
    rows.push_back(ui::View(MVThreadCheckRow{option.title, option.line, isOn}).id(option.id));
    // The last language also gets a divider when a link row follows. Two languages and a link give
    // language, divider, language, divider, link; a link alone gets no divider.
    if (i + 1 < s.languages.size() || s.more) rows.push_back(ui::View(MVThreadDivider{}));
  }
  if (s.more) rows.push_back(ui::View(MVThreadLinkRow{s.more->title, s.more->line, s.onMore}));
  return ui::View(
      MVThreadList{MVThreadList::Face::surface, ui::VStack({.spacing = 0}, std::move(rows))});
}

}  // namespace

ui::View MVThreadSortSheet::body(ui::Context&) const {
  std::vector<ui::View> parts{
      ui::View(MVThreadSheetHead{title, std::nullopt, closeLabel, onClose})};
  if (!sorts.empty()) {
    parts.push_back(sectionLabel(sortLabel, 4));
    parts.push_back(sortList(*this));
  }
  if (!languages.empty() || more) {
    // The languages are labelled just when a sort section stands above them; otherwise the list
    // follows the sheet's head directly. The larger top gap of 18, against 4 for the first label,
    // sets the two sections apart.
    if (!sorts.empty()) parts.push_back(sectionLabel(languagesLabel, 18));
    parts.push_back(languageList(*this));
  }
  if (!note.empty())
    parts.push_back(ui::View(MVThreadHint{note, std::nullopt, false})
                        .padding(ui::Edges::horizontal(), 4)
                        .padding(ui::Edges::only(ui::Edge::top), 12));
  parts.push_back(
      ui::Button(done, onDone)
          .buttonStyle(MVButtonStyle{MVButtonVariant::primary, MVButtonStyle::Size::large, true})
          .padding(ui::Edges::only(ui::Edge::top), 16));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .padding(ui::Edges::horizontal(), 16)
      .padding(ui::Edges::only(ui::Edge::top), 2)
      .padding(ui::Edges::only(ui::Edge::bottom), 8);
}

}  // namespace MarvaneThreads
