include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/VYRDialog)
set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/VYRDialog)

set_target_properties(XE4LORB8 PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
install(TARGETS XE4LORB8 VYRPlatform EXPORT VYRDialogTargets INCLUDES DESTINATION ${header_folder})
install(DIRECTORY include/ platform/include/ DESTINATION ${header_folder})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/VYRDialog)
install(EXPORT VYRDialogTargets NAMESPACE VYR:: DESTINATION ${package_folder})

write_basic_package_version_file(VYRDialogConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VYRDialogConfig.cmake ${PROJECT_BINARY_DIR}/VYRDialogConfigVersion.cmake
        DESTINATION ${package_folder})
