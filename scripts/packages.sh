# Installs the Debian packages that are missing, with sudo when not root.
# Sourced by the scripts beside it: ensure_packages NAME...
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# What building the game needs.
BUILD_PACKAGES=(cmake make g++ pkg-config libsdl2-dev libsdl2-ttf-dev libturbojpeg0-dev libx11-dev fonts-liberation2)
# What building the Debian package needs on top: dpkg-buildpackage and
# debhelper, and git for the clean clone it builds in.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev git)
# What the tests need on top: GoogleTest, libjpeg to write fixtures, Xlib
# with XTest, an X server, a settings manager to publish XSETTINGS on it, and
# the validators of the desktop files; for the package: lintian, the manual
# page's checkers, librsvg to render the icon again, and xdotool to press
# Enter in the installed game; dbus-x11, with which libdbus can launch a
# session bus, so that a test sees the game start none.
TEST_PACKAGES=(googletest libgtest-dev libjpeg62-turbo-dev libx11-dev libxtst-dev xvfb xsettingsd appstream
               desktop-file-utils lintian groff-base mandoc man-db librsvg2-bin python3 xdotool dbus-x11)

# What building and testing the Windows game needs: the MinGW-w64 compilers
# (posix threads: GCC 12's win32 model has no std::thread or std::mutex),
# nasm for libjpeg-turbo's SIMD code, dpkg-dev to unpack the Debian source
# packages of the libraries it links statically, GoogleTest's sources, Wine
# to run the tests and NSIS to build the installer.
WINDOWS_PACKAGES=(cmake make dpkg-dev g++-mingw-w64-x86-64-posix nasm googletest fonts-liberation2
                  wine wine64 nsis)
# What the Windows tests need on top: the Linux build of the on-screen tests
# (GoogleTest, libjpeg, Xlib with XTest) and the X server they start.
WINDOWS_TEST_PACKAGES=(googletest libgtest-dev libjpeg62-turbo-dev libx11-dev libxtst-dev xvfb)

# Makes Debian's source packages reachable for `apt-get source` (a fresh
# machine lists only binary ones): one deb-src entry per archive that the
# binary packages come from, for this release, added once.
ensure_deb_src() {
  [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ] && return 0
  local codename list=/etc/apt/sources.list.d/slogi-deb-src.sources
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  [ -n "$codename" ] || { echo "ensure_deb_src: no VERSION_CODENAME in /etc/os-release" >&2; return 1; }
  echo "adding Debian's source packages for $codename: $list" >&2
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" tee "$list" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo[@]}" apt-get update -qq
}
