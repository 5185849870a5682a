# Installing the Linux program (cmake --install) and its Debian package
# (cpack -G DEB in the build folder).
#
# The host, the engine, the plugins and the folder data (the application
# library, fonts) go together into lib/korvane, laid out as in the build
# folder; bin/korvane is a relative link to the host there. The host takes
# its own location from the system (the link resolved), so it finds the
# engine through its RUNPATH $ORIGIN and the folder data beside itself,
# never through the working directory, wherever the tree is installed or
# unpacked. Beside them: the desktop entry, the icon theme's images drawn by
# the icon painter, the AppStream metadata, the manual page and the changelog.

set(KORVANE_RELEASE_DATE 2026-12-17)
set(private_dir lib/korvane)
set(desktop_sources ${PROJECT_SOURCE_DIR}/host/linux/desktop)

set_target_properties(quorvel_engine quorvel_window_manager_plugin quorvel_screen_info_plugin
  PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(app PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS korvane RUNTIME DESTINATION ${private_dir})
install(TARGETS quorvel_engine quorvel_window_manager_plugin quorvel_screen_info_plugin
  LIBRARY DESTINATION ${private_dir})
install(TARGETS app LIBRARY DESTINATION ${private_dir}/data)

set(command_link ${PROJECT_BINARY_DIR}/install/korvane)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${private_dir}/korvane ${command_link} SYMBOLIC)
install(FILES ${command_link} DESTINATION bin)

configure_file(${desktop_sources}/korvane.desktop.in ${PROJECT_BINARY_DIR}/install/${KORVANE_APP_ID}.desktop @ONLY)
configure_file(${desktop_sources}/korvane.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/install/${KORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/install/${KORVANE_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/install/${KORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop_sources}/copyright DESTINATION share/doc/korvane)

# The manual page and the package's changelog, compressed as Debian keeps
# them (gzip -9, no name or time stamp inside, so that a rebuild is identical).
find_program(KORVANE_GZIP gzip REQUIRED)
set(compressed_docs)
foreach(doc korvane.1 changelog)
  configure_file(${desktop_sources}/${doc} ${PROJECT_BINARY_DIR}/install/${doc} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/install/${doc}.gz
    COMMAND ${KORVANE_GZIP} -9 -n -f -k ${PROJECT_BINARY_DIR}/install/${doc}
    DEPENDS ${PROJECT_BINARY_DIR}/install/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND compressed_docs ${PROJECT_BINARY_DIR}/install/${doc}.gz)
endforeach()
add_custom_target(korvane_compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/install/korvane.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_BINARY_DIR}/install/changelog.gz DESTINATION share/doc/korvane)

# Drawn for the program, which carries them too (host/linux).
install(DIRECTORY ${KORVANE_ICON_THEME_DIR}/hicolor DESTINATION share/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "Quorvel <korvane@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wi-Fi signal monitor with a two-minute graph")
# Lines of the extended description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Korvane shows how strong the computer's current Wi-Fi connection is:
the network, the access point, the signal and the link rates, and the last
two minutes of signal as a graph, so that you can find the best spot for a
laptop or a router.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debug information; the package does not.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvel.example/)
# The libraries it links come from dpkg-shlibdeps; its own (lib/korvane)
# are in the package itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${private_dir} ${private_dir}/data)
# The toolkit loads its platform plugins (X11, offscreen) at run time, so no
# library dependency names them; without them the program cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The toolkit's own texts in the interface languages, and its Wayland
# platform, without which a Wayland session runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# CPack gives every package with libraries under /usr/lib maintainer scripts
# that run ldconfig; the libraries in lib/korvane are private (found through
# the RUNPATH), so the package is made again without them.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/KorvaneDebWithoutLdconfig.cmake)
include(CPack)
