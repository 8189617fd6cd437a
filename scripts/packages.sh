# Sourced by the other scripts: the Debian 12 packages that Penwick needs, and a way to get the missing ones.

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    fonts-liberation2 fonts-dejavu-core libcurl4-openssl-dev libcups2-dev libchm-dev libfmt-dev xdg-utils)
test_packages=(libgtest-dev libgmock-dev libssl-dev xvfb xauth openbox xdotool libx11-dev cups-daemon
    cups-client shapelib)
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)

# Installs quietly: one line says what and where the log is, and a failure shows the log's end.
install_missing() {
    local package missing=() as_root=() log
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    mkdir -p build
    log="$PWD/build/packages.log"
    echo "Installing ${missing[*]} (the log is in $log)"
    # sudo may ask for a password, so it asks before the output goes to the log.
    ((EUID == 0)) || sudo -v
    {
        "${as_root[@]}" apt-get update -q || echo "Going on with the package lists as they are."
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    } >"$log" 2>&1 || {
        tail -n 20 "$log" >&2
        echo "The packages could not be installed; the whole log is in $log" >&2
        return 1
    }
}
