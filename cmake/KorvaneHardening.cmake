# Debian's hardening flags, as dpkg-buildflags gives them to a package built
# with hardening=+all: checked string and memory functions (fortify, which
# needs optimisation), stack canaries and stack-clash probes, control-flow
# protection, relocations read-only after start (relro) and all resolved at
# start (bindnow), so that none can be overwritten later.
# Not for the sanitizer and fuzzing builds, nor for Windows.
if(NOT WIN32 AND NOT KORVANE_SANITIZE AND NOT KORVANE_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
