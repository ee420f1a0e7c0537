# Third-party libraries. The library itself needs none of them.

find_package(Threads REQUIRED)
if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig)
endif()

# Defines the target PkgConfig::<name> and sets <name>_FOUND where the module is installed.
macro(quillorn_find_module name module)
    if(PKG_CONFIG_FOUND)
        pkg_check_modules(${name} QUIET IMPORTED_TARGET ${module})
    endif()
endmacro()

quillorn_find_module(Leptonica lept)
quillorn_find_module(FreeType freetype2)
