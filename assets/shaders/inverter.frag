// Turns the colours into their opposites within a circle, which covers the screen at a progress of 1.
uniform float _Progress;
uniform float _screenW;
uniform float _screenH;
uniform float _centerX;
uniform float _centerY;

void main() {
  vec2 size = vec2(_screenW, _screenH);
  vec2 center = vec2(_centerX, _centerY);
  float radius = _Progress * (length(max(center, 1.0 - center) * size) + 1.0);
  float inside = clamp(radius - length((uv - center) * size), 0.0, 1.0);
  vec4 color = texture(_MainTex, uv);
  result = vec4(mix(color.rgb, color.a - color.rgb, inside), color.a);
}
