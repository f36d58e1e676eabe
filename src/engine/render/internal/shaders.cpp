#include "engine/render/internal/shaders.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec2 inRamp;
uniform vec4 toClip;
uniform mat3x2 toMask;
// In this order the tint fills a slot of its own: the software driver's fast path for upright
// rectangles misreads a tint that shares a slot with the page's coordinates.
out vec4 tint;
out vec2 uv;
out vec2 ramp;
out vec2 maskPoint;
void main() {
  gl_Position = vec4(inPosition * toClip.xy + toClip.zw, 0.0, 1.0);
  uv = inUv;
  tint = inTint;
  ramp = inRamp;
  maskPoint = toMask * vec3(inPosition, 1.0);
})";

// A sampler left at the language's default low precision gives half-size results that are widened
// again, which keeps the software driver from drawing a page's upright rectangles on its fast path.
constexpr const char* FragmentHead = R"(
uniform highp sampler2D page;
uniform highp sampler2D mask;
uniform vec4 maskUv;
uniform vec2 arguments;
in vec4 tint;
in vec2 uv;
in vec2 ramp;
in vec2 maskPoint;
out vec4 color;
void main() {)";

constexpr const char* MaskSource = R"(
  color *= texture(mask, mix(maskUv.xy, maskUv.zw, clamp(maskPoint, 0.0, 1.0))).a;)";

// One axis of a Gaussian whose deviation is `arguments`, out to 2.4 deviations.
constexpr const char* BlurSource = R"(
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int tap = -6; tap <= 6; ++tap) {
    float x = float(tap) * 0.4;
    float weight = exp(-0.5 * x * x);
    sum += weight * texture(page, uv + arguments * x);
    total += weight;
  }
  color = sum / total;)";

// `arguments` are the time and the strength. The picture is enlarged enough to hide its edges.
// The picture already holds its ghost, a soft, faint copy that circles slowly; here it takes a warm
// tint and a dark rim, so that it reads as dizziness and never as a picture drawn twice by mistake.
//
// It covers the screen, where the software driver runs the fragment stage for each of a million
// pixels, and it is drawn as a grid of small quads: where each pixel reads the picture, and how
// dark the rim is there, change so smoothly that the grid's corners work them out and each pixel
// takes them from the corners around it, a fraction of a pixel from where it would have its own.
constexpr const char* SwayVertexSource = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
uniform vec4 toClip;
uniform vec2 arguments;
out vec2 point;
out float rim;
flat out vec2 shares;
void main() {
  gl_Position = vec4(inPosition * toClip.xy + toClip.zw, 0.0, 1.0);
  float time = arguments.x;
  float strength = arguments.y;
  vec2 uv = inUv;
  point = (uv - 0.5) * (1.0 - strength * (0.13 + 0.02 * sin(time * 1.3)));
  point += strength * 0.05 * sin(time * 1.1) * vec2(-0.4 * point.y, point.x);
  point += strength * 0.014 * sin(uv.yx * 7.0 + time * vec2(2.6, 2.1)) + 0.5;
  rim = smoothstep(0.3, 0.78, length((uv - 0.5) * vec2(1.0, 0.75)));
  float pulse = 0.5 + 0.5 * sin(time * 2.2);
  shares = vec2(0.5 + 0.3 * pulse, 0.45 + 0.1 * pulse) * strength;
})";

// The ghost: four faint copies of the picture about it, averaged. Drawn at half the picture's size
// and laid over the picture ahead of the sway, whose pixels then read one picture once rather than
// the picture four times over; the copies are soft and faint enough that the half size does not
// show.
constexpr const char* GhostSource = R"(
  vec2 spread = vec2(0.004, 0.004);
  color = 0.25 * (texture(page, uv + spread) + texture(page, uv - spread) +
                  texture(page, uv + spread * vec2(1.0, -1.0)) +
                  texture(page, uv - spread * vec2(1.0, -1.0)));)";

// `shares` are the tint's and the rim's.
constexpr const char* SwayFragmentSource = R"(
uniform highp sampler2D page;
in vec2 point;
in float rim;
flat in vec2 shares;
out vec4 color;
void main() {
  color = texture(page, point);
  vec3 tinted = color.rgb * vec3(1.04, 0.86, 1.0) + vec3(0.07, 0.0, 0.06);
  color.rgb = mix(color.rgb, tinted, shares.x);
  color.rgb = mix(color.rgb, vec3(0.2, 0.04, 0.22), shares.y * rim);
})";

const char* BodyOf(Shader shader) {
  switch (shader) {
    case Shader::Flat: return "color = tint;";
    case Shader::Textured:
      // No bias: with one, the software driver took half as long again over a frame drawn from
      // mipmapped pages. A batch drawn at one level has that level chosen beforehand.
      return "color = texture(page, uv) * tint;";
    case Shader::Text:
      return "color = tint * clamp(texture(page, uv).r * ramp.x + ramp.y, 0.0, 1.0);";
    case Shader::Blur: return BlurSource;
    case Shader::Ghost: return GhostSource;
    case Shader::Sway: return SwayFragmentSource;
  }
  return "";
}

void Attach(GLuint program, GLenum type, std::string_view body) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;{}", body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void ThrowUnlessLinked(GLuint program) {
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return;
  std::array<char, 512> complaint{};
  glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
  throw std::runtime_error(fmt::format("a shader does not build: {}", complaint.data()));
}

void AttachAndLink(GLuint name, Shader shader, bool isMasked) {
  if (shader == Shader::Sway) {
    Attach(name, GL_VERTEX_SHADER, SwayVertexSource);
    Attach(name, GL_FRAGMENT_SHADER, SwayFragmentSource);
  } else {
    Attach(name, GL_VERTEX_SHADER, VertexSource);
    Attach(name, GL_FRAGMENT_SHADER,
           fmt::format("{}{}{}}}", FragmentHead, BodyOf(shader), isMasked ? MaskSource : ""));
  }
  glLinkProgram(name);
}

bool TakesBinary(GLuint name, const ProgramBinary& binary) {
  glProgramBinary(name, binary.Format, binary.Bytes.data(),
                  static_cast<GLsizei>(binary.Bytes.size()));
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  return isLinked == GL_TRUE;
}

}  // namespace

std::span<const std::pair<Shader, bool>> ProgramsDrawnWith() {
  // A batch draws with a flat, textured or text program, masked or not; a filter or an overlay
  // with its own or the textured one.
  static constexpr std::array<std::pair<Shader, bool>, 9> Programs{{{Shader::Flat, false},
                                                                    {Shader::Flat, true},
                                                                    {Shader::Textured, false},
                                                                    {Shader::Textured, true},
                                                                    {Shader::Text, false},
                                                                    {Shader::Text, true},
                                                                    {Shader::Blur, false},
                                                                    {Shader::Ghost, false},
                                                                    {Shader::Sway, false}}};
  return Programs;
}

std::optional<ProgramBinary> CompileToBinary(Shader shader, bool isMasked) {
  const GLuint name = glCreateProgram();
  glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  AttachAndLink(name, shader, isMasked);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  GLint length = 0;
  if (isLinked == GL_TRUE) glGetProgramiv(name, GL_PROGRAM_BINARY_LENGTH, &length);
  std::optional<ProgramBinary> binary;
  if (length > 0) {
    binary.emplace().Bytes.resize(static_cast<std::size_t>(length));
    glGetProgramBinary(name, length, nullptr, &binary->Format, binary->Bytes.data());
  }
  glDeleteProgram(name);
  return binary;
}

Program BuildProgram(Shader shader, bool isMasked, const ProgramBinary* binary) {
  const GLuint name = glCreateProgram();
  if (binary == nullptr || !TakesBinary(name, *binary)) {
    AttachAndLink(name, shader, isMasked);
    // Compiled here, the driver builds the shading language's own functions for its compiler and
    // keeps them, about 4 MiB of the heap, until told it may let them go.
    glReleaseShaderCompiler();
  }
  ThrowUnlessLinked(name);

  glUseProgram(name);
  const auto place = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUniform1i(place("page"), PageUnit);
  glUniform1i(place("mask"), MaskUnit);
  return {name, place("toClip"), place("toMask"), place("maskUv"), place("arguments")};
}

}  // namespace engine
