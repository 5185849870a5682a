# Run by CPack after it has made the .deb (CPACK_POST_BUILD_SCRIPTS). CPack
# adds postinst and postrm scripts that run ldconfig to every package with
# shared libraries under /usr/lib, whatever their folder; the program's own
# libraries are private to it (lib/korvane, found through the RUNPATH), which
# the linker's cache neither needs nor should know. The package is unpacked
# and made again without those two scripts; it has no other.
find_program(dpkg_deb dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
  execute_process(COMMAND ${dpkg_deb} --root-owner-group -Zxz --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
