#pragma once

// The kit's entry for a short code such as a one-time code: a row of equal boxes, one
// per character, over a text field that is there but unseen. The user types or pastes
// anywhere on the row; the field keeps only the characters a code may hold, never more
// than its length, upper-cases letters, pulls a code out of pasted text, and reports the
// code once it is complete. The caller owns the code and may change it at any time (the
// field cleans and completes on every change, whoever made it); `failed` only draws.
//
//   static constexpr ui::StateKey<std::string> kCode{"code"};
//   auto code = ctx.state(kCode, "");
//   MVCodeField{.code = code.binding(), .length = 6,
//               .characters = MVCodeField::Characters::digits, .failed = false,
//               .takesFocus = true, .onComplete = [](const std::string& c) { verify(c); }}
//
//   MVCodeField::clean("Your code is 123-456.", 6, MVCodeField::Characters::digits)  // "123456"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCodeField {
  enum class Characters { digits, lettersAndDigits };

  ui::Binding<std::string> code;
  int length = 6;  // characters and boxes; 0 draws none
  Characters characters = Characters::digits;
  bool failed = false;  // every box with the error border
  bool takesFocus = false;
  std::function<void(const std::string&)> onComplete{};

  ui::View body(ui::Context& ctx) const;

  // `text` with only the characters a code of `length` may hold: for letters and digits
  // the last run of exactly `length` allowed characters when there is one.
  static std::string clean(std::string_view text, int length, Characters characters);

  // The box that takes the next character while the field has focus: the next empty one,
  // or the last once the code is full; none without focus or boxes.
  static std::optional<int> activeBox(std::string_view code, int length, bool focused);

  struct BoxState {
    bool focused = false;
    bool failed = false;
  };
  // The row of `length` boxes showing `code`, 8 points apart and 56 high.
  static ui::View boxes(std::string_view code, int length, BoxState state);
};

}  // namespace MarvaneDesign
