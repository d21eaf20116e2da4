# Copies the help pages into OUTPUT_DIR as a browser reads them: every page
# UTF-8 and saying so in a meta tag, so Chinese shows correctly whatever the
# browser would guess. Pages declaring a GBK charset are converted; any other
# page must already be valid UTF-8.
#
#   cmake -DSOURCE_DIR=<help sources> -DOUTPUT_DIR=<folder> -DICONV=<iconv>
#         -P build_html.cmake

foreach(var SOURCE_DIR OUTPUT_DIR ICONV)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "build_html.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")

set(charset_regex "charset=[\"']?[-A-Za-z0-9_]+")
file(GLOB pages "${SOURCE_DIR}/*.html")
foreach(page IN LISTS pages)
  get_filename_component(name "${page}" NAME)
  file(STRINGS "${page}" declared REGEX "${charset_regex}" LIMIT_COUNT 1)
  set(from UTF-8)
  if(declared MATCHES "charset=[\"']?([Gg][Bb]2312|[Gg][Bb][Kk]|[Gg][Bb]18030)")
    set(from GB18030) # the superset of the other two
  endif()
  execute_process(
    COMMAND "${ICONV}" -f ${from} -t UTF-8 "${page}"
    OUTPUT_VARIABLE text
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: not valid ${from}: ${err}")
  endif()
  if(text MATCHES "${charset_regex}")
    string(REGEX REPLACE "${charset_regex}" "charset=utf-8" text "${text}")
  elseif(text MATCHES "<[Hh][Ee][Aa][Dd]>")
    string(REGEX REPLACE "<[Hh][Ee][Aa][Dd]>" "<head>\n<meta charset=\"utf-8\">" text "${text}")
  else()
    message(FATAL_ERROR "${name}: no <head> to declare the charset in")
  endif()
  file(WRITE "${OUTPUT_DIR}/${name}" "${text}")
endforeach()

file(GLOB styles "${SOURCE_DIR}/*.css")
file(COPY ${styles} DESTINATION "${OUTPUT_DIR}")
