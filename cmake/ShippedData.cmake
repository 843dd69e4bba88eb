# The shipped-data folder the game reads, assembled in the build tree as ${CMAKE_BINARY_DIR}/content:
# a copy of every file of the source tree's content/ (its README aside) and, in its Resources/, the
# sounds the synthesis tool makes. The executable sits beside it, so the game finds it without an
# option (Folders::defaultDataDir); an Android build packs this folder into the app's assets.
set(RAILGUARD_SHIPPED_DATA_DIR "${CMAKE_BINARY_DIR}/content")

# A cross build (Android) cannot run the tool it compiles for the device: point this at a
# railguard_synth built for the build machine. A cross build with an emulator (tools/cross-arm64,
# under qemu) runs its own tool through it instead, so its tests compare the shipped clips with
# what the tool they test makes: the recipes' float arithmetic does not give the same bytes on
# every processor.
set(RAILGUARD_HOST_SYNTH "" CACHE FILEPATH "railguard_synth built for the build machine, for cross builds")

file(GLOB_RECURSE shipped_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/content"
     "${CMAKE_SOURCE_DIR}/content/*")
list(REMOVE_ITEM shipped_files README.md)
set(shipped_outputs)
foreach(file IN LISTS shipped_files)
  set(copy "${RAILGUARD_SHIPPED_DATA_DIR}/${file}")
  add_custom_command(OUTPUT "${copy}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/content/${file}" "${copy}"
      DEPENDS "${CMAKE_SOURCE_DIR}/content/${file}"
      COMMENT "Shipping content/${file}" VERBATIM)
  list(APPEND shipped_outputs "${copy}")
endforeach()

# The game's two faces ship in content/fonts/ (the game reads them from there alone, on every
# platform), copied from Debian's fonts-dejavu-core rather than kept in the repository.
set(RAILGUARD_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf (Debian: fonts-dejavu-core)")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${RAILGUARD_DEJAVU_DIR}/${face}")
    message(FATAL_ERROR "${face} is not in ${RAILGUARD_DEJAVU_DIR}: install fonts-dejavu-core or set RAILGUARD_DEJAVU_DIR")
  endif()
  set(copy "${RAILGUARD_SHIPPED_DATA_DIR}/fonts/${face}")
  add_custom_command(OUTPUT "${copy}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${RAILGUARD_DEJAVU_DIR}/${face}" "${copy}"
      DEPENDS "${RAILGUARD_DEJAVU_DIR}/${face}"
      COMMENT "Shipping fonts/${face}" VERBATIM)
  list(APPEND shipped_outputs "${copy}")
endforeach()

if(RAILGUARD_HOST_SYNTH)
  set(synth "${RAILGUARD_HOST_SYNTH}")
elseif(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "Cross build: set RAILGUARD_HOST_SYNTH to a railguard_synth built for this machine")
else()
  set(synth railguard_synth)  # a target: CMake starts it through the emulator when there is one
endif()
set(sounds_stamp "${CMAKE_BINARY_DIR}/sounds.stamp")
add_custom_command(OUTPUT "${sounds_stamp}"
    COMMAND ${synth} --out "${RAILGUARD_SHIPPED_DATA_DIR}/Resources" --quiet
    COMMAND ${CMAKE_COMMAND} -E touch "${sounds_stamp}"
    DEPENDS ${synth}
    COMMENT "Synthesising the game's sounds" VERBATIM)
list(APPEND shipped_outputs "${sounds_stamp}")

add_custom_target(shipped_data ALL DEPENDS ${shipped_outputs})
add_dependencies(railguard shipped_data)
