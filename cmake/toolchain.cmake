# Compiler, linker and cache settings shared by every target.

option(QAL_WERROR "Treat warnings as errors" OFF)
option(QAL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(QAL_PRECOMPILED_HEADERS "Compile with the shared precompiled headers" ON)
option(QAL_FUZZ "Build the fuzz targets of tests/fuzz for libFuzzer; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A debug build shows local variables; elsewhere line tables are enough for a backtrace and cost far less.
set(CMAKE_CXX_FLAGS_DEBUG "-g")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${QAL_WERROR}>:-Werror>)
add_compile_definitions(QT_NO_KEYWORDS)

if(QAL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for the fuzzer's coverage; only the targets link its driver.
if(QAL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Relative paths let several checkouts share one cache. Precompiled headers need the sloppiness, and without the inode
# cache their 150 MB would be hashed anew for every source file.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
