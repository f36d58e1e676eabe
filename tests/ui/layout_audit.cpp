#include "ui/layout_audit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/automation/inspection.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"

namespace zubo {
namespace {

using namespace engine;
using namespace engine::ui;

// Less than this is rounding, or an outline touching a neighbour.
constexpr float Slack = 2;

struct Shown {
  Object* Object;
  // The order of the outermost canvas: what one screen or overlay draws lies on one layer.
  int Layer;
  int Order;
};

// In drawing order, as the pointer and the renderer walk them.
void Collect(Object& object, int layer, int order, std::vector<Shown>& shown) {
  if (!IsShown(object)) return;
  if (IsVisible(object)) shown.push_back({&object, layer, order});
  for (Object* child : object.Children()) {
    if (Canvas::IsDrawnInPlace(*child)) Collect(*child, layer, order, shown);
  }
}

std::vector<Shown> CollectShown() {
  std::vector<Shown> shown;
  for (Canvas* canvas : Canvas::Sorted()) {
    // A canvas that another camera draws, as a target lifted above a darkening is, stands on its
    // own; one drawn with its parent's is part of that parent's screen.
    const Canvas* outer = canvas;
    while (const Object* parent = outer->Host().Parent()) {
      const Canvas* above = parent->FindInParents<Canvas>();
      if (!above || above->Host().Layer() != outer->Host().Layer()) break;
      outer = above;
    }
    Collect(canvas->Host(), outer->Order(), canvas->Order(), shown);
  }
  return shown;
}

Rect ScreenArea() { return Rect::FromCenter({0, 0}, Canvas::Size()); }

// A mask's edge that lies on the screen's edge or beyond it is the screen's edge: what it cuts
// off there, a player cannot see either.
Rect OpenAtTheScreensEdge(Rect mask) {
  constexpr float Far = 1e6f;
  const Rect screen = ScreenArea().Expanded(Vec2(-Slack));
  if (mask.Min.x <= screen.Min.x) mask.Min.x = -Far;
  if (mask.Min.y <= screen.Min.y) mask.Min.y = -Far;
  if (mask.Max.x >= screen.Max.x) mask.Max.x = Far;
  if (mask.Max.y >= screen.Max.y) mask.Max.y = Far;
  return mask;
}

// What the masks above leave of an area on the canvas, such as the rows of a list that show.
Rect Unmasked(const Object& object, Rect area) {
  for (const Object* inner = &object; inner->Parent(); inner = inner->Parent()) {
    if (!Canvas::IsDrawnInPlace(*inner)) break;
    const Mask* mask = inner->Parent()->Find<Mask>();
    if (mask && mask->IsEnabled()) {
      area = area.Intersection(OpenAtTheScreensEdge(mask->Bounds().WorldArea()));
    }
  }
  return area;
}

bool Shows(const Graphic* graphic) {
  return graphic && graphic->IsEnabled() && graphic->Alpha() > 0;
}

bool IsRelated(const Object& one, const Object& other) {
  return one.IsWithin(other) || other.IsWithin(one);
}

bool Overlaps(const Rect& one, const Rect& other) {
  const Rect common = one.Intersection(other);
  return common.Width() > Slack && common.Height() > Slack;
}

class Auditor {
 public:
  explicit Auditor(const LayoutAuditOptions& options) : _options(options), _shown(CollectShown()) {}

  std::vector<std::string> Run() {
    for (const Shown& item : _shown) {
      if (item.Order < _options.FrontOrder && !IsOneOf(*item.Object, _options.Seen)) continue;
      if (!_options.CoveredOnlyBy.empty()) {
        AuditCover(item);
        continue;
      }
      if (const auto* label = item.Object->Find<Label>(); Shows(label)) AuditLabel(item, *label);
      if (const auto* control = item.Object->Find<Control>();
          control && control->IsEnabled() && control->IsInteractable()) {
        AuditControl(item);
      }
    }
    return std::move(_faults);
  }

 private:
  void AuditLabel(const Shown& item, const Label& label) {
    const std::string text = label.ShownText();
    if (text.empty()) return;
    const Object& object = *item.Object;
    const TextLayout& glyphs = label.Glyphs();
    if (!glyphs.Fits()) {
      const Rect box = label.Bounds().Area();
      Report(object, fmt::format("{:?} is cut off: it needs more than its {:.0f}x{:.0f}", text,
                                 box.Width(), box.Height()));
    }
    // The box counts too: it is the plate or the pill that the text is read on.
    const Rect drawn =
        object.WorldTransform().Bounds(glyphs.Bounds()).Union(label.Bounds().WorldArea());
    AuditPlace(item, Unmasked(object, drawn), fmt::format("{:?}", text));
  }

  void AuditControl(const Shown& item) {
    const Object& object = *item.Object;
    const std::optional<Rect> visible = VisibleArea(object);
    if (!visible || visible->IsEmpty()) return;
    AuditPlace(item, Unmasked(object, object.Find<Box>()->WorldArea()), "the control");
    const Object* hit = Pointer::Hit(visible->Center());
    // A label or an icon that takes the pointer stands for the control that it is part of.
    const bool isPart = hit && object.IsWithin(*hit) && !hit->Find<Blocker>();
    if (hit && !hit->IsWithin(object) && !isPart) {
      Report(object, fmt::format("the control is covered by {}", hit->Path()));
    } else if (!hit) {
      Report(object, "the control takes no pointer at its centre");
    }
  }

  void AuditCover(const Shown& item) {
    const Object& object = *item.Object;
    std::optional<Rect> area;
    std::string what = "the control";
    if (const auto* label = object.Find<Label>(); Shows(label) && !label->ShownText().empty()) {
      area = Unmasked(object, object.WorldTransform().Bounds(label->Glyphs().Bounds()));
      what = fmt::format("{:?}", label->ShownText());
    } else if (const auto* control = object.Find<Control>();
               control && control->IsEnabled() && control->IsInteractable()) {
      area = VisibleArea(object);
    }
    if (!area || area->IsEmpty()) return;
    for (const Shown& front : _shown) {
      if (front.Layer <= item.Layer || !IsOneOf(*front.Object, _options.CoveredOnlyBy)) continue;
      if (!Shows(front.Object->Find<Graphic>())) continue;
      const std::optional<Rect> cover = VisibleArea(*front.Object);
      if (cover && Overlaps(*cover, *area)) {
        Report(object, fmt::format("{} lies under {}", what, front.Object->Path()));
        return;
      }
    }
  }

  // On the screen, and under nothing drawn on a canvas in front of its own.
  void AuditPlace(const Shown& item, const Rect& area, std::string_view what) {
    if (area.IsEmpty()) return;
    const Rect screen = ScreenArea().Expanded(Vec2(Slack));
    if (!screen.Encloses(area)) {
      Report(*item.Object, fmt::format("{} leaves the screen ({:.0f},{:.0f} to {:.0f},{:.0f})",
                                       what, area.Min.x, area.Min.y, area.Max.x, area.Max.y));
    }
    for (const Shown& front : _shown) {
      if (front.Layer <= item.Layer || IsRelated(*front.Object, *item.Object)) continue;
      if (!Shows(front.Object->Find<Graphic>())) continue;
      const std::optional<Rect> cover = VisibleArea(*front.Object);
      if (cover && Overlaps(*cover, area)) {
        Report(*item.Object, fmt::format("{} lies under {}", what, front.Object->Path()));
        return;
      }
    }
  }

  static bool IsOneOf(const Object& object, const std::vector<std::string>& parts) {
    const std::string path = object.Path();
    return std::ranges::any_of(
        parts, [&](const std::string& part) { return path.find(part) != std::string::npos; });
  }

  void Report(const Object& object, std::string_view fault) {
    if (!IsOneOf(object, _options.Exceptions)) {
      _faults.push_back(fmt::format("{}: {}", object.Path(), fault));
    }
  }

  const LayoutAuditOptions& _options;
  std::vector<Shown> _shown;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> AuditLayout(const LayoutAuditOptions& options) {
  return Auditor(options).Run();
}

}  // namespace zubo
