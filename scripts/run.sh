#!/usr/bin/env bash
# Sets up, builds, installs into the program folder (default ~/Quorvale) and starts the program from there.
# The install never overwrites an archive and writes the password file only when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
folder="${QUORVALE_HOME:-$HOME/Quorvale}"
cmake --install build --prefix "$folder" >/dev/null
cd "$folder"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  exec xvfb-run -a "$folder/quorvale"
fi
exec "$folder/quorvale"
