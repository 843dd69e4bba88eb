# railguard_module(NAME [SOURCES files...] [DEPS targets...]): a static library of every .cpp in
# the calling folder, or of the SOURCES named, for a folder whose classes form two layers.
# Headers are included from the repository root: #include "engine/core/GameObject.h".
function(railguard_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  railguard_warnings(${name})
endfunction()

# How many times longer a test may take than on the build machine itself. Under an emulator (the
# arm64 build runs under qemu-user) everything runs several times slower, so the ctest timeouts and
# the tests' waits for a game process (RAILGUARD_TEST_TIME_SCALE) are scaled here, in one place.
# A busy machine may need more: -DRAILGUARD_TEST_TIME_SCALE=N.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(default_time_scale 8)
else()
  set(default_time_scale 1)
endif()
set(RAILGUARD_TEST_TIME_SCALE ${default_time_scale} CACHE STRING
    "How many times longer tests may take than natively (8 under an emulator, else 1)")
if(NOT RAILGUARD_TEST_TIME_SCALE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "RAILGUARD_TEST_TIME_SCALE must be a whole number from 1, got '${RAILGUARD_TEST_TIME_SCALE}'")
endif()

# railguard_test(NAME [DEPS targets...]): one GoogleTest program of every .cpp in the calling folder.
function(railguard_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
      RAILGUARD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RAILGUARD_BINARY_DIR="${CMAKE_BINARY_DIR}"
      RAILGUARD_TEST_TIME_SCALE=${RAILGUARD_TEST_TIME_SCALE})
  railguard_warnings(${name})
  include(GoogleTest)
  math(EXPR discovery "60 * ${RAILGUARD_TEST_TIME_SCALE}")
  math(EXPR timeout "240 * ${RAILGUARD_TEST_TIME_SCALE}")
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT ${discovery} PROPERTIES TIMEOUT ${timeout})
endfunction()

function(railguard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${RAILGUARD_WERROR}>:-Werror>)
  # GCC 12 at -O3 reports -Wrestrict on plain std::string assignments and concatenations inside
  # libstdc++ (GCC bug 105651); the warning says nothing about our code there.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(RAILGUARD_SANITIZE OR RAILGUARD_FUZZ)
    # Undefined behaviour stops the program like a memory fault does, so a test cannot pass over it.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(RAILGUARD_FUZZ)
    # Coverage for the fuzzer in every module; only the fuzz programs link libFuzzer itself.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
