// One-line makers of UI objects. Each adds a named child, with a box, to a parent that is an
// object or any component of one.
#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box.h"
#include "engine/ui/list_view.h"

namespace engine::ui {

class Canvas;
class GridLayout;
class Image;
class Label;
class StackLayout;

class Parent {
 public:
  Parent(Object& object) : _object(&object) {}
  Parent(const Component& component) : _object(&component.Host()) {}
  template <typename T>
  Parent(const Handle<T>& handle) : Parent(*handle) {}

  Object& Get() const { return *_object; }

 private:
  Object* _object;
};

Box& AddBox(Parent parent, std::string_view name);

// `Add<Button>(row, "PlayButton")`, with any component.
template <typename T, typename... Args>
T& Add(Parent parent, std::string_view name, Args&&... args) {
  return AddBox(parent, name).Host().Add<T>(std::forward<Args>(args)...);
}

// An outermost canvas, on a new object without a parent.
Canvas& CreateCanvas(std::string_view name, int order = 0);
// A canvas with its own order that covers its parent.
Canvas& AddCanvas(Parent parent, std::string_view name, int order);

Image& AddImage(Parent parent, std::string_view name, std::string_view sprite);
// An area of one colour that covers its parent.
Image& AddFill(Parent parent, std::string_view name, Color color);
Label& AddLabel(Parent parent, std::string_view name, const TextStyle& style = {});
// An invisible box that covers its parent and keeps the pointer from what is behind.
Box& AddBlocker(Parent parent, std::string_view name);

StackLayout& AddRow(Parent parent, std::string_view name, float spacing = 0, Insets padding = {});
StackLayout& AddColumn(Parent parent, std::string_view name, float spacing = 0,
                       Insets padding = {});
GridLayout& AddGrid(Parent parent, std::string_view name, Vec2 cellSize, Vec2 spacing = {0, 0},
                    int columns = 0);
// Takes up the room that is left in a row or a column.
Box& AddSpacer(Parent parent);

// These two cover their parent and mask their content. A scroll view's content is as long as the
// layout that is put on it: `view.Content().Host().Add<GridLayout>()`.
ScrollView& AddScrollView(Parent parent, std::string_view name, Axis direction = Axis::Y);

template <std::derived_from<ListView> List = ListView>
List& AddListView(Parent parent, std::string_view name, Axis direction = Axis::Y,
                  float spacing = 0) {
  List& list = AddScrollView(parent, name, direction).Host().Add<List>();
  list.Direction = direction;
  list.Spacing = spacing;
  return list;
}

}  // namespace engine::ui
