# cmake -DPNGQUANT=... -DIN=in.png -DOUT=out.png [-DCOLOURS=n] -P ShrinkPng.cmake
# The picture in at most 256 colours (or COLOURS), or as it is when pngquant would lose too much.
if(NOT COLOURS)
  set(COLOURS 256)
endif()
execute_process(COMMAND ${PNGQUANT} ${COLOURS} --quality 80-98 --speed 1 --force --output ${OUT} ${IN}
                RESULT_VARIABLE failed)
if(failed)
  message(STATUS "pngquant kept ${IN} as it is (status ${failed})")
  file(COPY_FILE ${IN} ${OUT})
endif()
