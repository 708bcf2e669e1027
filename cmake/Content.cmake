# Generates the game's content (pictures, font, sounds, music, rooms, the rooms' hint books)
# into the run directory.
# Each generator tools/make_<kind>.py reads content/<kind>/ and writes into the run directory;
# it runs again whenever its script or its sources change.
find_program(PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CONTENT_STAMPS "")
foreach(kind graphics font audio levels)
  set(script ${CMAKE_SOURCE_DIR}/tools/make_${kind}.py)
  if(EXISTS ${script})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/${kind}/*)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/content_*.py)
    set(stamp ${CMAKE_BINARY_DIR}/content_${kind}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${PYTHON3} ${script} ${RUN_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${script} ${sources} ${helpers}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      COMMENT "Generating ${kind}")
    list(APPEND CONTENT_STAMPS ${stamp})
  endif()
endforeach()

# The rooms' hint books, made from the level files by the game's own solver (a few seconds).
# They are made again when the level files change or the book's maker is built again: it is
# rebuilt whenever any of its sources changes (its own, the book's format, the area test, the
# symmetries, the solver), which naming the target among the dependencies follows.
add_executable(make_hintbook ${CMAKE_SOURCE_DIR}/tools/make_hintbook.cpp)
target_link_libraries(make_hintbook PRIVATE pentacove_rules)
set(stamp ${CMAKE_BINARY_DIR}/content_hintbooks.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND make_hintbook ${RUN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${CMAKE_BINARY_DIR}/content_levels.stamp make_hintbook
  COMMENT "Making the rooms' hint books")
list(APPEND CONTENT_STAMPS ${stamp})
# The two room packs the game ships, made by the room maker (about a second). They depend on
# the maker and on the pack's text and proof, so a change to either makes them again.
add_executable(make_roompacks ${CMAKE_SOURCE_DIR}/tools/make_roompacks.cpp)
target_link_libraries(make_roompacks PRIVATE pentacove_rules)
set(stamp ${CMAKE_BINARY_DIR}/content_roompacks.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND make_roompacks ${RUN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS make_roompacks
  COMMENT "Making the shipped room packs")
list(APPEND CONTENT_STAMPS ${stamp})
add_custom_target(content ALL DEPENDS ${CONTENT_STAMPS})
