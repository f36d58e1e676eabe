// The words of one line of a skeleton's text, taken from left to right.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct SkeletonError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Blanks and commas part the words, and "#" starts a comment. Whatever finds something other than
// it asks for throws `SkeletonError`.
class SkeletonWords {
 public:
  explicit SkeletonWords(std::string_view line) : _rest(line.substr(0, line.find('#'))) {}

  // Empty at the end of the line.
  std::string_view Peek() const;
  bool AtEnd() const { return Peek().empty(); }
  bool AtNumber() const;
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  void Expect(std::string_view word);
  void ExpectEnd() const;

  std::string_view Word();
  float Number();
  Vec2 Pair();

 private:
  std::string_view _rest;
};

}  // namespace engine
