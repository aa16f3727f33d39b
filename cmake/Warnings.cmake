# Warnings for our own targets only (third-party headers come in as system includes).
function(lf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter -Wno-restrict)
endfunction()
