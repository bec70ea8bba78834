# The Debian packages that the project needs, and the function that installs the missing ones.
# Sourced by ./play, ./test and tools/tidy.

play_packages=(
  g++ cmake ninja-build pkg-config librsvg2-bin fonts-wqy-microhei ca-certificates
  libsdl2-dev libx11-dev libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libfreetype-dev libstb-dev
  libgmp-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libpugixml-dev libfmt-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libpcre2-dev
)

test_packages=(
  "${play_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  clang clang-format libclang-rt-dev xvfb xauth xdotool sqlite3
)

tidy_packages=("${play_packages[@]}" clang-tidy)

install_missing() {
  local package missing=() as_root=()
  for package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
