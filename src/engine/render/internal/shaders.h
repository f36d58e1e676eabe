// The few programs that everything is drawn with. Colours are premultiplied throughout.
#pragma once

#include <GLES3/gl3.h>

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

// Throws with the driver's complaint.
Program BuildProgram(Shader shader, bool isMasked);

}  // namespace engine
