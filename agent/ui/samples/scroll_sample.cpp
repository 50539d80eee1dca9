/*
 * Lays fourteen fixed rows, each at least 40 points high, in a scroll view, then moves it with one
 * wheel turn sent through an input router. The turn needs a host that is already laid out, because
 * the scroll view limits it by its last layout.
 */
#include "agent/ui/samples/scroll_sample.hpp"

#include <string>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/scrolling.hpp"

namespace ui::samples {

View scrollingList() {
  const char* names[] = {"Wi-Fi",   "Bluetooth",   "Network", "Notifications", "Sound",
                         "Focus",   "Screen Time", "General", "Appearance",    "Accessibility",
                         "Control", "Siri",        "Privacy", "Desktop"};
  std::vector<View> rows;
  for (const char* name : names)
    rows.push_back(HStack({Text(name), Spacer(), Symbol("chevron.right")})
                       .padding(Edges::horizontal(), 16)
                       .frame({.maxWidth = infinity, .minHeight = 40}));
  return ScrollView(VStack({.spacing = 0}, rows))
      .modifier(scrollIndicators(ScrollIndicatorVisibility::visible));
}

void scrollPartWay(ViewHost& host) {
  // The wheel goes to the middle of the host, over the list; a dx of 0 leaves dy to choose the
  // vertical axis.
  InputRouter(host).scroll({host.size().width / 2, host.size().height / 2}, 0, 160, 0);
}

}  // namespace ui::samples
