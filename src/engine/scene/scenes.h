// Loads scenes by name, spread over frames, and switches between them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Object;

struct SceneDefinition {
  // Work that needs no objects, such as reading files. One piece runs in each frame.
  std::vector<Action> Preload{};
  // Makes the scene's objects. They stay inactive until it returns, so all exist before the first
  // is created, and all are created before the first starts.
  Action Build{};
};

// `Single` replaces every open scene, apart from the objects kept across scenes.
enum class LoadMode : uint8_t { Single, Additive };

class SceneLoad {
 public:
  // The progress of a load that waits only for its activation.
  static constexpr float ReadyProgress = 0.9f;

  float Progress() const;
  // Also true when it has failed.
  bool IsDone() const { return _isDone; }
  bool HasFailed() const { return _hasFailed; }
  // Allowed at first. The scene never appears inside this call.
  void AllowActivation(bool isAllowed) { _isActivationAllowed = isAllowed; }

  Event<> Completed;

 private:
  friend class SceneSystem;

  std::string _name;
  LoadMode _mode = LoadMode::Single;
  SceneDefinition _definition;
  size_t _preloaded = 0;
  bool _isActivationAllowed = true;
  bool _isDone = false;
  bool _hasFailed = false;
};

class Scenes {
 public:
  // Registering a name again replaces its definition.
  static void Register(std::string name, SceneDefinition definition);
  static bool IsRegistered(std::string_view name);

  // Loads run one after another. One fails if its name is unknown or its preloading throws.
  static std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);
  // Whether the next frame brings a scene in: its load is preloaded and allowed to activate.
  static bool IsActivationDue();
  static std::vector<Object*> RootsOf(std::string_view name);

  // New root objects go with the active scene.
  static const std::string& Active();
  static void SetActive(const std::string& name);

  // Both come after the scene's creations and before its starts.
  static inline Event<const std::string&> ActiveChanged;
  static inline Event<const std::string&> Loaded;
};

}  // namespace engine
