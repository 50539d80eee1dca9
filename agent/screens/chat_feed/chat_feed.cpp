/*
 * Turns one feed value into its view: compares the value's stamp with the one met last, reads the
 * parts only when they differ, and hands them to the single view kept in the context. The order
 * matters: controller, kit, environment and `follows` are set first and the rows last, so new rows
 * are met with everything they depend on in place.
 */
#include "agent/screens/chat_feed/chat_feed.hpp"

#include <utility>

#include "agent/kit/design/sheet/wide_sheet.hpp"

namespace MarvaneChatFeed {

ui::View mvChatFeedShown(ui::Context& ctx, const MVChatFeedStamp& stamp,
                         const std::function<MVChatFeedParts()>& read) {
  static constexpr ui::ModelKey<MVWideFeedView> kFeedView{"feedView"};
  static constexpr ui::StateKey<std::shared_ptr<MVChatFeedStamp>> kFeedMet{"feedMet"};
  // The value met last, kept alive so that a new value can never share its address.
  auto met = ctx.state(kFeedMet, std::make_shared<MVChatFeedStamp>()).get();
  MVChatFeedParts parts;
  // A null stamp never counts as met, so such a value is read again on every build.
  const bool same = stamp && *met == stamp;
  if (!same) parts = read();
  if (!parts.controller) parts.controller = std::make_shared<MVChatFeedController>();
  auto view = ctx.model(kFeedView, [&] {
    auto made = MVWideFeedView::make(parts.controller,
                                     {.measurer = parts.measurer,
                                      .clock = ctx.clock(),
                                      .log = ctx.environment().get<MarvaneDesign::mvKitLog>()});
    parts.controller->view = made;
    return made;
  });
  if (!same) view->setController(parts.controller);
  const auto& controller = view->controller();
  if (same) {
    view->setEnvironment(ctx.environment());
  } else {
    view->update({.kit = std::move(parts.kit),
                  .environment = ctx.environment(),
                  .reduceMotion = parts.reduceMotion,
                  .lowPower = parts.lowPower});
    controller->follows = parts.follows;
    *met = stamp;
  }
  // Runs on repeat builds too: the controller's pointer is weak and open to change, so it may no
  // longer lead to this view.
  if (!controller->drives(view.get())) controller->view = view;
  if (!same) view->setRows(std::move(parts.rows));
  return view->shown();
}

}  // namespace MarvaneChatFeed
