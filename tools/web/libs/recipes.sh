# The recipes of the libraries both the browser build and the handheld build make from
# third_party/ (sourced by tools/web/build-libs.sh and tools/handheld/build-libs.sh, which give
# `unpack`, `archive`, $root and $prefix): each library's sources compiled directly, no configure.
# shellcheck shell=bash

zlib() {
  local d
  d=$(unpack zlib)
  archive z -DHAVE_UNISTD_H -DHAVE_STDARG_H -- "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  # The installed zconf.h says what the build knew: unistd.h is there.
  sed "s/^#ifdef HAVE_UNISTD_H .*/#if 1/" "$d/zconf.h" >"$prefix/include/zconf.h"
  cp "$d/zlib.h" "$prefix/include/"
}

libpng() {
  local d
  d=$(unpack libpng)
  cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
  archive png -I"$prefix/include" -- "$d"/png{,error,get,mem,pread,read,rio,rtran,rutil,set,trans,wio,write,wtran,wutil}.c
  cp "$d"/png.h "$d"/pngconf.h "$d"/pnglibconf.h "$prefix/include/"
}

# freetype with the game's modules only (tools/web/libs/ftmodule.h) and zlib from above.
freetype() {
  local d
  d=$(unpack freetype)
  cp "$root/tools/web/libs/ftmodule.h" "$d/include/freetype/config/ftmodule.h"
  archive freetype -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I"$d/include" -I"$prefix/include" -- \
    "$d"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftglyph,ftstroke,ftsynth,ftmm,ftfstype,ftgasp}.c \
    "$d"/src/{autofit/autofit,truetype/truetype,sfnt/sfnt,smooth/smooth,raster/raster,gzip/ftgzip}.c
  cp -r "$d/include" "$prefix/include/freetype2"
}

# libogg's integer types are the same fixed-width ones on every architecture built here.
libogg() {
  local d
  d=$(unpack libogg)
  cp "$root/tools/web/libs/ogg_config_types.h" "$d/include/ogg/config_types.h"
  archive ogg -I"$d/include" -- "$d"/src/{bitwise,framing}.c
  mkdir -p "$prefix/include/ogg"
  cp "$d"/include/ogg/*.h "$prefix/include/ogg/"
}

# libvorbis's decoder and vorbisfile (the game plays Ogg Vorbis, it never encodes).
libvorbis() {
  local d
  d=$(unpack libvorbis)
  archive vorbis -I"$d/include" -I"$d/lib" -I"$prefix/include" -- \
    "$d"/lib/{mdct,smallft,block,envelope,window,lsp,lpc,analysis,synthesis,psy,info,floor1,floor0,res0,mapping0,registry,codebook,sharedbook,lookup,bitrate,vorbisfile}.c
  mkdir -p "$prefix/include/vorbis"
  cp "$d"/include/vorbis/*.h "$prefix/include/vorbis/"
}

sdl_ttf() {
  local d
  d=$(unpack sdl_ttf)
  archive SDL_ttf -I"$prefix/include/SDL" -I"$prefix/include/freetype2" -- "$d/SDL_ttf.c"
  cp "$d/SDL_ttf.h" "$prefix/include/SDL/"
}

# SDL_image: IMG.c names every format's loader, so every IMG_*.c is compiled; PNG is switched on.
sdl_image() {
  local d
  d=$(unpack sdl_image)
  archive SDL_image -DLOAD_PNG -I"$prefix/include/SDL" -I"$prefix/include" -- "$d"/IMG*.c
  cp "$d/SDL_image.h" "$prefix/include/SDL/"
}

# SDL_mixer with what the game plays: WAV and Ogg Vorbis through libvorbis.
sdl_mixer() {
  local d
  d=$(unpack sdl_mixer)
  archive SDL_mixer -DWAV_MUSIC -DOGG_MUSIC -I"$prefix/include/SDL" -I"$prefix/include" -- \
    "$d"/{mixer,music,effect_position,effect_stereoreverse,effects_internal,load_aiff,load_voc,load_ogg,music_ogg,dynamic_ogg,wavestream}.c
  cp "$d/SDL_mixer.h" "$prefix/include/SDL/"
}
