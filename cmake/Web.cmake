# The browser build (emcmake): the game's libraries come from the prefix that
# tools/web/build-libs.sh made, in place of the system's SDL found through pkg-config, and the
# game links to script, wasm and data files that tools/web/build-game.sh puts beside its page.
set(PENTACOVE_WEB_LIBS "" CACHE PATH "Prefix of the WebAssembly libraries (tools/web/build-libs.sh)")
set(PENTACOVE_WEB_DATA "" CACHE PATH "The content to preload: the desktop build's run directory")
set(PENTACOVE_WEB_LATER "" CACHE STRING "The content's files the page fetches after it starts")
if(NOT EXISTS ${PENTACOVE_WEB_LIBS}/complete)
  message(FATAL_ERROR "PENTACOVE_WEB_LIBS: no built libraries in '${PENTACOVE_WEB_LIBS}'")
endif()

# Plain include directories, not system ones: they must come before emscripten's own
# JavaScript SDL 1.2 headers in its sysroot.
add_library(pentacove_web_sdl INTERFACE)
target_include_directories(pentacove_web_sdl INTERFACE
  ${PENTACOVE_WEB_LIBS}/include ${PENTACOVE_WEB_LIBS}/include/SDL)
foreach(lib SDL_ttf SDL_image SDL_mixer freetype png z vorbis ogg SDL SDL2)
  target_link_libraries(pentacove_web_sdl INTERFACE ${PENTACOVE_WEB_LIBS}/lib/lib${lib}.a)
endforeach()
add_library(PkgConfig::SDL ALIAS pentacove_web_sdl)

# The game's link: a blocking main loop that yields to the page through ASYNCIFY, memory that
# grows, the browser storage (IDBFS) for player files, the content preloaded at /data but for
# what the page fetches later, and the page's own script before the game's (tools/web/pre.js).
function(pentacoveWebLink target)
  set(data ${PENTACOVE_WEB_DATA})
  set(preload)
  # The tunes, the sounds of later screens and the hint books: the page fetches them after it
  # is ready (tools/web/pre.js).
  set(later)
  foreach(file ${PENTACOVE_WEB_LATER})
    list(APPEND later "SHELL:--exclude-file */${file}")
  endforeach()
  foreach(part graphics sounds music levels rooms icons font.ttf)
    if(EXISTS ${data}/${part})
      list(APPEND preload "SHELL:--preload-file ${data}/${part}@/data/${part}")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE
    # Built for size. The asynchronous transform takes only the functions on a way to a yield
    # through calls it can see: the game yields in its own pauses (platform/Clock.cpp), never
    # through a pointer, and SDL's own yields are off (tools/web/pre.js).
    -Oz -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sINVOKE_RUN=0
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_umask,_pentacoveSaveOnLeaving,_pentacoveMergePlayerFile,_pentacoveFileMerges,_pentacoveOpenPack,_pentacoveDailyMap,_pentacoveMusicPlaying,_pentacove_press,_pentacove_release_all,_pentacove_pointer,_pentacove_label,_pentacove_screen
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV','ccall','UTF8ToString']"
    # SDL 2's audio calls these two page functions (a file: CMake would mangle their `$`).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library-funcs.json
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tools/web/pre.js" ${preload}
    ${later})
  set_target_properties(${target} PROPERTIES SUFFIX .js LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/tools/web/pre.js")
endfunction()
