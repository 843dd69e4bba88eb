// GlApi: the OpenGL ES 3.0 API, included here and nowhere else, from the source the build chose.
#pragma once

// RAILGUARD_GL (cmake/Dependencies.cmake) picks it: libepoxy's loader on desktop drivers, whose
// libraries export OpenGL ES functions only through the loader; or the plain OpenGL ES 3.0
// headers with libGLESv2 linked directly, as on Android. Code written against this header may use
// OpenGL ES 3.0 and nothing else: the GLES3 build refuses anything beyond it.
#if defined(RAILGUARD_GL_GLES3)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
