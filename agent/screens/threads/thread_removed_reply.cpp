/*
 * Hands the muted line to MVThreadTree, which places it at the reply's depth; the top gap and the
 * full-width leading frame are applied first, inside the tree.
 */
#include "agent/screens/threads/thread_removed_reply.hpp"

#include "agent/kit/threads/thread_pills.hpp"
#include "agent/screens/threads/thread_tree.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {
constexpr double kRemovedReplyTop = 10;
}  // namespace

ui::View MVThreadRemovedReply::body(ui::Context&) const {
  return MVThreadTree{depth}(
      ui::View(MVThreadRemovedLine{text, MVThreadIcon::removed})
          .padding(ui::Edges::only(ui::Edge::top), kRemovedReplyTop)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
}

}  // namespace MarvaneThreads
