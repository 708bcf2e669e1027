# The handheld build (tools/handheld/build-port.sh): the game's libraries come from the prefix
# that tools/handheld/build-libs.sh made for the device's architecture, in place of the
# system's SDL found through pkg-config. The image, sound and font libraries and their codecs
# are linked in; the SDL 1.2 compatibility layer is the one shared library the port carries
# beside the game, and the C++ runtime is linked in so that an older firmware's runs it too.
set(PENTACOVE_HANDHELD_LIBS "" CACHE PATH "Prefix of the handheld libraries (tools/handheld/build-libs.sh)")
if(NOT EXISTS ${PENTACOVE_HANDHELD_LIBS}/complete)
  message(FATAL_ERROR "PENTACOVE_HANDHELD_LIBS: no built libraries in '${PENTACOVE_HANDHELD_LIBS}'")
endif()
# The launcher names the port's own library folder; the binary names none of this machine's.
set(CMAKE_SKIP_RPATH ON)
add_library(pentacove_handheld_sdl INTERFACE)
target_include_directories(pentacove_handheld_sdl INTERFACE
  ${PENTACOVE_HANDHELD_LIBS}/include ${PENTACOVE_HANDHELD_LIBS}/include/SDL)
foreach(lib SDL_ttf SDL_image SDL_mixer freetype png z vorbis ogg)
  target_link_libraries(pentacove_handheld_sdl INTERFACE ${PENTACOVE_HANDHELD_LIBS}/lib/lib${lib}.a)
endforeach()
target_link_libraries(pentacove_handheld_sdl INTERFACE ${PENTACOVE_HANDHELD_LIBS}/lib/libSDL.so m
  -static-libstdc++ -static-libgcc)
add_library(PkgConfig::SDL ALIAS pentacove_handheld_sdl)
