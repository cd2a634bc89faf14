# Every sound recipe of the content becomes baked/<name>.wav.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*.sox)
set(bake_sound ${CMAKE_CURRENT_LIST_DIR}/bake_sound.sh)
set(sounds)
foreach(recipe ${recipes})
    cmake_path(GET recipe STEM LAST_ONLY name)
    set(sound ${PROJECT_BINARY_DIR}/baked/${name}.wav)
    add_custom_command(OUTPUT ${sound} COMMAND ${bake_sound} ${recipe} ${sound} DEPENDS ${recipe} ${bake_sound}
        COMMENT "Baking sound ${name}" VERBATIM)
    list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds DEPENDS ${sounds})
add_dependencies(engine sounds)
