# cmake -DPNGQUANT=... -DIN_DIR=assets -DRELEASE=release -DOUT_DIR=release-png -P PngRelease.cmake
# The release with the build's PNG pages in place of the SVG pages: every file of RELEASE but
# those and the service worker (release.mjs writes one for this folder), every atlas page
# of the asset build shrunk, and an index.html that tells the game to fetch the pages.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
file(GLOB_RECURSE files RELATIVE ${RELEASE} ${RELEASE}/*)
foreach(file ${files})
  if(file MATCHES "^atlas.*\\.svg$" OR file STREQUAL "sw.js")
    continue()
  endif()
  get_filename_component(dir ${OUT_DIR}/${file} DIRECTORY)
  file(COPY ${RELEASE}/${file} DESTINATION ${dir})
endforeach()
file(READ ${OUT_DIR}/index.html page)
string(REPLACE "window.Module = {" "window.Module = {art: 'png'," page "${page}")
file(WRITE ${OUT_DIR}/index.html "${page}")
file(GLOB pages ${IN_DIR}/atlas*.png)
foreach(page ${pages})
  get_filename_component(name ${page} NAME)
  set(IN ${page})
  set(OUT ${OUT_DIR}/${name})
  include(${CMAKE_CURRENT_LIST_DIR}/ShrinkPng.cmake)
endforeach()
