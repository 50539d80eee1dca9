#include "agent/screens/chat_feed/chat_feed.hpp"

#include <utility>

#include "agent/kit/design/sheet/wide_sheet.hpp"

namespace MarvaneChatFeed {

ui::View mvChatFeedShown(ui::Context& ctx, MVChatFeedParts parts) {
  if (!parts.controller) parts.controller = std::make_shared<MVChatFeedController>();
  static constexpr ui::ModelKey<MVWideFeedView> kFeedView{"feedView"};
  auto view = ctx.model(kFeedView, [&] {
    auto made = MVWideFeedView::make(parts.controller,
                                     {.measurer = parts.measurer,
                                      .clock = ctx.clock(),
                                      .log = ctx.environment().get<MarvaneDesign::mvKitLog>()});
    parts.controller->view = made;
    return made;
  });
  view->update({.kit = std::move(parts.kit),
                .environment = ctx.environment(),
                .reduceMotion = parts.reduceMotion,
                .lowPower = parts.lowPower});
  const auto& controller = view->controller();
  controller->follows = parts.follows;
  if (!controller->drives(view.get())) controller->view = view;
  view->setRows(std::move(parts.rows));
  return view->shown();
}

}  // namespace MarvaneChatFeed
