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

# The fuzz targets want libFuzzer, which comes with clang; the rest of the project is built by g++.
configure_fuzz_build() {
    CC=clang-19 CXX=clang++-19 configure build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DQAL_FUZZ=ON
}

# fuzz TARGET RUNS SEED FOLDER: one fuzz target for so many runs, from its corpus in the tree and what earlier runs
# found, in FOLDER/corpus/TARGET, where what it finds new goes. The log is FOLDER/TARGET.log; an input that breaks
# the reader is kept as FOLDER/TARGET-crash-..., and the log names it.
fuzz() {
    local target=$1 runs=$2 seed=$3 folder=$4
    mkdir -p "$folder/corpus/$target"
    ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer LSAN_OPTIONS=suppressions=tests/fuzz/leaks.supp \
        build/fuzz/bin/fuzz/"$target" -runs="$runs" \
        -seed="$seed" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$folder/$target-" "$folder/corpus/$target" "tests/fuzz/corpus/$target" >"$folder/$target.log" 2>&1
}
