/*
 * Centres a fixed-size spinner in a full-width row and makes the row a single accessibility
 * element, so that only the label is read out.
 */
#include "agent/screens/chat/chat_loading_older.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/pictures/media_pieces.hpp"

namespace MarvaneChat {
namespace {

constexpr double kOlderSpinner = 20;
// Applied above and below, this gives the row its height: 20 + 2 × 12 = 44.
constexpr double kOlderPadding = 12;

}  // namespace

ui::View MVChatLoadingOlder::body(ui::Context&) const {
  return MarvaneDesign::mvMediaSpinner(kOlderSpinner, MarvaneDesign::MVChatColor::text2)
      .frame(kOlderSpinner, kOlderSpinner)
      .padding(ui::Edges::vertical(), kOlderPadding)
      .frame({.maxWidth = ui::infinity})
      .accessibilityElement()
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
