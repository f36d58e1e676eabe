/*
 * Wraps a shared, read-only nlohmann tree. `Parse` and the constructors make new trees, and
 * `Object` and `List` assemble one from copies of their parts, whereas `Find` and `Items` return
 * values that point into the tree they were asked on. `ToText` is the common ground for reading:
 * `AsBool` and the numeric conversions of `As` work on its result.
 */
#include "game_management/utils/json_value.h"

#include <fmt/format.h>
#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/core/json_depth.h"

namespace TollikUtils {

JsonValue::JsonValue() : _node(std::make_shared<Node>()) {}

JsonValue::JsonValue(int value) : _node(std::make_shared<Node>(value)) {}

JsonValue::JsonValue(double value) : _node(std::make_shared<Node>(value)) {}

JsonValue::JsonValue(const std::string& value) : _node(std::make_shared<Node>(value)) {}

// Writing a value recurses, so an answer must not choose the depth. The depth is measured before
// the parse, since the parser's own watch costs a look at all earlier items for each new one.
std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
  if (engine::NestsTooDeeply(text)) return std::nullopt;
  // The last argument turns exceptions off, so malformed text yields a discarded node, which the
  // next line turns into none.
  auto node = std::make_shared<const Node>(Node::parse(text, nullptr, false));
  if (node->is_discarded()) return std::nullopt;
  return JsonValue(std::move(node));
}

JsonValue JsonValue::ParseObject(std::string_view text) {
  const auto value = Parse(text);
  return value && value->IsObject() ? *value : JsonValue();
}

JsonValue JsonValue::Object(const std::vector<Member>& members) {
  // Starting from an explicit object makes an empty member list give {} rather than null. For a
  // repeated key the later value replaces the earlier one, in the earlier one's place.
  Node object = Node::object();
  for (const auto& [key, value] : members) {
    object[key] = *value._node;
  }
  return JsonValue(std::make_shared<const Node>(std::move(object)));
}

JsonValue JsonValue::List(const std::vector<JsonValue>& items) {
  Node list = Node::array();
  for (const JsonValue& item : items) {
    list.push_back(*item._node);
  }
  return JsonValue(std::make_shared<const Node>(std::move(list)));
}

bool JsonValue::IsObject() const { return _node->is_object(); }

bool JsonValue::IsList() const { return _node->is_array(); }

bool JsonValue::IsText() const { return _node->is_string(); }

// Looks at the stored kind, not the text form: 5 passes, while 5.0 and "5" do not.
bool JsonValue::IsInteger() const { return _node->is_number_integer(); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  // On anything but an object, nlohmann's `find` returns `end()`, so this needs no check of the
  // kind.
  const auto found = _node->find(std::string(key));
  if (found == _node->end() || found->is_null()) return std::nullopt;
  // The aliasing constructor points at the member but shares ownership of the whole tree. Nothing
  // is copied, and the tree lives as long as any value taken from it.
  return JsonValue(std::shared_ptr<const Node>(_node, &*found));
}

std::vector<JsonValue> JsonValue::Items() const {
  std::vector<JsonValue> items;
  if (IsList()) {
    for (const Node& item : *_node) {
      // Null items are kept, unlike null members in `Find`.
      items.push_back(JsonValue(std::shared_ptr<const Node>(_node, &item)));
    }
  }
  return items;
}

std::string JsonValue::Serialize() const {
  // Invalid UTF-8 is written as the replacement character; the default handler would throw.
  return _node->dump(-1, ' ', false, Node::error_handler_t::replace);
}

std::string JsonValue::ToText() const {
  if (IsText()) return _node->get<std::string>();
  if (_node->is_boolean()) return _node->get<bool>() ? "True" : "False";
  return _node->is_number_float() ? fmt::to_string(_node->get<double>()) : Serialize();
}

std::optional<bool> JsonValue::AsBool() const {
  const std::string text = ToText();
  // Ignoring case accepts both the "True" that `ToText` gives for a JSON boolean and a text such
  // as "TRUE". A number such as 1 gives none.
  if (::strcasecmp(text.c_str(), "true") == 0) return true;
  return ::strcasecmp(text.c_str(), "false") == 0 ? std::optional(false) : std::nullopt;
}

}  // namespace TollikUtils
