# Shared build settings: one warnings/sanitizer target every project target links.
add_library(starmane_options INTERFACE)
target_compile_options(starmane_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12's optimizer reports `"text" + std::string` as an overlapping copy inside libstdc++
# (a known false positive of -Wrestrict at -O2 and above, fixed in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(starmane_options INTERFACE -Wno-restrict)
endif()
if(STARMANE_WERROR)
  target_compile_options(starmane_options INTERFACE -Werror)
endif()
if(STARMANE_SANITIZE)
  target_compile_options(starmane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(starmane_options INTERFACE -fsanitize=address,undefined)
endif()

# starmane_library(<name> DIRECTORY <dir> [PUBLIC deps...] [PRIVATE deps...])
# A library made of every source under <dir>; include paths are rooted at the repository, so
# code includes "engine/core/Scene.h", "game/state/GameConstants.h" and so on.
function(starmane_library name)
  cmake_parse_arguments(ARG "" "DIRECTORY" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIRECTORY}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC starmane_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    # A layer with no sources yet still exists as a target, so dependants link it unchanged.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE starmane_options ${ARG_PUBLIC})
  endif()
endfunction()

# Adds every immediate subfolder of the current folder that has its own CMakeLists.txt.
function(starmane_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
