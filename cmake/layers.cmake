# Fails the build when an include points up the layers. Run from the root: cmake -P cmake/layers.cmake

cmake_minimum_required(VERSION 3.25)

# layer(<folder> <what it may include>...). Every folder may include itself and the constants.
function(layer folder)
    list(JOIN ARGN "|" allowed)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h ${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include (\"|<Q)")
        list(FILTER includes EXCLUDE REGEX "^#include [\"<](${folder}/|nxl/constants/|${allowed})")
        foreach(include IN LISTS includes)
            message(SEND_ERROR "${file} reaches outside its layer: ${include}")
        endforeach()
    endforeach()
endfunction()

set(qt Q)
set(code_classes classes/ host/ platform/)

layer(app sourcetree/ classes/ incdec/ quorframe/ host/ platform/)
layer(sourcetree classes/ quorframe/ host/)
layer(classes/penwick/scripttest ${code_classes} quorframe/)
file(GLOB libraries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} classes/*)
list(TRANSFORM libraries REPLACE "^classes/penwick$" "classes/penwick/engine")
foreach(library IN LISTS libraries)
    layer(${library} ${code_classes})
endforeach()
layer(incdec quorframe/qvbase.h host/)
layer(quorframe host/)
layer(host/ui host/core/ platform/ ${qt})
layer(host/core host/extension/ platform/)
layer(nxl host/extension/ platform/)
layer(platform ${qt})
