# The typefaces that labels use are copied to baked/fonts, so the game needs no installed font to run.
foreach(font Play-Bold.ttf Play-Regular.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts/truetype/play REQUIRED)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/baked/fonts/${font} COPYONLY)
endforeach()
