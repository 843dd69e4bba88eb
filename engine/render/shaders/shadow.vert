#version 300 es
// The shadow map's pass: only where each caster's corners fall as the sun sees them.
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 aModel;
uniform mat4 uSunViewProj;
void main() {
    gl_Position = uSunViewProj * aModel * vec4(aPos, 1.0);
}
