// Eats the picture away into a colour, first where the mask is dark. Without a mask it fades evenly.
uniform float _Progress;
uniform float _Gradient;
uniform vec4 _Offset;
uniform vec4 _Scale;
uniform sampler2D _Mask;
uniform vec4 _DissolveColor;

void main() {
  // Mirrored, any mask tiles without a seam.
  vec2 place = 1.0 - abs(mod(uv * _Scale.xy + _Offset.xy, 2.0) - 1.0);
  float edge = max(_Gradient, 0.001);
  float gone = clamp((_Progress * (1.0 + edge) - texture(_Mask, place).r) / edge, 0.0, 1.0);
  result = mix(texture(_MainTex, uv), vec4(_DissolveColor.rgb, 1.0), gone * _DissolveColor.a);
}
