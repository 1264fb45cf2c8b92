# Sourced by the scripts in tools/: installs the Debian packages the build needs, once.

brellavo_packages=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev
  libgtk-4-dev libwebkitgtk-6.0-dev bubblewrap xdg-dbus-proxy
  python3
)

# What the end-to-end tests drive the program with: a display, a window manager, keys and
# window actions, screenshots.
brellavo_test_packages=(
  xvfb openbox xdotool wmctrl x11-utils imagemagick procps
)

ensure_packages() {
  local missing=()
  for p in "${brellavo_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
