# Guards on the folders' source lists and on who may include whom, checked at configure time:
# every source of src/ is in exactly one library (a forgotten file would otherwise only show
# as a link error far away), and each part includes only what its place in the layers allows,
# through its headers too (a header that includes SDL makes every includer impure).

# The project headers `file` includes ("app/Settings.h"), as paths under src/.
function(projectIncludes file out)
  file(STRINGS ${file} lines REGEX "^#include \"")
  set(found "")
  foreach(line ${lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
      list(APPEND found ${header})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every include, SDL's and the system's too, of `files` and of the project headers they
# include, to the end of the chain: "SDL/SDL.h", "platform/input/Pad.h", ...
function(includeClosure files out)
  set(todo ${files})
  set(seen "")
  set(includes "")
  while(todo)
    list(POP_FRONT todo file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    file(STRINGS ${file} lines REGEX "^#include [<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include [<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
      list(APPEND includes ${header})
      if(EXISTS ${CMAKE_SOURCE_DIR}/src/${header})
        list(APPEND todo ${CMAKE_SOURCE_DIR}/src/${header})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES includes)
  set(${out} ${includes} PARENT_SCOPE)
endfunction()

# Fails when a file of `files` (or a header on its chain) includes something matching
# `forbidden` that does not match `allowed`.
function(forbidIncludes rule files forbidden allowed)
  foreach(file ${files})
    includeClosure(${file} includes)
    list(FILTER includes INCLUDE REGEX "${forbidden}")
    if(allowed)
      list(FILTER includes EXCLUDE REGEX "${allowed}")
    endif()
    if(includes)
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${file})
      message(FATAL_ERROR "${name} breaks \"${rule}\": it includes ${includes}")
    endif()
  endforeach()
endfunction()

function(checkSourceLists)
  file(GLOB_RECURSE present CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
  list(REMOVE_ITEM present ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  get_target_property(rules pentacove_rules SOURCES)
  get_target_property(game pentacove_game SOURCES)
  set(seen "")
  foreach(source ${rules} ${game})
    if(NOT source IN_LIST present)
      message(FATAL_ERROR "${source} is listed in a CMakeLists.txt but does not exist")
    endif()
    if(source IN_LIST seen)
      message(FATAL_ERROR "${source} is listed twice")
    endif()
    list(APPEND seen ${source})
  endforeach()
  foreach(source ${present})
    if(NOT source IN_LIST seen)
      message(FATAL_ERROR "${source} is in no list of its folder's CMakeLists.txt")
    endif()
  endforeach()

  # The console's button numbers, the regular-file opener and the window's fitting scale are
  # plain constants, POSIX and arithmetic.
  forbidIncludes("the rules include no SDL, no platform and no game context" "${rules}"
    "^(SDL|platform/|app/GameContext)" "^platform/(Buttons|ComboHold|HandheldScreen|RegularFile|WindowScale)\\.h$")
  file(GLOB platform CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*)
  forbidIncludes("platform includes only platform" "${platform}"
    "^(app|desktop|menus|overworld|puzzle)/" "")
  file(GLOB playerFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/desktop/files/*)
  forbidIncludes("the player-file code includes nothing of the shell" "${playerFiles}"
    "^(app|desktop/overlays|menus|overworld|puzzle)/" "")
endfunction()
