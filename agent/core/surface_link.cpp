#include "agent/core/surface_link.hpp"

#include "agent/core/app_group.hpp"

namespace MarvaneCore::SurfaceLinks {
namespace {

bool isSchemeCharacter(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return letter;
  return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string url(SurfaceLink link) {
  return std::string(scheme) + "://" + std::string(platform::rawValue(link));
}

std::optional<SurfaceLink> fromURL(std::string_view text, std::string_view companionScheme) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view found = text.substr(0, colon);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!isSchemeCharacter(found[i], i == 0)) return std::nullopt;
  }
  if (found != scheme && found != companionScheme) return std::nullopt;
  std::string_view host;
  const std::string_view rest = text.substr(colon + 1);
  if (rest.starts_with("//")) {
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
      authority = authority.substr(at + 1);
    }
    host = authority.substr(0, authority.find(':'));
  }
  return platform::fromRawValue<SurfaceLink>(host);
}

SurfaceLink link(const WidgetModel&) { return SurfaceLink::today; }

void askForSOS(const platform::Paths& paths, platform::Date at,
               const std::function<void(std::string_view)>& post) {
  SOSAsk::mark(paths, at);
  if (post) post(sosRequested);
}

}  // namespace MarvaneCore::SurfaceLinks
