#pragma once

// Every word the media pieces show or speak, looked up as a key in the interface language at
// each read, a composed sentence built in steps that are each a key of their own:
//
//   const MVMediaWords words(ctx.environment());
//   words.single(true, 84, std::nullopt, "21:00");   // "Video, 1 minute, 24 seconds, 21:00"
//   words.album(4, 1);                               // "Album, 5 items: 4 photos and a video"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/environment.hpp"

namespace MarvaneDesign {

class MVMediaWords {
 public:
  explicit MVMediaWords(const ui::EnvironmentValues& env);
  MVMediaWords(mvWords::Value words, platform::text::Formatters formats, std::string locale);

  // The key looked up, then its "%lld" and "%@" placeholders filled in order.
  std::string word(std::string_view key, const std::vector<std::string>& arguments = {}) const;

  std::string opensFullScreen() const { return word("Opens it full screen"); }
  std::string loading() const { return word("Loading"); }
  std::string photo() const { return word("Photo"); }
  std::string video() const { return word("Video"); }
  std::string close() const { return word("Close"); }
  std::string react() const { return word("React"); }
  std::string closeReactions() const { return word("Close reactions"); }
  std::string moreReactions() const { return word("More reactions"); }
  std::string quickReactions() const { return word("Quick reactions"); }
  std::string more() const { return word("more"); }
  std::string play() const { return word("Play"); }
  std::string pause() const { return word("Pause"); }
  std::string replay() const { return word("Play again"); }
  std::string mute() const { return word("Mute"); }
  std::string unmute() const { return word("Unmute"); }
  std::string position() const { return word("Playback position"); }
  std::string couldntPlay() const { return word("Couldn\u2019t play this video"); }
  std::string tryAgain() const { return word("Try again"); }

  std::string single(bool video, std::optional<double> duration,
                     const std::optional<std::string>& alt,
                     const std::optional<std::string>& time) const;
  std::string album(long long photos, long long videos) const;
  std::string tile(long long position, long long count, bool video, std::optional<double> duration,
                   long long more, const std::optional<std::string>& alt) const;
  std::string retry(bool video) const;
  std::string loading(long long percent) const;
  // A duration in words of the locale: whole seconds (halves away from zero, never below 0),
  // hours, minutes and seconds spelled out, zero units left out.
  std::string spoken(double seconds) const;
  std::string share(bool video) const;
  std::string position(const std::string& title, long long index, long long count) const;
  std::string page(long long index, long long count, bool video,
                   const std::optional<std::string>& alt) const;
  std::string elapsed(double seconds, double total) const;

 private:
  std::string colon(const std::string& a, const std::string& b) const;
  std::string comma(const std::string& a, const std::string& b) const;

  mvWords::Value words_;
  platform::text::Formatters formats_;
  std::string locale_;
};

}  // namespace MarvaneDesign
