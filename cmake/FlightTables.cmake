# The built-in Flight reply: a small generator, built from the standard-library-only table
# sources of remote/, turns assets/flight/*.tsv into the reply file and a C++ source carrying
# the same text, compiled into tovrin_remote (BuiltInFlightReply()). A table the reply format
# cannot carry fails the build with its file, line and column.
#
# Outputs (build tree): generated/flight/flight.txt, generated/flight/BuiltInFlight.cpp.

add_executable(tovrin_flight_build_tool
    ${CMAKE_SOURCE_DIR}/remote/build-tool/FlightBuildTool.cpp
    ${CMAKE_SOURCE_DIR}/remote/FlightTableBuilder.cpp
    ${CMAKE_SOURCE_DIR}/remote/FlightReplyWriter.cpp
    ${CMAKE_SOURCE_DIR}/remote/FlightRowText.cpp)
target_link_libraries(tovrin_flight_build_tool PRIVATE tovrin_options)

set(TOVRIN_FLIGHT_TABLE_DIR ${CMAKE_SOURCE_DIR}/assets/flight)
set(TOVRIN_BUILTIN_FLIGHT_REPLY ${CMAKE_BINARY_DIR}/generated/flight/flight.txt)
set(TOVRIN_BUILTIN_FLIGHT_SOURCE ${CMAKE_BINARY_DIR}/generated/flight/BuiltInFlight.cpp)
file(GLOB tovrin_flight_tables CONFIGURE_DEPENDS ${TOVRIN_FLIGHT_TABLE_DIR}/*.tsv)

add_custom_command(
    OUTPUT ${TOVRIN_BUILTIN_FLIGHT_REPLY} ${TOVRIN_BUILTIN_FLIGHT_SOURCE}
    COMMAND tovrin_flight_build_tool ${TOVRIN_FLIGHT_TABLE_DIR}
            ${TOVRIN_BUILTIN_FLIGHT_REPLY} ${TOVRIN_BUILTIN_FLIGHT_SOURCE}
    DEPENDS tovrin_flight_build_tool ${tovrin_flight_tables}
    COMMENT "Building the built-in Flight reply from assets/flight"
    VERBATIM)
add_custom_target(tovrin_builtin_flight DEPENDS ${TOVRIN_BUILTIN_FLIGHT_REPLY})
target_sources(tovrin_remote PRIVATE ${TOVRIN_BUILTIN_FLIGHT_SOURCE})
