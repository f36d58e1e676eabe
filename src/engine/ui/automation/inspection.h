// Looks at the scene as a player does, for tests and journeys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine::ui {

// The part of an object's box that the screen and the masks leave, if it has a box.
std::optional<Rect> VisibleArea(const Object& object);
// Shown, not scaled to nothing, and not wholly off the screen or masked.
bool IsVisible(const Object& object);

// The visible objects that a selector names, in tree order. A selector is a chain of steps such as
// "StorePopup/Card[2]/BuyButton", each at any depth below the one before. A step is a name, or
// "text:PLAY" for a label by its text; "[N]" keeps the Nth match, counting from 1.
std::vector<Object*> FindVisible(std::string_view selector);

// The texts of the visible labels on and below an object, joined by blanks.
std::string VisibleText(const Object& object);

// A line for each visible object on a canvas, with its text and its state.
std::string DescribeVisibleTree();
std::string DescribeVisibleTree(const Object& root);

}  // namespace engine::ui
