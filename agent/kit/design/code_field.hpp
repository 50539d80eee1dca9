#pragma once

// The kit's entry for a short code: a row of equal boxes, one per character. The rules
// that keep a code clean (only the characters a code may hold, never more than its
// length, letters upper-cased, a code pulled out of pasted text) and the row of boxes:
//
//   MVCodeField::clean("Your code is 123-456.", 6, MVCodeField::Characters::digits)  // "123456"
//   MVCodeField::boxes("12", 6, {.focused = true})      // the third box has the ink border
//
// The invisible text field the boxes stand over waits for a text input of the interface
// layer.

#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCodeField {
  enum class Characters { digits, lettersAndDigits };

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
