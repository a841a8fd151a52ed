# The device's libraries lie on the system's include path, so outside its own layer they are shadowed.
set(device_shadows ${PROJECT_BINARY_DIR}/layers/device_shadows)
foreach(header AL/al.h AL/alc.h SDL2/SDL.h sndfile.h)
    file(CONFIGURE OUTPUT ${device_shadows}/${header} CONTENT "#error Only the platform may include this.\n")
endforeach()

# add_layer(<folder> [DEVICE] [USES <targets>] [HIDES <targets>]) makes a library of src/<folder>.
#
# src/ itself is on no include path. A layer sees its own headers and those of the layers it USES,
# through one link per layer, so an include that runs the wrong way fails to compile. What a layer HIDES
# it uses without passing it on. Only a DEVICE layer may include SDL and the sound libraries.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "DEVICE" "" "USES;HIDES")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    if(NOT layer_DEVICE)
        target_include_directories(${name} PRIVATE ${device_shadows})
    endif()
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
