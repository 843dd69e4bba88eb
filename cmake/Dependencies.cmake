# Every outside library reaches the modules under one name, whichever way it was found: the
# names the libraries' own CMake builds export (SDL2::SDL2, SDL2_ttf::SDL2_ttf, Vorbis::vorbisfile,
# pugixml::pugixml, ...), plus Bullet::Collision, Recast::Navigation and railguard_gl. The desktop
# finds Debian's packages; Android builds each library from its source folder for the ABI at hand.

# railguard_dependency(NAME TARGETS...): NAME stands for the targets, for the modules to link.
function(railguard_dependency name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

if(ANDROID)
  include(AndroidDependencies)
else()
  include(DebianDependencies)
endif()
