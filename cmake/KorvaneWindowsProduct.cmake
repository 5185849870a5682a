# The whole product for Windows, cross-compiled with MinGW-w64 over a Qt build
# for MinGW-w64 (configured through that Qt's qt.toolchain.cmake, see
# scripts/build-windows-product.sh). Builds the host, the engine, the two
# plugins and the application library, then assembles the shipped folder
# "bundle" (runnable as it stands) and, where makensis exists, the installer.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)

include(${CMAKE_CURRENT_LIST_DIR}/KorvaneCrossJson.cmake)

add_subdirectory(platform)
add_subdirectory(core)
add_subdirectory(monitor)
add_subdirectory(engine)
add_subdirectory(plugins)
add_subdirectory(host)
add_subdirectory(tools)
add_subdirectory(tests/windows_product)
# Windows libraries carry no "lib" prefix.
set_target_properties(quorvel_engine quorvel_screen_info_plugin quorvel_window_manager_plugin PROPERTIES PREFIX "")

# What the shipped folder takes from outside the build: Qt's libraries and
# plugins from the Qt build, the compiler's runtime libraries, Qt's
# translations from the build machine (.qm files are the same on every
# system).
get_filename_component(KORVANE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(qt_libraries
  ${KORVANE_QT_PREFIX}/bin/Qt6Core.dll
  ${KORVANE_QT_PREFIX}/bin/Qt6Gui.dll
  ${KORVANE_QT_PREFIX}/bin/Qt6Widgets.dll)
set(qt_platform_plugin ${KORVANE_QT_PREFIX}/plugins/platforms/qwindows.dll)
set(qt_style_plugin ${KORVANE_QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll)

set(runtime_libraries)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "The compiler's runtime library ${runtime} was not found")
  endif()
  list(APPEND runtime_libraries ${runtime_path})
endforeach()

set(KORVANE_QT_TRANSLATIONS_DIR /usr/share/qt6/translations
  CACHE PATH "Folder of Qt's translations (qtbase_*.qm) to ship")
include(cmake/KorvaneToolkitTranslations.cmake)
set(qt_translations)
foreach(translation IN LISTS KORVANE_TOOLKIT_TRANSLATIONS)
  if(NOT EXISTS ${KORVANE_QT_TRANSLATIONS_DIR}/${translation})
    message(FATAL_ERROR "No ${translation} in ${KORVANE_QT_TRANSLATIONS_DIR} (Debian: qt6-translations-l10n)")
  endif()
  list(APPEND qt_translations ${KORVANE_QT_TRANSLATIONS_DIR}/${translation})
endforeach()

include(cmake/KorvaneWindowsLicenses.cmake)

set(bundle ${PROJECT_BINARY_DIR}/bundle)
set(bundle_binaries ${bundle}/data/app.so ${bundle}/platforms/qwindows.dll ${bundle}/styles/qwindowsvistastyle.dll)
foreach(target korvane quorvel_engine quorvel_screen_info_plugin quorvel_window_manager_plugin)
  list(APPEND bundle_binaries ${bundle}/$<TARGET_FILE_NAME:${target}>)
endforeach()
# Where Qt's and the compiler's libraries lie once copied into a folder.
function(korvane_libraries_in folder out)
  set(paths)
  foreach(library IN LISTS qt_libraries runtime_libraries)
    get_filename_component(name ${library} NAME)
    list(APPEND paths ${folder}/${name})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()
korvane_libraries_in(${bundle} bundle_libraries)
list(APPEND bundle_binaries ${bundle_libraries})
add_custom_target(korvane_bundle ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundle}
  COMMAND ${CMAKE_COMMAND} -E make_directory
    ${bundle}/data ${bundle}/platforms ${bundle}/styles ${bundle}/translations
  COMMAND ${CMAKE_COMMAND} -E copy
    $<TARGET_FILE:korvane> $<TARGET_FILE:quorvel_engine>
    $<TARGET_FILE:quorvel_screen_info_plugin> $<TARGET_FILE:quorvel_window_manager_plugin>
    ${qt_libraries} ${runtime_libraries} ${bundle}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:app> ${bundle}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_platform_plugin} ${bundle}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_style_plugin} ${bundle}/styles
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_translations} ${bundle}/translations
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KORVANE_LICENSES_DIR} ${bundle}/licenses
  # No debug information ships: the compiler's runtime libraries carry most
  # of it (libstdc++ is twelve times its stripped size).
  COMMAND ${CMAKE_STRIP} --strip-unneeded ${bundle_binaries}
  DEPENDS korvane quorvel_engine quorvel_screen_info_plugin quorvel_window_manager_plugin app
  COMMENT "Assembling the shipped folder"
  VERBATIM)

# korvane-report.exe, for checking the whole Windows reading path (netsh, its
# decoding, the job object, the output bound) from a console, in a folder of
# its own beside the shipped one, with the libraries it needs: not part of
# what the installer installs.
set(report_tool ${PROJECT_BINARY_DIR}/report-tool)
korvane_libraries_in(${report_tool} report_tool_libraries)
set(report_tool_binaries ${report_tool}/$<TARGET_FILE_NAME:korvane-report> ${report_tool_libraries})
add_custom_target(korvane_report_tool ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${report_tool}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${report_tool}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:korvane-report> ${qt_libraries} ${runtime_libraries} ${report_tool}
  COMMAND ${CMAKE_STRIP} --strip-unneeded ${report_tool_binaries}
  DEPENDS korvane-report
  COMMENT "Assembling the report tool's folder"
  VERBATIM)

# A per-user installer of that folder.
find_program(KORVANE_MAKENSIS makensis)
if(KORVANE_MAKENSIS)
  set(installer ${PROJECT_BINARY_DIR}/korvane-${PROJECT_VERSION}-setup.exe)
  add_custom_target(korvane_installer ALL
    COMMAND ${KORVANE_MAKENSIS} -V2 -DBUNDLE=${bundle} -DICON=${PROJECT_BINARY_DIR}/host/korvane.ico
      -DOUTFILE=${installer} -DVERSION=${PROJECT_VERSION}
      ${PROJECT_SOURCE_DIR}/host/installer/korvane.nsi
    DEPENDS korvane_bundle korvane_icon ${PROJECT_SOURCE_DIR}/host/installer/korvane.nsi
      ${PROJECT_SOURCE_DIR}/host/installer/korvane_messages.nsh
    COMMENT "Making the installer"
    VERBATIM)
else()
  message(STATUS "makensis not found (Debian: nsis): no installer")
endif()
