#!/usr/bin/env bash
# Installs what is missing, builds, and opens the app with its local server. Closing the app's
# window, or Ctrl+C here, stops both.
#
#   ./run.sh [--edition en|jp|vn] [further options of velomar]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
build default velomar velomar-server velomar-drive

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]] ||
  fail "Velomar opens a window, and there is no display here. Run it on a desktop, or drive it
without one: build/bin/velomar-server --data DIR --port 0 prints the address to give to
build/bin/velomar-drive --server URL --data DIR (its commands: build/bin/velomar-drive --help).
./test.sh works without a display too."

data=${XDG_DATA_HOME:-$HOME/.local/share}/velomar
say "Starting the local server; progress is kept in $data"
exec {server_output}< <(exec build/bin/velomar-server --data "$data/server" --port 0)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -u "$server_output" greeting || fail "The local server did not start."
echo "$greeting"

say "Opening Velomar"
build/bin/velomar --server "${greeting##* }" --data "$data/device" "$@"
