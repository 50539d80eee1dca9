#include "lib/policy/policy_field.hpp"

#include "lib/policy/text_equality.hpp"

namespace MacPolicy {

std::optional<PolicyField::Switch> PolicyField::videoSwitch() const {
  if (case_ != Case::video) return std::nullopt;
  return switch_;
}

std::string PolicyField::key() const {
  switch (case_) {
    case Case::adultBlocker:
      return "adult";
    case Case::keyHolder:
      return "key";
    case Case::site:
    case Case::siteRule:
      return "site:" + text_;
    case Case::keyword:
      return "keyword:" + text_;
    case Case::allow:
      return "allow:" + text_;
    case Case::app:
      return "app:" + text_;
    case Case::knownApp:
      return "knownApp:" + text_;
    case Case::video:
      return "video." + std::string(platform::rawValue(switch_));
    default:
      // Every other field's key is its case name.
      return std::string(platform::rawValue(case_));
  }
}

bool PolicyField::operator==(const PolicyField& other) const {
  if (case_ != other.case_) return false;
  if (case_ == Case::video) return switch_ == other.switch_;
  return sameText(std::string_view(text_), std::string_view(other.text_));
}

std::ostream& operator<<(std::ostream& out, const PolicyField& field) {
  return out << platform::rawValue(field.kind()) << '(' << field.key() << ')';
}

}  // namespace MacPolicy

std::size_t std::hash<MacPolicy::PolicyField>::operator()(
    const MacPolicy::PolicyField& field) const {
  using MacPolicy::PolicyField;
  std::size_t seed = std::hash<int>{}(static_cast<int>(field.kind()));
  if (const auto which = field.videoSwitch()) {
    MacPolicy::hashCombine(seed, std::hash<std::string_view>{}(platform::rawValue(*which)));
  } else {
    MacPolicy::hashCombine(seed, std::hash<std::string>{}(MacPolicy::hashableText(field.text())));
  }
  return seed;
}
