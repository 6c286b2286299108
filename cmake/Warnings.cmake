# One list of warning flags for the project's own targets.
set(VANTOREL_WARNINGS -Wall -Wextra -Wpedantic)

function(vantorel_warnings target)
  target_compile_options(${target} PRIVATE ${VANTOREL_WARNINGS})
endfunction()
