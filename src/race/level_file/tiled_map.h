// The parts of a Tiled map that levels use: objects with shapes, and custom properties.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "models/config/config_node.h"

namespace zubo {

// The custom properties of a map or an object. Reading an absent one leaves the value as it is.
class TiledProperties {
 public:
  explicit TiledProperties(const ConfigNode& owner);

  void Read(std::string_view name, float& value, float least, float most);
  template <class T>
  void Read(std::string_view name, T& value) {
    if (const ConfigNode* node = Take(name)) Parse(*node, value);
  }
  // A property that nobody has read is probably misspelt.
  void RefuseUnread() const;

 private:
  const ConfigNode* Take(std::string_view name);

  std::map<std::string, const ConfigNode*, std::less<>> _unread;
};

// Gives its shape in world units, and throws `ConfigError` when asked for one that it has not.
class TiledObject {
 public:
  // A tile is one unit, and the map's top left corner lies here.
  static constexpr Vec2 MapCorner{-40, 7};
  static constexpr size_t MostShapePoints = 256;

  // The objects of all the map's object layers.
  static std::vector<TiledObject> AllIn(const ConfigNode& map);

  const std::string& Type() const;
  Vec2 Point() const;
  Rect Rectangle() const;
  std::vector<Vec2> Polygon() const;
  // A polyline of two points.
  std::pair<Vec2, Vec2> Line() const;
  void Require(bool condition, std::string_view problem) const;

  TiledProperties Properties;

 private:
  TiledObject(const ConfigNode& node, float pixelsPerUnit);

  Vec2 Offset(const ConfigNode& node, std::string_view x, std::string_view y) const;
  std::vector<Vec2> Points(std::string_view shape) const;

  const ConfigNode* _node;
  float _pixelsPerUnit;
};

}  // namespace zubo
