#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors under CI) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-deps.sh
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
cmake --preset default -DRAILGUARD_WERROR="$werror" >/dev/null
cmake --build --preset default
ctest --preset default
# A few short runs of the game killed at random and inside saves, on one save folder (seconds).
tools/soak --quick --keep build/soak-failures
