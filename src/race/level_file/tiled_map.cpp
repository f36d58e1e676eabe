/*
 * Turns a parsed Tiled map into objects whose shapes are in world units. `AllIn` walks the layers
 * and builds the objects, and each shape method then reads its node on demand through `Offset`.
 * Objects and properties keep pointers into the config tree, so the tree must outlive them.
 * Reading a property uses it up, so `RefuseUnread` belongs after the last `Read`.
 */
#include "race/level_file/tiled_map.h"

namespace zubo {
namespace {

constexpr int MostPixels = 100'000;

float Pixels(const ConfigNode& node) {
  return static_cast<float>(node.Number(-MostPixels, MostPixels));
}

// An absent field counts as zero.
bool IsZero(const ConfigNode* node) { return !node || Pixels(*node) == 0; }

}  // namespace

TiledProperties::TiledProperties(const ConfigNode& owner) {
  const ConfigNode* const list = owner.Find("properties");
  if (!list) return;
  for (const ConfigNode& property : list->Items()) {
    // A name listed twice keeps its last value.
    _unread[property["name"].Text()] = &property["value"];
  }
}

void TiledProperties::Read(std::string_view name, float& value, float least, float most) {
  if (const ConfigNode* node = Take(name)) value = static_cast<float>(node->Number(least, most));
}

void TiledProperties::RefuseUnread() const {
  for (const auto& [name, node] : _unread) node->Refuse(fmt::format("unknown property {}", name));
}

const ConfigNode* TiledProperties::Take(std::string_view name) {
  const auto found = _unread.find(name);
  // Extracting the entry marks it as read: a second `Read` of the same name finds nothing and
  // leaves its value alone.
  return found == _unread.end() ? nullptr : _unread.extract(found).mapped();
}

std::vector<TiledObject> TiledObject::AllIn(const ConfigNode& map) {
  // The tile's width scales both axes, so tiles count as square. The minimum of 1 keeps `Offset`
  // from dividing by zero.
  const auto pixelsPerUnit = static_cast<float>(map["tilewidth"].Integer(1, MostPixels));
  std::vector<TiledObject> objects;
  for (const ConfigNode& layer : map["layers"].Items()) {
    layer.Require(layer["type"].Text() == "objectgroup", "must be an object layer");
    // Object positions are read without their layer's offset, so a shifted layer would put them in
    // the wrong place.
    layer.Require(IsZero(layer.Find("offsetx")) && IsZero(layer.Find("offsety")),
                  "must have no offset");
    for (const ConfigNode& node : layer["objects"].Items()) {
      objects.push_back(TiledObject(node, pixelsPerUnit));
    }
  }
  return objects;
}

TiledObject::TiledObject(const ConfigNode& node, float pixelsPerUnit)
    : Properties(node), _node(&node), _pixelsPerUnit(pixelsPerUnit) {
  Require(IsZero(node.Find("rotation")), "must not be rotated");
}

// Tiled 1.9 alone calls it the class.
const std::string& TiledObject::Type() const {
  return (*_node)[_node->Find("class") ? "class" : "type"].Text();
}

Vec2 TiledObject::Point() const { return MapCorner + Offset(*_node, "x", "y"); }

Rect TiledObject::Rectangle() const {
  Require(_node->Find("width") && _node->Find("height"), "must be a rectangle");
  // The size runs right and down from the top left corner: from (-38, 4), 64 by 32 pixels at 32 a
  // tile reach (-36, 3).
  const Rect area = Rect{Point(), Point()}.Including(Point() + Offset(*_node, "width", "height"));
  Require(!area.IsEmpty(), "must be a rectangle");
  return area;
}

std::vector<Vec2> TiledObject::Polygon() const { return Points("polygon"); }

std::pair<Vec2, Vec2> TiledObject::Line() const {
  const std::vector<Vec2> points = Points("polyline");
  // The count is tested first, so that both indices exist.
  Require(points.size() == 2 && Distance(points[0], points[1]) >= 1,
          "must be a line of two points, at least a tile apart");
  return {points[0], points[1]};
}

void TiledObject::Require(bool condition, std::string_view problem) const {
  if (!condition) _node->Refuse(fmt::format("{} {}", Type(), problem));
}

Vec2 TiledObject::Offset(const ConfigNode& node, std::string_view x, std::string_view y) const {
  // Tiled's y grows downwards and the world's upwards. At 32 pixels a tile, (64, 96) becomes (2,
  // -3), which `Point` moves to (-38, 4).
  return Vec2(Pixels(node[x]), -Pixels(node[y])) / _pixelsPerUnit;
}

std::vector<Vec2> TiledObject::Points(std::string_view shape) const {
  Require(_node->Find(shape) != nullptr, fmt::format("must be a {}", shape));
  // A shape's checks compare each edge with the others, so a level from a server may not stall
  // the game with a shape of countless points. Ours have fewer than a hundred.
  const std::span<const ConfigNode> items = (*_node)[shape].Items();
  Require(items.size() <= MostShapePoints,
          fmt::format("must have at most {} points, not {}", MostShapePoints, items.size()));
  std::vector<Vec2> points;
  for (const ConfigNode& point : items) {
    // A shape's points are relative to its object's position.
    points.push_back(Point() + Offset(point, "x", "y"));
  }
  return points;
}

}  // namespace zubo
