# Installing the desktop game: `cmake --install build --prefix P` and the Debian package
# (`scripts/package`, through CPack). Included from the top-level CMakeLists.txt after the
# farm target and the asset build.
#
#   P/bin/farm                                        the game
#   P/share/farm-minigames/atlas.txt, atlas-*.png     the built art
#   P/share/farm-minigames/sounds/*.sfx, *.music      the sound and music recipes
#   P/share/applications/farm.minigames.Farm.desktop  the menu entry
#   P/share/icons/hicolor/{48..512}/apps/, scalable/  the icon
#   P/share/metainfo/farm.minigames.Farm.metainfo.xml what software centres show
#
# The binary finds its art from its own location (../share/farm-minigames beside bin/), so
# the tree may be installed under any prefix and moved afterwards (AssetsDirectory).

include(GNUInstallDirs)

# The package and data folder are farm-minigames; desktops know the app by its reverse-DNS id.
set(FARM_APP_ID farm-minigames)
set(FARM_DESKTOP_ID farm.minigames.Farm)
set(linux_dir ${CMAKE_CURRENT_SOURCE_DIR}/app/linux)
set(icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/app/web/icon.svg)

install(TARGETS farm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${FARM_APP_ID}
        FILES_MATCHING PATTERN "atlas.txt" PATTERN "atlas-*.png" PATTERN "*.sfx" PATTERN "*.music"
        PATTERN "raster" EXCLUDE PATTERN "CMakeFiles" EXCLUDE)

# The icon at the sizes desktops look for, rendered from the same picture as the web's.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pngs)
foreach(size 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${FARM_DESKTOP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(farm_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FARM_DESKTOP_ID}.svg)

install(FILES ${linux_dir}/${FARM_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu entry names the installed binary by its full path, written at install time so
# that `--prefix` chosen then is the one it names.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(FARM_EXEC \"${CMAKE_INSTALL_BINDIR}/farm\")
  else()
    set(FARM_EXEC \"\${prefix}/${CMAKE_INSTALL_BINDIR}/farm\")
  endif()
  # Written straight into the destination: two installs at once share no file of the build.
  set(entry \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/${FARM_DESKTOP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${linux_dir}/${FARM_DESKTOP_ID}.desktop.in\" \"\${entry}\" @ONLY)
")

# The Debian package's documents: the copyright file and a changelog, as Debian asks of
# every package.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${FARM_APP_ID})
install(FILES ${linux_dir}/copyright DESTINATION ${doc_dir})
set(man_gz ${CMAKE_BINARY_DIR}/farm.6.gz)
add_custom_command(OUTPUT ${man_gz}
  COMMAND gzip -n -9 -c ${linux_dir}/farm.6 > ${man_gz}
  DEPENDS ${linux_dir}/farm.6 VERBATIM)
add_custom_target(farm_manual ALL DEPENDS ${man_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -n -9 -c ${linux_dir}/changelog > ${changelog_gz}
  DEPENDS ${linux_dir}/changelog VERBATIM)
add_custom_target(farm_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FARM_APP_ID})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Farm mini-games developers <developers@farm-minigames.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "farm mini-games for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "Short farm mini-games for children from 2 to 6: pull tubers, wash fruit,\n catch falling fruit, whack bunnies and more, with a rabbit for company.\n Played with the mouse or by touch; there is nothing to read.")
# Debian keeps section games for binaries in /usr/games, off root's PATH; bin/ it is.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries the binary links, found by dpkg-shlibdeps (SDL2, libpng, Box2D, the GL
# and EGL loaders), never the -dev packages; Mesa's drivers give the loaders something to load.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
