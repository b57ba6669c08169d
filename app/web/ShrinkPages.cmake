# cmake -DPNGQUANT=... -DIN_DIR=assets -DOUT_DIR=release -DSTAMP=file -P ShrinkPages.cmake
# Every atlas page of the asset build (the packer leaves exactly the pages its index names)
# shrunk into the release; pages of earlier builds are removed from it, so that the release
# and its service worker's list hold only the pages the game asks for.
file(GLOB stale ${OUT_DIR}/atlas*.png)
if(stale)
  file(REMOVE ${stale})
endif()
file(GLOB pages ${IN_DIR}/atlas*.png)
foreach(page ${pages})
  get_filename_component(name ${page} NAME)
  set(IN ${page})
  set(OUT ${OUT_DIR}/${name})
  include(${CMAKE_CURRENT_LIST_DIR}/ShrinkPng.cmake)
endforeach()
file(TOUCH ${STAMP})
