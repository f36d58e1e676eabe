/*
 * Finds and describes what can be seen in the object tree. `FindVisible` takes a selector apart
 * step by step and searches below the matches of the step before, while `VisibleText` and
 * `DescribeVisibleTree` walk the tree and write out what they meet. All of them rest on
 * `IsVisible`, which in turn asks `VisibleArea` what the canvas and the masks leave of a box. An
 * object that is not visible itself can still have visible children, so the walks go on below it.
 */
#include "engine/ui/automation/inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/parse_number.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/toggle.h"

namespace engine::ui {
namespace {

constexpr std::string_view TextPrefix = "text:";

// Empty when there is no label, or when it is disabled or fully transparent.
std::string OwnText(const Object& object) {
  const Label* label = object.Find<Label>();
  return label && label->IsEnabled() && label->Alpha() > 0 ? label->ShownText() : "";
}

bool Matches(const Object& object, std::string_view step) {
  if (!step.starts_with(TextPrefix)) return object.Name() == step;
  return OwnText(object) == step.substr(TextPrefix.size());
}

void CollectMatches(std::span<Object* const> objects, std::string_view step,
                    std::vector<Object*>& matches) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    // Matches of the step before may be nested, so one object can be reached from several of them.
    // Without the count it would be listed twice and shift the ordinals.
    if (Matches(*object, step) && IsVisible(*object) && std::ranges::count(matches, object) == 0) {
      matches.push_back(object);
    }
    CollectMatches(object->Children(), step, matches);
  }
}

// Takes "[N]" off the end of a step.
std::optional<std::size_t> TakeOrdinal(std::string_view& step) {
  const std::size_t bracket = step.rfind('[');
  if (bracket == std::string_view::npos || !step.ends_with(']')) return std::nullopt;
  const auto ordinal =
      ParseNumber<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
  // Brackets that hold no number stay part of the name or text.
  if (ordinal) step = step.substr(0, bracket);
  return ordinal;
}

// A text may hold slashes, so it runs to the end of the selector.
std::string_view TakeStep(std::string_view& selector) {
  const bool isText = selector.starts_with(TextPrefix);
  const std::string_view step = isText ? selector : selector.substr(0, selector.find('/'));
  // Drops the slash too, except after the last step, where there is none: "A/B" leaves "B", and
  // then nothing.
  selector.remove_prefix(std::min(step.size() + 1, selector.size()));
  return step;
}

std::string StateOf(const Object& object) {
  std::string state;
  // The debug format quotes and escapes the text, so a label with line breaks still takes one
  // line.
  if (const std::string text = OwnText(object); !text.empty()) state = fmt::format(" {:?}", text);
  if (const Toggle* toggle = object.Find<Toggle>()) state += toggle->IsOn() ? " (on)" : " (off)";
  if (const Control* control = object.Find<Control>()) {
    state += control->IsEnabled() && control->IsInteractable() ? " (control)" : " (locked)";
  }
  if (object.Find<Blocker>()) state += " (blocker)";
  return state;
}

void Describe(const Object& object, int depth, std::string& lines) {
  if (!IsShown(object)) return;
  const bool isListed = IsVisible(object) && object.FindInParents<Canvas>();
  // The empty string is padded to two blanks for each level. An unlisted object adds no level, so
  // its children line up where it would have stood.
  if (isListed) lines += fmt::format("{:{}}{}{}\n", "", 2 * depth, object.Name(), StateOf(object));
  for (const Object* child : object.Children()) Describe(*child, depth + isListed, lines);
}

}  // namespace

std::optional<Rect> VisibleArea(const Object& object) {
  const Box* box = object.Find<Box>();
  if (!box) return std::nullopt;
  Rect area = box->WorldArea().Intersection(Rect::FromCenter({0, 0}, Canvas::Size()));
  // Starts with the parent's mask, as an object's own mask doesn't cut its own box. An object that
  // isn't drawn in place escapes the masks above it, so the walk stops there.
  for (const Object* inner = &object; inner->Parent(); inner = inner->Parent()) {
    if (!Canvas::IsDrawnInPlace(*inner)) break;
    const Mask* mask = inner->Parent()->Find<Mask>();
    if (mask && mask->IsEnabled()) area = area.Intersection(mask->Bounds().WorldArea());
  }
  return area;
}

bool IsVisible(const Object& object) {
  // The determinant is 0 as soon as one axis is scaled to 0.
  if (!IsShown(object) || object.WorldTransform().Determinant() == 0) return false;
  // A box without a size only holds its children.
  const Box* box = object.Find<Box>();
  return !box || box->Area().IsEmpty() || !VisibleArea(object)->IsEmpty();
}

std::vector<Object*> FindVisible(std::string_view selector) {
  std::vector<Object*> scope(Object::Roots().begin(), Object::Roots().end());
  std::vector<Object*> matches;
  while (!selector.empty()) {
    std::string_view step = TakeStep(selector);
    const std::optional<std::size_t> ordinal = TakeOrdinal(step);
    matches.clear();
    CollectMatches(scope, step, matches);
    if (ordinal) {
      // The ordinal counts over all matches of the step, not for each parent: with two rows of one
      // card each, "Row/Card[2]" is the card in the second row. One out of range finds nothing.
      if (*ordinal < 1 || *ordinal > matches.size()) return {};
      matches = {matches[*ordinal - 1]};
    }
    scope.clear();
    // Only children go on, so an object never matches two steps in a row.
    for (const Object* match : matches) {
      scope.insert(scope.end(), match->Children().begin(), match->Children().end());
    }
  }
  return matches;
}

std::string VisibleText(const Object& object) {
  std::string text = IsVisible(object) ? OwnText(object) : "";
  for (const Object* child : object.Children()) {
    const std::string more = VisibleText(*child);
    // Adds a blank only between two texts that aren't empty, so silent objects leave no gaps.
    text += !text.empty() && !more.empty() ? " " + more : more;
  }
  return text;
}

std::string DescribeVisibleTree() {
  std::string lines;
  for (const Object* root : Object::Roots()) Describe(*root, 0, lines);
  return lines;
}

std::string DescribeVisibleTree(const Object& root) {
  std::string lines;
  Describe(root, 0, lines);
  return lines;
}

}  // namespace engine::ui
