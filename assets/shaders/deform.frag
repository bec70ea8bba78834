// Warps the picture by a texture: red pushes sideways and green upwards, away from middle grey. The push dies away
// towards the border, so that nothing is fetched from beyond it.
uniform float _Progress;
uniform float _Force;
uniform float _Gradient;
uniform vec4 _Offset;
uniform vec4 _Scale;
uniform sampler2D _DeformTexture;

void main() {
  // Mirrored, any texture tiles without a seam.
  vec2 place = 1.0 - abs(mod(uv * _Scale.xy + _Offset.xy, 2.0) - 1.0);
  vec2 push = texture(_DeformTexture, place).rg * 2.0 - 1.0;
  vec2 room = smoothstep(0.0, max(_Gradient, 0.001), 1.0 - abs(uv * 2.0 - 1.0));
  result = texture(_MainTex, uv - push * room * _Force * _Progress);
}
