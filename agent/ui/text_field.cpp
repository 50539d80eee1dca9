// Text fields: a line of text with a caret, edited by the keys the router sends while
// the field has focus.

#include "agent/ui/text_field.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/pasteboard.hpp"
#include "platform/text/unicode.hpp"

namespace ui {

namespace {

struct TextFieldStyleKey {
  using Value = TextFieldStyle;
  static Value defaultValue() { return TextFieldStyle::automatic; }
};
struct TextContentTypeKey {
  using Value = std::optional<TextContentType>;
  static Value defaultValue() { return std::nullopt; }
};
struct SubmitKey {
  using Value = std::shared_ptr<const std::function<void()>>;
  static Value defaultValue() { return nullptr; }
};

// The desktop's accent, which carets take when no tint is set.
const Color kAccent = Color::dynamic(Color::hex(0x007AFF), Color::hex(0x0A84FF));
const Color kPlaceholder = Color::dynamic(Color::hex(0x000000, 0.25), Color::hex(0xFFFFFF, 0.25));
const Color kBorder = Color::dynamic(Color::hex(0x000000, 0.2), Color::hex(0xFFFFFF, 0.2));
constexpr double kCaretWidth = 1.5;

// What a field keeps across builds.
struct Editing {
  std::size_t caret = 0;   // a byte offset at a character boundary
  std::size_t anchor = 0;  // where the selection started; the caret when none
  std::string seen{};      // the text as the field last saw or wrote it
  bool focused = false;
  MarkedText marked{};  // what an input method composes, shown in place of the selection
  std::shared_ptr<Invalidator> invalidator{};
  // Where the caret was last drawn, from the text's top left corner, and its height: what
  // an input method is told, for its window of candidates to stand by it.
  double caretX = 0;
  double caretHeight = 0;
  // Where the text's line stands, in host points, as the field was last placed: where
  // presses are read from, counting from its left end or, right to left, from its right.
  double textLeft = 0;
  double textRight = 0;
  bool rightToLeft = false;
  // How far along the line, from where it starts, host x `x` is.
  double along(double x) const { return rightToLeft ? textRight - x : x - textLeft; }
  // Where a press in the field began: the selection's anchor while the pointer drags.
  std::optional<std::size_t> pressAnchor{};

  // Text changed by someone else puts the caret at its end, with nothing selected.
  void follow(const std::string& text) {
    if (text == seen) return;
    seen = text;
    caret = anchor = text.size();
  }
  std::size_t selectionStart() const { return std::min(caret, anchor); }
  std::size_t selectionEnd() const { return std::max(caret, anchor); }
  bool hasSelection() const { return caret != anchor; }
};

// Byte offsets where characters begin, the text's end included. Ill-formed text is
// stepped through byte by byte.
std::vector<std::size_t> boundaries(const std::string& text) {
  std::vector<std::size_t> out{0};
  if (!platform::text::isValidUtf8(text)) {
    for (std::size_t i = 1; i <= text.size(); ++i) out.push_back(i);
    return out;
  }
  std::size_t at = 0;
  for (const auto& c : platform::text::characters(text)) out.push_back(at += c.size());
  return out;
}

std::size_t before(const std::vector<std::size_t>& bounds, std::size_t caret) {
  auto it = std::lower_bound(bounds.begin(), bounds.end(), caret);
  return it == bounds.begin() ? 0 : *(it - 1);
}
std::size_t after(const std::vector<std::size_t>& bounds, std::size_t caret) {
  auto it = std::upper_bound(bounds.begin(), bounds.end(), caret);
  return it == bounds.end() ? bounds.back() : *it;
}
// The caret on a boundary: inside a character it moves to the character's end.
std::size_t snapped(const std::vector<std::size_t>& bounds, std::size_t caret) {
  auto it = std::lower_bound(bounds.begin(), bounds.end(), caret);
  return it == bounds.end() ? bounds.back() : *it;
}

// Text as a line takes it: line breaks become spaces, other control characters go.
std::string asLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r' || c == '\t')
      out += ' ';
    else if (c >= 0x20 && c != 0x7F)
      out += static_cast<char>(c);
  }
  return out;
}

struct KeyContext {
  Binding<std::string> text;
  std::shared_ptr<Editing> editing;
  Pasteboard* pasteboard;
  std::shared_ptr<const std::function<void()>> submit;
};

// `k` is a copy: reading the desktop's pasteboard may run its event loop, which may
// rebuild the views and drop the node holding the original.
bool edit(KeyContext k, const KeyPress& press) {
  Editing& e = *k.editing;
  // A key that reaches the field ends a composition its input method left open.
  if (!e.marked.text.empty()) {
    e.marked = {};
    e.invalidator->invalidate();
  }
  std::string t = k.text.get();
  e.follow(t);
  const auto bounds = boundaries(t);
  e.caret = snapped(bounds, e.caret);
  e.anchor = snapped(bounds, std::min(e.anchor, t.size()));
  const auto write = [&](std::string now, std::size_t caret) {
    e.caret = e.anchor = caret;
    e.seen = now;
    e.invalidator->invalidate();
    k.text.set(std::move(now));
  };
  // Typed or pasted text takes the place of the selection.
  const auto insert = [&](const std::string& typed) {
    const std::string line = asLine(typed);
    if (line.empty() && !e.hasSelection()) return;
    const std::size_t from = e.selectionStart(), to = e.selectionEnd();
    write(t.substr(0, from) + line + t.substr(to), from + line.size());
  };
  const auto removeSelection = [&] {
    const std::size_t from = e.selectionStart();
    write(t.substr(0, from) + t.substr(e.selectionEnd()), from);
  };
  // Moves the caret; with shift the selection's far end moves and its anchor stays.
  const auto moveTo = [&](std::size_t caret, bool extend) {
    if (caret == e.caret && (extend || !e.hasSelection())) return;
    e.caret = caret;
    if (!extend) e.anchor = caret;
    e.invalidator->invalidate();
  };
  const auto copySelection = [&] {
    if (k.pasteboard && e.hasSelection())
      k.pasteboard->writeString(
          t.substr(e.selectionStart(), e.selectionEnd() - e.selectionStart()));
  };

  if (press.command && !press.option) {
    if (press.key == "v") {
      if (!k.pasteboard) return false;
      if (auto pasted = k.pasteboard->readString()) insert(*pasted);
      return true;
    }
    if (press.key == "a") {
      e.anchor = 0;
      e.caret = t.size();
      e.invalidator->invalidate();
      return true;
    }
    if (press.key == "c" || press.key == "x") {
      if (!k.pasteboard) return false;
      copySelection();
      if (press.key == "x" && e.hasSelection()) removeSelection();
      return true;
    }
    return false;
  }
  if (press.option) return false;
  const std::string& key = press.key;
  const bool extend = press.shift;
  if (key == "Backspace") {
    if (e.hasSelection()) return removeSelection(), true;
    const std::size_t from = before(bounds, e.caret);
    if (from < e.caret) write(t.substr(0, from) + t.substr(e.caret), from);
  } else if (key == "Delete") {
    if (e.hasSelection()) return removeSelection(), true;
    const std::size_t to = after(bounds, e.caret);
    if (to > e.caret) write(t.substr(0, e.caret) + t.substr(to), e.caret);
  } else if (key == "ArrowLeft") {
    // Without shift a selection collapses to its start.
    moveTo(!extend && e.hasSelection() ? e.selectionStart() : before(bounds, e.caret), extend);
  } else if (key == "ArrowRight") {
    moveTo(!extend && e.hasSelection() ? e.selectionEnd() : after(bounds, e.caret), extend);
  } else if (key == "Home" || key == "ArrowUp") {
    moveTo(0, extend);
  } else if (key == "End" || key == "ArrowDown") {
    moveTo(t.size(), extend);
  } else if (key == "Return") {
    if (!k.submit) return false;
    (*k.submit)();
  } else if (!press.text.empty()) {
    insert(press.text);
  } else {
    return false;
  }
  return true;
}

// A press in the field puts the caret at the character boundary nearest to it (which
// focuses the field, as any press on a focusable view does), and a drag from there selects
// up to the boundary nearest the pointer. While an input method composes, the caret stays
// with the composition.
struct FieldPointer {
  Binding<std::string> text;
  std::shared_ptr<Editing> editing;
  const TextMeasurer* measurer;
  Font font;
  TextStyling styling;

  // The boundary whose distance from the line's start is nearest to `x`; widths grow with
  // each character, so the first boundary at or past `x` or the one before it.
  std::size_t offsetAt(const std::string& t, double x) const {
    const auto bounds = boundaries(t);
    const auto width = [&](std::size_t b) {
      return measurer
          ->layout({.text = std::string_view(t).substr(0, b),
                    .font = font,
                    .maxWidth = std::nullopt,
                    .maxLines = 1,
                    .styling = styling})
          .size.width;
    };
    std::size_t lo = 0, hi = bounds.size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (width(bounds[mid]) < x)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo == bounds.size()) return bounds.back();
    if (lo == 0) return bounds.front();
    return x - width(bounds[lo - 1]) < width(bounds[lo]) - x ? bounds[lo - 1] : bounds[lo];
  }
  void moved(const DragValue& v) const {
    Editing& e = *editing;
    if (!e.marked.text.empty()) return;
    const std::string t = text.get();
    e.follow(t);
    if (!e.pressAnchor) e.pressAnchor = offsetAt(t, e.along(v.startLocation.x));
    const std::size_t caret = offsetAt(t, e.along(v.location.x));
    if (e.anchor == *e.pressAnchor && e.caret == caret) return;
    e.anchor = *e.pressAnchor;
    e.caret = caret;
    e.invalidator->invalidate();
  }
  DragGesture gesture() const {
    return {.minimumDistance = 0,
            .onChanged = [p = *this](const DragValue& v) { p.moved(v); },
            .onEnded =
                [p = *this](const DragValue& v) {
                  p.moved(v);
                  p.editing->pressAnchor.reset();
                },
            .onCancelled = [e = editing] { e->pressAnchor.reset(); }};
  }
};

class TextFieldNode final : public ModifierNode {
 public:
  TextFieldNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> body, InputHandlers h,
                std::string placeholder, std::string text, std::shared_ptr<Editing> editing)
      : ModifierNode(id, std::move(env), std::move(body)),
        h_(std::move(h)),
        placeholder_(std::move(placeholder)),
        text_(std::move(text)),
        editing_(std::move(editing)) {}
  const InputHandlers* input() const override { return env().isEnabled ? &h_ : nullptr; }
  void place(const Rect& f) override {
    ModifierNode::place(f);
    editing_->textLeft = f.x + inset();
    editing_->textRight = f.maxX() - inset();
    editing_->rightToLeft = rightToLeft();
  }
  // The text stands inside the border's padding, and its line in the middle of the field;
  // right to left the line, and the caret's distance along it, start at the right edge.
  std::optional<Rect> caretRect() const override {
    if (!editing_->focused) return std::nullopt;
    const double along = editing_->caretX;
    return Rect{
        rightToLeft() ? frame_.maxX() - inset() - along - kCaretWidth : frame_.x + inset() + along,
        frame_.y + (frame_.height - editing_->caretHeight) / 2, kCaretWidth, editing_->caretHeight};
  }
  void accessibility(AXContext& ax) const override {
    AccessibilityElement el{.label = placeholder_,
                            .value = text_,
                            .traits = AccessibilityTrait::textField,
                            .frame = frame_,
                            .source = this,
                            .contentType = env().get<TextContentTypeKey>()};
    if (!env().isEnabled) el.traits = el.traits | AccessibilityTrait::notEnabled;
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "textField"; }

 private:
  double inset() const { return env().get<TextFieldStyleKey>() == TextFieldStyle::plain ? 0 : 6; }

  InputHandlers h_;
  std::string placeholder_;
  std::string text_;
  std::shared_ptr<Editing> editing_;
};

class TextFieldImpl final : public internal::ViewImpl {
 public:
  TextFieldImpl(std::string placeholder, Binding<std::string> text)
      : placeholder_(std::move(placeholder)), text_(std::move(text)) {}

  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    auto& box = s.graph().touch(s.id()).values["editing"];
    if (!box) box = std::make_shared<Editing>(Editing{.invalidator = s.graph().invalidator()});
    auto editing = std::static_pointer_cast<Editing>(box);
    const std::string text = text_.get();
    editing->follow(text);
    editing->caret = snapped(boundaries(text), editing->caret);

    const FieldPointer pointer{
        .text = text_,
        .editing = editing,
        .measurer = s.graph().services().text,
        .font = s.env()->resolvedFont(),
        .styling = {.tracking = s.env()->tracking, .monospacedDigits = s.env()->monospacedDigits}};
    InputHandlers h{.drag = pointer.gesture(),
                    .focusable = true,
                    .focusChange =
                        [editing](bool focused) {
                          if (editing->focused == focused) return;
                          editing->focused = focused;
                          editing->invalidator->invalidate();
                        },
                    .keyPress = [k = KeyContext{text_, editing, s.env()->get<PasteboardKey>(),
                                                s.env()->get<SubmitKey>()}](
                                    const KeyPress& p) { return edit(k, p); },
                    .mark =
                        [editing](const MarkedText& marked) {
                          if (editing->marked == marked) return;
                          editing->marked = marked;
                          editing->invalidator->invalidate();
                        }};
    return std::make_unique<TextFieldNode>(
        s.id(), s.env(), internal::buildChild(look(s, text, *editing), s.inStack(std::nullopt), 0),
        std::move(h), placeholder_, text, editing);
  }

 private:
  // The text (or the placeholder) on one line, and the caret over it while focused.
  View look(const internal::BuildScope& s, const std::string& text, Editing& e) const {
    const EnvironmentValues& env = *s.env();
    const TextMeasurer& measurer = *s.graph().services().text;
    const TextStyling styling{.tracking = env.tracking, .monospacedDigits = env.monospacedDigits};
    const auto measure = [&](std::string_view t) {
      return measurer.layout({.text = t,
                              .font = env.resolvedFont(),
                              .maxWidth = std::nullopt,
                              .maxLines = 1,
                              .styling = styling});
    };
    const double lineHeight = measure(" ").size.height;
    const bool composing = !e.marked.text.empty();
    View shown = text.empty() ? Text(placeholder_).foregroundStyle(kPlaceholder) : Text(text);
    // Composed text stands marked in place of the selection, the caret at its own cursor.
    std::size_t caret = e.caret;
    std::string composed;
    if (composing) {
      const std::string marked = asLine(e.marked.text);
      composed = text.substr(0, e.selectionStart()) + marked + text.substr(e.selectionEnd());
      shown = Text(AttributedText{}
                       .append(text.substr(0, e.selectionStart()))
                       .append(marked, {.underline = true})
                       .append(text.substr(e.selectionEnd())));
      caret = e.selectionStart() + std::min(e.marked.cursor, marked.size());
    }
    shown = shown.lineLimit(1).textCase(std::nullopt).fixedSize();
    std::vector<View> layers;
    if (e.focused && e.hasSelection() && !text.empty() && !composing) {
      const double from = measure(std::string_view(text).substr(0, e.selectionStart())).size.width;
      const double to = measure(std::string_view(text).substr(0, e.selectionEnd())).size.width;
      layers.push_back(fill(Rectangle(), env.tint.value_or(kAccent).opacity(0.3))
                           .frame(to - from, lineHeight)
                           .offset(from, 0)
                           .accessibilityIdentifier("selection"));
    }
    layers.push_back(shown);
    if (e.focused) {
      const double x =
          measure(std::string_view(composing ? composed : text).substr(0, caret)).size.width;
      e.caretX = x;
      e.caretHeight = lineHeight;
      layers.push_back(fill(Rectangle(), env.tint.value_or(kAccent))
                           .frame(kCaretWidth, lineHeight)
                           .offset(x, 0)
                           .accessibilityIdentifier("caret"));
    }
    View field =
        ZStack(Alignment::topLeading(), std::move(layers))
            .frame(
                {.maxWidth = infinity, .minHeight = lineHeight, .alignment = Alignment::leading()})
            .clipped();
    if (env.get<TextFieldStyleKey>() == TextFieldStyle::plain) return field;
    const Shape shape = RoundedRectangle(6);
    View framed = field.padding(EdgeInsets{3, 6, 3, 6}).background(strokeBorder(shape, kBorder, 1));
    if (e.focused)
      framed = framed.overlay(strokeBorder(shape, env.tint.value_or(kAccent).opacity(0.5), 3)
                                  .padding(-3)
                                  .accessibilityIdentifier("focus-ring"));
    return framed;
  }

  std::string placeholder_;
  Binding<std::string> text_;
};

}  // namespace

View TextField(std::string placeholder, Binding<std::string> text) {
  return View(std::make_shared<TextFieldImpl>(std::move(placeholder), std::move(text)));
}

ViewModifier textFieldStyle(TextFieldStyle style) {
  return ViewModifier([style](const View& v) { return v.environment<TextFieldStyleKey>(style); });
}

ViewModifier textContentType(std::optional<TextContentType> type) {
  return ViewModifier([type](const View& v) { return v.environment<TextContentTypeKey>(type); });
}

ViewModifier onSubmit(std::function<void()> action) {
  auto shared = action ? std::make_shared<const std::function<void()>>(std::move(action)) : nullptr;
  return ViewModifier([shared](const View& v) { return v.environment<SubmitKey>(shared); });
}

}  // namespace ui
