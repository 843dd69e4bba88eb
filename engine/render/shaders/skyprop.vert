#version 300 es
// A mesh in the sky: its model matrix places it relative to the eye, and uSkyViewProj turns the
// view without moving it, so the sky goes with the camera. Depth is pinned inside the clip range:
// sky meshes lie beyond the far plane and must not be cut off by it.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aEmissive;  // rgb added after lighting; a = 1 skips the lights
uniform mat4 uSkyViewProj;
out vec3 vOffset;
out vec4 vColor;
flat out vec4 vEmissive;
void main() {
    vec4 offset = aModel * vec4(aPos, 1.0);
    vOffset = offset.xyz;
    vColor = aColor * aTint;
    vEmissive = aEmissive;
    vec4 clip = uSkyViewProj * offset;
    clip.z = 0.5 * clip.w;
    gl_Position = clip;
}
