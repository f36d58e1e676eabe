/*
 * Builds a level in Practice, lays lines over it for the hazards and the stored run, and saves a
 * screenshot of the whole. The run is played first, in a Practice of its own, because the end of
 * that one resets the engine and would take the picture's scene with it. The second Practice has
 * to live until the screenshot is written, for the same reason.
 */
#include "levels/level_picture.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "levels/practice.h"
#include "race/level_art/level_art.h"

namespace zubo::levels {
namespace {

constexpr float PixelsPerUnit = 16;
constexpr float HalfHeight = 8;
constexpr float Margin = 6;
// By then the fires have grown.
constexpr int StepsBeforePicture = 150;

constexpr Color Backdrop{0.35f, 0.42f, 0.5f, 1};
constexpr Color Flying{1, 0.45f, 0.75f, 1};
constexpr Color Reach{1, 0.25f, 0.1f, 0.8f};

void DrawLine(std::vector<Vec2> points, Color color) {
  auto& line = Object::Create("Line").Add<LineRenderer>();
  line.Points = std::move(points);
  line.Width = 0.16f;
  line.Tint = color;
  line.SortingLayer = SortingLayers::Markers;
}

// A line has one tint, so each step gets a line of its own, coloured by the state at its end. A
// track of fewer than two samples draws nothing.
void DrawTrack(std::span<const PlayerSnapshot> track) {
  for (size_t i = 1; i < track.size(); ++i) {
    DrawLine({track[i - 1].CharacterPosition, track[i].CharacterPosition},
             CharacterController::IsStateOnRope(track[i].CharacterState) ? Color::White() : Flying);
  }
}

void DrawReaches(const LevelDefinition& level) {
  constexpr int HalfArcPieces = 8;
  for (const PendulumDefinition& pendulum : level.Pendulums) {
    std::vector<Vec2> arc;
    // Seventeen points from one end of the swing to the other, with piece 0 straight below the
    // pivot. An angle of 40 is drawn in steps of 5.
    for (int piece = -HalfArcPieces; piece <= HalfArcPieces; ++piece) {
      const float angle = pendulum.Angle * static_cast<float>(piece) / HalfArcPieces;
      arc.push_back(pendulum.Pivot + Rotated({0, -pendulum.Length}, angle));
    }
    DrawLine(std::move(arc), Reach);
  }
  for (const FireJetDefinition& jet : level.FireJets) DrawLine({jet.Nozzle, jet.Tip}, Reach);
  for (const SpearDefinition& spear : level.Spears) DrawLine({spear.Base, spear.Tip}, Reach);
  for (const LightningDefinition& bolt : level.Lightnings)
    DrawLine({bolt.Cloud, bolt.Target}, Reach);
}

void FrameLevel(const LevelDefinition& level) {
  const float left = LevelSpace::RacerStart.x - Margin;
  const float right = level.Finish.Min.x + Margin;
  // The window has the proportions of the framed area, so the camera's half height fits the width
  // too. A start at 0 and a finish at 100 give 112 by 16 units, or 1792 by 256 pixels.
  Screen::SetWindow(PixelSize(Vec2(right - left, 2 * HalfHeight) * PixelsPerUnit));
  Object& object = Object::Create("Camera");
  object.SetPosition({(left + right) / 2, 0});
  auto& camera = object.Add<Camera>();
  camera.OrthographicSize = HalfHeight;
  camera.Background = Backdrop;
}

}  // namespace

void SaveLevelPicture(const LevelDefinition& level, const std::filesystem::path& file) {
  std::vector<PlayerSnapshot> track;
  // A level without a stored run still gets its picture, with an empty track.
  if (std::filesystem::exists(drive::Run::FileOf(level.Id))) {
    track = Practice(level).Play(drive::Run::Load(level.Id)).Track;
  }
  // Declared before the Practice that is given its address, and so destroyed after it.
  const LevelArt art(level.Id.Episode);
  Practice practice(level, &art);
  FrameLevel(level);
  while (practice.StepsShown() < StepsBeforePicture) practice.Step(false);
  DrawReaches(level);
  DrawTrack(track);
  if (!Renderer::SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zubo::levels
