# Warnings are errors for our own code only; third-party headers are included as system headers.
function(corvantes_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-error=deprecated-declarations
    # Designated initialisers leave fields at their defaults on purpose.
    -Wno-missing-field-initializers)
endfunction()

# Sources of one layer: every .cpp/.h below the given folders (relative to the caller).
function(corvantes_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
