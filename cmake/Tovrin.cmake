# Shared build rules: warnings as errors, sanitizers, and one-call helpers for the
# per-folder libraries, test executables and benchmarks.

add_library(tovrin_options INTERFACE)
target_compile_options(tovrin_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_include_directories(tovrin_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(tovrin_options INTERFACE
    TOVRIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TOVRIN_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
    TOVRIN_VERSION="${PROJECT_VERSION}"
    $<$<CONFIG:Debug>:TOVRIN_DEBUG_BUILD=1>)
if(TOVRIN_SANITIZE)
  # -fsanitize=function is left out: clang 14 cannot emit its checks for coroutine frames
  # ("Cannot represent a difference across sections").
  target_compile_options(tovrin_options INTERFACE
      -fsanitize=address,undefined -fno-sanitize=function -fno-omit-frame-pointer
      -fno-sanitize-recover=all)
  target_link_options(tovrin_options INTERFACE -fsanitize=address,undefined)
endif()

if(TOVRIN_FUZZ)
  # Instrument every library, not only the fuzz entry points, so libFuzzer sees coverage of
  # the code under test and the sanitizers check it.
  target_compile_options(tovrin_options INTERFACE
      -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(tovrin_options INTERFACE -fsanitize=address,undefined)
endif()

# tovrin_library(<name> [DEPS targets...])
# Builds every .cpp below the calling folder (recursively) into a static library.
function(tovrin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tovrin_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tovrin_options ${ARG_DEPS})
  endif()
endfunction()

# tovrin_tests(<name> [LIBS targets...])
# One GoogleTest executable from every .cpp below the calling tests/ folder.
function(tovrin_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tovrin_options ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TOVRIN_TEST=1")
endfunction()
