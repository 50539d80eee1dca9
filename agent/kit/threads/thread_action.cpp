#include "agent/kit/threads/thread_action.hpp"

namespace MarvaneDesign {

bool dividerBefore(const std::vector<MVThreadAction::MenuItem>& items, std::size_t index) {
  return index > 0 && index < items.size() && items[index].startsGroup;
}

}  // namespace MarvaneDesign
