#pragma once

// The sheet in which the user reports a person's picture: the reported face and a title, a
// line that explains, the reasons to pick one of, a send button that shows progress while the
// caller sends, and a note when sending failed. The sheet keeps nothing: the pick lives in the
// caller's binding, and sending, the failure and dismissal are the caller's.
//
//   MVReportPhotoSheet{.title = "Report this photo", .line = "We look at every report.",
//                      .reasons = {{"not-person", "It isn't a person"}}, .picked = picked,
//                      .send = "Send", .sending = sending, .failure = failed,
//                      .face = MVPhotoFace{...}, .onSend = [&] {
//                        if (auto id = reasonToSend(picked.get(), reasons)) send(*id);
//                      }}
//
// The send button is live once any id is picked, even one no reason carries: the caller sends
// only what reasonToSend lets through.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/profile/reason_row.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVReportPhotoSheet {
  std::string title{};
  std::string line{};
  std::vector<MVReportReason> reasons{};  // in the order shown
  ui::Binding<std::optional<std::string>> picked =
      ui::Binding<std::optional<std::string>>::constant(std::nullopt);
  std::string send{};  // the send button's word and spoken name
  bool sending = false;
  std::optional<std::string> failure{};
  ui::View face{};  // the reported picture, drawn 44 × 44
  std::function<void()> onSend{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
