# The program's icon is drawn at build time by a program of our own, run on
# the build machine (also when cross-compiling), so the artwork lives in the
# repository as source. Whoever includes this depends on the file
# ${KORVANE_ICON_PAINTER}; the rule that makes it belongs to the including
# directory.
find_program(KORVANE_NATIVE_CXX NAMES c++ g++ REQUIRED)
set(KORVANE_ICON_PAINTER ${CMAKE_CURRENT_BINARY_DIR}/korvane_icon_painter)
set(icon_painter_source ${PROJECT_SOURCE_DIR}/host/resources/icon/korvane_icon_painter.cpp)
add_custom_command(OUTPUT ${KORVANE_ICON_PAINTER}
  COMMAND ${KORVANE_NATIVE_CXX} -std=c++20 -O2 -o ${KORVANE_ICON_PAINTER} ${icon_painter_source} -lz
  DEPENDS ${icon_painter_source}
  COMMENT "Building the icon painter for the build machine")
