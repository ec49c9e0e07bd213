# Sourced by ./play and ./test: installs the Debian packages the build needs, only those missing.
GLIMMER_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libboost-dev libcpp-httplib-dev libhowardhinnant-date-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
)

glimmer_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# GLIMMER_JOBS caps the build and test jobs (a machine shared with other builds).
glimmer_jobs() { echo "${GLIMMER_JOBS:-$(nproc 2>/dev/null || echo 4)}"; }
