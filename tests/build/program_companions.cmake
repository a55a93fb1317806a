# Fails unless a fresh build of the program, as ./run makes it, links each of COMPANIONS too: the program's windows
# start them, and one that is missing leaves its button answering that there is no such program.
execute_process(COMMAND ${NINJA} -C ${BUILD_FOLDER} -t commands orvane-qal
                OUTPUT_VARIABLE commands RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "ninja cannot list the commands that build orvane-qal")
endif()
foreach(companion IN LISTS COMPANIONS)
    string(FIND "${commands}" "-o bin/${companion} " at)
    if(at EQUAL -1)
        message(SEND_ERROR "building orvane-qal does not build ${companion}")
    endif()
endforeach()
