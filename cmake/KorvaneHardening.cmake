# Debian's hardening flags for linking, as dpkg-buildflags gives them to a
# package built with hardening=+all: relocations read-only after start (relro)
# and all resolved at start (bindnow), so that none can be overwritten later.
# Not for the sanitizer and fuzzing builds, nor for Windows.
if(NOT WIN32 AND NOT KORVANE_SANITIZE AND NOT KORVANE_FUZZ)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
