# Sourced by the other scripts: the Debian 12 packages that Penwick needs, and a way to get the missing ones.

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    fonts-liberation2 fonts-dejavu-core libcurl4-openssl-dev libcups2-dev libchm-dev libfmt-dev xdg-utils)
test_packages=(libgtest-dev libgmock-dev libssl-dev xvfb xauth openbox xdotool libx11-dev cups-daemon
    cups-client shapelib)
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists as they are."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
