# One list of warning flags for the project's own targets.
set(VANTOREL_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12 reports std::string concatenations as overlapping copies (-Wrestrict) once it inlines them
# in optimised builds (GCC bug 105329); the reports are false, and they drown real warnings.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VANTOREL_WARNINGS -Wno-restrict)
endif()

# The test build (./test) turns every warning of our own code into an error, so it stays clean.
option(VANTOREL_WERROR "Treat warnings in the project's own code as errors" OFF)
if(VANTOREL_WERROR)
  list(APPEND VANTOREL_WARNINGS -Werror)
endif()

function(vantorel_warnings target)
  target_compile_options(${target} PRIVATE ${VANTOREL_WARNINGS})
endfunction()
