# Every SVG file of the content, and of the tests' content, becomes baked/<name>.png at the size that it declares.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*.svg ${PROJECT_SOURCE_DIR}/tests/*.svg)
set(sprites)
foreach(drawing ${drawings})
    cmake_path(GET drawing STEM LAST_ONLY name)
    set(sprite ${PROJECT_BINARY_DIR}/baked/${name}.png)
    add_custom_command(OUTPUT ${sprite} COMMAND ${RSVG_CONVERT} --output ${sprite} ${drawing} DEPENDS ${drawing}
        COMMENT "Baking sprite ${name}" VERBATIM)
    list(APPEND sprites ${sprite})
endforeach()
add_custom_target(sprites DEPENDS ${sprites})
add_dependencies(engine sprites)
