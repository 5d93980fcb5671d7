# Each program the README runs from build/ (build/ui/nakopus, build/tools/nakopus-report) must
# be among the targets scripts/run.sh builds, so that its commands run as written after it.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE_DIR}/README.md readme)
file(STRINGS ${SOURCE_DIR}/scripts/run.sh builds REGEX "cmake --build .*--target ")
list(LENGTH builds count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "run.sh: expected one build line with --target, found ${count}")
endif()
string(REGEX REPLACE ".*--target +" "" targets "${builds}")
separate_arguments(targets)

string(REGEX MATCHALL "build/[a-z]+/[A-Za-z0-9_-]+" programs "${readme}")
list(REMOVE_DUPLICATES programs)
if(NOT programs)
    message(FATAL_ERROR "README.md names no program under build/")
endif()
foreach(program ${programs})
    get_filename_component(name ${program} NAME)
    if(NOT name IN_LIST targets)
        message(FATAL_ERROR "README.md runs ${program}, which run.sh does not build "
                            "(it builds: ${targets})")
    endif()
endforeach()
