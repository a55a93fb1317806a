# Shared by the commands at the project's root; sourced with that root as the current folder.

install_missing_packages() {
    local missing=() package sudo=()
    for package in $(grep -v '^#' packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS...]
configure() {
    local folder=$1
    shift
    install_missing_packages
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

# ./run and ./test share build/; with different options each would make the other compile everything again.
configure_shared_build() {
    configure build -DCMAKE_BUILD_TYPE=Release -DQAL_WERROR=ON
}
