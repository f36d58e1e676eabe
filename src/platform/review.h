// What the game needs of the platform's in-app review: ask whether a review may be shown, then show
// it. Answers come on the main thread, never inside the call that asked for them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The platform's numbers.
enum class ReviewErrorCode : std::int32_t {
  NoError = 0,
  StoreNotFound = 1,
  InvalidRequest = 2,
  InternalError = 3,
  NotSignedIn = 4,
};

// What the platform hands out to launch one review.
struct ReviewInfo {
  std::string Token;
};

class Review {
 public:
  Review() = default;
  Review(const Review&) = delete;
  Review& operator=(const Review&) = delete;
  virtual ~Review() = default;

  // None with an error.
  virtual void RequestReviewFlow(
      std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> answer) = 0;
  // The answer comes once the player has left the review.
  virtual void LaunchReviewFlow(const ReviewInfo& info,
                                std::function<void(ReviewErrorCode)> answer) = 0;
};

}  // namespace platform
