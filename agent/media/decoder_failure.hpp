#pragma once

#include <stdexcept>
#include <string>

namespace MarvaneMedia {

// Why a file did not become an image. The caps and the budget have kinds of their own, so that
// a caller can tell a picture that is too large (it never will decode) from broken bytes.
class DecoderFailure : public std::runtime_error {
 public:
  enum class Kind {
    unreadable,  // missing, unreadable, not a format decoded here, or broken
    tooLarge,    // its declared size passes what a decode may hold (internal::DecodeLimits)
    overBudget,  // it would hold more than the whole decode budget
  };
  explicit DecoderFailure(Kind kind = Kind::unreadable)
      : DecoderFailure(kind, kind == Kind::tooLarge
                                 ? "the picture declares more than a decode may hold"
                                 : "the file cannot become an image") {}
  DecoderFailure(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace MarvaneMedia
