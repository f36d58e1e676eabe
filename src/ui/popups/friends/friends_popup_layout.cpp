/*
 * Builds the objects of the friends popup and its three pages, and gives each view handles to the
 * parts it changes later. FriendsPopupView::Build makes the frame, the tab row and the pages,
 * pairs each page with its toggle in one TabControl, then calls each panel's own Build on its
 * page. A panel's Build adds its parts first and its component after them, then fills in the
 * component's handles. The helpers at the top give the pages the same captions, list inset and
 * note for an empty list.
 */
#include "engine/ui/text_field.h"
#include "ui/kit/kit.h"
#include "ui/popups/friends/add_friends_panel_view.h"
#include "ui/popups/friends/friend_requests_panel_view.h"
#include "ui/popups/friends/friends_list_panel_view.h"
#include "ui/popups/friends/friends_popup_view.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1300, 820};
// Comes to 112 - 16 = 96. The row is docked 4 down, so the tabs end at 100 and leave 12 free above
// the pages. Moving PagesTop resizes the tabs with it.
constexpr float TabsHeight = FriendsPopupView::PagesTop - 16;
constexpr float HeadersHeight = 56;
constexpr float EmptyIconSize = 190;

// Captions above the columns of a list's rows: the player, and what the buttons on the right do.
Object& AddHeaders(ui::Box& page, std::string_view buttonsTerm) {
  ui::Box& headers = ui::AddBox(page, "Headers").Dock(Edge::Top, HeadersHeight);
  AddTerm(headers, "Name", "Friends/Headers/Player", LeftAligned(Inked(FontSize::Small)))
      .Bounds()
      .Dock(Edge::Left, 500, {182, 0, 0, 0});
  // An empty term leaves out the right caption, as on the friends list, where only the name column
  // is captioned.
  if (!buttonsTerm.empty()) {
    AddTerm(headers, "Buttons", buttonsTerm, RightAligned(Inked(FontSize::Small)))
        .Bounds()
        .Dock(Edge::Right, 400, {0, 0, 40, 0});
  }
  // The host is returned rather than the box, so that a view can show or hide the whole strip as
  // one object.
  return headers.Host();
}

// `top` is the height left free above the inset, for captions or other parts of the page. The list
// is a direct child of the inset, and callers rely on that: they reach the inset through the
// list's parent, so a wrapper between the two would change what they get.
ui::ListView& AddList(Parent parent, float top) {
  ui::Image& inset = AddPlate(parent, "Inset", Plate::Inset);
  inset.Bounds().Stretch({0, top, 0, 0});
  auto& list = ui::AddListView(inset, "Rows", ui::Axis::Y, 6);
  list.Bounds().Stretch({14, 14});
  return list;
}

// What a tab shows instead of an empty list. A short list's place has no room for the icon.
Object& AddEmptyNote(Parent parent, std::string_view name, std::string_view icon,
                     std::string_view titleTerm, std::string_view descriptionTerm) {
  ui::StackLayout& note = ui::AddColumn(parent, name, 14);
  // The width is fixed and the height follows the contents. With the icon that is 190 + 14 + 70 +
  // 14 + 110 = 398, without it 70 + 14 + 110 = 194.
  note.Bounds().Pin(Anchor::Center, {0, 10}, {900, Fit});
  if (!icon.empty()) AddIcon(note, "Icon", icon, EmptyIconSize);
  AddTerm(note, "Title", titleTerm, Inked(FontSize::Heading)).Bounds().SetSize({900, 70});
  AddTerm(note, "Description", descriptionTerm, Inked(FontSize::Body, Palette::Faded))
      .Bounds()
      .SetSize({900, 110});
  return note.Host();
}

// A page starts inactive, so that the three pages, which fill the same area, do not show on top of
// each other before a tab is selected.
ui::Box& AddPage(ui::Box& pages, std::string_view name) {
  ui::Box& page = ui::AddBox(pages, name).Stretch();
  page.Host().SetActive(false);
  return page;
}

}  // namespace

FriendsPopupView& FriendsPopupView::Build(Object& parent) {
  auto& view = AddScreen<FriendsPopupView>(parent, "FriendsPopup");
  const PopupFrame frame = AddPopupFrame(view, "Friends/Title", FrameSize, Hue::Blue);
  // Low enough to leave a banner's room above the title.
  frame.Frame.SetAnchoredPosition({0, -60});

  ui::StackLayout& tabs = ui::AddRow(frame.Body, "Tabs", 14);
  tabs.Bounds().Dock(Edge::Top, TabsHeight, {0, 4, 0, 0});
  // Starts below the tabs. Open stretches this box again through `_pages`, with a smaller top when
  // the tabs are hidden for inviting.
  ui::Box& pages = ui::AddBox(frame.Body, "Pages").Stretch({0, PagesTop, 0, 0});
  view._pages = pages;

  auto& control = frame.Body.Host().Add<TabControl>();
  control.TabContainer = tabs.Host();
  view._tabControl = control;
  ui::Box& listPage = AddPage(pages, "ListPage");
  ui::Box& requestsPage = AddPage(pages, "RequestsPage");
  ui::Box& addPage = AddPage(pages, "AddPage");
  ui::Toggle& listTab = AddTab(tabs, "ListTab", "Friends/Tabs/List", {}, {330, TabsHeight});
  ui::Toggle& requestsTab =
      AddTab(tabs, "RequestsTab", "Friends/Tabs/Requests", {}, {330, TabsHeight});
  ui::Toggle& addTab = AddTab(tabs, "AddTab", "Friends/Tabs/Add", {}, {330, TabsHeight});
  // The order of the entries matters: Open casts a FriendsParams::Tab to int and passes it to
  // SelectTab, so a new or moved tab has to agree with that enum.
  control.AddEntry({listPage.Host(), listTab});
  control.AddEntry({requestsPage.Host(), requestsTab});
  control.AddEntry({addPage.Host(), addTab});
  const Badge badge = AddBadge(requestsTab, "RequestsBadge");
  view._requestsBadge = badge.Root;
  view._requestsBadgeText = badge.Count;
  // Hidden until SetWaitingResponseCount gets a count above 0.
  badge.Root.SetActive(false);

  // This panel's handle is kept because Open sets its InviteORdelete. The other two panels are not
  // needed by the popup after they are built.
  view._friendsListPanelView = FriendsListPanelView::Build(listPage.Host());
  FriendRequestsPanelView::Build(requestsPage.Host());
  AddFriendsPanelView::Build(addPage.Host());
  return view;
}

// The page must already hold a ui::Box, which AddPage gives it. The list starts at 56 + 6 = 62,
// just under the captions.
FriendsListPanelView& FriendsListPanelView::Build(Object& page) {
  ui::Box& bounds = page.Get<ui::Box>();
  Object& headers = AddHeaders(bounds, {});
  ui::ListView& list = AddList(bounds, HeadersHeight + 6);
  Object& empty = AddEmptyNote(bounds, "NoFriends", "menu/symbol_friends", "Friends/NoFriends",
                               "Friends/NoFriends_Desc");
  empty.SetActive(false);
  // Made last, so that its creation finds its parts.
  auto& view = page.Add<FriendsListPanelView>();
  view._scroller = list;
  view.Headers = headers;
  view.YouHaveNoFriendsContainer = empty;
  return view;
}

FriendRequestsPanelView& FriendRequestsPanelView::Build(Object& page) {
  ui::Box& bounds = page.Get<ui::Box>();
  Object& headers = AddHeaders(bounds, "Friends/Headers/Answer");
  ui::ListView& list = AddList(bounds, HeadersHeight + 6);
  Object& empty = AddEmptyNote(bounds, "NoRequests", "ui/symbol_person", "Friends/NoRequests",
                               "Friends/NoRequests_Desc");
  auto& view = page.Add<FriendRequestsPanelView>();
  view._scroller = list;
  view._headers = headers;
  // This is the inset plate that AddList put around the list, so hiding it takes away the plate
  // along with the rows.
  view._scrollContainer = Handle<Object>(list.Host().Parent());
  view._emptyListContainer = empty;
  return view;
}

// The parts are placed from the top by fixed numbers: the name row takes 0 to 110, the caption 116
// to 172, and the list starts at 116 + 56 + 4 = 176. A change to one height has to be carried into
// those below it.
AddFriendsPanelView& AddFriendsPanelView::Build(Object& page) {
  ui::Box& bounds = page.Get<ui::Box>();
  ui::StackLayout& byName = ui::AddRow(bounds, "ByName", 20);
  byName.Bounds().Dock(Edge::Top, 110);
  ui::TextField& field = AddTextField(byName, "FriendNameField", "Friends/NamePlaceholder", 760);
  PushButton& send = AddButton(byName, "SendButton", "Friends/Send", Hue::Green, {300, 104});
  AddTerm(bounds, "Latest", "Friends/LatestPlayers", LeftAligned(Inked(FontSize::Small)))
      .Bounds()
      .Dock(Edge::Top, HeadersHeight, {24, 116, 24, 0});
  ui::ListView& list = AddList(bounds, 116 + HeadersHeight + 4);
  // Added to the list's inset and not to the page, so that the note is centred in the list's own
  // place. The empty icon name leaves the icon out.
  Object& empty = AddEmptyNote(*list.Host().Parent(), "NoLatestPlayers", {},
                               "Friends/NoLatestPlayers", "Friends/NoLatestPlayers_Desc");
  empty.SetActive(false);
  auto& view = page.Add<AddFriendsPanelView>();
  view._scroller = list;
  view._noLatestPlayers = empty;
  view._inputField = field;
  view._addButton = send;
  return view;
}

}  // namespace zubo
