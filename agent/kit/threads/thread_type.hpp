#pragma once

// The 33 text roles of the thread views: each a DM Sans face, a size that scales with one of
// the platform's text styles, the line height the role asks for and its tracking.
//
//   threadType(ui::Text(title), MVThreadType::cardTitle)   // font, line spacing, tracking
//   threadTypeSpec(MVThreadType::paperBody).lineHeight      // 24
//
// The line spacing brings the face from its natural line height (as the text stack sets one
// line of it at the role's nominal size) to the role's line height. The faces' metrics are
// asked once per role, never per text: an MVThreadLineSpacings holds the answers, and the
// views read it from the environment (mvThreadLineSpacings). Without one set there, the
// answers for the kit's own DM Sans files are used. Make one per text stack, not per build:
//
//   auto spacings = std::make_shared<const MVThreadLineSpacings>(measurer);  // at start
//   root.environment<mvThreadLineSpacings>(spacings)

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

enum class MVThreadType {
  meta,
  name,
  postName,
  postMeta,
  cardTitle,
  rowTitle,
  option,
  excerpt,
  highlight,
  stat,
  tag,
  author,
  postTitle,
  sheetTitle,
  postBody,
  replyBody,
  action,
  replyAction,
  label,
  tab,
  line,
  heroTitle,
  fieldTitle,
  fieldBody,
  refusal,
  number,
  chip,
  caption,
  cardSmall,
  tagline,
  paperBody,
  barAction,
  barTitle
};

inline constexpr std::size_t kThreadTypeCount = 33;

// Every role, in declaration order.
const std::array<MVThreadType, kThreadTypeCount>& allThreadTypes();

struct MVThreadTypeSpec {
  // The weight names the face; its word is the face's name.
  enum class Weight { regular, medium, semibold };

  Weight weight = Weight::regular;
  double size = 0;        // points
  double lineHeight = 0;  // points from one baseline to the next
  ui::TextStyle relativeTo = ui::TextStyle::body;
  double tracking = 0;  // points between characters; negative tightens
  friend bool operator==(const MVThreadTypeSpec&, const MVThreadTypeSpec&) = default;
};

inline constexpr platform::RawValueTable<MVThreadTypeSpec::Weight, 3> kThreadWeightFaces{{
    {MVThreadTypeSpec::Weight::regular, MVChatFaces::dmSansRegular},
    {MVThreadTypeSpec::Weight::medium, MVChatFaces::dmSansMedium},
    {MVThreadTypeSpec::Weight::semibold, MVChatFaces::dmSansSemiBold},
}};
constexpr const auto& rawValueTable(MVThreadTypeSpec::Weight) { return kThreadWeightFaces; }

MVThreadTypeSpec threadTypeSpec(MVThreadType role);
// The role's face at its size, scaling with its text style. A missing face falls to the text
// stack's substitute; the font still names it.
ui::Font threadTypeFont(MVThreadType role);
double threadTypeTracking(MVThreadType role);

// The gap between lines that brings a face of `naturalLineHeight` (none: the face is
// missing) to the role's line height: lineHeight − ceil(natural), or lineHeight − 1.2 × size
// without a face; never below 0. A natural height that is not a finite positive number
// counts as a missing face.
double threadLineSpacing(MVThreadType role, std::optional<double> naturalLineHeight);

// The line spacing of every role, asked of a text stack once, when it is made.
class MVThreadLineSpacings {
 public:
  // Asks `text` for each role's face at its nominal size (never the reader's text size).
  explicit MVThreadLineSpacings(const ui::TextMeasurer& text);
  // The kit's DM Sans files: ascender 0.992 em, descender 0.31 em, no line gap.
  static std::shared_ptr<const MVThreadLineSpacings> bundledFaces();

  double operator[](MVThreadType role) const { return spacing_.at(static_cast<std::size_t>(role)); }

 private:
  MVThreadLineSpacings() = default;
  std::array<double, kThreadTypeCount> spacing_{};
};

// The environment value the thread views read their line spacings from.
struct mvThreadLineSpacings {
  using Value = std::shared_ptr<const MVThreadLineSpacings>;
  static Value defaultValue() { return MVThreadLineSpacings::bundledFaces(); }
};

// `view` with the role's font, then its line spacing, then its tracking; no colour. One
// implementation for texts and any other view: the three reach the texts inside.
ui::View threadType(ui::View view, MVThreadType role);

}  // namespace MarvaneDesign
