/*
 * Draws the user interface as single quads whose shapes are computed in the fragment shader, so
 * icons, buttons and rings need no image files. Begin sets the GL state, the screen size and the
 * bindings; Fill, Texture and Silhouette then choose a mode and pass everything to Quad, which
 * uploads one quad's uniforms and draws it. No depth is tested, so what is drawn later lies on
 * top. Quad relies on the program, texture unit and vertex array that Begin left bound, so another
 * renderer's drawing in between calls for a new Begin.
 */
#include "app/window/ui_renderer.h"

#include "app/window/gl_api.h"

#include "app/window/gl_draw.h"

namespace ck {

namespace {

// Pixels count from the bottom-left corner with y up. On a screen of 800 x 600, the pixel (400,
// 300) becomes 0.5 x 2 - 1 = 0 on both axes, the middle. v_local runs from 0 to 1 across the quad
// whatever its size, and the fragment shader uses it both for partial fills and, multiplied by the
// size, for distances in pixels.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 a_corner;
uniform vec2 u_screen;
uniform vec4 u_rect;  // x, y, width, height in pixels
uniform vec4 u_uv;    // texture coordinates at the bottom-left and the top-right corner
out vec2 v_local;
out vec2 v_uv;
void main() {
  v_local = a_corner;
  v_uv = mix(u_uv.xy, u_uv.zw, a_corner);
  vec2 pixel = u_rect.xy + a_corner * u_rect.zw;
  gl_Position = vec4(pixel / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are cut with distance functions in pixels, so their edges stay one pixel soft
// at any size.
constexpr const char* kFragment = R"(
in vec2 v_local;
in vec2 v_uv;
uniform vec4 u_rect;
uniform vec4 u_color;
uniform int u_mode;        // 0 flat, 1 texture times colour, 2 texture coverage in the colour
uniform int u_shape;       // 0 rectangle, 1 rounded, 2 reticle, 3 play badge, 4 ring, 5..16 card icons,
                           // 17 coin, 18 keep, 19 outline, 20..25 shop icons, 26 knob, 27 shadow, 28 glow
uniform int u_fillMethod;  // -1 whole, 0 from the left, 1 from the bottom, 2 clockwise from the top
uniform float u_fill;
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;

float Edge(float distance) { return clamp(0.5 - distance, 0.0, 1.0); }

// Signed distance to a rounded rectangle of half size `halfSize`.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - (halfSize - vec2(radius));
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// A tower with three merlons in the unit square from -1 to 1 (negative inside).
float Tower(vec2 t) {
  float body = max(abs(t.x) - 0.62, max(t.y - 0.45, -0.95 - t.y));
  float merlons = 9.0;
  for (int i = -1; i <= 1; ++i) {
    vec2 c = vec2(float(i) * 0.5, 0.68);
    merlons = min(merlons, max(abs(t.x - c.x) - 0.13, abs(t.y - c.y) - 0.25));
  }
  float gate = max(abs(t.x) - 0.2, max(t.y + 0.35, -0.96 - t.y));
  return max(min(body, merlons), -gate);
}

// Distance from p to the segment a-b.
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}

// The card icons in a unit square from -1 to 1; returns a signed distance in those units
// (negative inside).
float Icon(int shape, vec2 t) {
  float r = length(t);
  float a = atan(t.y, t.x);
  if (shape == 5) return r - mix(0.42, 0.95, pow(0.5 + 0.5 * cos(5.0 * (a - 1.5708)), 3.0));
  if (shape == 6) {
    float d = 9.0;
    for (int i = 0; i < 3; ++i) {
      float b = 1.5708 + float(i) * 2.0944;
      vec2 c = 0.5 * vec2(cos(b), sin(b));
      d = min(d, Segment(t, c * 0.4, c * 1.6) - 0.16);
    }
    return d;
  }
  if (shape == 7) {
    float w = 0.7 * sqrt(max(0.0, (0.95 - t.y) / 1.75)) * clamp((t.y + 0.85) * 2.0, 0.0, 1.0);
    return max(abs(t.x) - w, max(t.y - 0.95, -0.85 - t.y));
  }
  if (shape == 8) {
    float d = 9.0;
    for (int i = 0; i < 3; ++i) {
      float b = float(i) * 1.0472;
      vec2 c = 0.9 * vec2(cos(b), sin(b));
      d = min(d, Segment(t, -c, c) - 0.09);
    }
    return min(d, abs(r - 0.55) - 0.07);
  }
  if (shape == 9) {
    float w = 0.78 * (t.y > 0.0 ? 1.0 : 1.0 + t.y / 0.95);
    return max(abs(t.x) - w, max(t.y - 0.8, -0.95 - t.y));
  }
  if (shape == 10) {
    float shaft = max(abs(t.y) - 0.13, max(t.x - 0.3, -0.95 - t.x));
    float head = max(abs(t.y) - (0.95 - t.x) * 0.85, 0.15 - t.x);
    return min(shaft, head);
  }
  if (shape == 11) {
    return min(max(abs(t.x) - 0.26, abs(t.y) - 0.85), max(abs(t.y) - 0.26, abs(t.x) - 0.85));
  }
  if (shape == 12) {
    vec2 q = vec2(t.x * 1.25, t.y * 1.25 + 0.2);
    float k = q.x * q.x + q.y * q.y - 1.0;  // cubed by hand: pow is undefined below zero
    float f = k * k * k - q.x * q.x * q.y * q.y * q.y;
    return f < 0.0 ? -0.05 : 0.05;
  }
  if (shape == 13) {
    return min(min(Segment(t, vec2(0.35, 0.95), vec2(-0.3, 0.02)), Segment(t, vec2(-0.3, 0.02), vec2(0.3, -0.02))),
               Segment(t, vec2(0.3, -0.02), vec2(-0.35, -0.95))) - 0.14;
  }
  if (shape == 14) return min(Segment(t, vec2(-0.7, 0.0), vec2(0.6, 0.0)) - 0.38, abs(length(t - vec2(0.6, 0.0)) - 0.2) - 0.05);
  if (shape == 15) return r - (0.52 + 0.38 * pow(max(0.0, cos(4.0 * a)), 6.0));
  if (shape == 16) return min(abs(r - 0.78) - 0.08, r - 0.45);
  if (shape == 20) {
    float blade = Segment(t, vec2(-0.45, -0.45), vec2(0.62, 0.62)) - 0.11 * clamp((0.85 - (t.x + t.y) * 0.6), 0.2, 1.0);
    float guard = Segment(t, vec2(-0.68, -0.18), vec2(-0.18, -0.68)) - 0.08;
    float grip = Segment(t, vec2(-0.45, -0.45), vec2(-0.75, -0.75)) - 0.07;
    return min(min(blade, guard), min(grip, length(t - vec2(-0.82, -0.82)) - 0.11));
  }
  if (shape == 21) {
    float d = 9.0;
    for (int i = 0; i < 2; ++i) {
      float o = float(i) * 0.6 - 0.45;
      d = min(d, min(Segment(t, vec2(o - 0.25, 0.62), vec2(o + 0.3, 0.0)), Segment(t, vec2(o + 0.3, 0.0), vec2(o - 0.25, -0.62))) - 0.13);
    }
    return d;
  }
  if (shape == 22) {
    float shaft = Segment(t, vec2(0.0, 0.85), vec2(0.0, -0.1)) - 0.12;
    float head = max(abs(t.x) - (t.y + 0.72) * 0.9, max(t.y + 0.72 - 0.62, -0.72 - t.y));
    return min(min(shaft, head), Segment(t, vec2(-0.75, -0.9), vec2(0.75, -0.9)) - 0.06);
  }
  if (shape == 23) {
    float ring = abs(r - 0.76) - 0.09;
    float hands = min(Segment(t, vec2(0.0), vec2(0.0, 0.5)), Segment(t, vec2(0.0), vec2(0.38, -0.05))) - 0.07;
    return min(ring, hands);
  }
  if (shape == 24) {
    float shaft = max(abs(t.y) - 0.11, max(t.x - 0.2, -0.95 - t.x));
    float head = max(abs(t.y) - (0.62 - t.x) * 0.9, 0.05 - t.x);
    return min(min(shaft, head), max(abs(t.x - 0.82) - 0.09, abs(t.y) - 0.75));
  }
  if (shape == 25) {
    float rings = min(abs(length(t - vec2(-0.45, 0.45)) - 0.2) - 0.08, abs(length(t - vec2(0.45, -0.45)) - 0.2) - 0.08);
    return min(rings, Segment(t, vec2(0.55, 0.8), vec2(-0.55, -0.8)) - 0.08);
  }
  return -1.0;
}

void main() {
  if (u_fillMethod == 0 && v_local.x > u_fill) discard;
  if (u_fillMethod == 1 && v_local.y > u_fill) discard;
  if (u_fillMethod == 2) {
    vec2 fromCentre = v_local - 0.5;
    float turn = atan(fromCentre.x, fromCentre.y) / 6.2831853;
    if (turn < 0.0) turn += 1.0;
    if (turn > u_fill) discard;
  }
  vec4 color = u_color;
  if (u_mode == 1) color *= texture(u_texture, v_uv);
  if (u_mode == 2) color.a *= texture(u_texture, v_uv).a;

  vec2 size = u_rect.zw;
  vec2 p = v_local * size - size * 0.5;
  float side = min(size.x, size.y);
  float r = length(p);
  float coverage = 1.0;
  if (u_shape == 1) {
    // Lit from above with a darker rim, so neighbouring buttons stay apart.
    float radius = min(side * 0.25, 18.0);
    vec2 q = abs(p) - (size * 0.5 - vec2(radius));
    float inside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    coverage = Edge(inside);
    color.rgb *= (0.88 + 0.22 * v_local.y) * (1.0 - 0.4 * Edge(-inside - 2.5));
    // A thin light line just inside the top edge, as light catching a bevel.
    color.rgb += vec3(0.12) * Edge(abs(-inside - 3.5) - 0.8) * step(0.5, v_local.y);
  } else if (u_shape == 2) {
    coverage = max(Edge(abs(r - side * 0.36) - side * 0.05), Edge(r - side * 0.07));
  } else if (u_shape == 3) {
    coverage = Edge(r - side * 0.5 + 0.5);
    vec2 t = p / (side * 0.5);
    if (t.x > -0.3 && abs(t.y) < 0.45 * (0.5 - t.x) / 0.8) color.rgb = vec3(1.0);
  } else if (u_shape == 4) {
    coverage = Edge(abs(r - side * 0.44) - side * 0.05);
  } else if (u_shape == 17) {
    // A gold disc with a darker rim and a raised inner ring, readable without its colour.
    coverage = Edge(r - side * 0.5 + 0.5);
    float rim = Edge(-(r - side * 0.5) - side * 0.09);
    float ring = Edge(abs(r - side * 0.27) - side * 0.035);
    color.rgb *= mix(0.62, 1.0, rim) * (1.0 - 0.3 * ring);
  } else if (u_shape == 18) {
    coverage = Edge(Tower(p / (side * 0.5)) * side * 0.5);
  } else if (u_shape == 19) {
    float radius = min(side * 0.25, 18.0);
    coverage = Edge(abs(RoundedBox(p, size * 0.5 - vec2(1.5), radius)) - 1.5);
  } else if (u_shape == 26) {
    // A knob: a light disc with a rim and a highlight above its middle.
    coverage = Edge(r - side * 0.5 + 0.5);
    float rim = Edge(-(r - side * 0.5) - side * 0.1);
    color.rgb *= mix(0.7, 1.0, rim) * (0.92 + 0.16 * v_local.y);
  } else if (u_shape == 27) {
    float radius = min(side * 0.25, 18.0);
    float inside = RoundedBox(p, size * 0.5 - vec2(8.0), radius);
    coverage = 1.0 - smoothstep(-6.0, 8.0, inside);
  } else if (u_shape == 28) {
    float radius = min(side * 0.25, 18.0);
    float inside = RoundedBox(p, size * 0.5 - vec2(6.0), radius);
    coverage = (1.0 - smoothstep(0.0, 6.0, inside)) * smoothstep(-4.0, 0.0, inside);
  } else if (u_shape >= 5) {
    coverage = Edge(Icon(u_shape, p / (side * 0.5)) * side * 0.5);
  }
  color.a *= coverage;
  if (color.a <= 0.0) discard;
  o_color = color;
}
)";

// Bottom-left, bottom-right, top-left, top-right: the order a triangle strip needs to make two
// triangles that share the diagonal. The values double as v_local, so they have to stay between 0
// and 1.
constexpr float kCorners[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// One unit square serves every quad; the vertex shader stretches it to u_rect, so the buffer is
// filled here once and not touched again.
UiRenderer::UiRenderer() : program_("ui", kVertex, kFragment) {
  screen_ = program_.Uniform("u_screen");
  rect_ = program_.Uniform("u_rect");
  uv_ = program_.Uniform("u_uv");
  color_ = program_.Uniform("u_color");
  mode_ = program_.Uniform("u_mode");
  shape_ = program_.Uniform("u_shape");
  fillMethod_ = program_.Uniform("u_fillMethod");
  fill_ = program_.Uniform("u_fill");
  texture_ = program_.Uniform("u_texture");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Ties attribute 0 to the buffer bound just above, and the vertex array remembers it, so Begin
  // needs to bind the array alone.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // Unbound so that attribute setup elsewhere cannot change this array by accident.
  glBindVertexArray(0);
}

// Like all GL deletion this needs the context current, so the renderer has to go before its
// window's context does.
UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// To be called before the quads of a frame, and again after other drawing: the terrain pass, for
// one, turns blending off and depth testing on. The blend and depth state is set even when the
// program is not usable; the rest is skipped then.
void UiRenderer::Begin(glm::vec2 screenSize) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour is mixed by the source's alpha, while alpha itself adds up. A half-transparent quad
  // over a target alpha of 0.5 gives 0.5 + 0.5 x 0.5 = 0.75; using the colour factors for alpha as
  // well would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (!Usable()) return;
  // Has to come before the uniforms, which go to the program in use.
  program_.Use();
  glUniform2f(screen_, screenSize.x, screenSize.y);
  // The sampler reads unit 0, and the next line makes that unit active, so that Quad's
  // glBindTexture lands where the shader looks.
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  // Stays bound for all quads that follow; Quad does not bind it again.
  glBindVertexArray(vertexArray_);
}

void UiRenderer::Fill(const ScreenRect& rect, Color color, UiShape shape) {
  Quad(rect, color, Mode::Flat, shape, kNoFill, 1.0f, 0);
}

// Draws part of a shape, for bars and dials. The shape is still laid out over the full rectangle
// and the rest is discarded, so a half-full rounded bar keeps its round left end and is cut
// straight at the middle. Clockwise, an amount of 0.25 keeps the quarter from the top to the
// right.
void UiRenderer::Fill(const ScreenRect& rect, Color color, UiShape shape, FillMethod method, float amount) {
  // Nothing is drawn at zero or below, where the shader's comparison could still let a sliver on
  // the very edge through.
  if (amount <= 0.0f) return;
  // From 1 upward the cut is switched off altogether. The method's numeric value goes straight to
  // the shader, so the enum has to keep to 0 for left, 1 for bottom and 2 for clockwise.
  Quad(rect, color, Mode::Flat, shape, amount >= 1.0f ? kNoFill : static_cast<int>(method), amount, 0);
}

// The colour multiplies the texture: white shows it unchanged, and a lower alpha fades it.
void UiRenderer::Texture(const ScreenRect& rect, unsigned int texture, Color color) {
  Quad(rect, color, Mode::Texture, UiShape::Rect, kNoFill, 1.0f, texture);
}

// Takes the texture's alpha as a stencil and ignores its colours, which is how TextPainter gets
// shadows and halos from the same texture as the glyphs. A texel of alpha 0.5 in a colour of alpha
// 0.55 comes out at 0.275.
void UiRenderer::Silhouette(const ScreenRect& rect, unsigned int texture, Color color) {
  Quad(rect, color, Mode::Silhouette, UiShape::Rect, kNoFill, 1.0f, texture);
}

// All drawing ends up here, one draw call per quad. The per-quad uniforms are set afresh on each
// call, because uniforms keep their values and the last quad's shape or fill would otherwise carry
// over.
void UiRenderer::Quad(const ScreenRect& rect, Color color, Mode mode, UiShape shape, int fillMethod, float amount,
                      unsigned int texture) {
  const glm::vec2 size = rect.Size();
  // Empty or inverted rectangles and invisible colours are dropped here, which also spares the
  // shader a division by a zero side.
  if (!Usable() || size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) return;
  // The size shapes the picture as well as placing it. A rounded corner takes a quarter of the
  // shorter side, at most 18 pixels: 10 on a button 40 high, 18 on one 100 high.
  glUniform4f(rect_, rect.min.x, rect.min.y, size.x, size.y);
  // The bottom-left corner gets v = 1 and the top-right v = 0, which turns the picture upright.
  glUniform4f(uv_, 0.0f, 1.0f, 1.0f, 0.0f);  // texture rows run top-down
  glUniform4f(color_, color.r, color.g, color.b, color.a);
  glUniform1i(mode_, static_cast<int>(mode));
  // The enum's values have to equal the numbers tested in the shader. The shader checks the
  // special shapes above 5 first and sends the remaining ones to Icon, so a new shape needs a
  // branch in one of the two places. Coverage is 0.5 right on a shape's border, 1 half a pixel
  // inside and 0 half a pixel outside.
  glUniform1i(shape_, static_cast<int>(shape));
  glUniform1i(fillMethod_, fillMethod);
  glUniform1f(fill_, amount);
  // Flat fills pass 0, which unbinds the last texture; their mode does not use a sample.
  glBindTexture(GL_TEXTURE_2D, texture);
  // Four corners as a strip, in the order of kCorners.
  GlDraw::Arrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace ck
