# One folder is one target: its .cpp files are picked up without being listed.

# qal_precompiled_headers(KIND HEADER LIBRARIES...): one precompiled header that all targets of a kind reuse. Without
# QAL_PRECOMPILED_HEADERS the kind only carries its libraries, and a file that leans on the header fails to compile.
function(qal_precompiled_headers kind header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(pch_${kind} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(pch_${kind} PUBLIC ${ARGN})
    if(QAL_PRECOMPILED_HEADERS)
        file(STRINGS ${header} includes REGEX "^#include")
        list(TRANSFORM includes REPLACE "#include " "")
        target_precompile_headers(pch_${kind} PRIVATE ${includes})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    endif()
endfunction()

function(qal_use_precompiled_headers target kind)
    target_link_libraries(${target} PUBLIC pch_${kind})
    if(QAL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM pch_${kind})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
endfunction()

# qal_sources(VARIABLE FOLDER WINDOWS): the folder's sources but main.cpp, sub-folders included. With WINDOWS true only
# those in a ui/ folder at any depth, otherwise all the others: a feature's windows lie in its own ui/.
function(qal_sources variable folder windows)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
    if(windows)
        list(FILTER sources INCLUDE REGEX "(^|/)ui/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)ui/")
    endif()
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qal_library(NAME FOLDER KIND LIBRARIES...): the folder's rules, sub-folders included, but those in a ui/ folder.
function(qal_library name folder kind)
    qal_sources(sources ${folder} FALSE)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    qal_use_precompiled_headers(${name} ${kind})
endfunction()

# qal_windows(NAME FOLDER KIND LIBRARIES...): the windows of a subsystem, from every ui/ folder below FOLDER.
function(qal_windows name folder kind)
    qal_sources(sources ${folder} TRUE)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARGN})
    qal_use_precompiled_headers(${name} ${kind})
endfunction()

# qal_program(NAME FOLDER LIBRARY): the folder's main.cpp on top of a library.
function(qal_program name folder library)
    file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${library})
    endif()
endfunction()
