# Shared helpers of the set-up scripts (sourced, not run).
set -euo pipefail

DZ_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DZ_BUILD=${DZ_BUILD:-$DZ_ROOT/build}

DZ_PACKAGES=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-mysql qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-charts-dev qt6-pdf-dev libqt6opengl6-dev
  mariadb-server mariadb-client
  libxlsxwriter-dev libcurl4-openssl-dev
  fonts-dejavu-core poppler-utils xauth xvfb iproute2 xlsx2csv python3-openpyxl python3-pyftpdlib
  python3-xlsxwriter clang libclang-rt-14-dev
  lintian dpkg-dev galera-4 rsync
)

dz_ensure_packages() {
  local missing=()
  for p in "${DZ_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# dz_build [TARGET...]: configures once, then builds the named targets, or everything when none are named.
dz_build() {
  local type=${CMAKE_BUILD_TYPE:-RelWithDebInfo}
  if [ ! -f "$DZ_BUILD/build.ninja" ]; then
    cmake -S "$DZ_ROOT" -B "$DZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$DZ_BUILD" -j"$(nproc)" --target "$@"
  else
    cmake --build "$DZ_BUILD" -j"$(nproc)"
  fi
}
