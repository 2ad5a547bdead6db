# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Prints the packages of the named groups of packages.txt that this machine lacks.
missing_packages() {
    local group name command
    while read -r name command; do
        case $name in
            '' | '#'*) continue ;;
            '['*) group=${name//[][]/}; continue ;;
        esac
        [[ " $* " == *" $group "* ]] || continue
        if [[ $command ]]; then
            command -v "${command//[()]/}" > /dev/null || echo "$name"
        elif [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$name" 2> /dev/null) != installed* ]]; then
            echo "$name"
        fi
    done < packages.txt
}

install_packages() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian: assuming that the equivalents of packages.txt are installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Builds everything of a preset and runs its tests; further arguments go to CTest.
build_and_test() {
    local preset=$1
    shift
    cmake --preset "$preset" -DORCHARDROP_GAME_ONLY=OFF --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(nproc)"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
