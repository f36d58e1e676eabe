// A component that writes its callbacks into a trace, and can act inside any of them.
#pragma once

#include <map>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {

class Probe : public Component {
 public:
  explicit Probe(std::string& trace) : _trace(trace) {}

  void Note(const std::string& what) {
    _trace += fmt::format("{}{}.{}", _trace.empty() ? "" : " ", Host().Name(), what);
    if (const auto found = On.find(what); found != On.end()) found->second();
  }

  std::map<std::string, Action> On;
  bool NotesTicks = false;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { NoteTick("step"); }
  void OnFrame() override { NoteTick("frame"); }
  void OnAfterFrame() override { NoteTick("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnPauseChanged(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  void NoteTick(const std::string& what) {
    if (NotesTicks) Note(what);
  }

  std::string& _trace;
};

// Comes before the engine's fixture, so that the trace outlives the last callback.
struct Trace {
  std::string _trace;
};

class ProbeTest : protected Trace, public EngineTest {
 protected:
  Probe& AddProbe(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent).Add<Probe>(_trace);
  }
  std::string TakeTrace() { return std::exchange(_trace, ""); }
};

}  // namespace engine
