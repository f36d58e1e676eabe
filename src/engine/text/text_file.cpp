/*
 * Cuts text into trimmed views that point into the caller's text, which must outlive them.
 */
#include "engine/text/text_file.h"

#include <algorithm>

namespace engine::text_file {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  // For a text of blanks alone this removes everything; the search below then finds nothing, and
  // npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    const std::string_view field = Trimmed(text.substr(start, end - start));
    // Dropped fields shift the later ones: "a//b" gives "a" and "b".
    if (!field.empty()) fields.push_back(field);
    start = end + 1;
  }
  return fields;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Fields(text, '\n');
  std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
  return lines;
}

}  // namespace engine::text_file
