/*
 * Edits a string by byte offsets that are kept on character boundaries. Insertions and deletions
 * all go through `replace`, which saves the old state for undo, changes the text, recomputes the
 * boundaries and places the caret. Whatever changes the text must refresh `bounds_` before an
 * offset is snapped, since the lookups are binary searches in that sorted list. Undo and redo
 * trade whole snapshots between two stacks.
 */
#include "agent/ui/text_edit_buffer.hpp"

#include <algorithm>
#include <utility>

#include "platform/text/unicode.hpp"

namespace ui {

namespace {

// An editor's history stops growing here; the oldest steps go first.
constexpr std::size_t kUndoDepth = 200;

}  // namespace

// `text_` is declared first and so initialised first; the other members read it, not the
// moved-from parameter.
TextEditBuffer::TextEditBuffer(std::string text)
    : text_(std::move(text)),
      caret_(text_.size()),
      anchor_(text_.size()),
      bounds_(platform::text::characterOffsets(text_)) {}

std::string TextEditBuffer::selectedText() const {
  return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

bool TextEditBuffer::follow(std::string_view text) {
  if (text == text_) return false;
  text_ = std::string(text);
  bounds_ = platform::text::characterOffsets(text_);
  caret_ = anchor_ = text_.size();
  undo_.clear();
  redo_.clear();
  typing_ = false;
  return true;
}

void TextEditBuffer::replace(std::size_t from, std::size_t to, std::string_view with,
                             EditKind kind) {
  // Typing "ab" makes one step: "a" ends at 1 and "b" goes in at 1, so it joins. Replacing a
  // selection, or typing after a caret move, starts a new step.
  const bool joins = kind == EditKind::typing && typing_ && from == to && from == typingEnd_;
  if (!joins) {
    undo_.push_back(snapshot());
    if (undo_.size() > kUndoDepth) undo_.erase(undo_.begin());
  }
  // A new edit leaves nothing to redo, even when it joins the step before.
  redo_.clear();
  text_.replace(from, to - from, with);
  bounds_ = platform::text::characterOffsets(text_);
  // The end of the insertion may fall inside a character: "e" put before a two-byte combining
  // accent ends at 1, and the caret goes to 3.
  caret_ = anchor_ = snapped(from + with.size());
  typing_ = kind == EditKind::typing;
  typingEnd_ = caret_;
}

void TextEditBuffer::insert(std::string_view typed, EditKind kind) {
  if (typed.empty() && !hasSelection()) return;
  replace(selectionStart(), selectionEnd(), typed, kind);
}

void TextEditBuffer::removeBackward() {
  if (hasSelection()) return replace(selectionStart(), selectionEnd(), {}, EditKind::other);
  if (const std::size_t from = before(caret_); from < caret_)
    replace(from, caret_, {}, EditKind::other);
}

void TextEditBuffer::removeForward() {
  if (hasSelection()) return replace(selectionStart(), selectionEnd(), {}, EditKind::other);
  if (const std::size_t to = after(caret_); to > caret_) replace(caret_, to, {}, EditKind::other);
}

void TextEditBuffer::moveTo(std::size_t offset, Extend extend) {
  caret_ = snapped(offset);
  if (extend == Extend::no) anchor_ = caret_;
  typing_ = false;
}

void TextEditBuffer::select(std::size_t anchor, std::size_t caret) {
  anchor_ = snapped(anchor);
  caret_ = snapped(caret);
  typing_ = false;
}

void TextEditBuffer::restore(Snapshot s) {
  text_ = std::move(s.text);
  bounds_ = platform::text::characterOffsets(text_);
  caret_ = s.caret;
  anchor_ = s.anchor;
  typing_ = false;
}

bool TextEditBuffer::step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty()) return false;
  // Saved before `restore` overwrites it, so the opposite call can bring it back.
  to.push_back(snapshot());
  Snapshot s = std::move(from.back());
  from.pop_back();
  restore(std::move(s));
  return true;
}

bool TextEditBuffer::undo() { return step(undo_, redo_); }

bool TextEditBuffer::redo() { return step(redo_, undo_); }

// With boundaries 0, 1 and 4, `before(4)` is 1, `after(1)` is 4 and `snapped(2)` is 4.
std::size_t TextEditBuffer::before(std::size_t offset) const {
  auto it = std::lower_bound(bounds_.begin(), bounds_.end(), offset);
  return it == bounds_.begin() ? 0 : *(it - 1);
}

std::size_t TextEditBuffer::after(std::size_t offset) const {
  auto it = std::upper_bound(bounds_.begin(), bounds_.end(), offset);
  return it == bounds_.end() ? bounds_.back() : *it;
}

std::size_t TextEditBuffer::snapped(std::size_t offset) const {
  auto it = std::lower_bound(bounds_.begin(), bounds_.end(), offset);
  return it == bounds_.end() ? bounds_.back() : *it;
}

std::size_t TextEditBuffer::characterIndex(std::size_t offset) const {
  return static_cast<std::size_t>(std::lower_bound(bounds_.begin(), bounds_.end(), offset) -
                                  bounds_.begin());
}

CharacterRange TextEditBuffer::characterSelection() const {
  const std::size_t from = characterIndex(selectionStart());
  return {from, characterIndex(selectionEnd()) - from};
}

void TextEditBuffer::selectCharacters(CharacterRange range) {
  // There is one more boundary than there are characters.
  const std::size_t count = bounds_.size() - 1;
  const std::size_t from = std::min(range.start, count);
  // Cutting the length to what is left, instead of adding first, keeps a huge length from
  // overflowing.
  const std::size_t to = from + std::min(range.length, count - from);
  select(bounds_[from], bounds_[to]);
}

std::string plainPastedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so the bytes of non-ASCII characters, 0x80 and up, pass the test below instead of
    // comparing as negative.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7F)) {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace ui
