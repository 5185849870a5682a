# Warnings are errors in the project's own code; third-party headers come in
# as system includes and are not held to this.
function(korvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()
