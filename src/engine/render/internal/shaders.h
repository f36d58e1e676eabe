// The few programs that everything is drawn with. Colours are premultiplied throughout.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

enum class Shader { Flat, Textured, Text, Blur, Ghost, Sway };

inline constexpr GLint PageUnit = 0;
inline constexpr GLint MaskUnit = 1;

// The places of its uniforms. It goes with the context.
struct Program {
  GLuint Name = 0;
  GLint ToClip = -1;
  GLint ToMask = -1;
  GLint MaskUv = -1;
  GLint Arguments = -1;
};

// A linked program as the driver keeps it, which another of its contexts can take as it is.
struct ProgramBinary {
  GLenum Format = 0;
  std::vector<std::byte> Bytes;
};

// Each program that is drawn with, by its shader and whether it is masked.
std::span<const std::pair<Shader, bool>> ProgramsDrawnWith();

// Compiled and linked in the current context; none where the driver gives no binary of it, or
// where it does not build, which `BuildProgram` then tells.
std::optional<ProgramBinary> CompileToBinary(Shader shader, bool isMasked);

// From `binary` where the driver takes it, and otherwise compiled. Throws with the driver's
// complaint.
Program BuildProgram(Shader shader, bool isMasked, const ProgramBinary* binary = nullptr);

}  // namespace engine
