#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/notices/notice_center.hpp"
#include "platform/queue/relay.hpp"

namespace platform::notices {

// A notice center a test answers by hand. It keeps the notices on screen by request identifier
// (a newer one takes the older one's place), every request added in order, and the categories;
// the test sets the authorization and plays the user answering or closing a notice. Completions
// and answers run on the queue given at creation. Thread-safe.
class FakeNoticeCenter final : public NoticeCenter {
 public:
  explicit FakeNoticeCenter(Executor& queue);

  void setCategories(std::vector<NoticeCategory> categories) override;
  bool start(Handlers handlers) override;
  void stop() override;
  void authorization(AuthorizationDone done) override;
  void add(NoticeRequest request, AddDone done) override;

  void setAuthorization(Authorization authorization);
  // Every later add fails with this reason, as a server that refuses them; nothing: adds work.
  void setRefusal(std::optional<std::string> why);
  // The user answers the notice on screen under this identifier; false when none is.
  bool answer(const std::string& requestIdentifier, const std::string& actionIdentifier);
  // The notice goes away; false when none is on screen under this identifier.
  bool close(const std::string& requestIdentifier, CloseReason reason);

  std::vector<NoticeRequest> added() const;
  std::vector<NoticeRequest> onScreen() const;
  std::vector<NoticeCategory> categories() const;

 private:
  mutable std::mutex mutex_;
  Relay<std::function<void()>> completions_;
  Handlers handlers_;
  bool started_ = false;
  Authorization authorization_ = Authorization::authorized;
  std::optional<std::string> refusal_;
  std::vector<NoticeCategory> categories_;
  std::vector<NoticeRequest> added_;
  std::map<std::string, NoticeRequest> onScreen_;
};

}  // namespace platform::notices
