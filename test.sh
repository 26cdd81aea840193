#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#
#   ./test.sh [--sanitize] [options of ctest, such as -R Startup]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=default
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi

install_packages
build "$preset"

say "Testing ($preset)"
ctest --preset "$preset" --parallel "$(job_count)" "$@"
