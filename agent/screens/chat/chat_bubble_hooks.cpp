/*
 * Wraps a finished bubble in up to three layers taken from the environment: a geometry report, the
 * wash and the opening gestures. The report and the wash need a frame store, while the gestures
 * need only onOpen. The gestures go on last, so they cover the bubble together with its wash.
 */
#include "agent/screens/chat/chat_bubble_hooks.hpp"

#include <memory>

#include "agent/screens/chat/chat_wash.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChat {

namespace {

using MarvaneDesign::MVChatBubbleActions;
using MarvaneDesign::MVChatBubbleFrames;

ui::View hooksReport(ui::View content, const MVChatBubbleActions& actions, bool outgoing) {
  // The callbacks below run after this call, so they capture their own id and a shared pointer
  // that keeps the store alive.
  const std::shared_ptr<MVChatBubbleFrames> store = actions.frames;
  const std::string id = actions.id;
  if (store->locates()) {
    // The id is part of the watched value, so two bubbles of equal size still compare as
    // different. Only the size is sent, as this store works out positions itself.
    return content.modifier(ui::onGeometryChange<MVChatRowSpot>(
        [id](const ui::GeometryProxy& g) {
          return MVChatRowSpot{id, g.size};
        },
        [store, outgoing](const MVChatRowSpot& spot) {
          store->recordSize(spot.id, outgoing, spot.size);
        }));
  }
  // A store that does not locate gets the whole frame in root coordinates, and drops it when the
  // bubble disappears so that no stale frame remains.
  return content
      .modifier(ui::onGeometryChange<ui::Rect>(
          [](const ui::GeometryProxy& g) { return g.frameInRoot; },
          [store, id](const ui::Rect& frame) { store->record(id, frame); }))
      .modifier(ui::onDisappear([store, id] { store->forget(id); }));
}

ui::View hooksOpen(ui::View content, const std::function<void()>& onOpen) {
  // The input router sends no tap after a long press, so the press that opened the card
  // never opens it twice.
  return content.onTapGesture(onOpen).onLongPressGesture(
      {.minimumDuration = 0.4, .maximumDistance = 10, .perform = onOpen});
}

}  // namespace

ui::View MVChatBubbleHooks::body(ui::Context& ctx) const {
  const auto actions = ctx.environment().get<MarvaneDesign::mvChatBubbleActions>();
  if (!actions) return content;
  ui::View hooked = content;
  if (actions->frames) {
    hooked = hooksReport(std::move(hooked), *actions, outgoing)
                 .overlay(ui::View(
                     MVChatWash{.frames = actions->frames, .id = actions->id, .shape = shape}));
  }
  if (actions->onOpen) hooked = hooksOpen(std::move(hooked), actions->onOpen);
  return hooked;
}

}  // namespace MarvaneChat
