# Renders every source under assets/ and tools/generators/ to the file that the game asks for:
#
#   assets/images/a.svg           -> images/a.png
#   assets/images/a.jpg.svg       -> images/a.jpg   (likewise .jpeg)
#   tools/generators/images/a.py  -> images/a.png   (the script prints an SVG)
#   assets/audio/a.csd            -> audio/a.mp3
#   assets/audio/music/a.abc      -> audio/music/a.mp3

set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)

set(default_font ${PROJECT_SOURCE_DIR}/.cache/fonts/PressStart2P-Regular.ttf)
if(DEFINED ENV{VORTRANE_GAME_FONT})
    set(default_font $ENV{VORTRANE_GAME_FONT})
endif()
set(VORTRANE_GAME_FONT ${default_font} CACHE FILEPATH "A local copy of the font Press Start 2P")
find_path(VORTRANE_SYSTEM_FONT_FOLDER DejaVuSans.ttf REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu dejavu dejavu-sans-fonts TTF
    DOC "The folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
if(NOT EXISTS ${VORTRANE_GAME_FONT})
    message(FATAL_ERROR "The game's font is missing: run tools/setup.sh or set VORTRANE_GAME_FONT.")
endif()

set(game_font ${ASSET_FOLDER}/fonts/PressStart2P-Regular.ttf)
configure_file(${VORTRANE_GAME_FONT} ${game_font} COPYONLY)
cmake_path(REPLACE_FILENAME VORTRANE_GAME_FONT PressStart2P-LICENSE.txt OUTPUT_VARIABLE font_licence)
if(EXISTS ${font_licence})
    configure_file(${font_licence} ${ASSET_FOLDER}/fonts/ COPYONLY)
endif()
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    configure_file(${VORTRANE_SYSTEM_FONT_FOLDER}/${font} ${ASSET_FOLDER}/fonts/ COPYONLY)
endforeach()

# Adds a rule for each file under `folder` that matches `pattern`. Further arguments are what all of
# them depend on.
function(render_assets folder pattern extension script)
    set(folder ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/${pattern})
    foreach(source IN LISTS sources)
        cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
        if(NOT name MATCHES "\\.jpe?g$")
            string(APPEND name ${extension})
        endif()
        add_custom_command(OUTPUT ${ASSET_FOLDER}/${name}
            COMMAND ${CMAKE_COMMAND} -E env ASSET_FOLDER=${ASSET_FOLDER}
                    ${asset_tools}/${script} ${folder}/${source} ${ASSET_FOLDER}/${name}
            DEPENDS ${folder}/${source} ${asset_tools}/${script} ${ARGN}
            COMMENT "Rendering ${name}" VERBATIM)
        list(APPEND rendered_assets ${ASSET_FOLDER}/${name})
    endforeach()
    set(rendered_assets ${rendered_assets} PARENT_SCOPE)
endfunction()

set(picture_inputs ${PROJECT_SOURCE_DIR}/assets/images/palette.css ${asset_tools}/fonts.conf ${game_font})
# The tuning parts and their icons share drawings through <xi:include>.
set(tuning_parts ${PROJECT_SOURCE_DIR}/assets/images/improvements)
file(GLOB picture_includes CONFIGURE_DEPENDS ${tuning_parts}/*.xml ${tuning_parts}/*1.svg)
file(GLOB generator_modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/generators/*.py)
file(GLOB sound_includes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/*.orc)

render_assets(assets images/*.svg .png render-picture.sh ${picture_inputs} ${picture_includes})
render_assets(tools/generators images/*.py .png render-picture.sh ${picture_inputs} ${generator_modules})
render_assets(assets audio/*.csd .mp3 render-sound.sh ${sound_includes})
render_assets(assets audio/*.abc .mp3 render-tune.sh ${PROJECT_SOURCE_DIR}/assets/audio/music/drum-kit.abh)

add_custom_target(assets ALL DEPENDS ${rendered_assets})
