#pragma once

// The list kit of the thread sheets and pages: the rounded list and its hairline, the
// section label, the title-and-line block every row shows, the radio and check marks, and
// the rows that choose, switch and open. Words, flags and actions are the caller's; a row
// never changes what it was given (a radio row reports its press, a check row writes the
// caller's binding).
//
//   MVThreadList{.face = MVThreadList::Face::surface,
//                .content = ui::VStack({.spacing = 0}, {rowA, ui::View(MVThreadDivider{}), rowB})}
//   MVThreadRadioRow{.title = "Newest", .selected = true, .action = pick}
//   MVThreadCheckRow{.title = "Replies", .line = "When someone answers", .isOn = replies}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadList {
  enum class Face { surface, page };
  Face face = Face::surface;
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

// The 1-point line between rows, edge to edge.
struct MVThreadDivider {
  ui::View body(ui::Context& ctx) const;
};

struct MVThreadSectionLabel {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

// A row's title and, when there is one with words in it, its line.
struct MVThreadRowWords {
  std::string title;
  std::optional<std::string> line{};
  bool compact = false;  // the option role and a shorter row

  ui::View body(ui::Context& ctx) const;
};

struct MVThreadRadioMark {
  bool on = false;
  ui::View body(ui::Context& ctx) const;
};

struct MVThreadCheckMark {
  bool on = false;
  ui::View body(ui::Context& ctx) const;
};

// One choice among several. The note takes the line's place on the chosen row only.
struct MVThreadRadioRow {
  std::string title;
  std::optional<std::string> line{};
  std::optional<std::string> note{};
  bool selected = false;
  bool compact = false;
  std::function<void()> action{};

  // The line the row shows.
  std::optional<std::string> shownLine() const;
  ui::View body(ui::Context& ctx) const;
};

// A titled switch with a line; read as a switch named by the title and the line.
struct MVThreadCheckRow {
  std::string title;
  std::optional<std::string> line{};
  ui::Binding<bool> isOn = ui::Binding<bool>::constant(false);

  // "title, line", or the title alone when the line is absent or empty (as it is not shown).
  std::string spokenLabel() const;
  ui::View body(ui::Context& ctx) const;
};

// The plain titled switch of the consent pages.
struct MVCheckRow {
  std::string title;
  ui::Binding<bool> isOn = ui::Binding<bool>::constant(false);

  ui::View body(ui::Context& ctx) const;
};

// A row that opens something, with the forward chevron.
struct MVThreadLinkRow {
  std::string title;
  std::optional<std::string> line{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
