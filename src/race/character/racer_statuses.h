// What spells, power-ups, hazards, level triggers and match controllers put on a racer: statuses,
// each on while any owner holds it, and effects, factors on its tuning that combine as a product.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zubo {

enum class RacerStatus : uint8_t {
  Shielded,
  // The grace after a ghost's passage, in which touching an obstacle does not kill.
  GhostSpellActive,
  GodMode,
  Immortal,
  InputBlocked,
  Frozen,
  VerticalMovementBlocked,
  ForwardSwing,
  FlyingWithTucan,
  // Pendulums hang still, so a hit on one kills only as a rock's would.
  StillPendulums,
};

enum class RacerEffect : uint8_t {
  Fragility,
  HorizontalSpeed,
  WalkingSpeed,
  VerticalSpeed,
};

class RacerStatuses;

// One owner's share of a status or an effect. It ends when released, reassigned or destroyed,
// and outliving the racer is harmless.
class StatusHold {
 public:
  StatusHold() = default;
  StatusHold(StatusHold&& other) noexcept;
  StatusHold& operator=(StatusHold&& other) noexcept;
  ~StatusHold() { Release(); }

  void Release();
  bool IsHeld() const;
  explicit operator bool() const { return IsHeld(); }
  // Meaningless for an effect's hold.
  RacerStatus Status() const { return _status; }

 private:
  friend class RacerStatuses;
  struct Book;

  StatusHold(std::weak_ptr<Book> book, uint64_t id, RacerStatus status)
      : _book(std::move(book)), _id(id), _status(status) {}

  std::weak_ptr<Book> _book;
  uint64_t _id = 0;
  RacerStatus _status{};
};

class RacerStatuses {
 public:
  RacerStatuses();
  RacerStatuses(const RacerStatuses&) = delete;
  RacerStatuses& operator=(const RacerStatuses&) = delete;
  ~RacerStatuses();

  [[nodiscard]] StatusHold Hold(RacerStatus status);
  // Effects multiply in the order in which they were added, from 1.
  [[nodiscard]] StatusHold Scale(RacerEffect effect, float factor);

  bool Has(RacerStatus status) const;
  float Factor(RacerEffect effect) const;

  // Called as a status comes on with its first owner, and as it goes with its last.
  void OnChanged(std::function<void(RacerStatus, bool)> changed);

 private:
  std::shared_ptr<StatusHold::Book> _book;
};

}  // namespace zubo
