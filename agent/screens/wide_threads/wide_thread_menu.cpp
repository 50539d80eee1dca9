/*
 * Turns the thread menu's items into toolkit menu entries one for one and in order, asking
 * dividerBefore with the whole list and an index where each group starts.
 */
#include "agent/screens/wide_threads/wide_thread_menu.hpp"

namespace MarvaneWideThreads {

std::vector<ui::MenuItem> MVWideThreadMenu::entries() const {
  std::vector<ui::MenuItem> out;
  out.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    out.push_back({.title = items[i].title,
                   .action = items[i].perform,
                   .destructive = items[i].destructive,
                   .systemImage = items[i].systemImage,
                   .startsGroup = MarvaneDesign::dividerBefore(items, i)});
  return out;
}

}  // namespace MarvaneWideThreads
