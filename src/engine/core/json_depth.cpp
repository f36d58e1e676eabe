/*
 * Scans the text once, counting open brackets outside strings and keeping the greatest count.
 */
#include "engine/core/json_depth.h"

#include <algorithm>

namespace engine {

int JsonDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so `\"` does not close the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '{':
      case '[':
        deepest = std::max(deepest, ++depth);
        if (deepest > limit) return deepest;
        break;
      case '}':
      // Stops at zero, so stray closers cannot hide later nesting: `]][` still gives 1.
      case ']': depth = std::max(depth - 1, 0); break;
      default: break;
    }
  }
  return deepest;
}

}  // namespace engine
