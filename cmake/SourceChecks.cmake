# Guards on the source lists of the top CMakeLists.txt: every source of src/ is listed exactly
# once (a forgotten file would otherwise only show as a link error far away), and no rules
# source includes SDL, the platform layer or the game context, so the pure library stays pure.
function(checkSourceLists)
  file(GLOB_RECURSE present RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.cpp)
  list(REMOVE_ITEM present src/app/main.cpp)
  set(listed ${RULES_SOURCES} ${SCREEN_SOURCES})
  foreach(source ${present})
    list(FIND listed ${source} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${source} is in no source list of CMakeLists.txt")
    endif()
  endforeach()
  set(seen "")
  foreach(source ${listed})
    if(NOT source IN_LIST present)
      message(FATAL_ERROR "${source} is listed in CMakeLists.txt but does not exist")
    endif()
    if(source IN_LIST seen)
      message(FATAL_ERROR "${source} is listed twice in CMakeLists.txt")
    endif()
    list(APPEND seen ${source})
  endforeach()
  foreach(source ${RULES_SOURCES})
    file(STRINGS ${CMAKE_SOURCE_DIR}/${source} impure
      REGEX "#include [<\"](SDL|platform/|app/GameContext)")
    # The console's button numbers are plain constants that the rules may name too.
    list(FILTER impure EXCLUDE REGEX "platform/Buttons")
    if(impure)
      message(FATAL_ERROR "${source} is a rules source but includes ${impure}")
    endif()
  endforeach()
endfunction()
