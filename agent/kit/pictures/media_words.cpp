/*
 * Builds phrases by passing a key and its arguments to one lookup-and-fill method. Longer labels
 * grow in steps: a base phrase comes first, then the description, time or count is attached
 * through keys of their own, so a translation can change even the punctuation. Durations are
 * bounded and turned into words before they go in as arguments. The fraction helper is what the
 * ring and the toast use to limit their progress.
 */
#include "agent/kit/pictures/media_words.hpp"

#include <cmath>
#include <cstdint>

#include "agent/kit/pictures/media_metrics.hpp"

namespace MarvaneDesign {

double mvMediaFraction(double fraction) {
  // Comparisons with NaN are false, so clamp would let it through; it has to be caught first.
  // Infinities end at 0 or 1.
  if (std::isnan(fraction)) return 0;
  return std::clamp(fraction, 0.0, 1.0);
}

MVMediaWords::MVMediaWords(const ui::EnvironmentValues& env)
    : MVMediaWords(env.get<mvWords>(), env.get<mvFormatters>(), env.get<appLanguage>()) {}

MVMediaWords::MVMediaWords(mvWords::Value words, platform::text::Formatters formats,
                           std::string locale)
    : words_(std::move(words)), formats_(std::move(formats)), locale_(std::move(locale)) {}

std::string MVMediaWords::word(std::string_view key,
                               const std::vector<std::string>& arguments) const {
  const std::string format = kitWord(words_, key);
  std::string out;
  std::size_t next = 0;
  // One pass copies the text and fills placeholders by order of appearance, whichever of the two
  // forms they take, so a translation must keep the key's order. Arguments are never scanned, so a
  // title containing "%@" appears as it is. Once the arguments run out, remaining placeholders
  // stay in the text; surplus arguments are ignored.
  for (std::size_t i = 0; i < format.size();) {
    const bool integer = format.compare(i, 4, "%lld") == 0;
    const bool object = format.compare(i, 2, "%@") == 0;
    if ((integer || object) && next < arguments.size()) {
      out += arguments[next++];
      i += integer ? 4 : 2;
    } else {
      out += format[i++];
    }
  }
  return out;
}

namespace {
std::string n(long long v) { return std::to_string(v); }
}  // namespace

std::string MVMediaWords::colon(const std::string& a, const std::string& b) const {
  return word("%@: %@", {a, b});
}
std::string MVMediaWords::comma(const std::string& a, const std::string& b) const {
  return word("%@, %@", {a, b});
}

std::string MVMediaWords::single(bool video, std::optional<double> duration,
                                 const std::optional<std::string>& alt,
                                 const std::optional<std::string>& time) const {
  // Only a video speaks its duration. The order is kind, description, time: a photo described as
  // "Leaf" at 21:00 gives "Photo: Leaf, 21:00".
  std::string label = !video     ? photo()
                      : duration ? word("Video, %@", {spoken(*duration)})
                                 : this->video();
  if (alt) label = colon(label, *alt);
  if (time && !time->empty()) label = comma(label, *time);
  return label;
}

std::string MVMediaWords::album(long long photos, long long videos) const {
  const long long total = photos + videos;
  // The order of the tests matters: one photo with one video must be caught before the photos == 1
  // case, which words videos as a plural. One photo and three videos give "Album, 4 items: a photo
  // and 3 videos".
  if (videos == 0) return word("Album, %lld photos", {n(total)});
  if (photos == 1 && videos == 1) return word("Album, 2 items: a photo and a video");
  if (photos == 1) return word("Album, %lld items: a photo and %lld videos", {n(total), n(videos)});
  if (photos == 0) return word("Album, %lld videos", {n(total)});
  if (videos == 1) return word("Album, %lld items: %lld photos and a video", {n(total), n(photos)});
  return word("Album, %lld items: %lld photos and %lld videos", {n(total), n(photos), n(videos)});
}

std::string MVMediaWords::tile(long long position, long long count, bool video,
                               std::optional<double> duration, long long more,
                               const std::optional<std::string>& alt) const {
  std::string label;
  if (video) {
    label = word("Video %lld of %lld", {n(position), n(count)});
    if (duration) label = comma(label, spoken(*duration));
  } else {
    label = word("Photo %lld of %lld", {n(position), n(count)});
  }
  if (alt) label = colon(label, *alt);
  // The whole label so far becomes the first argument: position 4 of 7 with 3 more gives "Photo 4
  // of 7, and 3 more".
  if (more >= 1) label = word("%@, and %lld more", {label, n(more)});
  return label;
}

std::string MVMediaWords::retry(bool video) const {
  return video ? word("Couldn\u2019t load the video. Retry")
               : word("Couldn\u2019t load the photo. Retry");
}

std::string MVMediaWords::loading(long long percent) const {
  return word("Loading, %lld percent", {n(percent)});
}

std::string MVMediaWords::spoken(double seconds) const {
  // The bounds come before the cast because converting a double outside the integer's range is
  // undefined. The upper one lies below 2^53, where a double still holds every whole number
  // exactly. 83.5 becomes 84.
  double whole = std::isnan(seconds) ? 0 : std::round(seconds);
  whole = std::clamp(whole, 0.0, 9.0e15);
  return formats_.duration(static_cast<std::int64_t>(whole), {}, locale_);
}

std::string MVMediaWords::share(bool video) const {
  return video ? word("Share video") : word("Share photo");
}

std::string MVMediaWords::position(const std::string& title, long long index,
                                   long long count) const {
  // Without a title the separator goes too: "Team Leaf · 2 of 5" becomes "2 of 5".
  if (title.empty()) return word("%lld of %lld", {n(index), n(count)});
  return word("%@ \u00B7 %lld of %lld", {title, n(index), n(count)});
}

std::string MVMediaWords::page(long long index, long long count, bool video,
                               const std::optional<std::string>& alt) const {
  // A lone item is named without a number. The parameter hides the method of the same name, hence
  // this->video().
  std::string text = count < 2 ? (video ? this->video() : photo())
                     : video   ? word("Video %lld of %lld", {n(index), n(count)})
                               : word("Photo %lld of %lld", {n(index), n(count)});
  if (alt) text = colon(text, *alt);
  return text;
}

std::string MVMediaWords::elapsed(double seconds, double total) const {
  // Each value is rounded on its own, so 83.6 of 84.2 speaks 84 seconds on both sides.
  return word("%@ of %@", {spoken(seconds), spoken(total)});
}

}  // namespace MarvaneDesign
