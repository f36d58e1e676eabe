// The plain objects of which the builders put a level together. Places are in world space.
#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace zubo {

inline Object& AddPart(Object& parent, std::string_view name, std::string_view tag, Vec2 position) {
  Object& part = parent.AddChild(std::string(name));
  part.SetTag(tag);
  part.SetPosition(position);
  return part;
}

inline Object& AddSolid(Object& parent, std::string_view name, std::string_view tag,
                        const Rect& area) {
  Object& solid = AddPart(parent, name, tag, area.Center());
  solid.Add<BoxCollider>(area.Size());
  return solid;
}

inline Object& AddTrigger(Object& parent, std::string_view name, std::string_view tag,
                          const Rect& area) {
  Object& trigger = AddSolid(parent, name, tag, area);
  trigger.Get<Collider>().SetTrigger(true);
  return trigger;
}

}  // namespace zubo
