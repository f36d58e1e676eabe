/*
 * Keeps one list of present entries and one of disabled ones, and drives the tabs and their pages
 * from them. A tab that goes on, or a call by index, ends in the `SelectTab` that takes an entry;
 * it walks the present entries, shows the page of the equal one and hides the others. The toggles
 * are then set silently, so a selection does not come back through `ListenTo`.
 */
#include "ui_framework/widgets/tab_control.h"

#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "foundation/coroutine_controller.h"
#include "ui_framework/widgets/tab_item.h"

namespace zubo {
namespace {

void ShowSelected(const TabControlEntry& entry, bool isSelected) {
  entry.Panel->SetActive(isSelected);
  entry.Tab->Host().Get<TabItem>().ChangeState(isSelected);
}

void SetPresent(const TabControlEntry& entry, bool isPresent) {
  entry.Panel->SetActive(isPresent);
  entry.Tab->Host().SetActive(isPresent);
}

}  // namespace

void TabControl::OnStart() {
  for (const TabControlEntry& entry : _entries) ListenTo(entry);
  // Entries disabled before the start are listened to as well, so that they answer once they are
  // enabled.
  for (const TabControlEntry& entry : _disabledEntries) ListenTo(entry);
  if (HasIndex(InitialTabIndex)) SelectTab(_entries[InitialTabIndex]);
  if (TabContainer) AddInputBlocker();
}

void TabControl::ListenTo(const TabControlEntry& entry) {
  // The entry is captured by value, since the reference points into a vector that may later grow
  // or shrink.
  entry.Tab->Changed.Subscribe(this, [this, entry](bool isOn) {
    if (isOn) SelectTab(entry);
  });
}

void TabControl::AddInputBlocker() {
  Object& blocker = ui::AddBlocker(TabContainer, "InputBlocker").SetIgnoresLayout().Host();
  blocker.SetAsFirstSibling();
  // Two below, because unselected tabs lie one below: with the control's canvas at 10, the blocker
  // gets 8, the other tabs 9 and the selected one 11.
  if (HideTabs) Lift(blocker, -2);
}

void TabControl::Lift(Object& object, int orders) const {
  object.GetOrAdd<ui::Canvas>().SetOrder(Host().Get<ui::Canvas>().Order() + orders);
}

void TabControl::SelectTab(int index) {
  CoroutineController::DoAfterFixedUpdate(this, [this, index] {
    // The index is checked only when the delayed call runs, as the entries may have changed by
    // then.
    if (!_entries.empty()) SelectTab(_entries[HasIndex(index) ? index : 0]);
  });
}

void TabControl::SelectTab(TabControlEntry entry) {
  for (int i = 0; i < EntryCount(); ++i) {
    // A copy, since a listener may change the entries.
    const TabControlEntry other = _entries[i];
    const bool isSelected = other == entry;
    if (isSelected) {
      LastTabIndex = i;
      TabChanged.Raise();
    }
    ShowSelected(other, isSelected);
    if (HideTabs) Lift(other.Tab->Host(), isSelected ? 1 : -1);
  }
}

void TabControl::CloseAll() {
  for (const TabControlEntry& entry : _entries) ShowSelected(entry, false);
}

void TabControl::AddEntry(TabControlEntry entry) {
  entry.Tab->Host().GetOrAdd<TabItem>();
  _entries.push_back(entry);
}

void TabControl::RemoveEntry(int index) {
  if (!HasIndex(index)) return;
  SetPresent(_entries[index], false);
  _entries.erase(_entries.begin() + index);
}

void TabControl::DisableEntry(int index) {
  if (!HasIndex(index)) return;
  _disabledEntries.push_back(_entries[index]);
  RemoveEntry(index);
}

void TabControl::EnableEntry(TabControlEntry entry) {
  // `entry` must be a copy: `EnableAllEntries` passes the front of the very list that shrinks
  // here, and relies on that shrinking to end its loop.
  std::erase(_disabledEntries, entry);
  SetPresent(entry, true);
  AddEntry(entry);
}

void TabControl::EnableAllEntries() {
  while (!_disabledEntries.empty()) EnableEntry(_disabledEntries.front());
}

}  // namespace zubo
