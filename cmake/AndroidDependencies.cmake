# The Android build: the NDK has no packages to find, so every library is built here from its
# source folder, for the ABI the NDK's toolchain file is building. tools/android-build passes the
# folders; each is a cache variable, RAILGUARD_SOURCE_<NAME>, defaulting to a folder of that name
# under RAILGUARD_ANDROID_SOURCES.
#
# The SDL libraries are shared, as SDL's Java activity loads them by name before our own `main`
# (android/app/src/main/java/.../RailguardActivity.java lists them); everything else is static and
# ends up inside libmain.so. Tests and benchmarks are not built for the device.
set(RAILGUARD_ANDROID_SOURCES "" CACHE PATH "Folder holding the source folders of the libraries")
set(RAILGUARD_ANDROID_LIBRARIES SDL2 SDL2_ttf SDL2_mixer ogg vorbis fmt spdlog pugixml glm CLI11 bullet3
    recastnavigation stb)
set(missing_sources)
foreach(library IN LISTS RAILGUARD_ANDROID_LIBRARIES)
  set(RAILGUARD_SOURCE_${library} "${RAILGUARD_ANDROID_SOURCES}/${library}"
      CACHE PATH "Source folder of ${library} for the Android build")
  if(NOT IS_DIRECTORY "${RAILGUARD_SOURCE_${library}}")
    list(APPEND missing_sources "${library} (RAILGUARD_SOURCE_${library}=${RAILGUARD_SOURCE_${library}})")
  endif()
endforeach()
if(missing_sources)
  list(JOIN missing_sources "\n  " missing_text)
  message(FATAL_ERROR "The Android build needs these libraries' source folders:\n  ${missing_text}")
endif()

set(RAILGUARD_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(RAILGUARD_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(RAILGUARD_GL "GLES3" CACHE STRING "" FORCE)

# add_railguard_library(NAME SHARED|STATIC [VAR VALUE]...): the library's own CMake build, with its
# options set first; nothing of it is built unless the game links it.
function(add_railguard_library name kind)
  if(kind STREQUAL "SHARED")
    set(BUILD_SHARED_LIBS ON)
  else()
    set(BUILD_SHARED_LIBS OFF)
  endif()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  while(ARGN)
    list(POP_FRONT ARGN var value)
    set(${var} ${value})
  endwhile()
  add_subdirectory("${RAILGUARD_SOURCE_${name}}" "${CMAKE_BINARY_DIR}/third_party/${name}" EXCLUDE_FROM_ALL)
endfunction()

add_railguard_library(SDL2 SHARED SDL_SHARED ON SDL_STATIC OFF SDL_TEST OFF)
# SDL_mixer decodes the game's Ogg clips with the stb_vorbis it carries; our own clip reader
# (engine/audio) uses libvorbisfile below.
add_railguard_library(SDL2_ttf SHARED SDL2TTF_VENDORED ON SDL2TTF_SAMPLES OFF SDL2TTF_INSTALL OFF)
add_railguard_library(SDL2_mixer SHARED SDL2MIXER_VENDORED ON SDL2MIXER_SAMPLES OFF SDL2MIXER_INSTALL OFF
    SDL2MIXER_VORBIS STB SDL2MIXER_OPUS OFF SDL2MIXER_FLAC OFF SDL2MIXER_MOD OFF SDL2MIXER_MP3 OFF
    SDL2MIXER_MIDI OFF SDL2MIXER_WAVPACK OFF)
add_railguard_library(ogg STATIC BUILD_TESTING OFF INSTALL_DOCS OFF)
add_railguard_library(vorbis STATIC BUILD_TESTING OFF)
add_railguard_library(fmt STATIC FMT_INSTALL OFF FMT_TEST OFF FMT_DOC OFF)
add_railguard_library(spdlog STATIC SPDLOG_FMT_EXTERNAL ON SPDLOG_BUILD_EXAMPLE OFF SPDLOG_INSTALL OFF)
add_railguard_library(pugixml STATIC PUGIXML_BUILD_TESTS OFF PUGIXML_INSTALL OFF)
add_railguard_library(glm STATIC GLM_TEST_ENABLE OFF)
add_railguard_library(CLI11 STATIC CLI11_BUILD_TESTS OFF CLI11_BUILD_EXAMPLES OFF CLI11_BUILD_DOCS OFF)
add_railguard_library(bullet3 STATIC BUILD_BULLET2_DEMOS OFF BUILD_CPU_DEMOS OFF BUILD_OPENGL3_DEMOS OFF
    BUILD_EXTRAS OFF BUILD_UNIT_TESTS OFF BUILD_BULLET3 OFF BUILD_PYBULLET OFF INSTALL_LIBS OFF
    USE_GRAPHICAL_BENCHMARK OFF)
add_railguard_library(recastnavigation STATIC RECASTNAVIGATION_DEMO OFF RECASTNAVIGATION_TESTS OFF
    RECASTNAVIGATION_EXAMPLES OFF)

# The libraries whose builds export no namespaced name, or an older one, get ours.
railguard_dependency(SDL2_ttf::SDL2_ttf SDL2_ttf)
railguard_dependency(SDL2_mixer::SDL2_mixer SDL2_mixer)
railguard_dependency(Vorbis::vorbisfile vorbisfile)
railguard_dependency(Vorbis::vorbisenc vorbisenc)
railguard_dependency(pugixml::pugixml pugixml)
railguard_dependency(glm::glm glm)
railguard_dependency(Bullet::Collision BulletCollision LinearMath)
target_include_directories(Bullet::Collision SYSTEM INTERFACE "${RAILGUARD_SOURCE_bullet3}/src")
railguard_dependency(Recast::Navigation DetourCrowd Detour Recast)
# The renderer includes <stb/stb_image_write.h>, as Debian lays the header out.
file(COPY "${RAILGUARD_SOURCE_stb}/stb_image_write.h" DESTINATION "${CMAKE_BINARY_DIR}/third_party/include/stb")
include_directories(SYSTEM "${CMAKE_BINARY_DIR}/third_party/include")

# Android's libGLESv3 exports every OpenGL ES 3.0 function: nothing to load at run time.
find_library(GLESV3_LIBRARY GLESv3 REQUIRED)
find_library(EGL_LIBRARY EGL REQUIRED)
add_library(railguard_gl INTERFACE)
target_link_libraries(railguard_gl INTERFACE "${GLESV3_LIBRARY}" "${EGL_LIBRARY}")
target_compile_definitions(railguard_gl INTERFACE RAILGUARD_GL_GLES3=1)

# The log also goes to logcat, where `adb logcat` shows it (engine/core/Log.cpp).
find_library(ANDROID_LOG_LIBRARY log REQUIRED)
