#version 300 es
// The suns and the ambient as on the scene (light.glsl), with no fog: the sky is never faded into the
// horizon colour.
in vec3 vOffset;
in vec4 vColor;
flat in vec4 vEmissive;
out vec4 fragColor;
// The sky is out of the shadow map's reach.
float firstSunReach(vec3 n) {
    return 1.0;
}
void main() {
    vec3 color = vColor.rgb;
    if (vEmissive.a < 0.5) color *= sceneLight(faceNormal(vOffset));
    color += vEmissive.rgb;
    fragColor = vec4(color, vColor.a);
}
