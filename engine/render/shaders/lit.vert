#version 300 es
// Corners are shared between the triangles that meet at them, so they carry no normal: lit.frag
// finds each triangle's own from its plane.
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
// Per instance: where the copy stands and its material, so every copy of a mesh goes out in one
// draw whatever its tint.
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aEmissive;  // rgb added after lighting; a = 1 skips the lights
out vec3 vWorld;
out vec4 vColor;
flat out vec4 vEmissive;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vColor = aColor * aTint;
    vEmissive = aEmissive;
    gl_Position = uViewProj * world;
}
