# What run.sh and test.sh share: installing the missing packages, and building.
# Source it from the repository's root.

say() { printf '\n==> %s\n' "$*"; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

missing_packages() {
  local wanted installed
  mapfile -t wanted < <(sed '/^#/d; /^$/d' packages.txt)
  # One question for all of them: asking for each in turn takes a second.
  installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }')
  printf '%s\n' "${wanted[@]}" | grep -vxF -f <(echo "$installed") || true
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "Velomar sets itself up on Debian 12; see packages.txt."
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  packages_installed=1
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Installing them needs root or sudo."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job for each core, as far as the memory goes: a compiler takes up to a gigabyte.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# The build folder of each preset in CMakePresets.json.
build_folder() {
  [[ $1 == default ]] && echo build || echo "build-$1"
}

# Configuring takes seconds, so it is done only when the build folder has no build files yet, when
# the presets have changed since, or when packages were just installed. A changed CMakeLists.txt
# makes the build configure again by itself.
needs_configuring() {
  local folder
  folder=$(build_folder "$1")
  [[ -n ${packages_installed:-} || ! -f $folder/build.ninja ||
    CMakePresets.json -nt $folder/CMakeCache.txt ]]
}

# build PRESET [TARGET...]
build() {
  say "Building ($1)"
  if needs_configuring "$1"; then
    cmake --preset "$1" --log-level=WARNING
    # The cache keeps its time when nothing in it changed.
    touch "$(build_folder "$1")/CMakeCache.txt"
  fi
  cmake --build --preset "$1" --parallel "$(job_count)" -- "${@:2}"
}
