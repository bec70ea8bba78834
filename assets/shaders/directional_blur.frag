// Streaks the picture away from a centre, which stays sharp. _Progress is the streaks' length in pixels, which they
// reach an inch from the centre.
uniform float _Progress;
uniform float _ScreenDensity;
uniform vec4 _Center;

const int Samples = 24;

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 inwards = (_Center.xy - uv) * size;
  vec2 streak = inwards / size * min(_Progress / max(length(inwards), _ScreenDensity), 1.0);
  vec4 sum = vec4(0.0);
  for (int index = 0; index < Samples; ++index) sum += texture(_MainTex, uv + streak * float(index) / float(Samples));
  result = sum / float(Samples);
}
