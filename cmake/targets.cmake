# Every source file below a folder, found again whenever one is added.
function(boltyard_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that any number of targets share: boltyard_use_headers(<target> <name>).
function(boltyard_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE boltyard_base)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(boltyard_use_headers target name)
    target_precompile_headers(${target} REUSE_FROM ${name})
endfunction()

# One folder of src/ as a library: boltyard_library(<folder> <precompiled headers> <libraries it builds on>...).
function(boltyard_library folder headers)
    boltyard_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${folder} INTERFACE)
        target_link_libraries(${folder} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} PUBLIC ${ARGN})
    boltyard_use_headers(${folder} ${headers})
endfunction()
