# The licences folder of the Windows program, made at configure time in
# ${KORVANE_LICENSES_DIR}: the program's own notice and the licence texts of
# what the folder ships beside it (Qt, the GCC and MinGW-w64 runtime libraries,
# the icon font), taken from the Debian packages of the build machine.

set(KORVANE_LICENSES_DIR ${PROJECT_BINARY_DIR}/licenses)
set(common_licenses /usr/share/common-licenses)

# The Debian version of the Qt source that the Qt for MinGW-w64 was built from
# (scripts/build-qt-mingw-sdk.sh fetches it with apt-get source, the same
# version as the build machine's Qt).
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
  OUTPUT_VARIABLE installed_qt_version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(KORVANE_QT_SOURCE_VERSION "${installed_qt_version}"
  CACHE STRING "Debian version of the qt6-base source the shipped Qt was built from")
if(NOT KORVANE_QT_SOURCE_VERSION)
  message(FATAL_ERROR "Set KORVANE_QT_SOURCE_VERSION (the qt6-base source version of the shipped Qt)")
endif()
set(KORVANE_QT_VERSION ${Qt6_VERSION})

# The exception is one section of the GCC runtime's Debian copyright file.
set(gcc_copyright /usr/share/doc/gcc-mingw-w64-base/copyright)
file(READ ${gcc_copyright} gcc_copyright_text)
string(FIND "${gcc_copyright_text}" "GCC RUNTIME LIBRARY EXCEPTION" exception_start)
string(FIND "${gcc_copyright_text}" "requirements of the license of GCC." exception_end)
if(exception_start LESS 0 OR exception_end LESS exception_start)
  message(FATAL_ERROR "No GCC Runtime Library Exception in ${gcc_copyright} (Debian: gcc-mingw-w64-base)")
endif()
math(EXPR exception_length "${exception_end} - ${exception_start} + 35")
string(SUBSTRING "${gcc_copyright_text}" ${exception_start} ${exception_length} exception_text)

set(sources
  ${common_licenses}/LGPL-3 ${common_licenses}/GPL-3 ${common_licenses}/Apache-2.0
  /usr/share/doc/libqt6core6/copyright /usr/share/doc/mingw-w64-common/copyright)
foreach(source IN LISTS sources)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Licence text ${source} is missing")
  endif()
endforeach()

file(REMOVE_RECURSE ${KORVANE_LICENSES_DIR})
configure_file(${PROJECT_SOURCE_DIR}/host/licenses/Korvane.txt ${KORVANE_LICENSES_DIR}/Korvane.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/host/licenses/Qt.txt.in ${KORVANE_LICENSES_DIR}/Qt.txt @ONLY)
configure_file(${common_licenses}/LGPL-3 ${KORVANE_LICENSES_DIR}/LGPL-3.txt COPYONLY)
configure_file(${common_licenses}/GPL-3 ${KORVANE_LICENSES_DIR}/GPL-3.txt COPYONLY)
configure_file(/usr/share/doc/libqt6core6/copyright ${KORVANE_LICENSES_DIR}/Qt-copyright.txt COPYONLY)
configure_file(/usr/share/doc/mingw-w64-common/copyright ${KORVANE_LICENSES_DIR}/mingw-w64-copyright.txt COPYONLY)
configure_file(${common_licenses}/Apache-2.0 ${KORVANE_LICENSES_DIR}/MaterialIcons-Apache-2.0.txt COPYONLY)
file(WRITE ${KORVANE_LICENSES_DIR}/GCC-RUNTIME-LIBRARY-EXCEPTION.txt "${exception_text}\n")
