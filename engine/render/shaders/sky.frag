#version 300 es
// The sky is drawn behind everything from the view ray of each pixel, so it stays put while the
// camera pans instead of sliding with the screen.
in vec2 vNdc;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = pow(clamp(ray.y, 0.0, 1.0), 0.55);
    fragColor = vec4(mix(uSkyHorizon.rgb, uSkyTop.rgb, t), 1.0);
}
