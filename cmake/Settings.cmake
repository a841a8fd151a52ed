# The build's settings. Each has a working default; change one with `cmake -DVORTRANE_<NAME>=<value>`.
# The code reads them from "config.h", by linking the target `config`.

macro(setting name default description)
    set(VORTRANE_${name} "${default}" CACHE STRING "${description}")
endmacro()

setting(APP_NAME "Vortrane Garage The Game" "The name that the player sees")
setting(VERSION "1.03" "The version that the player sees")
setting(PACKAGE_ID "com.example.vortranegarage" "The app's id at the system")
setting(PASS_PHRASE "r3dLine!Quarter-Mile+402m_Vortrane"
    "34 characters that encrypt the save files; another phrase cannot read earlier saves")

setting(AD_NETWORK_NAME "Brightlane Ads" "The ad network's name in the consent texts")
setting(AD_KEY "5f0c9e7a41d2b86370ac19e4d5b2f8c6a3e17d094b6c82f1" "The ad network's key: 48 hexadecimal digits")
setting(SURVEY_KEY "7c1e4b52-9a3d-4f60-b8e7-2d05c6a1f394" "The survey network's key: a UUID")

setting(FEEDBACK_ADDRESS "feedback@example.com" "Where the menu's feedback mail goes")
setting(PRIVACY_POLICY_URL "https://www.example.com/privacy.html" "The privacy page")
setting(MORE_GAMES_ENGLISH_1 "https://store.example.com/wordloft?lang=en" "Store page of the first English slot")
setting(MORE_GAMES_ENGLISH_2 "https://store.example.com/umbrafall?lang=en" "Store page of the second English slot")
setting(MORE_GAMES_GREEK_1 "https://store.example.com/grifopoli?lang=el" "Store page of the first Greek slot")
setting(MORE_GAMES_GREEK_2 "https://store.example.com/wordloft?lang=el" "Store page of the second Greek slot")

set(achievement_count 152)
set(numbers 01 02 03 04 05 06 07 08 09)
foreach(number RANGE 10 ${achievement_count})
    list(APPEND numbers ${number})
endforeach()
setting(GAME_SERVICE_PREFIX "vortrane-garage-" "The 16 characters that begin every id at the game service")
setting(LEADERBOARD_ID "LB" "The leaderboard's id, after the prefix")
setting(ACHIEVEMENT_IDS "${numbers}" "The ids of the ${achievement_count} achievements in order, after the prefix")

set(achievement_ids ${VORTRANE_ACHIEVEMENT_IDS})
list(REMOVE_DUPLICATES achievement_ids)
list(LENGTH achievement_ids distinct_ids)
if(NOT distinct_ids EQUAL achievement_count)
    message(FATAL_ERROR "VORTRANE_ACHIEVEMENT_IDS must list ${achievement_count} different ids.")
endif()
list(TRANSFORM achievement_ids REPLACE "^.+$" "\"${VORTRANE_GAME_SERVICE_PREFIX}\\0\"")
list(JOIN achievement_ids ",\n    " achievement_ids)

configure_file(${PROJECT_SOURCE_DIR}/src/config.h.in ${PROJECT_BINARY_DIR}/layers/config/config.h @ONLY)
add_library(config INTERFACE)
target_include_directories(config INTERFACE ${PROJECT_BINARY_DIR}/layers/config)
