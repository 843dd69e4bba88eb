# The desktop build: every outside library comes from Debian's packages (tools/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
railguard_dependency(SDL2_ttf::SDL2_ttf PkgConfig::SDL2_ttf)
railguard_dependency(SDL2_mixer::SDL2_mixer PkgConfig::SDL2_mixer)
# Reads an Ogg clip's length without a sound device (the simulated audio backend needs it).
pkg_check_modules(vorbisfile REQUIRED IMPORTED_TARGET vorbisfile)
railguard_dependency(Vorbis::vorbisfile PkgConfig::vorbisfile)
# Encodes the music the sound tool makes (and the audio tests' own small clips).
pkg_check_modules(vorbisenc REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
railguard_dependency(Vorbis::vorbisenc PkgConfig::vorbisenc)
# The OpenGL ES 3.0 API comes in through one target, railguard_gl, and one header,
# engine/render/GlApi.h. EPOXY (the default) loads the functions at run time, as desktop drivers
# need; GLES3 includes <GLES3/gl3.h> and links libGLESv2 itself, as on Android, and shows that the
# renderer asks for nothing beyond OpenGL ES 3.0.
set(RAILGUARD_GL "EPOXY" CACHE STRING "Where the OpenGL ES 3.0 API comes from: EPOXY or GLES3")
set_property(CACHE RAILGUARD_GL PROPERTY STRINGS EPOXY GLES3)
add_library(railguard_gl INTERFACE)
if(RAILGUARD_GL STREQUAL "GLES3")
  pkg_check_modules(glesv2 REQUIRED IMPORTED_TARGET glesv2)
  target_link_libraries(railguard_gl INTERFACE PkgConfig::glesv2)
  target_compile_definitions(railguard_gl INTERFACE RAILGUARD_GL_GLES3=1)
elseif(RAILGUARD_GL STREQUAL "EPOXY")
  pkg_check_modules(epoxy REQUIRED IMPORTED_TARGET epoxy)
  target_link_libraries(railguard_gl INTERFACE PkgConfig::epoxy)
else()
  message(FATAL_ERROR "RAILGUARD_GL must be EPOXY or GLES3, not '${RAILGUARD_GL}'")
endif()
find_package(glm REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)

# Bullet's collision world only (shapes, broadphase, narrowphase, queries): we run no dynamics.
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(BULLET_MATH_LIBRARY LinearMath REQUIRED)
add_library(Bullet::Collision INTERFACE IMPORTED)
target_include_directories(Bullet::Collision SYSTEM INTERFACE "${BULLET_INCLUDE_DIR}")
target_link_libraries(Bullet::Collision INTERFACE "${BULLET_COLLISION_LIBRARY}" "${BULLET_MATH_LIBRARY}")

# Recast bakes navigation meshes, Detour queries them, DetourCrowd steers the agents.
# Debian ships neither a CMake package nor a pkg-config file for them.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(Recast::Navigation INTERFACE IMPORTED)
target_include_directories(Recast::Navigation SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(Recast::Navigation INTERFACE
    "${DETOUR_CROWD_LIBRARY}" "${DETOUR_LIBRARY}" "${RECAST_LIBRARY}")
if(RAILGUARD_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(RAILGUARD_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # libplist is only a yardstick for our property-list reader in bench_plist_load; optional.
  pkg_check_modules(libplist IMPORTED_TARGET libplist-2.0)
endif()
