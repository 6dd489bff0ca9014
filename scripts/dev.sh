#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and either starts a saver or runs the tests.
#   scripts/dev.sh run [EffectName] [args]   start a saver (default: Rodove /s)
#   scripts/dev.sh test                      run every test
# Environment: BUILD_DIR (default build), SANITIZE=1 for ASan+UBSan (leaks
# are checked; the system font library's one in .ci/lsan.supp is
# suppressed unless LSAN_OPTIONS is set), WERROR=1 to treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev
          libbenchmark-dev libxcb1-dev libxcb-shm0-dev libxcb-screensaver0-dev fonts-liberation xvfb xauth x11-utils xdotool imagemagick openbox strace
          locales)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
}

# Tests run the programs under a locale whose decimal separator is a comma.
COMMA_LOCALE=de_DE.UTF-8

generate_comma_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return 0
  $SUDO localedef -i de_DE -f UTF-8 "$COMMA_LOCALE"
}

build() {
  local dir="${BUILD_DIR:-build}"
  local opts=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "${WERROR:-0}" = 1 ] && opts+=(-DSAVERS_WERROR=ON)
  [ "${SANITIZE:-0}" = 1 ] && opts+=(-DSAVERS_SANITIZE=ON)
  cmake -S . -B "$dir" "${opts[@]}" >/dev/null
  cmake --build "$dir"
}

cmd="${1:-}"
shift || true
case "$cmd" in
  run)
    install_missing
    build
    effect="${1:-Rodove}"
    shift || true
    args=("$@")
    [ ${#args[@]} -eq 0 ] && args=(/s)
    exe="${BUILD_DIR:-build}/bin/${effect}.scr"
    if [ ! -x "$exe" ]; then
      echo "Built. The saver ${effect}.scr does not exist yet."
      exit 0
    fi
    exec "$exe" "${args[@]}"
    ;;
  test)
    install_missing
    generate_comma_locale
    build
    if [ "${SANITIZE:-0}" = 1 ] && [ -z "${LSAN_OPTIONS:-}" ]; then
      export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
    fi
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
    ;;
  *)
    echo "usage: $0 run [EffectName] [args] | test" >&2
    exit 2
    ;;
esac
