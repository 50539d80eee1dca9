/*
 * Draws a button's face for one of three states and supplies the matching spoken value. The body
 * derives the ink, the fill and the lip from the state, while MVBusyLabel handles the exchange of
 * words and spinner. Nothing here reacts to clicks, so the owner has to disable its button itself.
 */
#include "agent/screens/wide_threads/wide_thread_primary_face.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

using PrimaryState = MVWideThreadPrimaryFace::State;

constexpr double kPrimarySpacing = 7;
constexpr double kPrimaryGlyph = 16;
constexpr double kPrimaryGlyphStroke = 2.2;
constexpr double kPrimarySide = 16;
constexpr double kPrimaryMinWidth = 76;
constexpr double kPrimaryHeight = 34;
constexpr double kPrimaryRadius = 10;
constexpr double kPrimaryLip = 2;

}  // namespace

ui::View MVWideThreadPrimaryFace::body(ui::Context& ctx) const {
  const bool off = state == PrimaryState::off;
  const bool busy = state == PrimaryState::busy;
  // Only the off state mutes the ink; a busy face keeps the brand colours and its lip.
  const ui::Color ink = off ? MVColor::text3 : MVColor::onBrand;
  std::vector<ui::View> parts;
  if (glyph)
    parts.push_back(ui::View(MVThreadGlyph{*glyph, kPrimaryGlyph, kPrimaryGlyphStroke, ink}));
  parts.push_back(
      threadType(ui::Text(title), MVThreadType::tab).foregroundStyle(ink).lineLimit(1).fixedSize());
  const ui::Shape shape = ui::RoundedRectangle(kPrimaryRadius);
  ui::View face = MVBusyLabel(busy, ui::HStack({.alignment = ui::VerticalAlignment::center(),
                                                .spacing = kPrimarySpacing},
                                               std::move(parts))
                                        .foregroundStyle(ink))
                      .padding(ui::Edges::horizontal(), kPrimarySide)
                      .frame({.minWidth = kPrimaryMinWidth, .minHeight = kPrimaryHeight})
                      .background(ui::fill(shape, off ? MVThreadColor::offFill : MVColor::brand));
  // The lip is the same shape moved down by 2 and laid behind the finished face, so only its lower
  // edge shows.
  if (!off)
    face = face.background(ui::fill(shape, MVColor::brandLip).offset(0, kPrimaryLip),
                           ui::Alignment::top());
  // Room for the lip is kept in the off state too. The face is at least 34 + 2 = 36 tall in each
  // state, so a change of state does not move its neighbours.
  return face.padding(ui::Edges::only(ui::Edge::bottom), kPrimaryLip)
      .contentShape(shape)
      .animation(MVMotion::snapSpring, state)
      .accessibilityValue(spokenValue(state, ctx.environment()));
}

// Static, so an owner that sets a label of its own on the button can still give it the same value,
// as the reply box does.
std::string MVWideThreadPrimaryFace::spokenValue(State state, const ui::EnvironmentValues& env) {
  if (state != PrimaryState::busy) return {};
  return kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key);
}

}  // namespace MarvaneWideThreads
