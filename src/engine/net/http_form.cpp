/*
 * Converts between a list of fields and URL-encoded text. Decode cuts the body at each ampersand
 * and each piece at its first equals sign, and only then unescapes, so that an escaped separator
 * stays part of its name or value. Encode escapes each part before it joins them in order.
 */
#include "engine/net/http_form.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Takes over a buffer that curl allocated; null is how curl reports that it failed.
CurlText Own(char* text) {
  if (text == nullptr) throw std::bad_alloc();
  return {text, &curl_free};
}

std::string Escape(const std::string& text) {
  return Own(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
}

std::string Unescape(std::string_view escaped) {
  // Plus signs are replaced first: a literal plus arrives as %2B and would become a space if it
  // were unescaped earlier.
  std::string text(escaped);
  std::ranges::replace(text, '+', ' ');
  int size = 0;
  const CurlText plain =
      Own(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size));
  // The size is passed on because %00 puts a zero byte inside the text.
  return {plain.get(), static_cast<size_t>(size)};
}

// Takes what precedes the separator, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator all of the text was taken, and the minimum keeps the cut from running past
  // its end: for a=1 that is 3 characters, not 4.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

HttpForm HttpForm::Decode(std::string_view body) {
  HttpForm form;
  while (!body.empty()) {
    // The body a=1&b gives a with the value 1, then b with an empty value.
    std::string_view field = TakeUntil(body, '&');
    const std::string_view name = TakeUntil(field, '=');
    form.Add(Unescape(name), Unescape(field));
  }
  return form;
}

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
  _fields.emplace_back(name, value);
  return *this;
}

std::optional<std::string> HttpForm::Find(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &Field::first);
  return found != _fields.end() ? std::optional(found->second) : std::nullopt;
}

std::string HttpForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : _fields) {
    // The equals sign leaves the body non-empty even after a field with no name and no value, so
    // the next one still gets its ampersand.
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return body;
}

}  // namespace engine
