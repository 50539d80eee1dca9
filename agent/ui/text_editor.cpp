// The editor of several lines: a buffer (text_edit_buffer.hpp) kept per identity, keys
// turned into its edits, and a node that lays the text out at its width, grows with its
// lines and scrolls to keep the caret in sight.

#include "agent/ui/text_editor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/text_paragraphs.hpp"

namespace ui {

namespace {

const Color kEditorAccent = Color::dynamic(Color::hex(0x007AFF), Color::hex(0x0A84FF));
const Color kEditorPrompt = Color::dynamic(Color::hex(0x000000, 0.25), Color::hex(0xFFFFFF, 0.25));
constexpr double kEditorCaretWidth = 1.5;

// How the text is set: what the layouts of one build share.
struct EditorSetting {
  const TextMeasurer* measurer = nullptr;
  Font font{};
  TextStyling styling{};
  TextAlignment alignment = TextAlignment::leading;
  friend bool operator==(const EditorSetting&, const EditorSetting&) = default;
};

// What an editor keeps across builds.
struct EditorState {
  TextEditBuffer buffer{};
  bool focused = false;
  double scroll = 0;  // points of the text above the editor's top
  // The caret's place along its line that the up and down arrows keep.
  std::optional<double> goalX{};
  std::optional<CharacterRange> seenSelection{};
  std::shared_ptr<Invalidator> invalidator{};
  // What an input method composes at the caret, shown in place of the selection.
  MarkedText marked{};
  // The layouts of the text shown at the widths asked for since it last changed: a text is
  // wrapped once per edit, however often the frame asks.
  EditorSetting setting{};
  std::string laidText{};
  std::vector<TextRun> laidRuns{};
  std::vector<std::pair<std::optional<double>, TextLayout>> laid{};
  TextParagraphs paragraphs{};
  double placedWidth = 0;
  double placedHeight = 0;
  Point placedOrigin{};  // the frame's corner in host points, where presses are read from
  // Where a press in the text began: the selection's anchor while the pointer drags.
  std::optional<std::size_t> pressAnchor{};
  // The scroll when a drag passed the editor's top or bottom edge, while it stays past it:
  // the lines beyond the edge count from where the edge stood then, so the editor scrolls a
  // line for each line the pointer goes past, and not again at each event where it rests.
  std::optional<double> edgeScroll{};
  std::string composed{};

  void forgetLayouts() { laid.clear(); }
  bool composing() const { return !marked.text.empty(); }
  // The text as shown: the buffer's, with the marked text in place of its selection.
  const std::string& shown() {
    if (!composing()) return buffer.text();
    const std::string& t = buffer.text();
    composed = t.substr(0, buffer.selectionStart()) + marked.text + t.substr(buffer.selectionEnd());
    return composed;
  }
  std::size_t shownCaret() const {
    if (!composing()) return buffer.caret();
    return buffer.selectionStart() + std::min(marked.cursor, marked.text.size());
  }

  const TextLayout& layoutAt(std::optional<double> width) {
    const std::string& text = shown();
    // Marked text is underlined.
    std::vector<TextRun> runs;
    if (composing())
      runs.push_back({.start = buffer.selectionStart(),
                      .length = marked.text.size(),
                      .font = std::nullopt,
                      .color = std::nullopt,
                      .underline = true});
    if (laidText != text || laidRuns != runs) {
      laid.clear();
      laidText = text;
      laidRuns = runs;
    }
    for (const auto& [w, layout] : laid)
      if (w == width) return layout;
    // A frame asks for a few widths at most; more come only from a parent that keeps
    // changing its proposal, whose oldest is let go.
    if (laid.size() >= 4) laid.erase(laid.begin());
    laid.reserve(4);
    TextStyling styling = setting.styling;
    styling.runs = std::move(runs);
    laid.emplace_back(width, paragraphs.layout(*setting.measurer, {.text = text,
                                                                   .font = setting.font,
                                                                   .maxWidth = width,
                                                                   .maxLines = std::nullopt,
                                                                   .styling = std::move(styling)}));
    return laid.back().second;
  }
};

// Where things are in a laid-out text, `width` points wide.
struct EditorGeometry {
  const TextLayout& layout;
  const EditorSetting& setting;
  const std::string& text;
  double width;

  std::size_t lineOf(std::size_t offset) const {
    std::size_t line = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
      if (layout.lines[i].start <= offset) line = i;
    return line;
  }
  double lineHeight() const { return layout.lineHeight; }
  double lineTop(std::size_t line) const {
    if (line >= layout.lines.size()) return 0;
    return layout.lines[line].baseline - layout.lines.front().baseline;
  }
  double lineLeft(std::size_t line) const {
    if (line >= layout.lines.size()) return 0;
    const double room = width - layout.lines[line].width;
    if (setting.alignment == TextAlignment::center) return room / 2;
    if (setting.alignment == TextAlignment::trailing) return room;
    return 0;
  }
  // The caret's place along its line; the line's own spaces count, as they move it.
  double xOf(std::size_t offset, std::size_t line) const {
    const TextLine& l = layout.lines[line];
    if (offset <= l.start) return lineLeft(line);
    std::string_view run = std::string_view(text).substr(l.start, offset - l.start);
    if (!run.empty() && run.back() == '\n') run.remove_suffix(1);
    return lineLeft(line) + setting.measurer->advance(run, setting.font, setting.styling);
  }
  // The character boundary of `line` nearest to `x`.
  std::size_t offsetAt(std::size_t line, double x, const TextEditBuffer& buffer) const {
    const TextLine& l = layout.lines[line];
    const auto& bounds = buffer.boundaries();
    auto it = std::lower_bound(bounds.begin(), bounds.end(), l.start);
    std::size_t best = l.start;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (; it != bounds.end() && *it <= l.start + l.length; ++it) {
      const double d = std::abs(xOf(*it, line) - x);
      if (d < bestDistance) {
        bestDistance = d;
        best = *it;
      }
    }
    return best;
  }
  std::size_t lineEnd(std::size_t line) const {
    return layout.lines[line].start + layout.lines[line].length;
  }
  // The character boundary nearest to `p`, a point from the text's top left corner: on
  // the line under it, the start above the first line and the end below the last (as a
  // click under a short text puts the caret after it).
  std::size_t offsetNear(Point p, const TextEditBuffer& buffer) const {
    if (layout.lines.empty() || p.y < 0) return 0;
    std::size_t line = 0;
    while (line + 1 < layout.lines.size() && lineTop(line + 1) <= p.y) ++line;
    if (p.y >= lineTop(line) + lineHeight()) return text.size();
    return offsetAt(line, p.x, buffer);
  }
};

struct EditorKeyContext {
  bool readOnly;
  Binding<std::string> text;
  std::shared_ptr<EditorState> state;
  Pasteboard* pasteboard;
  std::shared_ptr<const std::function<CommandOutcome(EditorCommand)>> onCommand;
  std::optional<Binding<CharacterRange>> selection;
};

std::optional<EditorCommand> commandOf(const KeyPress& press) {
  if (press.key == "Return") {
    if (press.command) return EditorCommand::commandEnter;
    if (press.option) return EditorCommand::optionEnter;
    if (press.shift) return EditorCommand::shiftEnter;
    return EditorCommand::enter;
  }
  if (press.key == "Escape" && !press.command && !press.option && !press.shift)
    return EditorCommand::escape;
  return std::nullopt;
}

// Moves by line: up (-1) or down (+1), the place along the line kept across moves.
void moveByLine(EditorState& s, int direction, Extend extend) {
  TextEditBuffer& b = s.buffer;
  const TextLayout& layout =
      s.layoutAt(s.placedWidth > 0 ? std::optional(s.placedWidth) : std::nullopt);
  const EditorGeometry g{layout, s.setting, b.text(), s.placedWidth};
  if (layout.lines.empty()) return;
  const std::size_t line = g.lineOf(b.caret());
  const double x = s.goalX.value_or(g.xOf(b.caret(), line));
  if (direction < 0 && line == 0) {
    b.moveTo(0, extend);
  } else if (direction > 0 && line + 1 >= layout.lines.size()) {
    b.moveTo(b.text().size(), extend);
  } else {
    const std::size_t target = direction < 0 ? line - 1 : line + 1;
    b.moveTo(g.offsetAt(target, x, b), extend);
  }
  s.goalX = x;
}

bool editorCommandKey(EditorKeyContext& k, const KeyPress& press) {
  TextEditBuffer& b = k.state->buffer;
  if (press.key == "v") {
    if (!k.pasteboard) return false;
    if (auto pasted = k.pasteboard->readString())
      b.insert(plainPastedText(*pasted), EditKind::other);
  } else if (press.key == "a") {
    b.selectAll();
  } else if (press.key == "c" || press.key == "x") {
    if (!k.pasteboard) return false;
    if (b.hasSelection()) k.pasteboard->writeString(b.selectedText());
    if (press.key == "x" && b.hasSelection()) b.removeBackward();
  } else if (press.key == "z") {
    press.shift ? b.redo() : b.undo();
  } else if (press.key == "y") {
    b.redo();
  } else {
    return false;
  }
  return true;
}

bool editorMoveKey(EditorState& s, const KeyPress& press) {
  TextEditBuffer& b = s.buffer;
  const Extend extend = press.shift ? Extend::yes : Extend::no;
  const std::string& key = press.key;
  if (key == "ArrowUp" || key == "ArrowDown") {
    moveByLine(s, key == "ArrowUp" ? -1 : 1, extend);
    return true;
  }
  s.goalX.reset();
  if (key == "ArrowLeft") {
    // Without shift a selection collapses to its start (its end, going right).
    b.moveTo(!press.shift && b.hasSelection() ? b.selectionStart() : b.before(b.caret()), extend);
  } else if (key == "ArrowRight") {
    b.moveTo(!press.shift && b.hasSelection() ? b.selectionEnd() : b.after(b.caret()), extend);
  } else if (key == "Home" || key == "End") {
    const TextLayout& layout =
        s.layoutAt(s.placedWidth > 0 ? std::optional(s.placedWidth) : std::nullopt);
    if (layout.lines.empty()) return true;
    const EditorGeometry g{layout, s.setting, b.text(), s.placedWidth};
    const std::size_t line = g.lineOf(b.caret());
    b.moveTo(key == "Home" ? layout.lines[line].start : g.lineEnd(line), extend);
  } else {
    return false;
  }
  return true;
}

// The keys that work on text that cannot change: the moves, select all and copy.
bool readOnlyKey(const KeyPress& press) {
  static const char* const kMoves[] = {"ArrowLeft", "ArrowRight", "ArrowUp",
                                       "ArrowDown", "Home",       "End"};
  if (press.command && !press.option) return press.key == "a" || press.key == "c";
  if (press.command || press.option) return false;
  return std::any_of(std::begin(kMoves), std::end(kMoves),
                     [&](const char* m) { return press.key == m; });
}

// `k` is a copy: reading the desktop's pasteboard may run its event loop, which may
// rebuild the views and drop the node holding the original.
bool editorKey(EditorKeyContext k, const KeyPress& press) {
  EditorState& s = *k.state;
  TextEditBuffer& b = s.buffer;
  b.follow(k.text.get());
  // A key that reaches the editor ends a composition its input method left open.
  s.marked = {};
  const std::string before = b.text();
  const auto settle = [&](bool taken) {
    if (!taken) return false;
    s.invalidator->invalidate();
    if (b.text() != before) k.text.set(b.text());
    const CharacterRange now = b.characterSelection();
    if (k.selection && s.seenSelection != now) {
      s.seenSelection = now;
      k.selection->set(now);
    }
    return true;
  };

  if (k.readOnly && !readOnlyKey(press)) return false;
  if (const auto command = commandOf(press)) {
    if (*k.onCommand && (*k.onCommand)(*command) == CommandOutcome::handled) return true;
    if (*command == EditorCommand::escape || *command == EditorCommand::commandEnter) return false;
    s.goalX.reset();
    b.insert("\n", EditKind::other);
    return settle(true);
  }
  if (press.command && !press.option) return settle(editorCommandKey(k, press));
  if (press.command || press.option) return false;
  if (press.key == "Backspace") {
    s.goalX.reset();
    b.removeBackward();
    return settle(true);
  }
  if (press.key == "Delete") {
    s.goalX.reset();
    b.removeForward();
    return settle(true);
  }
  if (editorMoveKey(s, press)) return settle(true);
  if (press.text.empty()) return false;
  s.goalX.reset();
  b.insert(press.text, EditKind::typing);
  return settle(true);
}

// The pointer in the text: a press puts the caret at the character boundary nearest to it,
// a drag selects from there to where the pointer is. While an input method composes, the
// caret stays with the composition until the input method ends it.
struct EditorPointer {
  Binding<std::string> text;
  std::shared_ptr<EditorState> state;
  std::optional<Binding<CharacterRange>> selection;

  std::size_t offsetAt(Point host) const {
    EditorState& s = *state;
    const TextLayout& layout =
        s.layoutAt(s.placedWidth > 0 ? std::optional(s.placedWidth) : std::nullopt);
    const EditorGeometry g{layout, s.setting, s.buffer.text(), s.placedWidth};
    const double y = host.y - s.placedOrigin.y;
    const bool past = y < 0 || y > s.placedHeight;
    if (!past) s.edgeScroll.reset();
    if (past && !s.edgeScroll) s.edgeScroll = s.scroll;
    return g.offsetNear({host.x - s.placedOrigin.x, y + (past ? *s.edgeScroll : s.scroll)},
                        s.buffer);
  }
  void moved(const DragValue& v) const {
    EditorState& s = *state;
    if (s.composing()) return;
    s.buffer.follow(text.get());
    if (!s.pressAnchor) s.pressAnchor = offsetAt(v.startLocation);
    s.buffer.select(*s.pressAnchor, offsetAt(v.location));
    s.goalX.reset();
    s.invalidator->invalidate();
    const CharacterRange now = s.buffer.characterSelection();
    if (selection && s.seenSelection != now) {
      s.seenSelection = now;
      selection->set(now);
    }
  }
  // Text that cannot change has no caret to place: its press is left to the views around
  // it (a row's tap, a long press), and only a drag that moves selects.
  DragGesture gesture(bool readOnly) const {
    return {.minimumDistance = readOnly ? 3.0 : 0.0,
            .onChanged = [p = *this](const DragValue& v) { p.moved(v); },
            .onEnded =
                [p = *this](const DragValue& v) {
                  p.moved(v);
                  p.state->pressAnchor.reset();
                  p.state->edgeScroll.reset();
                },
            .onCancelled =
                [s = state] {
                  s->pressAnchor.reset();
                  s->edgeScroll.reset();
                }};
  }
};

RGBA editorForeground(const EnvironmentValues& env, const Rect& r) {
  if (env.foregroundStyle)
    if (auto c = solidColor(resolve(*env.foregroundStyle, env.colorScheme, r))) return *c;
  return EnvironmentValues::primaryLabel().resolve(env.colorScheme);
}

Path rectPath(const Rect& r) {
  Path p;
  p.addRect(r);
  return p;
}

class TextEditorNode final : public Node {
 public:
  TextEditorNode(internal::Identity id, EnvPtr env, std::shared_ptr<EditorState> state,
                 const TextEditorOptions& o, InputHandlers h)
      : Node(id, std::move(env)),
        state_(std::move(state)),
        prompt_(o.prompt),
        promptColor_(o.promptColor.value_or(kEditorPrompt)),
        promptFont_(o.promptFont ? std::optional(o.promptFont->scaled(this->env().textScale))
                                 : std::nullopt),
        minLines_(std::max(1, o.minLines)),
        maxLines_(o.maxLines ? std::optional(std::max(minLines_, *o.maxLines)) : std::nullopt),
        tint_(o.tint.value_or(this->env().tint.value_or(kEditorAccent))),
        readOnly_(o.readOnly),
        h_(std::move(h)) {}

  Size sizeThatFits(ProposedSize p) override {
    std::optional<double> width;
    if (p.width && std::isfinite(*p.width)) width = std::max(0.0, *p.width);
    const TextLayout& l = state_->layoutAt(width);
    double w = width ? *width : l.size.width + kEditorCaretWidth;
    if (!width && state_->shown().empty()) w = std::max(w, promptLayout(std::nullopt).size.width);
    return {w, shownLines(l) * l.lineHeight};
  }

  void place(const Rect& f) override {
    frame_ = f;
    EditorState& s = *state_;
    s.placedWidth = std::max(0.0, f.width);
    s.placedHeight = std::max(0.0, f.height);
    s.placedOrigin = f.origin();
    const TextLayout& l = s.layoutAt(s.placedWidth);
    if (l.lines.empty()) return;
    const EditorGeometry g = geometry(l);
    const double caretTop = g.lineTop(g.lineOf(s.shownCaret()));
    const double content = static_cast<double>(l.lines.size()) * l.lineHeight;
    const double view = f.height;
    if (caretTop < s.scroll) s.scroll = caretTop;
    if (caretTop + l.lineHeight > s.scroll + view) s.scroll = caretTop + l.lineHeight - view;
    s.scroll = std::clamp(s.scroll, 0.0, std::max(0.0, content - view));
  }

  void draw(DrawContext& dc) const override {
    EditorState& s = *state_;
    const TextLayout& l = s.layoutAt(s.placedWidth);
    const EditorGeometry g = geometry(l);
    BeginGroup clip;
    clip.clip = rectPath(frame_);
    dc.add(std::move(clip), this);
    const double top = frame_.y - s.scroll;
    if (s.focused && s.buffer.hasSelection() && !s.composing()) drawSelection(dc, g, top);
    if (s.shown().empty() && !prompt_.empty()) {
      const TextLayout pl = promptLayout(s.placedWidth);
      dc.add(TextItem{promptFont_.value_or(s.setting.font), promptColor_.resolve(env().colorScheme),
                      frame_.origin(), pl.lines, s.setting.alignment, s.placedWidth,
                      withoutRuns(s.setting.styling)},
             this);
    } else {
      dc.add(TextItem{s.setting.font,
                      editorForeground(env(), frame_),
                      {frame_.x, top},
                      visibleLines(l),
                      s.setting.alignment,
                      s.placedWidth,
                      withoutRuns(s.setting.styling)},
             this);
    }
    if (const auto caret = caretRect())
      dc.add(FillItem{rectPath(*caret), tint_.resolve(env().colorScheme)}, this);
    dc.add(EndGroup{}, this);
  }

  std::optional<Rect> caretRect() const override {
    EditorState& s = *state_;
    if (!s.focused || readOnly_) return std::nullopt;
    const TextLayout& l = s.layoutAt(s.placedWidth);
    if (l.lines.empty()) return std::nullopt;
    const EditorGeometry g = geometry(l);
    const std::size_t line = g.lineOf(s.shownCaret());
    // The caret after a full line stays inside the frame.
    const double x =
        std::max(0.0, std::min(g.xOf(s.shownCaret(), line), s.placedWidth - kEditorCaretWidth));
    return Rect{frame_.x + x, frame_.y - s.scroll + g.lineTop(line), kEditorCaretWidth,
                l.lineHeight};
  }

  const InputHandlers* input() const override { return env().isEnabled ? &h_ : nullptr; }
  void accessibility(AXContext& ax) const override {
    AccessibilityElement el{.label = prompt_,
                            .value = state_->buffer.text(),
                            .traits = AccessibilityTrait::textField,
                            .frame = frame_,
                            .source = this};
    if (readOnly_) {
      el.label = state_->buffer.text();
      el.value.clear();
      el.traits = AccessibilityTrait::staticText;
    }
    if (!env().isEnabled) el.traits = el.traits | AccessibilityTrait::notEnabled;
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "textEditor"; }
  std::string_view text() const override { return state_->buffer.text(); }

 private:
  EditorGeometry geometry(const TextLayout& l) const {
    return {l, state_->setting, state_->shown(), state_->placedWidth};
  }
  double shownLines(const TextLayout& l) const {
    int n = std::max(1, static_cast<int>(std::min<std::size_t>(l.lines.size(), 1 << 20)));
    n = std::max(n, minLines_);
    if (maxLines_) n = std::min(n, *maxLines_);
    return n;
  }
  TextLayout promptLayout(std::optional<double> width) const {
    const EditorSetting& st = state_->setting;
    return st.measurer->layout({.text = prompt_,
                                .font = promptFont_.value_or(st.font),
                                .maxWidth = width,
                                .maxLines = std::nullopt,
                                .styling = st.styling});
  }
  static TextStyling withoutRuns(TextStyling s) {
    s.runs.clear();
    return s;
  }
  // The lines that show through the editor's frame; baselines stay counted from the text's
  // top, so the item's origin is the text's.
  std::vector<TextLine> visibleLines(const TextLayout& l) const {
    std::vector<TextLine> out;
    const double scroll = state_->scroll;
    for (const TextLine& line : l.lines) {
      const double lineTop = line.baseline - l.lines.front().baseline;
      if (lineTop + l.lineHeight <= scroll || lineTop >= scroll + frame_.height) continue;
      out.push_back(line);
    }
    return out;
  }
  void drawSelection(DrawContext& dc, const EditorGeometry& g, double top) const {
    const TextEditBuffer& b = state_->buffer;
    const RGBA color = tint_.opacity(0.3).resolve(env().colorScheme);
    for (std::size_t i = 0; i < g.layout.lines.size(); ++i) {
      const TextLine& line = g.layout.lines[i];
      const std::size_t next =
          i + 1 < g.layout.lines.size() ? g.layout.lines[i + 1].start : b.text().size();
      const std::size_t from = std::max(b.selectionStart(), line.start);
      const std::size_t to = std::min(b.selectionEnd(), next);
      if (from >= to &&
          !(line.length == 0 && b.selectionStart() <= line.start && b.selectionEnd() > line.start))
        continue;
      const double x0 = g.xOf(from, i);
      // A selected line break shows as a sliver, so an empty line reads as selected.
      const double x1 = std::max(g.xOf(to, i), x0 + (to > from ? 0.0 : kEditorCaretWidth * 2));
      dc.add(FillItem{rectPath({frame_.x + x0, top + g.lineTop(i), std::min(x1, g.width) - x0,
                                g.layout.lineHeight}),
                      color},
             this);
    }
  }

  std::shared_ptr<EditorState> state_;
  std::string prompt_;
  Color promptColor_;
  std::optional<Font> promptFont_;
  int minLines_;
  std::optional<int> maxLines_;
  Color tint_;
  bool readOnly_;
  InputHandlers h_;
};

class TextEditorImpl final : public internal::ViewImpl {
 public:
  TextEditorImpl(Binding<std::string> text, TextEditorOptions options)
      : text_(std::move(text)),
        options_(std::move(options)),
        onCommand_(std::make_shared<const std::function<CommandOutcome(EditorCommand)>>(
            options_.onCommand)) {}

  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    auto& box = s.graph().touch(s.id()).values["editor"];
    if (!box)
      box = std::make_shared<EditorState>(EditorState{.invalidator = s.graph().invalidator()});
    auto state = std::static_pointer_cast<EditorState>(box);
    const EnvironmentValues& env = *s.env();
    const EditorSetting setting{
        .measurer = s.graph().services().text,
        .font = env.resolvedFont(),
        .styling = {.tracking = env.tracking,
                    .lineSpacing = env.lineSpacing,
                    .monospacedDigits = env.monospacedDigits,
                    .direction = env.layoutDirection},
        // Lines stand from the right in a right-to-left layout.
        .alignment = visualAlignment(env.multilineTextAlignment, env.layoutDirection)};
    if (setting != state->setting) {
      state->setting = setting;
      state->forgetLayouts();
    }
    state->buffer.follow(text_.get());
    if (options_.selection) {
      const CharacterRange wanted = options_.selection->get();
      if (state->seenSelection != wanted) {
        state->buffer.selectCharacters(wanted);
        state->seenSelection = wanted;
      }
    }
    InputHandlers h{
        .drag = EditorPointer{text_, state, options_.selection}.gesture(options_.readOnly),
        .focusable = true,
        .focusChange =
            [state](bool focused) {
              if (state->focused == focused) return;
              state->focused = focused;
              state->invalidator->invalidate();
            },
        .keyPress = [k = EditorKeyContext{options_.readOnly, text_, state, env.get<PasteboardKey>(),
                                          onCommand_, options_.selection}](
                        const KeyPress& p) { return editorKey(k, p); },
        .mark =
            [state](const MarkedText& marked) {
              if (state->marked == marked) return;
              state->marked = marked;
              state->invalidator->invalidate();
            }};
    // Nothing is composed into text that cannot change.
    if (options_.readOnly) h.mark = nullptr;
    return std::make_unique<TextEditorNode>(s.id(), s.env(), state, options_, std::move(h));
  }

 private:
  Binding<std::string> text_;
  TextEditorOptions options_;
  std::shared_ptr<const std::function<CommandOutcome(EditorCommand)>> onCommand_;
};

}  // namespace

View TextEditor(Binding<std::string> text, TextEditorOptions options) {
  return View(std::make_shared<TextEditorImpl>(std::move(text), std::move(options)));
}

View SelectableText(std::string text, TextEditorOptions options) {
  options.readOnly = true;
  auto held = std::make_shared<const std::string>(std::move(text));
  return TextEditor(Binding<std::string>([held] { return *held; }, [](std::string) {}),
                    std::move(options));
}

}  // namespace ui
