/*
 * Shows a code as a row of boxes while an unseen text field underneath takes the input. Taps on
 * the row give that field the focus, and its text goes through the code binding. Each change is
 * run through clean, which either writes a corrected code back or, once the code is full, reports
 * it to onComplete. The boxes are drawn from the same binding and hold no text of their own.
 */
#include "agent/kit/design/controls/code_field.hpp"

#include <vector>

#include "agent/kit/design/bridges/platform_shims.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// A character (one user-perceived character, as UTF-8) that is one ASCII scalar.
bool isAsciiDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
// The size is in bytes, so a character outside ASCII, such as an accented letter, is longer than 1
// and fails before its first byte is compared.
bool isAsciiLetterOrDigit(const std::string& c) {
  return c.size() == 1 &&
         ((c[0] >= 'A' && c[0] <= 'Z') || (c[0] >= 'a' && c[0] <= 'z') || isAsciiDigit(c));
}

// Joins at most length characters, and fewer when fewer were kept.
std::string firstOf(const std::vector<std::string>& kept, int length) {
  std::string out;
  for (int i = 0; i < length && i < static_cast<int>(kept.size()); ++i) out += kept[i];
  return out;
}

}  // namespace

// With digits, everything else is dropped and the first ones are kept: "12-34 56" at length 6
// gives "123456". Otherwise the text is uppercased and split into runs of letters and digits, so
// that a code can be found inside a pasted sentence.
std::string MVCodeField::clean(std::string_view text, int length, Characters characters) {
  if (length <= 0) return {};
  std::vector<std::string> kept;
  if (characters == Characters::digits) {
    for (auto& c : platform::text::characters(text))
      if (isAsciiDigit(c)) kept.push_back(c);
    return firstOf(kept, length);
  }
  // The list starts with one empty run, so back() is valid from the first character on.
  std::vector<std::string> runs{""};
  for (auto& c : platform::text::characters(platform::text::uppercased(text))) {
    if (isAsciiLetterOrDigit(c)) {
      kept.push_back(c);
      runs.back() += c;
    } else if (!runs.back().empty()) {
      // A new run opens only when the last one has content, so several separators in a row make a
      // single break.
      runs.emplace_back();
    }
  }
  // The search goes from the end, so the last run of exactly the right length wins: "Sample:
  // ab12cd" at length 6 has the runs SAMPLE and AB12CD and gives AB12CD. Runs hold only ASCII, so
  // their size in bytes is their number of characters.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run)
    if (static_cast<int>(run->size()) == length) return *run;
  // No run fits, as when a code is written in groups: "ab-12-cd" at length 6 has runs of two, so
  // the kept characters are joined to AB12CD.
  return firstOf(kept, length);
}

std::optional<int> MVCodeField::activeBox(std::string_view code, int length, bool focused) {
  if (!focused || length <= 0) return std::nullopt;
  const int count = static_cast<int>(platform::text::characters(code).size());
  // The next empty box is active, and a full code keeps the last one active: at length 6, two
  // characters give box 2 and six give min(5, 6) = 5.
  return std::min(length - 1, count);
}

ui::View MVCodeField::boxes(std::string_view code, int length, BoxState state) {
  const auto shown = platform::text::characters(code);
  const auto active = activeBox(code, length, state.focused);
  const ui::Shape shape = ui::RoundedRectangle(14);
  std::vector<ui::View> row;
  for (int i = 0; i < length; ++i) {
    // An empty optional equals no index, so without focus no box is active.
    const bool isActive = active == i;
    // Failure goes before activity, so after a failed code all boxes take the coral edge and the
    // wider line, the active one included.
    const ui::Color& edge = state.failed ? MVColor::coralInk
                            : isActive   ? MVColor::ink
                                         : MVColor::line;
    const double width = state.failed || isActive ? 2.5 : 2;
    row.push_back(ui::Text(i < static_cast<int>(shown.size()) ? shown[i] : " ")
                      .font(mvFont(MVFace::fredokaSemiBold, 26, ui::TextStyle::title2))
                      .monospacedDigit()
                      .foregroundStyle(MVColor::text)
                      .frame({.maxWidth = ui::infinity, .minHeight = 56})
                      .background(ui::fill(shape, MVColor::surface))
                      .overlay(ui::strokeBorder(shape, edge, width)
                                   .accessibilityIdentifier("box-" + std::to_string(i))));
  }
  // The boxes lie above the input field, so they must let clicks through, and they are hidden so
  // that the code is not read out twice.
  return ui::HStack({.spacing = 8}, std::move(row))
      .allowsHitTesting(false)
      .accessibilityHidden()
      .frame(std::nullopt, 56);
}

namespace {

// The unseen field that takes the keys and pastes: its text and caret are clear and the
// whole field nearly transparent, yet it keeps focus and assistive technologies find it.
ui::View hiddenInput(const ui::Binding<std::string>& code, const ui::Binding<bool>& focused,
                     const std::string& label) {
  ui::View field = ui::TextField("", code).modifier(ui::textFieldStyle(ui::TextFieldStyle::plain));
  return mvTextContent(field, MVTextContent::oneTimeCode)
      .modifier(ui::focused(focused))
      .foregroundStyle(ui::Color::clear())
      .tint(ui::Color::clear())
      .opacity(0.02)
      .accessibilityLabel(label)
      .accessibilityIdentifier("code-input");
}

}  // namespace

// Every change of the code, whoever made it: a clean code that is full completes; one
// that is not clean is written back clean, which is a change of its own that completes
// when full.
ui::View MVCodeField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  auto focused = ctx.state(kFocused, false);
  const std::string text = code.get();
  const std::string label = kitWord(ctx.environment().get<mvWords>(), "Code");
  // The field comes first and so lies under the boxes. Both get their focus from the same state,
  // so the active box shows where typing will go.
  return ui::ZStack({hiddenInput(code, focused.binding(), label),
                     boxes(text, length, {.focused = focused.get(), .failed = failed})})
      .frame(std::nullopt, 56)
      .contentShape(ui::Rectangle())
      .onTapGesture([focused] { focused.set(true); })
      .modifier(ui::onAppear([focused, takes = takesFocus] {
        // This runs when the view appears, so the focus is taken then and not on each later
        // rebuild.
        if (takes) focused.set(true);
      }))
      .modifier(ui::onChange(text, [code = code, length = length, characters = characters,
                                    done = onComplete](const std::string&, const std::string& now) {
        // Cleaning a clean code must give the same code, or the write-back would never settle. It
        // does: the result is at most length ASCII characters without separators. Typing the last
        // letter of "ab12cd" first writes back AB12CD, and the change this causes finds nothing to
        // correct and completes.
        const std::string c = clean(now, length, characters);
        if (c != now) {
          code.set(c);
        } else if (static_cast<int>(platform::text::characterCount(c)) == length && done) {
          done(c);
        }
      }));
}

}  // namespace MarvaneDesign
