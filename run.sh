#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and starts the game with the given arguments.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]] && [[ ! " ${args[*]} " =~ " --headless " ]]; then
  echo "No display found: running headless."
  args=(--headless "${args[@]}")
fi
exec build/railguard "${args[@]}"
