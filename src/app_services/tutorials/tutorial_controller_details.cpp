#include "app_services/tutorials/tutorial.h"
#include "app_services/tutorials/tutorial_controller.h"
#include "ui/tutorials/tutorial_overlay.h"

namespace zubo {
namespace {

using Details = TutorialController::FrameDetails;
using enum TutorialController::ZuvuAnimatonState;

constexpr Vec2 BubbleSize{760, 230};
constexpr Vec2 WideBubbleSize{900, 230};

// Zuvu in the lower left corner, the bubble beside.
Details Low(TutorialController::ZuvuAnimatonState state = ZuvuDialogue) {
  return {.IconPosition = {-600, 30},
          .IconScale = {1, 1},
          .TextBackgroundPosition = {0, 150},
          .TextBackgroundSize = BubbleSize,
          .SpeechBubbleNotchPosition = {-30, -40},
          .SpeechBubbleNotchRotation = 0,
          .AnimatonState = state};
}

// The bubble higher up, to leave the lower middle of the screen free.
Details High(TutorialController::ZuvuAnimatonState state = ZuvuDialogue) {
  Details details = Low(state);
  details.TextBackgroundPosition = {-60, 420};
  details.TextBackgroundSize = WideBubbleSize;
  details.SpeechBubbleNotchPosition = {-40, -100};
  details.SpeechBubbleNotchRotation = 20;
  return details;
}

// Zuvu in the lower right corner, looking left at a target on the left; the notch moves to the
// bubble's right edge, where the overlay mirrors it, so that the bubble still speaks from Zuvu's
// side.
Details Right(Details details) {
  details.IconPosition = {600, 30};
  details.IconScale = {-1, 1};
  details.TextBackgroundPosition.x += 40;
  details.SpeechBubbleNotchPosition.x =
      details.TextBackgroundSize.x - details.SpeechBubbleNotchPosition.x;
  details.SpeechBubbleNotchRotation = -details.SpeechBubbleNotchRotation;
  return details;
}
Details Right(TutorialController::ZuvuAnimatonState state = ZuvuDialogue) {
  return Right(Low(state));
}

Details Chained(Details details) {
  details.chain = 0;
  return details;
}

}  // namespace

TutorialController::TutorialDetailsDictionary DefaultTutorialDetails() {
  TutorialController::TutorialDetailsDictionary all;
  all[0] = {{0, Chained(Low(ZuvuEntry))}};
  all[1] = {{0, Chained(High(ZuvuEntry))}};
  all[2] = {{0, Right(High(ZuvuEntry))},
            {1, Right(High(ZuvuDialogue2))},
            {2, Chained(Right(High(ZuvuDialogue3)))}};
  all[3] = {{0, Chained(Low(ZuvuEntry))}};
  all[4] = {{0, Chained(Low(ZuvuEntry))}};
  all[5] = {{0, Chained(Right(ZuvuEntry))}};
  all[6] = {{0, Chained(Right(ZuvuDialogue3))}};
  all[7] = {{0, Chained(Low(ZuvuEntry))}};
  all[8] = {{0, Right(High(ZuvuEntry))}, {1, Right(High(ZuvuDialogue3))}};
  all[9] = {{0, Low(ZuvuEntry)}};
  all[11] = {{0, Right(ZuvuEntry)}};
  all[12] = {{0, High(ZuvuEntry)},
             {1, High(ZuvuDialogue2)},
             {2, High(ZuvuDialogue)},
             {3, High(ZuvuDialogue2)},
             {4, High(ZuvuDialogue3)}};
  all[13] = {{0, High(ZuvuEntry)}};
  all[14] = {{0, Chained(Low(ZuvuEntry))}};
  all[15] = {{0, Right(ZuvuEntry)}};
  all[16] = {{0, High(ZuvuEntry)}};
  all[17] = {{0, Right(ZuvuDialogue3)}};
  all[18] = {{0, Right(ZuvuEntry)}};
  all[19] = {{0, High(ZuvuEntry)}};
  // Zuvu keeps clear of the buttons low on the left: power-ups, spells, the change of league.
  all[20] = {{0, Right(High(ZuvuEntry))}};
  all[21] = {{0, Right(High(ZuvuEntry))}};
  all[22] = {{0, Chained(Right(ZuvuEntry))}};
  all[23] = {{0, High(ZuvuEntry)}};
  all[24] = {{0, Chained(High(ZuvuEntry))}};
  all[25] = {{0, High(ZuvuDialogue)}, {1, High(ZuvuDialogue3)}};
  return all;
}

}  // namespace zubo
