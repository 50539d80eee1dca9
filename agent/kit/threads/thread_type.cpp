/*
 * Turns a text role into the font, line spacing and tracking that a view's texts take from the
 * environment. One table holds each role's numbers, and the font, the tracking and the spacing are
 * all derived from it. Line spacings are worked out ahead for all roles, either from a text
 * stack's measurements or from the bundled files' known metrics. threadType then only looks the
 * role's answer up when its environment change runs.
 */
#include "agent/kit/threads/thread_type.hpp"

#include <cmath>
#include <string>

#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {

using Weight = MVThreadTypeSpec::Weight;
using Style = ui::TextStyle;

// The roles' specs in declaration order: one row per role, so a role and its numbers cannot
// drift apart.
const std::array<MVThreadTypeSpec, kThreadTypeCount>& threadTypeTable() {
  // A role's enum value is its index here, so a new role needs its row at the same position and a
  // higher kThreadTypeCount. A row left out would still compile and leave the last role with size
  // 0.
  static const std::array<MVThreadTypeSpec, kThreadTypeCount> table{{
      {Weight::regular, 13, 18, Style::footnote, 0},       // meta
      {Weight::semibold, 13, 18, Style::footnote, 0},      // name
      {Weight::semibold, 14, 20, Style::subheadline, 0},   // postName
      {Weight::regular, 14, 20, Style::subheadline, 0},    // postMeta
      {Weight::semibold, 17, 22, Style::headline, -0.17},  // cardTitle
      {Weight::semibold, 16, 21, Style::callout, 0},       // rowTitle
      {Weight::medium, 15, 20, Style::subheadline, 0},     // option
      {Weight::regular, 15, 21, Style::subheadline, 0},    // excerpt
      {Weight::regular, 14, 20, Style::subheadline, 0},    // highlight
      {Weight::medium, 13, 18, Style::footnote, 0},        // stat
      {Weight::medium, 12, 16, Style::caption, 0},         // tag
      {Weight::semibold, 11, 16, Style::caption2, 0},      // author
      {Weight::semibold, 19, 25, Style::title3, -0.19},    // postTitle
      {Weight::semibold, 22, 28, Style::title2, 0},        // sheetTitle
      {Weight::regular, 16, 22, Style::body, 0},           // postBody
      {Weight::regular, 15, 21, Style::subheadline, 0},    // replyBody
      {Weight::medium, 14, 20, Style::subheadline, 0},     // action
      {Weight::medium, 13, 18, Style::footnote, 0},        // replyAction
      {Weight::semibold, 13, 18, Style::footnote, 0},      // label
      {Weight::semibold, 15, 20, Style::callout, 0},       // tab
      {Weight::regular, 15, 21, Style::subheadline, 0},    // line
      {Weight::semibold, 26, 32, Style::title, 0},         // heroTitle
      {Weight::semibold, 22, 28, Style::title2, 0},        // fieldTitle
      {Weight::regular, 16, 22, Style::body, 0},           // fieldBody
      {Weight::medium, 14, 20, Style::subheadline, 0},     // refusal
      {Weight::semibold, 18, 24, Style::headline, 0},      // number
      {Weight::medium, 14, 18, Style::subheadline, 0},     // chip
      {Weight::regular, 12, 16, Style::caption, 0},        // caption
      {Weight::semibold, 14, 18, Style::subheadline, 0},   // cardSmall
      {Weight::regular, 14, 19, Style::subheadline, 0},    // tagline
      {Weight::regular, 16, 24, Style::body, 0},           // paperBody
      {Weight::medium, 16, 22, Style::body, 0},            // barAction
      {Weight::semibold, 17, 22, Style::headline, 0},      // barTitle
  }};
  return table;
}

std::array<MVThreadType, kThreadTypeCount> everyThreadType() {
  // The cast holds because the roles have no explicit values and so run from 0 to 32 without gaps.
  std::array<MVThreadType, kThreadTypeCount> roles{};
  for (std::size_t i = 0; i < roles.size(); ++i) roles[i] = static_cast<MVThreadType>(i);
  return roles;
}

// The kit's DM Sans files set a line (ascender less descender plus gap) 1.302 em high.
constexpr double kBundledDMSansLine = (992.0 + 310.0) / 1000.0;

}  // namespace

const std::array<MVThreadType, kThreadTypeCount>& allThreadTypes() {
  static const std::array<MVThreadType, kThreadTypeCount> roles = everyThreadType();
  return roles;
}

MVThreadTypeSpec threadTypeSpec(MVThreadType role) {
  // at() throws for a value outside the enum instead of reading past the table.
  return threadTypeTable().at(static_cast<std::size_t>(role));
}

ui::Font threadTypeFont(MVThreadType role) {
  const MVThreadTypeSpec spec = threadTypeSpec(role);
  // The weight's raw value is a DM Sans face name, taken from kThreadWeightFaces, so the weight
  // picks a face and not a number.
  return mvFont(std::string(platform::rawValue(spec.weight)), spec.size, spec.relativeTo);
}

double threadTypeTracking(MVThreadType role) { return threadTypeSpec(role).tracking; }

double threadLineSpacing(MVThreadType role, std::optional<double> naturalLineHeight) {
  const MVThreadTypeSpec spec = threadTypeSpec(role);
  const bool measured =
      naturalLineHeight && std::isfinite(*naturalLineHeight) && *naturalLineHeight > 0;
  // A whole point up, as the platform rounds a font's line height; the small allowance
  // keeps 21.000000001 (a product of em fractions) at 21.
  const double natural = measured ? std::ceil(*naturalLineHeight - 1e-9) : 1.2 * spec.size;
  // For postBody, 16 points in a 22-point line, the bundled face measures 20.832, rounds up to 21
  // and leaves a gap of 1. Without a face the estimate is 19.2, not rounded, and the gap is 2.8.
  // For heroTitle 33.852 rounds to 34, more than its 32, so the gap is 0 and the lines stand at
  // the face's own height.
  const double gap = spec.lineHeight - natural;
  return gap > 0 ? gap : 0;
}

MVThreadLineSpacings::MVThreadLineSpacings(const ui::TextMeasurer& text) {
  for (MVThreadType role : allThreadTypes()) {
    const ui::Font font = threadTypeFont(role);
    // The face is looked for first, so that a substitute's height is not taken for the role's own;
    // a missing face goes on as no height and gets the 1.2 estimate.
    const std::optional<double> natural =
        text.hasFace(font) ? text.naturalLineHeight(font) : std::nullopt;
    spacing_.at(static_cast<std::size_t>(role)) = threadLineSpacing(role, natural);
  }
}

std::shared_ptr<const MVThreadLineSpacings> MVThreadLineSpacings::bundledFaces() {
  static const std::shared_ptr<const MVThreadLineSpacings> bundled = [] {
    // make_shared cannot reach the private constructor, hence the plain new. The object is filled
    // while still mutable and only then handed out as const.
    auto made = std::shared_ptr<MVThreadLineSpacings>(new MVThreadLineSpacings());
    for (MVThreadType role : allThreadTypes())
      made->spacing_.at(static_cast<std::size_t>(role)) =
          threadLineSpacing(role, kBundledDMSansLine * threadTypeSpec(role).size);
    return std::shared_ptr<const MVThreadLineSpacings>(std::move(made));
  }();
  return bundled;
}

ui::View threadType(ui::View view, MVThreadType role) {
  return view.transformEnvironment([role](ui::EnvironmentValues& env) {
    env.font = threadTypeFont(role);
    // Read inside the change, so a value set further up the view tree is the one found. A null
    // pointer set there falls back to the bundled spacings.
    const auto spacings = env.get<mvThreadLineSpacings>();
    env.lineSpacing = spacings ? (*spacings)[role] : (*MVThreadLineSpacings::bundledFaces())[role];
    env.tracking = threadTypeTracking(role);
  });
}

}  // namespace MarvaneDesign
