# Writes a Qt resource list of every file in DIR, under the prefix /demo-league.
# Usage: cmake -DDIR=<folder> -DQRC=<output .qrc> -P make_qrc.cmake
file(GLOB files RELATIVE ${DIR} ${DIR}/*)
list(SORT files)
set(text "<RCC>\n  <qresource prefix=\"/demo-league\">\n")
foreach(f ${files})
  string(APPEND text "    <file alias=\"${f}\">${DIR}/${f}</file>\n")
endforeach()
string(APPEND text "  </qresource>\n</RCC>\n")
file(WRITE ${QRC} "${text}")
