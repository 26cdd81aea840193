# What run.sh and test.sh share: installing the missing packages, and building.
# Source it from the repository's root.

say() { printf '\n==> %s\n' "$*"; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

missing_packages() {
  local package
  sed '/^#/d; /^$/d' packages.txt | while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      echo "$package"
  done
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "Velomar sets itself up on Debian 12; see packages.txt."
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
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

# build PRESET [TARGET...]
build() {
  say "Building ($1)"
  cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" --parallel "$(job_count)" -- "${@:2}"
}
