#include "agent/ui/samples/text_samples.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "agent/ui/text_modifiers.hpp"

namespace ui::samples {

namespace {

const Color kCard = Color::dynamic(Color::hex(0xFFFFFF), Color::hex(0x2A2830));
const Color kBox = Color::dynamic(Color::hex(0xD9D4EA), Color::hex(0x4A4558));
const Color kLink = Color::dynamic(Color::hex(0x5640C2), Color::hex(0xC8BBFF));

View card(View content) {
  return content.padding(16)
      .frame({.maxWidth = infinity, .alignment = Alignment::leading()})
      .background(fill(RoundedRectangle(20), kCard));
}

// The same line in a 150-point box: cut at its size, shrunk as far as its factor allows
// and cut, shrunk to fit; then a longer text in two lines, shrunk to its factor and cut.
View shrinkingText() {
  const Font font = Font::custom("Nunito-Black", 17);
  auto boxed = [&](View text) {
    return text.font(font)
        .frame(150, std::nullopt, Alignment::leading())
        .background(strokeBorder(Rectangle(), kBox));
  };
  const std::string line = "Keep going, one day at a time";
  return card(VStack({.alignment = HorizontalAlignment::leading(), .spacing = 10},
                     {
                         boxed(Text(line).lineLimit(1)),
                         boxed(Text(line).lineLimit(1).modifier(minimumScaleFactor(0.8))),
                         boxed(Text(line).lineLimit(1).modifier(minimumScaleFactor(0.5))),
                         boxed(Text("Every day you keep the promise counts towards the next one")
                                   .lineLimit(2)
                                   .modifier(minimumScaleFactor(0.6))),
                     }));
}

View underlineAndItalic() {
  const Font body = Font::custom("Nunito-Bold", 17);
  AttributedText terms;
  terms.append("Read the ")
      .append("house rules", {.color = kLink, .underline = true})
      .append(" before you ")
      .append("post", {.italic = true})
      .append(".");
  return card(VStack(
      {.alignment = HorizontalAlignment::leading(), .spacing = 10},
      {
          Text("Underlined while hovered").font(body).modifier(underline()),
          Text("Slanted Nunito").font(body).modifier(italic()),
          Text("Slanted Fredoka").font(Font::custom("Fredoka-SemiBold", 20)).modifier(italic()),
          Text(terms).font(body),
      }));
}

// A counter that goes from 12 to 13 under a one-second animation once the first frame is
// drawn; ui-look shows it half way.
SampleView numericTransition() {
  auto value = std::make_shared<std::optional<State<int>>>();
  struct Counter {
    std::shared_ptr<std::optional<State<int>>> out;
    View body(Context& ctx) const {
      static constexpr ui::StateKey<int> kValue{"value"};
      auto v = ctx.state(kValue, 12);
      *out = v;
      return card(HStack({.spacing = 12}, {Text(std::to_string(v.get()))
                                               .font(Font::custom("Fredoka-SemiBold", 56))
                                               .modifier(numericTextTransition())
                                               .animation(Animation::linear(1), v.get())
                                               .layoutPriority(1),
                                           Text("days").font(Font::custom("Nunito-Black", 20))}));
    }
  };
  return {"numeric-transition",
          {260, 120},
          [value] { return View(Counter{value}); },
          [value] {
            if (*value) (*value)->set(13);
          },
          0.5};
}

// The first three words shown, the fourth half way up into its place, the rest to come.
View wordByWord() {
  return card(Text("Every word rises into its place as it is said")
                  .font(Font::custom("Nunito-Black", 22))
                  .modifier(textRenderer([](const PlacedWord& w) {
                    const double p = std::clamp(3.5 - w.index, 0.0, 1.0);
                    return WordDrawing{.opacity = p, .dy = (1 - p) * 8};
                  })));
}

}  // namespace

std::vector<SampleView> textSamples() {
  return {
      {"shrinking-text", {332, 200}, shrinkingText},
      {"underline-and-italic", {332, 200}, underlineAndItalic},
      numericTransition(),
      {"word-by-word", {332, 140}, wordByWord},
  };
}

}  // namespace ui::samples
