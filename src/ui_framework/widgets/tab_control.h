// Pairs tabs with pages, and shows the page of the selected tab alone.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "foundation/prelude.h"

namespace zubo {

struct TabControlEntry {
  Handle<Object> Panel;
  // It needs no toggle group, and is given a plain `TabItem` if it has none.
  Handle<ui::Toggle> Tab;

  bool operator==(const TabControlEntry&) const = default;
};

class TabControl final : public Component {
 public:
  // Raised before the new page is shown. Listeners read `LastTabIndex`.
  Event<> TabChanged;

  // Holds the tabs.
  Handle<Object> TabContainer;
  // The tab selected when the control starts; -1 leaves every page as it is until the owner
  // selects one.
  int InitialTabIndex = -1;
  // Sorts the selected tab just above the control's canvas, and the others just below it.
  bool HideTabs = false;
  // -1 until a tab is first selected.
  int LastTabIndex = -1;

  // Selects a physics step's time later. An index out of range selects the first tab.
  void SelectTab(int index);
  void SelectTab(TabControlEntry entry);
  void CloseAll();

  // Only the entries that are there when the control starts answer to taps.
  void AddEntry(TabControlEntry entry);
  void RemoveEntry(int index);
  void DisableEntry(int index);
  // These put entries back at the end, with their pages shown until the next selection.
  void EnableEntry(TabControlEntry entry);
  void EnableAllEntries();

  int EntryCount() const { return static_cast<int>(_entries.size()); }
  const std::vector<TabControlEntry>& GetTabControlEntries() const { return _entries; }
  bool TabsVisibility() const { return TabContainer->IsActiveSelf(); }
  void SetTabsVisibility(bool isVisible) { TabContainer->SetActive(isVisible); }

 private:
  void OnStart() override;

  bool HasIndex(int index) const { return index >= 0 && index < EntryCount(); }
  void ListenTo(const TabControlEntry& entry);
  void AddInputBlocker();
  // Sorts the object so many orders above the control's canvas.
  void Lift(Object& object, int orders) const;

  std::vector<TabControlEntry> _entries;
  std::vector<TabControlEntry> _disabledEntries;
};

}  // namespace zubo
