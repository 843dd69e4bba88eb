#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// Per instance: where the copy stands, how its normals turn, and its material, so every copy
// of a mesh goes out in one draw whatever its tint.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aTint;
layout(location = 11) in vec4 aEmissive;  // rgb added after lighting; a = 1 skips the lights
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
flat out vec4 vEmissive;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor * aTint;
    vEmissive = aEmissive;
    gl_Position = uViewProj * world;
}
