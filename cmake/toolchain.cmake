set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Contraction is off so that a seed plays the same on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized)

# A development build reports what a player need not see.
option(BOLTYARD_DEVELOPMENT_BUILD "Build for development rather than for players" OFF)
if(BOLTYARD_DEVELOPMENT_BUILD)
    add_compile_definitions(BOLTYARD_DEVELOPMENT_BUILD)
endif()

set(BOLTYARD_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(BOLTYARD_SANITIZERS)
    add_compile_options(-fsanitize=${BOLTYARD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BOLTYARD_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
