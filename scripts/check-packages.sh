#!/usr/bin/env bash
# Every CMake package the configure found (the <Name>_DIR entries of the cache) must come from a
# Debian package that scripts/setup.sh installs: one that is on this machine only by chance is
# missing on a fresh one, and the build would stop there at configure.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=build/CMakeCache.txt
if [ ! -f "$cache" ]; then
  echo "check-packages: $cache is missing; run scripts/build.sh first" >&2
  exit 1
fi
mapfile -t installed < <(bash scripts/setup.sh --list)

named_in_setup() {
  local p
  for p in "${installed[@]}"; do [ "$p" = "$1" ] && return 0; done
  return 1
}

# The Debian packages that own the package's configuration file, one a line, without architecture.
owners_of() {
  local dir=$1 file
  file=$(find "$dir" -maxdepth 1 -type f \( -name '*Config.cmake' -o -name '*-config.cmake' \) | sort | head -n1)
  dpkg-query -S "${file:-$dir}" 2>/dev/null | sed 's/: .*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u
}

failures=0
while IFS='=' read -r entry dir; do
  name=${entry%_DIR:PATH}
  case $name in *_INCLUDE) continue ;; esac
  case $dir in *-NOTFOUND | "") continue ;; esac
  mapfile -t owners < <(owners_of "$dir")
  if ((${#owners[@]} == 0)); then
    echo "check-packages: CMake package $name ($dir) belongs to no Debian package" >&2
    failures=$((failures + 1))
    continue
  fi
  ok=0
  for o in "${owners[@]}"; do named_in_setup "$o" && ok=1; done
  if ((ok == 0)); then
    echo "check-packages: CMake package $name ($dir) comes from the Debian package ${owners[*]}," \
         "which scripts/setup.sh does not install: add it there" >&2
    failures=$((failures + 1))
  fi
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache")
if ((failures)); then exit 1; fi
echo "check-packages: every CMake package comes from a package of scripts/setup.sh"
