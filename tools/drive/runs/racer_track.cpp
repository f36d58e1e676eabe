/*
 * Measures a drawn path as samples arrive and keeps the first fault found, while the figures for
 * the summary go on growing. Each sample is compared with the one before it, so `Add` must be
 * called once a frame, with nothing for a gap.
 */
#include "drive/runs/racer_track.h"

#include <fmt/format.h>

namespace zubo::drive {

void RacerTrack::Add(std::optional<Sample> sample) {
  // Both memories are emptied before any return. After a gap, a jump therefore needs two samples
  // and a kink three.
  const std::optional<Sample> last = std::exchange(_last, sample);
  const std::optional<Vec2> lastMove = std::exchange(_lastMove, std::nullopt);
  if (!sample) return;
  ++_frameCount;
  _minX = std::min(_minX, sample->Position.x);
  _maxX = std::max(_maxX, sample->Position.x);
  if (!last) return;

  const float jump = Distance(last->Position, sample->Position);
  const bool isReturn = Distance(sample->Position, sample->Start) <= StartRadius;
  if (!isReturn) {
    _longestJump = std::max(_longestJump, jump);
    const Vec2 move = sample->Position - last->Position;
    // The change between two moves: (0.3, 0) followed by (0.3, 0.4) is a kink of 0.4.
    if (lastMove) _longestKink = std::max(_longestKink, Distance(move, *lastMove));
    _lastMove = move;
  }
  if (!isReturn && jump > MostJump && !_fault) {
    _fault = fmt::format(
        "it jumped {:.2f} m in frame {}, from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", jump,
        _frameCount, last->Position.x, last->Position.y, sample->Position.x, sample->Position.y);
  }

  // Only an exact standstill counts, and both samples must be under way. Six such frames in a row
  // pass, the seventh is a fault.
  const bool isStuck = jump == 0 && last->IsUnderWay && sample->IsUnderWay;
  _framesStuck = isStuck ? _framesStuck + 1 : 0;
  _mostFramesStuck = std::max(_mostFramesStuck, _framesStuck);
  if (_framesStuck > MostFramesStuck && !_fault) {
    _fault = fmt::format("it stood still for {} frames while under way, at ({:.2f}, {:.2f})",
                         _framesStuck, sample->Position.x, sample->Position.y);
  }
}

std::string RacerTrack::Summary() const {
  // Without a frame the limits still hold their starting extremes, so the reach is given as 0.
  return fmt::format(
      "{} frames over {:.1f} m, longest jump {:.2f} m, sharpest kink {:.2f} m, longest stop {} "
      "frames",
      _frameCount, _frameCount > 0 ? Reach() : 0.0f, _longestJump, _longestKink, _mostFramesStuck);
}

}  // namespace zubo::drive
