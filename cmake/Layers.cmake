# add_layer(<folder> [USES <targets>] [HIDES <targets>]) makes a library of src/<folder>.
#
# src/ itself is on no include path. A layer sees its own headers and those of the layers it USES,
# through one link per layer, so an include that runs the wrong way fails to compile. What a layer HIDES
# it uses without passing it on.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;HIDES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
