# cmake -DSOURCE=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
# Compresses without a name or a time in the header, as Debian packages want.
execute_process(
  COMMAND gzip -9 -n -c
  INPUT_FILE ${SOURCE}
  OUTPUT_FILE ${OUTPUT}
  RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip failed on ${SOURCE}: ${result}")
endif()
