# The installed tree can be moved: everything in it finds everything else by a relative path.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QuillornOcr)
set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/QuillornOcr)

set(libraries QuillornOcr)
if(TARGET QuillornPlatform)
    list(APPEND libraries QuillornPlatform)
    set_target_properties(QuillornOcr PROPERTIES INSTALL_RPATH $ORIGIN)
endif()
set_target_properties(QuillornOcr PROPERTIES EXPORT_NAME Ocr)
install(TARGETS ${libraries} EXPORT QuillornOcr)

if(WIN32)
    # What a user copies next to the host: the library, the engine folder beside it, and the example host.
    if(TARGET FREngine)
        install(TARGETS FREngine DESTINATION ${CMAKE_INSTALL_BINDIR}/qeltra)
    endif()
    if(TARGET engine_languages)
        install(DIRECTORY ${QUILLORN_BIN_DIR}/qeltra/tessdata DESTINATION ${CMAKE_INSTALL_BINDIR}/qeltra)
    endif()
    if(TARGET ocr-host)
        install(TARGETS ocr-host)
    endif()
    # For hosts of Microsoft's compiler, beside MinGW's own import library.
    install(FILES $<TARGET_PROPERTY:QuillornOcr,MICROSOFT_IMPORT_LIBRARY> DESTINATION ${CMAKE_INSTALL_LIBDIR})
elseif(TARGET FREngine)
    set_target_properties(FREngine PROPERTIES INSTALL_RPATH $ORIGIN/..)
    install(TARGETS FREngine DESTINATION ${CMAKE_INSTALL_LIBDIR}/qeltra)
endif()

install(FILES Src/fre_mgr.h DESTINATION ${header_dir}/Src)
install(FILES image_interface/ocr_image.h DESTINATION ${header_dir}/image_interface)
install(FILES platform/export.h platform/microsoft_string.h platform/rect.h DESTINATION ${header_dir}/platform)

install(EXPORT QuillornOcr NAMESPACE Quillorn:: FILE QuillornOcrConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(QuillornOcrConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillornOcrConfigVersion.cmake DESTINATION ${package_dir})
