/*
 * Wraps the kit's folder lookup in a found-or-missing variant and caches the answer.
 */
#include "agent/screens/ember/ember_bundle.hpp"

namespace MarvaneEmber {

EmberBundleSearch findEmberBundle(const MarvaneDesign::KitBundleLocations& locations) {
  if (auto folder = MarvaneDesign::findResourceBundle(locations, kEmberBundleName))
    return EmberBundle{*folder};
  return EmberBundleMissing{};
}

const EmberBundleSearch& EmberBundleAccessor::bundle() const {
  // A search that throws leaves the flag unset, so result_ stays empty and the next call searches
  // again.
  std::call_once(once_, [this] { result_ = findEmberBundle(locations_); });
  return *result_;
}

}  // namespace MarvaneEmber
