# Fills MODULE_DIR and HOST_DIR afresh, with the programs ARTIST and RSVG_CONVERT.

foreach(folder HUD Images ImageSets ToolClip)
    file(REMOVE_RECURSE "${MODULE_DIR}/${folder}")
    if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/${folder}")
        file(COPY "${CMAKE_CURRENT_LIST_DIR}/${folder}" DESTINATION "${MODULE_DIR}")
    endif()
endforeach()

file(REMOVE_RECURSE "${HOST_DIR}/ImageSets")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/host/" DESTINATION "${HOST_DIR}/ImageSets")

execute_process(COMMAND "${ARTIST}" "${MODULE_DIR}" COMMAND_ERROR_IS_FATAL ANY)

# Name.png.svg, whether drawn by hand or by the artist, is the source of Name.png.
file(GLOB_RECURSE sources "${MODULE_DIR}/*.png.svg")
foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.svg$" "" png "${source}")
    execute_process(COMMAND "${RSVG_CONVERT}" --output "${png}" "${source}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${source}")
endforeach()
