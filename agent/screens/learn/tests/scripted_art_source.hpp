#pragma once

// A media store the learning pictures' tests script: per address, what memory holds and what
// the store answers (a picture from memory, disk or the network, or a failure), at once or
// when the test lets it go; every call counted.

#include <map>
#include <string>
#include <vector>

#include "agent/screens/learn/learn_art_link.hpp"

namespace MarvaneLearn::testing {

inline MarvaneMedia::SharedImage learnTestImage(int side = 4) {
  auto bitmap = std::make_shared<MarvaneMedia::Bitmap>();
  bitmap->width = side;
  bitmap->height = side;
  bitmap->bytesPerRow = static_cast<std::size_t>(side) * 4;
  bitmap->pixels.assign(bitmap->bytesPerRow * static_cast<std::size_t>(side), 200);
  return std::make_shared<MarvaneMedia::MediaImage>(
      bitmap, 640, MarvaneMedia::PixelSize{double(side), double(side)});
}

class ScriptedArtSource final : public MVLearnArtSource {
 public:
  struct Answer {
    MarvaneMedia::MediaOutcome<Loaded> outcome;
    bool held = false;  // kept until release()
  };
  std::map<std::string, Answer> answers;
  std::map<std::string, Held> memory;
  std::vector<std::string> asked;  // image() calls, in order
  std::vector<MarvaneMedia::Bucket> buckets;
  int cancelled = 0;

  Held cached(const std::string& url, MarvaneMedia::Bucket) override {
    const auto found = memory.find(url);
    return found == memory.end() ? Held{} : found->second;
  }
  MarvaneMedia::MediaCall image(const std::string& url, MarvaneMedia::Bucket bucket,
                                Done done) override {
    asked.push_back(url);
    buckets.push_back(bucket);
    MarvaneMedia::MediaCall call;
    call.token()->onCancel([this] { ++cancelled; });
    const auto found = answers.find(url);
    const Answer answer =
        found == answers.end() ? Answer{MarvaneMedia::MediaError::answer(404)} : found->second;
    if (answer.held) {
      pending_.push_back({answer.outcome, std::move(done)});
      return call;
    }
    done(answer.outcome);
    return call;
  }
  // Lets the held answers go, oldest first.
  void release() {
    auto pending = std::move(pending_);
    for (auto& p : pending) p.done(p.outcome);
  }

  static MarvaneMedia::MediaOutcome<Loaded> picture(MarvaneMedia::MediaOrigin origin) {
    return Loaded{learnTestImage(), origin};
  }

 private:
  struct Pending {
    MarvaneMedia::MediaOutcome<Loaded> outcome;
    Done done;
  };
  std::vector<Pending> pending_;
};

}  // namespace MarvaneLearn::testing
