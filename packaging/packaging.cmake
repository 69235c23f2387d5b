# Installation and the Debian package (scripts/package runs cpack).
include(GNUInstallDirs)

install(TARGETS dazizura dazizura-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/dazizura.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/dazizura.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(EXISTS ${CMAKE_SOURCE_DIR}/templates)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/templates/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dazizura/templates
            FILES_MATCHING PATTERN "*.fr3")
endif()
# English is built into the program; further languages are .qm files found here.
file(GLOB DZ_EXTRA_QM ${CMAKE_BINARY_DIR}/src/lang/*.qm)
install(FILES ${DZ_EXTRA_QM} DESTINATION ${CMAKE_INSTALL_DATADIR}/dazizura/translations OPTIONAL)

# Man pages and the changelog, compressed as Debian wants them.
set(DZ_PKG_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${DZ_PKG_OUT})
set(VERSION ${PROJECT_VERSION})
set(DZ_GZ_FILES)
foreach(page dazizura.1 dazizura-cli.1)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${page} ${DZ_PKG_OUT}/${page} @ONLY)
    list(APPEND DZ_GZ_FILES ${page})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${DZ_PKG_OUT}/changelog @ONLY)
list(APPEND DZ_GZ_FILES changelog)
set(DZ_GZ_OUTPUTS)
foreach(f ${DZ_GZ_FILES})
    add_custom_command(OUTPUT ${DZ_PKG_OUT}/${f}.gz
        COMMAND gzip -9n -c ${DZ_PKG_OUT}/${f} > ${DZ_PKG_OUT}/${f}.gz
        DEPENDS ${DZ_PKG_OUT}/${f} VERBATIM)
    list(APPEND DZ_GZ_OUTPUTS ${DZ_PKG_OUT}/${f}.gz)
endforeach()
add_custom_target(dz_package_files ALL DEPENDS ${DZ_GZ_OUTPUTS})
install(FILES ${DZ_PKG_OUT}/dazizura.1.gz ${DZ_PKG_OUT}/dazizura-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DZ_PKG_OUT}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dazizura)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dazizura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop registry of an ice hockey federation")
# CPack puts the summary first and indents each line of this text itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "DaziZura keeps a federation's registry in a shared MariaDB database: players
registered season by season with medical examinations, transfers, photos and
licences; leagues, clubs and selections; coaches, referees and scorekeepers;
matches, game sheets and statistics. dazizura-cli runs its exports, reports
and statistics without a window.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DaziZura developers <dazizura@hokejskisavez.rs>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The driver is loaded at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-mysql")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.hokejskisavez.rs/")
include(CPack)
