#pragma once

// The state of one presentation of the full-screen media viewer: the photos and videos to
// page through, the post's texts and reactions, the emojis on offer, the owner's callbacks,
// and the viewer's own display state. Observed fields announce a change only when the value
// assigned differs from the one held. Interface thread only.
//
//   auto model = std::make_shared<MVMediaViewerModel>(MVMediaViewerModel::Made{
//       .post = "p1", .items = items, .start = 1, .title = "Team Leaf"});
//   model->setCaption("New caption");   // the views that read it rebuild
//   model->onReact = [](const std::string& emoji) { return MVMediaReactAnswer::done(); };

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"

namespace MarvaneDesign {

struct MVMediaViewerItem {
  MVChatMedia::Kind kind = MVChatMedia::Kind::image;
  std::string url;  // also the item's identity
  std::optional<std::string> poster{};
  std::optional<double> aspect{};
  std::optional<double> duration{};
  std::optional<platform::Bytes> hash{};
  std::optional<std::string> alt{};
  std::optional<ui::Size> pixels{};
  friend bool operator==(const MVMediaViewerItem&, const MVMediaViewerItem&) = default;

  bool video() const { return kind == MVChatMedia::Kind::video; }
  const std::string& id() const { return url; }
  // From a chat attachment: its fields but the waveform and width; the aspect from its pixels
  // when it has none of its own and their height is above 0.
  static MVMediaViewerItem from(const MVChatMedia& media);
};

struct MVMediaReactAnswer {
  enum class Kind { explain, done, signIn };
  Kind kind = Kind::done;
  std::string title{}, message{};  // explain
  static MVMediaReactAnswer explain(std::string title, std::string message) {
    return {Kind::explain, std::move(title), std::move(message)};
  }
  static MVMediaReactAnswer done() { return {Kind::done}; }
  static MVMediaReactAnswer signIn() { return {Kind::signIn}; }
  friend bool operator==(const MVMediaReactAnswer& a, const MVMediaReactAnswer& b) {
    return a.kind == b.kind &&
           (a.kind != Kind::explain || (a.title == b.title && a.message == b.message));
  }
};

class MVMediaViewerModel final : public ui::Observable {
 public:
  struct Made {
    std::string post;
    std::vector<MVMediaViewerItem> items;
    long long start = 0;  // among the items that are not audio
    std::string title{};
    std::string when{};
    std::string caption{};
    std::vector<MVChatBubble::Reaction> reactions{};
    std::vector<std::string> quick{};
    std::vector<std::string> picker{};
  };
  explicit MVMediaViewerModel(Made made);

  // Read only.
  const std::string& post() const { return post_; }
  const std::vector<MVMediaViewerItem>& items() const { return items_; }
  const std::vector<std::string>& quick() const { return quick_; }
  long long page() const { return page_; }

  // The owner's.
  const std::string& title() const { return title_; }
  const std::string& when() const { return when_; }
  const std::string& caption() const { return caption_; }
  const std::vector<MVChatBubble::Reaction>& reactions() const { return reactions_; }
  bool removed() const { return removed_; }
  const std::vector<std::string>& picker() const { return picker_; }
  void setTitle(std::string v) { change(title_, std::move(v)); }
  void setWhen(std::string v) { change(when_, std::move(v)); }
  void setCaption(std::string v) { change(caption_, std::move(v)); }
  void setReactions(std::vector<MVChatBubble::Reaction> v) { change(reactions_, std::move(v)); }
  void setRemoved(bool v) { change(removed_, v); }
  void setPicker(std::vector<std::string> v) { change(picker_, std::move(v)); }

  // Replaced at any time without telling anyone.
  std::function<MVMediaReactAnswer(const std::string&)> onReact = [](const std::string&) {
    return MVMediaReactAnswer::done();
  };
  std::function<MVMediaReactAnswer(const std::string&)> onChip = [](const std::string&) {
    return MVMediaReactAnswer::done();
  };
  std::function<void()> onSignIn = [] {};
  std::function<void(bool)> onClosed = [](bool) {};

  // The viewer's own display state.
  struct Display {
    bool chromeShown = true;
    bool tapbackOpen = false;
    bool captionOpen = false;
    bool paging = false;
    double mediaBottom = 0;
    bool landscape = false;
    ui::EdgeInsets insets{};
    bool dragging = false;
    friend bool operator==(const Display&, const Display&) = default;
  };
  const Display& display() const { return display_; }
  // Assigned by the viewer's views; each field announces only its own change.
  void setPage(long long page) { change(page_, page); }
  template <class T>
  void setDisplay(T Display::*field, T value) {
    change(display_.*field, std::move(value));
  }

 private:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    notifyChanged();
  }

  std::string post_;
  std::vector<MVMediaViewerItem> items_;
  std::string title_, when_, caption_;
  std::vector<MVChatBubble::Reaction> reactions_;
  bool removed_ = false;
  std::vector<std::string> quick_, picker_;
  long long page_ = 0;
  Display display_;
};

}  // namespace MarvaneDesign
