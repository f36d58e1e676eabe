// The requests of the two notifications. Both come from the top, and are gone after four seconds.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/display/color_templates.h"
#include "models/economy/reward.h"
#include "ui_framework/content_params.h"

namespace zubo {

// The constructors form a chain: each one with more colours delegates to the one with fewer, then
// overwrites that colour's default once the delegate has finished. Parameters are written
// `zubo::ContentType` because an inherited field of the same name hides the enum here.
struct GeneralInformationNotificationParams : NotificationParams {
  static constexpr auto DefaultKey = ContentType::GeneralInformationNotification;

  // The icon and the title may be empty.
  GeneralInformationNotificationParams(Sprite icon, std::string title, std::string description,
                                       zubo::NavigationType navigationType = NavigationType::Queue,
                                       zubo::ContentType contentType = DefaultKey)
      : NotificationParams(contentType, LocationType::Top, 1, 1, 3, navigationType),
        NotificationIcon(std::move(icon)),
        Title(std::move(title)),
        Description(std::move(description)) {}

  // A lone colour is the accent, and the background stays at its default.
  GeneralInformationNotificationParams(Sprite icon, std::string title, std::string description,
                                       Color accentColor,
                                       zubo::NavigationType navigationType = NavigationType::Queue,
                                       zubo::ContentType contentType = DefaultKey)
      : GeneralInformationNotificationParams(std::move(icon), std::move(title),
                                             std::move(description), navigationType, contentType) {
    AccentColor = accentColor;
  }

  // With two colours the background comes first. There is no navigation argument here, so such a
  // request is built with Queue.
  GeneralInformationNotificationParams(Sprite icon, std::string title, std::string description,
                                       Color backgroundColor, Color accentColor,
                                       zubo::ContentType contentType = DefaultKey)
      : GeneralInformationNotificationParams(std::move(icon), std::move(title),
                                             std::move(description), accentColor,
                                             NavigationType::Queue, contentType) {
    BackgroundColor = backgroundColor;
  }

  Sprite NotificationIcon;
  std::string Title;
  std::string Description;
  Color BackgroundColor = ColorTemplates::Background::Blue;
  Color AccentColor = ColorTemplates::UI::LightBlue;
};

// The colour pack picks the base constructor: none keeps both defaults, one sets the accent, two
// set the background and the accent. No navigation type can be passed, so the request is built
// with Queue.
struct RewardGainedNotificationParams : GeneralInformationNotificationParams {
  // `colors` is nothing, the accent, or the background and the accent.
  template <std::same_as<Color>... Colors>
  RewardGainedNotificationParams(zubo::Reward reward, Sprite icon, std::string title,
                                 std::string description, Colors... colors)
      : GeneralInformationNotificationParams(std::move(icon), std::move(title),
                                             std::move(description), colors...),
        Reward(std::move(reward)) {
    // The base has already been given `DefaultKey`, so the key is replaced here; otherwise this
    // would ask for the plain notification. On the right `ContentType::` still names the enum,
    // since a name before `::` is looked up among types and not fields.
    ContentType = ContentType::RewardGainedNotification;
  }

  zubo::Reward Reward;
};

}  // namespace zubo
