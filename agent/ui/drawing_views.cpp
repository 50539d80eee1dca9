// Views that draw: texts, symbols, images, shapes and colours.

#include <cmath>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/node.hpp"
#include "agent/ui/internal/text_keys.hpp"

namespace ui {

using internal::BuildScope;

namespace {

RGBA foreground(const EnvironmentValues& env, const Rect& r) {
  if (env.foregroundStyle) {
    Paint p = resolve(*env.foregroundStyle, env.colorScheme, r);
    if (auto c = solidColor(p)) return *c;
    // A gradient colours texts and symbols with its first colour.
    const auto first = std::visit(
        [](const auto& g) -> std::optional<RGBA> {
          if constexpr (!std::is_same_v<std::decay_t<decltype(g)>, RGBA>)
            if (!g.stops.empty()) return g.stops.front().color;
          return std::nullopt;
        },
        p);
    if (first) return *first;
  }
  return EnvironmentValues::primaryLabel().resolve(env.colorScheme);
}

// The styling the environment asks of a text, with the runs of its parts.
TextStyling stylingFor(const EnvironmentValues& env, std::vector<TextRun> runs) {
  return {.tracking = env.tracking,
          .lineSpacing = env.lineSpacing,
          .textCase = env.textCase,
          .monospacedDigits = env.monospacedDigits,
          .direction = env.layoutDirection,
          .runs = std::move(runs),
          .underline = env.get<internal::UnderlineKey>()};
}

// The font a text is set in: the environment's at the reader's text size, in italic when
// the texts inside an italic modifier are.
Font textFont(const EnvironmentValues& env) {
  Font f = env.resolvedFont();
  if (env.get<internal::ItalicKey>()) f.italic = true;
  return f;
}

// The desktop's accent, which links take when no tint is set.
const Color kLinkTint = Color::dynamic(Color::hex(0x007AFF), Color::hex(0x0A84FF));

// Parts of an attributed text as runs of its plain text, fonts at the reader's text
// size and colours resolved for the appearance (parts that change nothing make no run).
std::vector<TextRun> runsOf(const AttributedText& t, const EnvironmentValues& env) {
  std::vector<TextRun> runs;
  std::size_t at = 0;
  for (const auto& p : t.parts) {
    const TextAttributes& a = p.attributes;
    const bool marked = a.underlineColor || a.background || a.monospacedDigits ||
                        !a.language.empty() || !a.link.empty();
    if ((a.font || a.color || a.italic || a.underline || marked) && !p.text.empty()) {
      std::optional<Font> font;
      if (a.font) font = a.font->scaled(env.textScale);
      if (a.italic) font = font.value_or(textFont(env)).italicized();
      std::optional<RGBA> color;
      if (a.color) color = a.color->resolve(env.colorScheme);
      // A link takes the tint unless it has a colour of its own.
      if (!color && !a.link.empty()) color = env.tint.value_or(kLinkTint).resolve(env.colorScheme);
      const auto resolved = [&](const std::optional<Color>& c) -> std::optional<RGBA> {
        if (!c) return std::nullopt;
        return c->resolve(env.colorScheme);
      };
      runs.push_back({.start = at,
                      .length = p.text.size(),
                      .font = font,
                      .color = color,
                      .underline = a.underline,
                      .underlineColor = resolved(a.underlineColor),
                      .background = resolved(a.background),
                      .monospacedDigits = a.monospacedDigits,
                      .language = a.language,
                      .link = a.link});
    }
    at += p.text.size();
  }
  return runs;
}

// `item` faded by `opacity`, its runs' own colours too.
void fadeText(TextItem& item, double opacity) {
  item.color.alpha *= opacity;
  for (auto& line : item.lines)
    for (auto& r : line.runs)
      if (r.color) r.color->alpha *= opacity;
}

// The layouts a text measured, kept in its identity's slot from one build to the next: the
// same text rebuilt in the same font and styling is not measured again (a measurer answers
// equal requests equally). What the builds before the last one used and the last did not is
// let go.
struct KeptTextLayouts {
  struct Entry {
    std::optional<double> width;
    std::optional<int> lines;
    double scale;
    TextLayout layout;
  };
  std::string text;
  Font font;
  TextStyling styling;
  TruncationMode truncation = TruncationMode::tail;
  // Changes whenever the texts are others, so that a node holding an older one stays apart.
  std::uint64_t stamp = 0;
  std::vector<std::pair<std::shared_ptr<const Entry>, std::uint64_t>> entries;  // and last used
};

constexpr std::string_view kKeptTextLayouts = "text.layouts";

class TextNode final : public Node {
 public:
  TextNode(internal::Identity id, EnvPtr env, std::string text, std::vector<TextRun> runs,
           const TextMeasurer* measurer, internal::Graph* graph = nullptr)
      : Node(id, std::move(env)),
        text_(std::move(text)),
        font_(textFont(this->env())),
        styling_(stylingFor(this->env(), std::move(runs))),
        measurer_(measurer) {
    // An infinite width sets the same lines as none, an infinite height limits none.
    setSizing(kInfiniteIsUnspecified);
    if (graph) keep(*graph);
  }

  Size sizeThatFits(ProposedSize p) override { return layoutFor(p).size; }
  void place(const Rect& f) override {
    frame_ = f;
    const Cached& c = fitted(proposalFor(f.size()));
    // The layout shown is held, not copied: the node's layouts never change.
    for (const auto& kept : cache_)
      if (kept.get() == &c) shown_ = kept;
    shownScale_ = c.scale;
  }
  std::optional<double> explicitGuide(const AlignmentID* g, Size s) override {
    if (g != &guides::firstTextBaseline && g != &guides::lastTextBaseline) return std::nullopt;
    const TextLayout& l = layoutFor(ProposedSize::exactly(s));
    if (l.lines.empty()) return std::nullopt;
    return g == &guides::firstTextBaseline ? l.lines.front().baseline : l.lines.back().baseline;
  }
  void draw(DrawContext& dc) const override {
    const TextAlignment a = visualAlignment(env().multilineTextAlignment, env().layoutDirection);
    TextStyling styling = styling_;
    styling.runs.clear();
    TextItem item{font_.shrunk(shownScale_),
                  foreground(env(), frame_),
                  frame_.origin(),
                  shown().lines,
                  a,
                  frame_.width,
                  std::move(styling)};
    item.numeric = env().get<internal::NumericTransitionKey>();
    if (const auto& renderer = env().get<internal::TextRendererKey>())
      drawWords(dc, item, renderer);
    else
      dc.add(std::move(item), this);
  }
  void accessibility(AXContext& ax) const override {
    AccessibilityElement el{
        .label = text_, .traits = AccessibilityTrait::staticText, .frame = frame_, .source = this};
    // A text with a link reads as one, and its default action opens the first.
    for (const TextRun& r : styling_.runs)
      if (!r.link.empty()) {
        el.traits = el.traits | AccessibilityTrait::link;
        el.activate = [open = env().openURL, url = r.link] { open(url); };
        break;
      }
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "text"; }
  std::string_view text() const override { return text_; }
  const TextLayout& shown() const {
    static const TextLayout none;
    return shown_ ? shown_->layout : none;
  }

 private:
  using Cached = KeptTextLayouts::Entry;

  // Takes the slot's kept layouts when they are of this text, else makes them this text's.
  void keep(internal::Graph& graph) {
    auto& values = graph.touch(id()).values;
    auto held = values.find(kKeptTextLayouts);
    if (held == values.end())
      held =
          values.emplace(std::string(kKeptTextLayouts), std::make_shared<KeptTextLayouts>()).first;
    kept_ = std::static_pointer_cast<KeptTextLayouts>(held->second);
    generation_ = graph.generation();
    KeptTextLayouts& k = *kept_;
    const TruncationMode truncation = env().truncationMode;
    if (k.text != text_ || k.font != font_ || k.truncation != truncation || k.styling != styling_) {
      k.text = text_;
      k.font = font_;
      k.styling = styling_;
      k.truncation = truncation;
      k.entries.clear();
      ++k.stamp;
    } else {
      std::erase_if(k.entries, [&](const auto& e) { return e.second + 1 < generation_; });
    }
    stamp_ = k.stamp;
  }

  const TextLayout& layoutFor(ProposedSize p) { return fitted(p).layout; }

  // The layout shown for a proposal: at the text's own size when it fits, else at the
  // largest size down to the minimum scale factor that fits, else at that factor, cut.
  const Cached& fitted(ProposedSize p) {
    // An unlimited width asks for the same lines as no width at all.
    if (p.width && !std::isfinite(*p.width)) p.width.reset();
    std::size_t k = limited(p, 1);
    const double least = env().get<internal::MinimumScaleFactorKey>();
    if (!cache_[k]->layout.truncated || least >= 1) return *cache_[k];
    const std::size_t smallest = limited(p, least);
    if (cache_[smallest]->layout.truncated) return *cache_[smallest];
    double fits = least, cut = 1;
    std::size_t best = smallest;
    auto trial = [&](double scale) {
      const std::size_t t = limited(p, scale);
      if (cache_[t]->layout.truncated) {
        cut = scale;
      } else {
        fits = scale;
        best = t;
      }
    };
    // One line fits at about the scale that brings its width to the width offered.
    if (p.width && cache_[k]->layout.lines.size() == 1) {
      const double natural = cache_[cached(std::nullopt, std::nullopt, 1)]->layout.size.width;
      if (natural > 0 && *p.width / natural > fits && *p.width / natural < cut)
        trial(*p.width / natural);
    }
    for (int step = 0; step < 8 && cut - fits > 1e-3; ++step) trial((fits + cut) / 2);
    return *cache_[best];
  }
  // Lines are limited by the line limit and by the height offered (at least one line).
  std::size_t limited(ProposedSize p, double scale) {
    std::optional<int> lines = env().lineLimit;
    std::size_t k = cached(p.width, lines, scale);
    const TextLayout& l = cache_[k]->layout;
    if (p.height && l.size.height > *p.height + 1e-9 && l.lineHeight > 0) {
      int fit = std::max(1, static_cast<int>(std::floor((*p.height + 1e-9) / l.lineHeight)));
      if (!lines || fit < *lines) k = cached(p.width, fit, scale);
    }
    return k;
  }
  std::size_t cached(std::optional<double> width, std::optional<int> lines, double scale) {
    for (std::size_t k = 0; k < cache_.size(); ++k)
      if (cache_[k]->width == width && cache_[k]->lines == lines && cache_[k]->scale == scale)
        return k;
    // A text in a stack is asked for a handful of layouts a frame.
    if (cache_.empty()) cache_.reserve(8);
    const bool shared = kept_ && kept_->stamp == stamp_;
    if (shared) {
      for (auto& [e, used] : kept_->entries) {
        if (e->width == width && e->lines == lines && e->scale == scale) {
          used = generation_;
          cache_.push_back(e);
          return cache_.size() - 1;
        }
      }
    }
    TextStyling styling = styling_;
    if (scale != 1)
      for (auto& r : styling.runs)
        if (r.font) r.font = r.font->shrunk(scale);
    auto made = std::make_shared<const Cached>(
        Cached{width, lines, scale,
               measurer_->layout({text_, font_.shrunk(scale), width, lines, env().truncationMode,
                                  std::move(styling)})});
    if (shared) kept_->entries.emplace_back(made, generation_);
    cache_.push_back(std::move(made));
    return cache_.size() - 1;
  }

  // Each word as a text of its own, where the renderer says and as faded as it says.
  void drawWords(DrawContext& dc, const TextItem& whole, const TextRenderer& renderer) const {
    const std::vector<PlacedWord> words = placedWords(shown());
    std::size_t i = 0;
    for (const TextLine& line : shown().lines) {
      double x = whole.origin.x;
      if (whole.alignment == TextAlignment::center) x += (whole.width - line.width) / 2;
      if (whole.alignment == TextAlignment::trailing) x += whole.width - line.width;
      for (const TextWordBox& box : line.words) {
        const PlacedWord& w = words[i++];
        const WordDrawing d = renderer(w);
        TextItem word = whole;
        word.alignment = TextAlignment::leading;
        word.width = box.width;
        word.origin = {x + box.x + d.dx, whole.origin.y + d.dy};
        word.lines = {{w.text,
                       box.width,
                       line.baseline,
                       slicedRuns(line.runs, box.start, box.start + box.length),
                       {}}};
        fadeText(word, std::clamp(d.opacity, 0.0, 1.0));
        dc.add(std::move(word), this);
      }
    }
  }

  std::string text_;
  Font font_;
  TextStyling styling_;
  const TextMeasurer* measurer_;
  // This build's layouts; a layout is never moved, so references to it stay good.
  std::vector<std::shared_ptr<const Cached>> cache_;
  std::shared_ptr<KeptTextLayouts> kept_;
  std::uint64_t stamp_ = 0;
  std::uint64_t generation_ = 0;
  std::shared_ptr<const Cached> shown_;
  double shownScale_ = 1;
};

class SymbolNode final : public Node {
 public:
  SymbolNode(internal::Identity id, EnvPtr env, std::string name, const TextMeasurer* m)
      : Node(id, std::move(env)),
        name_(std::move(name)),
        size_(m->symbolSize(name_, this->env().resolvedFont())) {
    setSizing(kIgnoresWidth | kIgnoresHeight);
  }
  Size sizeThatFits(ProposedSize) override { return size_; }
  void draw(DrawContext& dc) const override {
    dc.add(SymbolItem{name_, frame_, env().resolvedFont(), foreground(env(), frame_)}, this);
  }
  // Symbols are decoration unless a label is given.
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "symbol"; }
  std::string_view text() const override { return name_; }

 private:
  std::string name_;
  Size size_;
};

class ImageNode final : public Node {
 public:
  ImageNode(internal::Identity id, EnvPtr env, std::string name, Size natural, bool resizable)
      : Node(id, std::move(env)),
        name_(std::move(name)),
        natural_(natural),
        resizable_(resizable) {}
  Size sizeThatFits(ProposedSize p) override {
    return resizable_ ? p.replacingUnspecified(natural_) : natural_;
  }
  void draw(DrawContext& dc) const override {
    dc.add(ImageItem{name_, frame_, std::nullopt}, this);
  }
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "image"; }
  std::string_view text() const override { return name_; }

 private:
  std::string name_;
  Size natural_;
  bool resizable_;
};

struct ShapePaint {
  Shape shape;
  ShapeStyle style;
  std::optional<StrokeStyle> stroke;
  bool insetStroke = false;
};

class ShapeNode final : public Node {
 public:
  ShapeNode(internal::Identity id, EnvPtr env, ShapePaint sp)
      : Node(id, std::move(env)), sp_(std::move(sp)) {}
  // A shape takes whatever it is offered.
  Size sizeThatFits(ProposedSize p) override { return p.replacingUnspecified(); }
  void draw(DrawContext& dc) const override {
    Paint paint = resolve(sp_.style, env().colorScheme, frame_);
    if (!sp_.stroke) {
      dc.add(FillItem{sp_.shape.path(frame_), std::move(paint)}, this);
      return;
    }
    Shape s = sp_.insetStroke ? sp_.shape.inset(sp_.stroke->lineWidth / 2) : sp_.shape;
    dc.add(StrokeItem{s.path(frame_), std::move(paint), *sp_.stroke}, this);
  }
  const char* kind() const override { return "shape"; }
  std::string_view text() const override { return sp_.shape.name(); }

 private:
  ShapePaint sp_;
};

template <class N, class... Args>
class LeafImpl final : public internal::ViewImpl {
 public:
  explicit LeafImpl(Args... args) : args_(std::move(args)...) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    return std::apply([&](const auto&... a) { return std::make_unique<N>(s.id(), s.env(), a...); },
                      args_);
  }

 private:
  std::tuple<Args...> args_;
};

// Texts and symbols need the measurer, which only the scope knows.
class MeasuredImpl final : public internal::ViewImpl {
 public:
  MeasuredImpl(std::string s, bool symbol) : s_(std::move(s)), symbol_(symbol) {}
  explicit MeasuredImpl(AttributedText t)
      : s_(t.plain()), attributed_(std::move(t)), symbol_(false) {}
  std::unique_ptr<Node> build(const BuildScope& sc) const override {
    const TextMeasurer* m = sc.graph().services().text;
    if (symbol_) return std::make_unique<SymbolNode>(sc.id(), sc.env(), s_, m);
    std::vector<TextRun> runs;
    if (attributed_) runs = runsOf(*attributed_, *sc.env());
    return std::make_unique<TextNode>(sc.id(), sc.env(), s_, std::move(runs), m, &sc.graph());
  }
  std::uint64_t typeTag() const override { return symbol_ ? 0x5359ULL : 0x5458ULL; }

 private:
  std::string s_;
  std::optional<AttributedText> attributed_;
  bool symbol_;
};

// A stroke whose width is no finite positive number draws nothing; a dash that Cairo and
// the eye cannot follow (lengths that are not finite, negative or all 0) draws solid.
StrokeStyle drawable(StrokeStyle s) {
  s.lineWidth = internal::length(s.lineWidth);
  s.miterLimit = internal::positiveOr(s.miterLimit, 10);
  s.dashPhase = internal::finiteOr(s.dashPhase, 0);
  double total = 0;
  for (double d : s.dash) total += std::isfinite(d) && d >= 0 ? d : infinity;
  if (!std::isfinite(total) || total <= 0) s.dash.clear();
  return s;
}

// A natural size that is no finite positive number is 0.
View namedImage(std::string name, Size natural, bool resizable) {
  return View(std::make_shared<LeafImpl<ImageNode, std::string, Size, bool>>(
      std::move(name), Size{internal::length(natural.width), internal::length(natural.height)},
      resizable));
}

View shapeView(ShapePaint sp) {
  if (sp.stroke) sp.stroke = drawable(*sp.stroke);
  return View(std::make_shared<LeafImpl<ShapeNode, ShapePaint>>(std::move(sp)));
}

}  // namespace

View::View(Color color) : View(fill(Rectangle(), color)) {}

View Text(std::string text) { return View(std::make_shared<MeasuredImpl>(std::move(text), false)); }
View Text(AttributedText text) { return View(std::make_shared<MeasuredImpl>(std::move(text))); }
View Symbol(std::string name) {
  return View(std::make_shared<MeasuredImpl>(std::move(name), true));
}
View Image(std::string name, Size natural) { return namedImage(std::move(name), natural, false); }
View ResizableImage(std::string name, Size natural) {
  return namedImage(std::move(name), natural, true);
}
View fill(Shape shape, ShapeStyle style) {
  return shapeView({std::move(shape), std::move(style), std::nullopt});
}
View stroke(Shape shape, ShapeStyle style, StrokeStyle st) {
  return shapeView({std::move(shape), std::move(style), st});
}
View strokeBorder(Shape shape, ShapeStyle style, double w) {
  StrokeStyle st;
  st.lineWidth = w;
  return shapeView({std::move(shape), std::move(style), st, true});
}

}  // namespace ui
