#!/bin/sh
# nav_beside_godot.sh: bench_mission_world and the Godot navigation peer, one after the other in
# the same run, so their ratio holds on a noisy machine. Prints both tables and the ratio of our
# mean per 0.02 s step to Godot's mean per 50 Hz physics frame at each size.
#
#   bench/nav_beside_godot.sh [build dir] [frames]     (defaults: build, 1000)
#
# Needs Debian's godot3-server (apt-get install godot3-server) and the peer project: the folder
# RAILGUARD_GODOT_NAV_PEER names, else shared/perf/godot-nav-peer beside the repository or one
# folder further up (a worktree's).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
frames=${2:-1000}
peer=${RAILGUARD_GODOT_NAV_PEER:-}
if [ -z "$peer" ]; then
    for candidate in "$here/../shared/perf/godot-nav-peer" "$here/../../shared/perf/godot-nav-peer"; do
        [ -f "$candidate/project.godot" ] && { peer=$candidate; break; }
    done
fi
sizes="50 200 1000"

command -v godot3-server >/dev/null || { echo "nav_beside_godot: godot3-server is not installed" >&2; exit 1; }
[ -n "$peer" ] && [ -f "$peer/project.godot" ] ||
    { echo "nav_beside_godot: no Godot navigation peer found (set RAILGUARD_GODOT_NAV_PEER)" >&2; exit 1; }

ours=$(mktemp)
trap 'rm -f "$ours"' EXIT
# shellcheck disable=SC2086
"$build/bench/bench_mission_world" "$frames" $sizes | tee "$ours"
echo
for n in $sizes; do
    godot=$(LANG=C.UTF-8 godot3-server --path "$peer" --fixed-fps 50 -- --n="$n" --frames=300 2>/dev/null |
        sed -n 's/.*mean_frame_us=\([0-9.]*\).*/\1/p')
    engine=$(awk -v n="$n" '$1 == n && $2 == "|" { print $3; exit }' "$ours")
    awk -v n="$n" -v ours="$engine" -v godot="$godot" 'BEGIN {
        printf "%5d agents: engine %.3f ms per step, Godot %.3f ms per physics frame: %.2fx\n",
               n, ours, godot / 1000, ours / (godot / 1000) }'
done
