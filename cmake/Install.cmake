# Installation: the libraries and the inspector package, their public headers, the form
# resource helper and its form file checker, the helper that links a static library's
# classes, a CMake package (find_package(Orvex CONFIG))
# with the targets Vcl::vcl50, Vcl::headless, Vcl::script, Vcl::qt, Vcl::choose, Vcl::app,
# Vcl::check_form and Orvex::Orvex5, pkg-config files, and Debian packages through CPack.
include(CMakePackageConfigHelpers)

set(ORVEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvex)
set(ORVEX_VCL_LIBRARIES vcl50 vcl50headless vcl50script)
if(TARGET vcl50qt)
  list(APPEND ORVEX_VCL_LIBRARIES vcl50qt)
endif()
list(APPEND ORVEX_VCL_LIBRARIES vcl50choose vcl50app)

# The libraries find each other, and the packages they load, in their own folder.
set_target_properties(${ORVEX_VCL_LIBRARIES} Orvex5 PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS ${ORVEX_VCL_LIBRARIES} EXPORT VclTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT runtime)
# The form file checker runs at the consumer's build time and finds vcl50 in the lib folder.
file(RELATIVE_PATH ORVEX_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(vcl_check_form PROPERTIES INSTALL_RPATH "$ORIGIN/${ORVEX_BIN_TO_LIB}")
install(TARGETS vcl_check_form EXPORT VclTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT development)
install(TARGETS Orvex5 EXPORT OrvexTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT runtime)
# The remote service, which --listen loads from the platform's folder.
if(TARGET OrvexRemote)
  set_target_properties(OrvexRemote PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS OrvexRemote LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
    NAMELINK_SKIP)
endif()

# Headers: the platform's units, each back end's public header, and the inspector's
# public header with what it includes.
install(DIRECTORY vcl/include/vcl DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(FILES vcl/widgetsets/headless/headless.h vcl/widgetsets/headless/headless_input.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vcl/widgetsets/headless COMPONENT development)
install(FILES vcl/widgetsets/choose/choose.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vcl/widgetsets/choose COMPONENT development)
install(FILES vcl/widgetsets/app/app.h vcl/widgetsets/app/listen.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vcl/widgetsets/app COMPONENT development)
install(FILES vcl/widgetsets/headless/script/script.h vcl/widgetsets/headless/script/record.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vcl/widgetsets/headless/script COMPONENT development)
if(TARGET vcl50qt)
  install(FILES vcl/widgetsets/qt/qt.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vcl/widgetsets/qt COMPONENT development)
endif()
foreach(header IN ITEMS VesOrvex.h component/veskorvex.h)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES orvex/${header}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orvex/${folder} COMPONENT development)
endforeach()

# The CMake package.
install(EXPORT VclTargets NAMESPACE Vcl:: DESTINATION ${ORVEX_CMAKE_DIR}
  COMPONENT development)
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${ORVEX_CMAKE_DIR}
  COMPONENT development)
configure_package_config_file(cmake/OrvexConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvexConfig.cmake INSTALL_DESTINATION ${ORVEX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvexConfig.cmake
              ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
              cmake/FormResources.cmake
              cmake/LinkClasses.cmake
  DESTINATION ${ORVEX_CMAKE_DIR} COMPONENT development)

# pkg-config files, one a library; the prefix is found from the file's own place.
file(RELATIVE_PATH ORVEX_PC_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
function(orvex_pkg_config name description library requires include)
  set(PC_NAME ${name})
  set(PC_DESCRIPTION ${description})
  set(PC_LIBRARY ${library})
  set(PC_REQUIRES ${requires})
  set(PC_INCLUDE ${include})
  configure_file(cmake/pkg-config.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endfunction()
orvex_pkg_config(vcl50 "The component platform" vcl50 "" "")
orvex_pkg_config(vcl50headless "The platform's headless back end" vcl50headless vcl50
                 " -I\${includedir}/vcl/widgetsets")
orvex_pkg_config(vcl50script "The script runner of the headless back end" vcl50script
                 vcl50headless "")
if(TARGET vcl50qt)
  orvex_pkg_config(vcl50qt "The platform's Qt 6 back end" vcl50qt vcl50
                   " -I\${includedir}/vcl/widgetsets")
endif()
orvex_pkg_config(vcl50choose "The platform's choice of back end" vcl50choose vcl50
                 " -I\${includedir}/vcl/widgetsets")
orvex_pkg_config(vcl50app "A program's main in one call" vcl50app vcl50choose "")
orvex_pkg_config(orvex5 "Orvex, the run-time inspector package" Orvex5 vcl50
                 " -I\${includedir}/orvex")

# Debian packages: cpack -G DEB in the build folder makes one of the libraries and one
# of what building against them needs.
if(PROJECT_IS_TOP_LEVEL)
  set(CPACK_PACKAGE_NAME orvex)
  set(CPACK_PACKAGE_VENDOR Veskware)
  set(CPACK_PACKAGE_CONTACT "Veskware <orvex@veskware.invalid>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A component platform and a run-time inspector for its programs")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME orvex-dev)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME liborvex)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENTS_ALL runtime development)
  include(CPack)
endif()
