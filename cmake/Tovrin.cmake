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

# Layers point one way: the library tovrin_<layer> may link only the tovrin_ libraries of the
# layers before its own in TOVRIN_LAYERS (CMakeLists.txt), so the libraries cannot form a
# cycle. A link to a later layer, to itself, or to a tovrin_ library that is no layer stops
# the configure.
function(tovrin_check_layer_link name dep)
  if(dep STREQUAL "tovrin_options" OR NOT dep MATCHES "^tovrin_([A-Za-z0-9_]+)$")
    return()
  endif()
  set(dep_layer ${CMAKE_MATCH_1})
  string(REGEX REPLACE "^tovrin_" "" layer "${name}")
  list(FIND TOVRIN_LAYERS "${layer}" at)
  list(FIND TOVRIN_LAYERS "${dep_layer}" dep_at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: '${layer}' is not a layer of TOVRIN_LAYERS (${TOVRIN_LAYERS}).")
  endif()
  if(dep_at EQUAL -1 OR NOT dep_at LESS at)
    list(JOIN TOVRIN_LAYERS " " order)
    message(FATAL_ERROR
        "${name} links ${dep}, but '${dep_layer}' does not come before '${layer}' in "
        "TOVRIN_LAYERS (${order}). A library may link only the layers before it: move the "
        "code it needs down a layer, or call it through an interface the later layer "
        "implements.")
  endif()
endfunction()

# Checks every link of every layer library, however it was made (tovrin_library's DEPS or a
# target_link_libraries anywhere). Called once all layers are declared.
function(tovrin_check_layers)
  foreach(layer IN LISTS TOVRIN_LAYERS)
    set(target tovrin_${layer})
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS links interface_links)
      # A private link shows in the interface as $<LINK_ONLY:dep>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" dep "${dep}")
      tovrin_check_layer_link(${target} "${dep}")
    endforeach()
  endforeach()
endfunction()

# tovrin_library(<name> [DEPS targets...])
# Builds every .cpp below the calling folder (recursively) into a static library. <name> is
# tovrin_<layer>; DEPS may name only tovrin_ libraries of earlier layers (and any others).
function(tovrin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  foreach(dep IN LISTS ARG_DEPS)
    tovrin_check_layer_link(${name} ${dep})
  endforeach()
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
