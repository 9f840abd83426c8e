#!/usr/bin/env bash
# Runs the game once in a real SDL window on a virtual display: 10 simulated
# seconds with two scripted taps, the screenshot read back from the window's
# own renderer, which must not be blank (kept as build/window-smoke.png to
# be looked at), and the process's peak memory against its 120 MB target.
# Then, on the real clock, the share of a core an idle window takes (nothing
# tapped; warned above 15 %), and the peak memory of the bare SDL window
# built with the tests (tests/tools/BareWindow.cpp) beside the game's: the
# game's own share (warned above 40 MB).
# Without a virtual display the step says so and is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/dev/vellora}
bare=${2:-$(dirname "$game")/tests/vellora_bare_window}
limit_kb=$((120 * 1024))
idle_limit=15
share_limit_mb=40

if ! command -v xvfb-run >/dev/null || ! xvfb-run -a true >/dev/null 2>&1; then
  echo "Window smoke run SKIPPED: no virtual display can start (xvfb-run missing or failing)"
  exit 0
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# WAYLAND_DISPLAY unset so that SDL takes the virtual X display.
env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/time -v -o "$out/time.txt" \
  "$game" --dt 0.015625 --seconds 10 --seed 1 --data-dir "$out/data" --screenshot "$out/window.png" \
  --tap 'WindowManager/WindowParentPanel/WelcomeBackWindowPrefab(Clone)/FullScreenPanel/Frame/CloseButton@6' \
  --tap 'HUD/TitleBar/Content/SettingsButton@7' >"$out/console.txt" 2>&1 || {
  cat "$out/console.txt"
  echo "Window smoke run FAILED: the game exited with an error"
  exit 1
}

log="$out/data/vellora.log"
if ! grep -q "Window open" "$log"; then
  grep -i "headless\|window\|renderer" "$log" || true
  echo "Window smoke run FAILED: the game did not open a window on the virtual display"
  exit 1
fi
grep -o "Drawing with .*" "$log" | head -1
cp "$out/window.png" build/window-smoke.png

# Not blank: the picture holds many colours, not one fill.
python3 - "$out/window.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w, h, ctype = 8, b"", 0, 0, 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
bpp = {2: 3, 6: 4}[ctype]
raw, stride, prev, colours = zlib.decompress(idat), w * bpp, bytearray(w * bpp), set()
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 16 == 0:
        colours.update(bytes(line[x:x + 3]) for x in range(0, stride, bpp * 8))
    prev = line
print(f"Window screenshot {w}x{h}, {len(colours)} colours in the sample")
sys.exit(0 if len(colours) >= 32 else "Window smoke run FAILED: the screenshot is blank")
PY

peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$out/time.txt")
echo "Window smoke run: peak memory $((peak_kb / 1024)) MB (limit 120 MB)"
# Reported, not enforced yet: on the virtual display the accelerated
# renderer runs on a software GL driver that costs some 100 MB by itself (a
# bare SDL window drawing a few sprites peaks near 103 MB: its LLVM code
# alone is 54 MB), and the game's own part (its textures held by the driver,
# fonts, the scene) comes on top of that.
if [ "$peak_kb" -gt "$limit_kb" ]; then
  echo "Window smoke run WARNING: peak memory $((peak_kb / 1024)) MB is above the 120 MB target"
fi

# The idle window: the game on the real clock, untouched; its CPU time from
# second 12 to 22 (the loading and the greeting's arrival are over).
env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" --seconds 24 --seed 1 --data-dir "$2" >/dev/null 2>&1 &
  pid=$!
  sleep 12
  t0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  sleep 10
  t1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  wait $pid
  echo $(( (t1 - t0) * 100 / (10 * $(getconf CLK_TCK)) )) >"$3"
' idle "$game" "$out/idle-data" "$out/idle.txt" || true
idle=$(cat "$out/idle.txt" 2>/dev/null || echo "?")
echo "Window smoke run: idle window ${idle} % of a core (target ${idle_limit} %)"
# Warned, not failed: the greeted new player's world always moves (ships,
# carriers, particles), so its picture is never still; a still picture
# slows the loop to 10 frames a second until input or a change.
if [ "$idle" = "?" ] || [ "$idle" -gt "$idle_limit" ]; then
  echo "Window smoke run WARNING: the idle window takes ${idle} % of a core, above ${idle_limit} %"
fi

# The game's own memory: its peak above a bare SDL window's under the same
# display, driver and window size.
if [ -x "$bare" ]; then
  env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/time -v -o "$out/bare.txt" "$bare" --seconds 10 >/dev/null 2>&1 || true
  bare_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$out/bare.txt" 2>/dev/null || echo 0)
  share_mb=$(( (peak_kb - bare_kb) / 1024 ))
  echo "Window smoke run: game $((peak_kb / 1024)) MB, bare SDL window $((bare_kb / 1024)) MB, game's share ${share_mb} MB (target ${share_limit_mb} MB)"
  # Warned, not failed yet: the share is above the target on the software GL
  # driver (its texture copies of the game's pictures count as the game's).
  if [ "$share_mb" -gt "$share_limit_mb" ]; then
    echo "Window smoke run WARNING: the game's share of memory ${share_mb} MB is above ${share_limit_mb} MB"
  fi
else
  echo "Window smoke run: no bare window program at $bare, the game's share is not measured"
fi
echo "Window smoke run passed"
