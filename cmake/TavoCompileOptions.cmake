# Compile options shared by every target of the project.

add_library(tavo_options INTERFACE)
target_compile_options(tavo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# g++ 12 reports overlaps inside std::string's own inlined copies at -O2 that cannot happen
# (a known false positive of that compiler); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tavo_options INTERFACE -Wno-restrict)
endif()
target_include_directories(tavo_options INTERFACE ${CMAKE_SOURCE_DIR})

if(TAVO_SANITIZE OR TAVO_FUZZ)
    target_compile_options(tavo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(tavo_options INTERFACE -fsanitize=address,undefined)
endif()
if(TAVO_SANITIZE_THREAD)
    target_compile_options(tavo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(tavo_options INTERFACE -fsanitize=thread)
endif()
# The fuzz target links libFuzzer itself; every other target gets only the coverage that guides it.
if(TAVO_FUZZ)
    target_compile_options(tavo_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# tavo_add_library(NAME DIR [LINKS ...]): a static library of all sources below DIR.
function(tavo_add_library name dir)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tavo_options ${ARG_LINKS})
endfunction()
