#version 300 es
// Depth only: the map has no colour to write.
void main() {}
