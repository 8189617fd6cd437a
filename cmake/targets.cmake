# The kinds of target that the folders declare.

set(PENWICK_STAGE ${PROJECT_BINARY_DIR}/stage)
set(PENWICK_START_FOLDER ${PENWICK_STAGE}/penwick)

# penwick_library(<name> [SHARED] [FOLDER <folder>] [USES <target>...] [PRIVATELY <target>...])
#
# A library of every source in and below a folder but main.cpp. The folder is the current one unless given.
# USES is what its headers need, PRIVATELY what only its sources need. A shared library goes into the start folder.
function(penwick_library name)
    cmake_parse_arguments(arg "SHARED" "FOLDER" "USES;PRIVATELY" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PENWICK_START_FOLDER}/lib)
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()
