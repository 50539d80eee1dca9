#pragma once

// The profile room's own fixed words: what its components say on their own behalf. The
// components read them in the interface language through the kit's word lookup (mvWords), by
// these phrases' keys, so the string catalogue holds them with their notes.
//
//   kitWord(env.get<mvWords>(), ProfileWords::kZoomPercent.key)   // "%lld %"

#include <vector>

#include "agent/core/phrase.hpp"

namespace MarvaneProfile::ProfileWords {

inline constexpr MarvaneCore::Phrase kZoomPercent{
    "%lld %",
    "Read out as the photo cropper's zoom slider's value; %lld is the zoom as a whole "
    "percentage, in the reader's digits."};
inline constexpr MarvaneCore::Phrase kCountLoading{
    "Loading", "Read out for a count on the people card while it is still being fetched."};

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneProfile::ProfileWords
