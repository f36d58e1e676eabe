/*
 * Keeps a racer's statuses and effects as entries in one shared Book, and hands out a StatusHold
 * for each entry. The racer owns the Book and holds point to it weakly, so a hold that outlives
 * the racer finds nothing to release. A status is on while at least one entry has its kind, and
 * the callback runs just when that changes.
 */
#include "race/character/racer_statuses.h"

#include <algorithm>
#include <utility>

namespace zubo {

struct StatusHold::Book {
  struct Entry {
    uint64_t Id;
    bool IsEffect;
    // Meaningful only together with IsEffect: Shielded and Fragility are both 0.
    uint8_t Kind;
    float Factor;
  };

  bool Has(bool isEffect, uint8_t kind) const {
    return std::ranges::any_of(Entries, [&](const Entry& entry) {
      return entry.IsEffect == isEffect && entry.Kind == kind;
    });
  }

  std::vector<Entry> Entries;
  uint64_t NextId = 1;
  std::function<void(RacerStatus, bool)> Changed;
};

StatusHold::StatusHold(StatusHold&& other) noexcept
    : _book(std::exchange(other._book, {})),
      _id(std::exchange(other._id, 0)),
      _status(other._status) {}

StatusHold& StatusHold::operator=(StatusHold&& other) noexcept {
  if (this == &other) return *this;
  // Ends the old share after the new one was made. Renewing a status by assigning a fresh Hold
  // over the old one goes from one entry to two and back, so the callback stays quiet.
  Release();
  _book = std::exchange(other._book, {});
  _id = std::exchange(other._id, 0);
  _status = other._status;
  return *this;
}

void StatusHold::Release() {
  // The hold is emptied before anything else, so releasing it again, even from the callback, does
  // nothing. The locked pointer keeps the Book alive until the callback returns.
  const std::shared_ptr<Book> book = std::exchange(_book, {}).lock();
  const uint64_t id = std::exchange(_id, 0);
  if (!book) return;
  const auto entry = std::ranges::find(book->Entries, id, &Book::Entry::Id);
  if (entry == book->Entries.end()) return;
  const Book::Entry released = *entry;
  // Erased before the callback, so that Has already answers false for a status that ended.
  book->Entries.erase(entry);
  if (released.IsEffect || book->Has(false, released.Kind) || !book->Changed) return;
  // A copy, since what it calls may set another.
  const auto changed = book->Changed;
  changed(static_cast<RacerStatus>(released.Kind), false);
}

bool StatusHold::IsHeld() const {
  const std::shared_ptr<Book> book = _book.lock();
  return book && std::ranges::find(book->Entries, _id, &Book::Entry::Id) != book->Entries.end();
}

RacerStatuses::RacerStatuses() : _book(std::make_shared<StatusHold::Book>()) {}

RacerStatuses::~RacerStatuses() = default;

StatusHold RacerStatuses::Hold(RacerStatus status) {
  const auto kind = static_cast<uint8_t>(status);
  // Has to be asked before the entry is added, or no status would count as new.
  const bool isNew = !_book->Has(false, kind);
  const uint64_t id = _book->NextId++;
  _book->Entries.push_back({.Id = id, .IsEffect = false, .Kind = kind, .Factor = 1});
  StatusHold hold(_book, id, status);
  if (isNew && _book->Changed) {
    const auto changed = _book->Changed;
    changed(status, true);
  }
  return hold;
}

StatusHold RacerStatuses::Scale(RacerEffect effect, float factor) {
  const uint64_t id = _book->NextId++;
  _book->Entries.push_back(
      {.Id = id, .IsEffect = true, .Kind = static_cast<uint8_t>(effect), .Factor = factor});
  return {_book, id, {}};
}

bool RacerStatuses::Has(RacerStatus status) const {
  return _book->Has(false, static_cast<uint8_t>(status));
}

// With factors 0.5 and 1.5 on one effect the result is 0.75; with none it is 1.
float RacerStatuses::Factor(RacerEffect effect) const {
  float product = 1;
  for (const StatusHold::Book::Entry& entry : _book->Entries) {
    if (entry.IsEffect && entry.Kind == static_cast<uint8_t>(effect)) product *= entry.Factor;
  }
  return product;
}

// Replaces the earlier callback, and does not report statuses that are already on.
void RacerStatuses::OnChanged(std::function<void(RacerStatus, bool)> changed) {
  _book->Changed = std::move(changed);
}

}  // namespace zubo
