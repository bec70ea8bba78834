// A ring that bends the picture like a lens. It grows out of _Origin, and has just passed the farthest corner at a
// progress of 1. Lengths are shares of the screen's height.
uniform float _Progress;
uniform float _Width;
uniform float _Force;
uniform vec4 _Origin;

const float Pi = 3.14159265;

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 shape = size / size.y;
  vec2 outwards = (uv - _Origin.xy) * shape;
  float width = max(_Width, 0.001);
  float front = _Progress * (length(max(_Origin.xy, 1.0 - _Origin.xy) * shape) + width);

  float depth = clamp((front - length(outwards)) / width, 0.0, 1.0);
  float swell = sin(depth * Pi);
  vec2 direction = outwards / max(length(outwards), 0.001);
  result = texture(_MainTex, uv - direction / shape * swell * swell * _Force * (1.0 - _Progress));
}
