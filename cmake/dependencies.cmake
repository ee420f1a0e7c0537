# Third-party libraries. The library itself needs none of them.

find_package(Threads REQUIRED)
if(NOT CMAKE_CROSSCOMPILING)
    find_package(PkgConfig)
else()
    # The build machine's libraries are of no use to the target: pkg-config looks in this folder alone.
    set(QUILLORN_TARGET_LIBRARIES "" CACHE PATH
        "Folder of the target's static third-party libraries (include/, lib/pkgconfig/); empty for none")
    if(NOT QUILLORN_TARGET_LIBRARIES STREQUAL QUILLORN_TARGET_LIBRARIES_FOUND)
        # pkg-config's answers and the archives that they name are cached, and belong to the folder they came from.
        get_cmake_property(cached CACHE_VARIABLES)
        foreach(variable ${cached})
            if(variable MATCHES "^(__pkg_config_checked_|pkgcfg_lib_)")
                unset(${variable} CACHE)
            endif()
        endforeach()
        set(QUILLORN_TARGET_LIBRARIES_FOUND "${QUILLORN_TARGET_LIBRARIES}" CACHE INTERNAL "")
    endif()
    if(QUILLORN_TARGET_LIBRARIES)
        set(ENV{PKG_CONFIG_LIBDIR} ${QUILLORN_TARGET_LIBRARIES}/lib/pkgconfig)
        set(ENV{PKG_CONFIG_PATH} "")
        set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
        # The archives need the libraries that they were built against, which only the static lists name.
        set(PKG_CONFIG_ARGN --static)
        # The modules' files name the folder by the path it was built at, which a link to it does not share. Only a
        # root holds what is searched for, and MinGW's own folder has a zlib too: an import library of a DLL that
        # Windows does not have, which would be taken in place of the folder's archive.
        file(REAL_PATH ${QUILLORN_TARGET_LIBRARIES} libraries)
        list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLORN_TARGET_LIBRARIES} ${libraries})
        find_package(PkgConfig)
    endif()
endif()

# Defines the target PkgConfig::<name> and sets <name>_FOUND where the module is installed.
macro(quillorn_find_module name module)
    if(PKG_CONFIG_FOUND)
        pkg_check_modules(${name} QUIET IMPORTED_TARGET ${module})
    endif()
endmacro()

quillorn_find_module(Leptonica lept)
quillorn_find_module(FreeType freetype2)
