# Compiler choice. GCC before 13 destroys some temporaries inside a co_await expression twice
# (heap corruption at run time), and GCC 12 is the default compiler of Debian 12, so:
# - included before project(): a configure that names no compiler (no CMAKE_C_COMPILER or
#   CMAKE_CXX_COMPILER, no CC or CXX, no toolchain file) takes clang and clang++ when both are
#   installed;
# - tovrin_refuse_old_gcc(), called right after project(), stops a configure with GCC older
#   than 13 before anything else is done.

function(tovrin_prefer_clang)
  if(DEFINED CMAKE_TOOLCHAIN_FILE OR DEFINED CMAKE_C_COMPILER OR DEFINED CMAKE_CXX_COMPILER
     OR DEFINED ENV{CC} OR DEFINED ENV{CXX})
    return()
  endif()
  find_program(TOVRIN_CLANG clang)
  find_program(TOVRIN_CLANGXX clang++)
  if(TOVRIN_CLANG AND TOVRIN_CLANGXX)
    message(STATUS "No compiler named: using ${TOVRIN_CLANGXX}")
    set(CMAKE_C_COMPILER ${TOVRIN_CLANG} CACHE FILEPATH "C compiler")
    set(CMAKE_CXX_COMPILER ${TOVRIN_CLANGXX} CACHE FILEPATH "C++ compiler")
  endif()
endfunction()

function(tovrin_refuse_old_gcc)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # The leading space keeps CMake from wrapping the message: it stays one line.
    message(FATAL_ERROR
        " GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: install clang (scripts/setup) "
        "and configure a new build folder without CC/CXX, or pass -DCMAKE_CXX_COMPILER=clang++ "
        "(or a GCC 13 or newer)")
  endif()
endfunction()

tovrin_prefer_clang()
