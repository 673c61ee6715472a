# Installation (cmake --install <build> --prefix P), included after every layer so the
# executables exist:
#   P/bin/tovrin, P/bin/tovrin-tool (and P/bin/tovrin-server when it is built)
#   P/share/tovrin/...                         the assets the game reads at run time
#   P/share/applications/tovrin.desktop        the desktop menu entry
#   P/share/icons/hicolor/128x128/apps/tovrin.png
# The game looks for its assets relative to its own executable (engine/storage/DataPaths.cpp),
# so the installed tree may be moved as a whole.
include(GNUInstallDirs)

set(TOVRIN_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/tovrin)
file(RELATIVE_PATH tovrin_assets_from_executable
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TOVRIN_INSTALL_ASSETS_DIR})
target_compile_definitions(tovrin_options INTERFACE
    TOVRIN_ASSETS_FROM_EXECUTABLE="${tovrin_assets_from_executable}")

foreach(program tovrin tovrin-tool tovrin-server)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The flight tables are left out: the build compiles them into the game
# (cmake/FlightTables.cmake), nothing reads them at run time.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TOVRIN_INSTALL_ASSETS_DIR}
        PATTERN flight EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/tovrin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tovrin.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
