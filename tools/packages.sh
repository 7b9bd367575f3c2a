# The Debian 12 packages that the game needs. Sourced by ./play and ./check.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config librsvg2-bin fonts-play ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libtheora-dev libvorbis-dev libogg-dev
    libglm-dev nlohmann-json3-dev libfmt-dev libhowardhinnant-date-dev libcli11-dev
    libcurl4-openssl-dev libnotify-dev libgl1 libgl1-mesa-dri
)
CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev clang-format tzdata xvfb xauth xdotool x11-apps jq
    dunst dbus-daemon
)
# What tools/measure-window.sh needs beside a built game: a virtual display, a window manager that minimises, and the
# programs that watch the screen and the processes.
MEASURE_PACKAGES=(xvfb xauth xdotool x11-apps openbox time procps)

# Installs those of the given packages that are missing; without apt, lists them and carries on.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system. Make sure that you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
