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

# Adds every folder below the caller that has a CMakeLists.txt; the folders named in FIRST come
# first (in that order), so what they define is there for the others.
function(corvantes_add_subdirectories)
  cmake_parse_arguments(ARG "" "" "FIRST" ${ARGN})
  file(GLOB found LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  set(ordered)
  foreach(name IN LISTS ARG_FIRST)
    list(REMOVE_ITEM found "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    list(APPEND ordered "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  endforeach()
  list(APPEND ordered ${found})
  foreach(dir IN LISTS ordered)
    if(IS_DIRECTORY "${dir}" AND EXISTS "${dir}/CMakeLists.txt")
      add_subdirectory("${dir}")
    endif()
  endforeach()
endfunction()
