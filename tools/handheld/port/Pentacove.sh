#!/bin/bash
# Pentacove's PortMaster launcher: PortMaster's controls and device facts, the port's own
# SDL 1.2 compatibility layer over the device's SDL 2, player files in the port's conf/.

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi

source "$controlfolder/control.txt"
[ -f "${controlfolder}/mod_${CFW_NAME}.txt" ] && source "${controlfolder}/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR="/$directory/ports/pentacove"
CONFDIR="$GAMEDIR/conf"
BINARY="pentacove.${DEVICE_ARCH}"
mkdir -p "$CONFDIR"
cd "$GAMEDIR" || exit 1
> "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

# The game's data is the port's data/ folder; settings, controls and best times go to conf/
# (the game's installed paths are $XDG_CONFIG_HOME/pentacove and $XDG_DATA_HOME/pentacove).
export PENTACOVE_DATA="$GAMEDIR/data"
export XDG_CONFIG_HOME="$CONFDIR"
export XDG_DATA_HOME="$CONFDIR"
# The device's screen: the picture takes the largest whole scale that fits, centred.
export PENTACOVE_HANDHELD="${DISPLAY_WIDTH:-640}x${DISPLAY_HEIGHT:-480}"
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}:$LD_LIBRARY_PATH"
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
export SDL12COMPAT_USE_GAME_CONTROLLERS=1
export SDL12COMPAT_SCALE_METHOD=nearest

# gptokeyb maps no button to a key (the game reads the pad itself); given the game's name it
# ends it on Select+Start, with a signal the game quits on through its shut-down.
$GPTOKEYB "$BINARY" -c "$GAMEDIR/pentacove.gptk" &
pm_platform_helper "$GAMEDIR/$BINARY"
$TASKSET "./$BINARY" "$@"

pm_finish
