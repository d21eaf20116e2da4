# Compiles the help sources into Veltrix.chm.
#
#   cmake -DSOURCE_DIR=<help sources> -DWORK_DIR=<scratch folder>
#         -DOUTPUT=<path of Veltrix.chm> -DCHMCMD=<chmcmd> -DICONV=<iconv>
#         -P build_chm.cmake
#
# The sources are kept as UTF-8. Help viewers read the contents, the index and
# the project title in the code page of the help file's language (Chinese,
# code page 936), so every text source is copied into WORK_DIR converted to
# GBK, with its charset declaration changed to match, and compiled there.

foreach(var SOURCE_DIR WORK_DIR OUTPUT CHMCMD ICONV)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "build_chm.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

file(GLOB sources "${SOURCE_DIR}/*.html" "${SOURCE_DIR}/*.css"
     "${SOURCE_DIR}/*.hhp" "${SOURCE_DIR}/*.hhc" "${SOURCE_DIR}/*.hhk")
foreach(src IN LISTS sources)
  get_filename_component(name "${src}" NAME)
  file(READ "${src}" text)
  string(REPLACE "charset=utf-8" "charset=gb2312" text "${text}")
  file(WRITE "${WORK_DIR}/${name}.utf8" "${text}")
  execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t GBK "${WORK_DIR}/${name}.utf8"
    OUTPUT_FILE "${WORK_DIR}/${name}"
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: cannot convert to GBK: ${err}")
  endif()
  file(REMOVE "${WORK_DIR}/${name}.utf8")
endforeach()

execute_process(
  COMMAND "${CHMCMD}" --verbosity 0 Veltrix.hhp
  WORKING_DIRECTORY "${WORK_DIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${WORK_DIR}/Veltrix.chm")
  message(FATAL_ERROR "chmcmd failed (${rc}):\n${out}")
endif()
# A link to a page that is not there is only a warning for chmcmd.
if(out MATCHES "(^|\n)(Warning|Error)")
  message(FATAL_ERROR "chmcmd reported problems:\n${out}")
endif()

get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(COPY_FILE "${WORK_DIR}/Veltrix.chm" "${OUTPUT}")
