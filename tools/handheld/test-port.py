#!/usr/bin/python3
"""The port as a device runs it: dist/handheld/pentacove.zip unpacked into a made-up device's
ports folder beside a stand-in for PortMaster's control.txt (its functions do nothing, gptokeyb
is `:`, TASKSET is qemu, as no binfmt runs ARM programs here), the launcher started with
Debian's SDL 2 of that architecture as the device's, on an X server of the device's screen
size. For each architecture: the game's libraries are only the allowed ones; the recorded road
from the intro into room 1 prints the desktop's lines; the title and room 1 are on the screen at
2x, pixel for pixel the desktop replay's pictures (saved as 640x480 frames); the game ends on
the signal gptokeyb's Select+Start sends and leaves its settings in the port's conf/.
Usage: tools/handheld/test-port.py BUILD_DIR OUT_DIR"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

import numpy

from PIL import Image, ImageGrab

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOM_1_LOADED = "File load Success:./levels/level1.lev"
ARCHES = {"aarch64": ("qemu-aarch64-static", "/lib/ld-linux-aarch64.so.1"),
          "armhf": ("qemu-arm-static", "/lib/ld-linux-armhf.so.3")}
# What the game may need from the device: the C library and its loader, libm, and what the
# port carries itself (SDL 2, which the compatibility layer loads, is no link of the game's).
ALLOWED = ("linux-vdso.so.1", "libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
           "ld-linux-aarch64.so.1", "ld-linux-armhf.so.3")

CONTROL_TXT = """# A stand-in for PortMaster's control.txt: the facts a device gives, functions that do nothing.
directory="{directory}"
DEVICE_ARCH="{arch}"
DISPLAY_WIDTH={width}
DISPLAY_HEIGHT={height}
CFW_NAME="Test"
ESUDO=""
GPTOKEYB=":"
TASKSET="{qemu}"
get_controls() {{ sdl_controllerconfig=""; }}
pm_platform_helper() {{ :; }}
pm_finish() {{ :; }}
"""


def rgb565(picture):
    red, green, blue = picture.convert("RGB").split()
    return Image.merge("RGB", (red.point(lambda v: v >> 3), green.point(lambda v: v >> 2),
                               blue.point(lambda v: v >> 3))).tobytes()


def differing(seen, wanted):
    """The share of the screen's pixels that differ from the wanted picture's."""
    a = numpy.frombuffer(rgb565(seen), numpy.uint8).reshape(-1, 3)
    b = numpy.frombuffer(rgb565(wanted), numpy.uint8).reshape(-1, 3)
    return float((a != b).any(axis=1).mean())


def wait_for_screen(display, wanted, seconds, path, share=0.0):
    """Waits for the screen to show `wanted`: exactly, or with at most `share` of its pixels
    different (room 1's first frames differ from the replay's picture by the hand alone, and
    qemu's speed decides which of them a grab sees)."""
    deadline = time.time() + seconds
    seen = None
    while time.time() < deadline:
        seen = ImageGrab.grab(xdisplay=display)
        if rgb565(seen) == rgb565(wanted) or (share and differing(seen, wanted) <= share):
            seen.save(path)
            return
        time.sleep(0.1)
    if seen:
        seen.save(path.replace(".png", "-seen.png"))
    raise AssertionError("the screen never showed " + os.path.basename(path))


def check_libraries(port, arch):
    qemu, loader = ARCHES[arch]
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(port, "libs." + arch))
    listing = subprocess.run([qemu, loader, "--list", os.path.join(port, "pentacove." + arch)],
                             env=env, capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        name = line.split()[0]
        if name.startswith("("):  # the loader itself, named by its address alone
            continue
        carried = "=> " + os.path.join(port, "libs." + arch) in line
        if not carried and os.path.basename(name) not in ALLOWED:
            raise AssertionError(f"{arch}: the game needs {name} from the device")
    print(f"{arch}: libraries " + ", ".join(l.split()[0] for l in listing.splitlines()
                                            if not l.split()[0].startswith("(")))


def game_process(launcher_pid, arch):
    """The game (qemu running it) among the launcher's children."""
    children = subprocess.run(["ps", "-o", "pid=,args=", "--ppid", str(launcher_pid)],
                              capture_output=True, text=True).stdout
    for line in children.splitlines():
        pid, args = line.strip().split(None, 1)
        if "pentacove." + arch in args:
            return int(pid)
    return None


# The runs: architecture, the device's screen, whether its card is read-only.
RUNS = (("aarch64", 640, 480, False), ("armhf", 640, 480, False), ("aarch64", 720, 720, False),
        ("aarch64", 480, 320, False), ("aarch64", 640, 480, True))
if os.environ.get("PENTACOVE_PORT_RUNS"):  # e.g. "3" for the fourth run alone
    RUNS = tuple(RUNS[int(i)] for i in os.environ["PENTACOVE_PORT_RUNS"].split(","))


def device_picture(build, name, width, height):
    """The desktop replay's 320x240 picture of `name` as a device's screen shows it: at the
    largest whole scale that fits, in the middle, the rest black."""
    shot = Image.open(os.path.join(build, "screenshots", name + ".png")).convert("RGB")
    scale = max(1, min(width // 320, height // 240))
    screen = Image.new("RGB", (width, height))
    window_w, window_h = max(width // scale, 320), max(height // scale, 240)
    left, top = (window_w - 320) // 2 * scale, (window_h - 240) // 2 * scale
    screen.paste(shot.resize((320 * scale, 240 * scale), Image.NEAREST), (left, top))
    return screen


def make_device(device, arch, width, height):
    """The made-up device: the port unpacked in its ports folder, PortMaster's stand-in."""
    ports = os.path.join(device, "roms", "ports")
    os.makedirs(ports)
    zipfile.ZipFile(os.path.join(ROOT, "dist/handheld/pentacove.zip")).extractall(ports)
    for name in ("Pentacove.sh", "pentacove/pentacove.aarch64", "pentacove/pentacove.armhf"):
        os.chmod(os.path.join(ports, name), 0o755)
    control = os.path.join(device, "share", "PortMaster")
    os.makedirs(control)
    with open(os.path.join(control, "control.txt"), "w") as text:
        text.write(CONTROL_TXT.format(directory=device.lstrip("/") + "/roms", arch=arch,
                                      qemu=ARCHES[arch][0], width=width, height=height))
    return ports


def launch(device, ports, display, readonly):
    env = {"PATH": os.environ["PATH"], "HOME": os.path.join(device, "home"),
           "XDG_DATA_HOME": os.path.join(device, "share"), "DISPLAY": display,
           "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    command = ["bash", os.path.join(ports, "Pentacove.sh"), "--replay",
               os.path.join(ROOT, "tests/e2e/expected/full-game.replay")]
    if readonly:
        # The whole card read-only, in a mount namespace of the launcher's own.
        command = ["unshare", "-m", "sh", "-c", 'mount --bind "$0" "$0" && '
                   'mount -o remount,bind,ro "$0" "$0" && exec "$@"', device] + command
    return subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)


def play_road(build, out, run, display):
    arch, width, height, readonly = run
    name = f"{arch}-{width}x{height}" + ("-readonly" if readonly else "")
    expected = open(os.path.join(ROOT, "tests/e2e/expected/full-game.txt")).read().splitlines()
    expected = expected[: expected.index(ROOM_1_LOADED) + 1]
    with tempfile.TemporaryDirectory() as device:
        ports = make_device(device, arch, width, height)
        port = os.path.join(ports, "pentacove")
        check_libraries(port, arch)
        launcher = launch(device, ports, display, readonly)
        lines = []

        def read():
            for line in launcher.stdout:
                lines.append(line.rstrip("\n"))
        reader = threading.Thread(target=read)
        reader.start()
        try:
            wait_for_screen(display, device_picture(build, "title", width, height), 300,
                            os.path.join(out, f"title-{name}.png"))
            # The game's lines reach the pipe only as it ends (its output is buffered there), so
            # the screen alone says when room 1 is on.
            wait_for_screen(display, device_picture(build, "room-1-start", width, height), 300,
                            os.path.join(out, f"room-1-{name}.png"), 0.01)
            game = game_process(launcher.pid, arch)
            if game is None:
                raise AssertionError(f"{name}: no game process under the launcher")
            # What gptokeyb's Select+Start does: `killall` the game, which quits on it.
            os.kill(game, signal.SIGTERM)
            launcher.wait(60)
        except AssertionError as failure:
            launcher.kill()
            reader.join(10)
            raise AssertionError(f"{name}: {failure}; the launcher said:\n" + "\n".join(lines))
        finally:
            if launcher.poll() is None:
                launcher.kill()
            reader.join(10)
        check_output(name, lines, expected, readonly)
        if (width, height) == (640, 480):
            shown = Image.open(os.path.join(out, f"title-{name}.png"))
            if rgb565(Image.open(os.path.join(port, "screenshot.png"))) != rgb565(shown):
                raise AssertionError(f"{name}: the port's screenshot.png is not the title shown")
        settings = os.path.join(port, "conf", "pentacove", "settings.dat")
        if readonly:
            print(f"{name}: played into room 1 on a read-only card, one line said")
            return
        text = open(settings).read()
        if not text.startswith("SoundOn=1\nMusicOn=1\nVolume="):
            raise AssertionError(f"{name}: settings in conf/ are not the game's: {text!r}")
        print(f"{name}: {len(expected)} lines as on the desktop into room 1, title and room 1 "
              f"on the screen as the desktop's at the whole scale, settings in conf/pentacove/")


def check_output(name, lines, expected, readonly):
    """The game's lines are the desktop's; what it says on standard error (merged by the
    launcher's log) is nothing, or on a read-only card the one line saying the card is read-only."""
    said = [line for line in lines if line.startswith("pentacove: ")]
    game = [line for line in lines if not line.startswith("pentacove: ")]
    if readonly:
        # The launcher's own complaints (its log file, conf/) come before the game starts.
        game = [line for line in game if "Read-only file system" not in line]
        # The first player file saved (the furthest room, as room 1 is entered) says the card
        # is read-only, once for the whole run.
        if len(said) != 1 or "/conf/pentacove/" not in said[0] or "Read-only" not in said[0]:
            raise AssertionError(f"{name}: not one line about the read-only card: {said}")
    elif said:
        raise AssertionError(f"{name}: the game said {said}")
    if game[: len(expected)] != expected:
        raise AssertionError(f"{name}: standard output differs:\n" + "\n".join(lines))


def x_server(width, height):
    """An X server of the device's screen size on a display number it picks itself."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               f"{width}x{height}x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        raise AssertionError("Xvfb did not start")
    return server, ":" + number


def main():
    build, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for run in RUNS:
        if run[3] and subprocess.run(["unshare", "-m", "true"]).returncode != 0:
            print("a read-only card: not tried, this machine allows no mount namespace")
            continue
        server, display = x_server(run[1], run[2])
        try:
            started = time.time()
            play_road(build, out, run, display)
            print(f"  {time.time() - started:.0f} s")
        finally:
            server.terminate()
            server.wait()
    for picture in ("title", "room-1"):
        frame = os.path.join(out, picture + "-aarch64-640x480.png")
        if os.path.exists(frame):
            shutil.copy(frame, os.path.join(out, picture + ".png"))


if __name__ == "__main__":
    main()
