/*
 * Gives each platform its display title by a switch and its identity by the raw word table.
 */
#include "agent/kit/moments/platform_list.hpp"

namespace MarvaneDesign {

std::string_view MVPlatformMarks::title(Platform platform) {
  switch (platform) {
    case Platform::android:
      return "Android";
    case Platform::iphone:
      return "iPhone";
    case Platform::mac:
      return "Mac";
    case Platform::windows:
      return "Windows";
    case Platform::chrome:
      return "Chrome";
  }
  // There is no default case above, so a compiler can warn about a platform without a title.
  return {};
}

std::string_view MVPlatformMarks::id(Platform platform) { return platform::rawValue(platform); }

}  // namespace MarvaneDesign
