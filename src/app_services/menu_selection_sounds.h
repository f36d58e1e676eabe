// Whether the next selection on a screen is the screen's own, made as it opens, and so passes in
// silence. The screens set these just before they choose their first entry by themselves; the
// sound director reads and clears them.
#pragma once

namespace zubo::MenuSelectionSounds {

// Set by the spell shop when it opens, closes or shows its owned cards.
inline bool SpellPanelFirstOpenedTab = false;
// Set by the store's tabs just before they select their first toggles.
inline bool StorePanelFirstOpenedQualityToggle = false;
inline bool StorePanelFirstOpenedQuantityToggle = false;

}  // namespace zubo::MenuSelectionSounds
