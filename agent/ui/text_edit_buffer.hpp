#pragma once

// The text an editor holds while it is edited: its bytes, the caret and the selection,
// and the edits that can be undone. Pure: the editor's view (text_editor.hpp) turns keys
// into these calls and draws the result.
//
//   ui::TextEditBuffer b("hello");      // the caret at the end
//   b.insert(" world", ui::EditKind::typing);
//   b.moveTo(0, ui::Extend::no);
//   b.removeForward();                  // "ello world"
//   b.undo();                           // "hello world" again, the caret where it was
//
// Offsets are bytes at the boundaries of user-perceived characters; the caret never
// rests inside one ("e" with a combining accent is stepped over whole).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// How an edit joins the history: typed characters in a row are undone together; any
// other edit is a step of its own.
enum class EditKind : bool { typing, other };
// Whether a caret move carries the selection with it.
enum class Extend : bool { no, yes };

// A selection counted in user-perceived characters: [start, start + length).
struct CharacterRange {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const CharacterRange&, const CharacterRange&) = default;
};

class TextEditBuffer {
 public:
  explicit TextEditBuffer(std::string text = {});

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const;

  // A text set by someone else: the caret at its end, nothing selected, and no history
  // (undo must not bring back what the owner of the text took away). Returns whether
  // the text was another.
  bool follow(std::string_view text);

  // Puts `typed` in place of the selection, the caret after it.
  void insert(std::string_view typed, EditKind kind);
  // Backspace and Delete: the selection, else the character before (after) the caret.
  void removeBackward();
  void removeForward();

  void moveTo(std::size_t offset, Extend extend);
  void select(std::size_t anchor, std::size_t caret);
  void selectAll() { select(0, text_.size()); }

  bool undo();
  bool redo();

  // The character boundary before (after) `offset`; the text's ends stay.
  std::size_t before(std::size_t offset) const;
  std::size_t after(std::size_t offset) const;
  // `offset` moved to a character boundary (inside a character: to its end).
  std::size_t snapped(std::size_t offset) const;
  // The boundaries of the text's characters, from 0 to its length.
  const std::vector<std::size_t>& boundaries() const { return bounds_; }

  // The selection in characters, and back: ranges past the end are cut to it.
  CharacterRange characterSelection() const;
  void selectCharacters(CharacterRange range);

 private:
  struct Snapshot {
    std::string text;
    std::size_t caret;
    std::size_t anchor;
  };
  void replace(std::size_t from, std::size_t to, std::string_view with, EditKind kind);
  void restore(Snapshot s);
  // Undo and redo: the newest of `from` comes back, what stood goes to `to`.
  bool step(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  Snapshot snapshot() const { return {text_, caret_, anchor_}; }
  std::size_t characterIndex(std::size_t offset) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::vector<std::size_t> bounds_;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
  // Where the last typed character ended, while typing may still join its step.
  std::size_t typingEnd_ = 0;
  bool typing_ = false;
};

// Pasted text as an editor of several lines takes it: line breaks ("\r\n", "\r") as
// "\n", tabs kept, other control characters dropped.
std::string plainPastedText(std::string_view text);

}  // namespace ui
