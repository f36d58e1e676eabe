/*
 * Assembles UI objects in a few steps: `AddBox` makes a named child with a box, and the other
 * makers put components on such a child and set them up. They return the box or the main
 * component, so that the caller can go on configuring it. `CreateCanvas` is the exception that
 * starts from an object without a parent.
 */
#include "engine/ui/build.h"

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/stack_layout.h"

namespace engine::ui {

Box& AddBox(Parent parent, std::string_view name) {
  return parent.Get().AddChild(std::string(name)).Add<Box>();
}

Canvas& CreateCanvas(std::string_view name, int order) {
  auto& canvas = Object::Create(std::string(name)).Add<Canvas>();
  canvas.SetOrder(order);
  return canvas;
}

Canvas& AddCanvas(Parent parent, std::string_view name, int order) {
  // Stretched before the canvas is added: under a parent without a box, attaching the canvas then
  // replaces the stretch with the size of the screen.
  auto& canvas = AddBox(parent, name).Stretch().Host().Add<Canvas>();
  canvas.SetOrder(order);
  return canvas;
}

Image& AddImage(Parent parent, std::string_view name, std::string_view sprite) {
  auto& image = Add<Image>(parent, name);
  image.SetSprite(sprite);
  return image;
}

Image& AddFill(Parent parent, std::string_view name, Color color) {
  auto& image = Add<Image>(parent, name);
  image.SetSprite(Sprite::White());
  image.SetTint(color);
  // Replaces the fitted size, so the area does not depend on the size of the sprite.
  image.Bounds().Stretch();
  return image;
}

Label& AddLabel(Parent parent, std::string_view name, const TextStyle& style) {
  auto& label = Add<Label>(parent, name);
  label.SetStyle(style);
  return label;
}

Box& AddBlocker(Parent parent, std::string_view name) {
  return BoxOf(Add<Blocker>(parent, name)).Stretch();
}

StackLayout& AddRow(Parent parent, std::string_view name, float spacing, Insets padding) {
  auto& row = Add<StackLayout>(parent, name);
  row.SetSpacing(spacing);
  row.SetPadding(padding);
  return row;
}

StackLayout& AddColumn(Parent parent, std::string_view name, float spacing, Insets padding) {
  StackLayout& column = AddRow(parent, name, spacing, padding);
  column.SetDirection(Axis::Y);
  return column;
}

GridLayout& AddGrid(Parent parent, std::string_view name, Vec2 cellSize, Vec2 spacing,
                    int columns) {
  auto& grid = Add<GridLayout>(parent, name);
  grid.SetCellSize(cellSize);
  grid.SetSpacing(spacing);
  grid.SetColumns(columns);
  return grid;
}

// Without content its preferred length is 0, so its room comes from its share of 1: two spacers
// alone divide what is left in halves.
Box& AddSpacer(Parent parent) { return AddBox(parent, "Spacer").SetGrow(); }

ScrollView& AddScrollView(Parent parent, std::string_view name, Axis direction) {
  Object& object = AddBox(parent, name).Stretch().Host();
  object.Add<Mask>();
  auto& view = object.Add<ScrollView>();
  view.ScrollsHorizontally = direction == Axis::X;
  view.ScrollsVertically = direction == Axis::Y;
  // Fitted along the scrolling direction and stretched across it: for `Axis::Y` the content hangs
  // from the top edge, as wide as the view and as high as its layout makes it.
  view.SetContent(AddBox(view, "Content").Dock(direction == Axis::X ? Edge::Left : Edge::Top, Fit));
  return view;
}

}  // namespace engine::ui
